#!/usr/bin/env bash
# Plays the real program with real key presses, under xvfb-run, and reads from its save that the cat has walked.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# Plays from a fresh save for so many seconds, and ends the game as a closing session would.
play() {
    local seconds=$1 window
    "$program" --data "$scratch/$seconds" &
    game=$!
    until window=$(xdotool search --onlyvisible --name '^Lanternpaw$'); do
        kill -0 "$game"
        sleep 0.1
    done
    # A small window is quick to draw without a graphics card.
    xdotool windowsize "$window" 640 360 windowfocus "$window"

    # Space starts the game and moves a story on; the arrow counts once the cat has control.
    local end=$((SECONDS + seconds))
    while ((SECONDS < end)); do
        xdotool key space keydown Right sleep 0.25 keyup Right
    done
    kill -TERM "$game"
    wait "$game"
    game=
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
