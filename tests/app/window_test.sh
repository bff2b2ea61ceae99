#!/usr/bin/env bash
# Plays the real program with real key presses, under xvfb-run, and reads from its save that the cat has walked.
set -euo pipefail
source "$(dirname "$0")/real_window.sh"

# Plays from a fresh save for so many seconds.
play() {
    local seconds=$1
    startGame "$scratch/$seconds"

    # Space starts the game and moves a story on; the arrow counts once the cat has control.
    local end=$((SECONDS + seconds))
    while ((SECONDS < end)); do
        xdotool key space keydown Right sleep 0.25 keyup Right
    done
    endGame
}

# The title and the opening story take 17 seconds, and more on a loaded machine, so the second try is far longer.
for seconds in 25 180; do
    play $seconds
    if grep -A2 '"moveDistance"' "$scratch/$seconds/preferences.json" | tr -d '\n' | grep -Eq '"moveDistance"[^,}]*[1-9]'; then
        exit 0
    fi
done
echo "the cat never moved" >&2
exit 1
