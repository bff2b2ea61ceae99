#!/usr/bin/env bash
# Plays the real program under xvfb-run and turns away from it in a level twice: once to another window, once by
# minimizing it. Meanwhile the game must stand still, as a phone's does in the background: it counts no time and
# leaves the processor alone. On each return the pause menu must be open, which the save tells: Escape then closes it,
# so that the cat jumps and walks.
set -euo pipefail
source "$(dirname "$0")/real_window.sh"
save=$scratch/preferences.json

now() { date +%s.%N; }
sum() { awk "BEGIN { print $* }"; }
holds() { awk "BEGIN { exit !($*) }"; }
stored() { grep -Po "\"$1\": \K[-+.e0-9]+" "$save" || echo 0; }
processorSeconds() { awk -v tick="$(getconf CLK_TCK)" '{print ($14 + $15) / tick}' "/proc/$game/stat"; }
# With no window manager, the focus can go to no window at all. xdotool complains of that, but does it.
focusAway() { xdotool windowfocus 0 2>/dev/null || true; }
focusBack() { xdotool windowfocus "$window"; }

timeAway=0
failures=()
# Turns away by HOW (focus or minimize) for some seconds, and checks that the game used next to no processor meanwhile.
turnAway() {
    local how=$1 left before used
    left=$(now)
    before=$(processorSeconds)
    case $how in
    focus) focusAway ;;
    minimize) xdotool windowunmap --sync "$window" ;;
    esac
    sleep 10
    used=$(sum "$(processorSeconds) - $before")
    if [[ $how == minimize ]]; then xdotool windowmap --sync "$window"; fi
    focusBack
    timeAway=$(sum "$timeAway + $(now) - $left")
    if holds "$used > 1"; then failures+=("away by $how, the game used $used s of processor in 10 s"); fi
    sleep 1
}

start=$(now)
startGame "$scratch"

# Space starts the game, and the save is written as the first level is entered.
until grep -qs '"firstOpen"' "$save"; do
    xdotool key space
    sleep 0.3
done
# Any key moves the opening story on, and Down does nothing after it. The save is written whenever the focus goes, and
# says when the story has been told; while it is told, a return leaves the menu shut.
until grep -q '"1-1_story"' "$save"; do
    xdotool key Down
    focusAway
    sleep 0.2
    focusBack
    sleep 0.3
done
# Until the letterbox bars have gone, too.
sleep 3

turnAway focus
xdotool key Escape
for _ in 1 2 3; do
    xdotool key space
    sleep 0.5
done

turnAway minimize
xdotool key Escape
for _ in 1 2 3 4 5 6 7 8; do xdotool keydown Right sleep 0.25 keyup Right; done

endGame
elapsed=$(sum "$(now) - $start")

holds "$(stored jumpTime) > 0" || failures+=("the menu was not open on the return to the window")
holds "$(stored moveDistance) > 0" || failures+=("the menu was not open on the return from minimized")
# The game may have stood still a little longer than the test measured, but never counted the time away.
played=$(stored playTime)
if holds "$played + $timeAway > $elapsed + 2"; then
    failures+=("$played s were counted as played in a run of $elapsed s, $timeAway s of which were away")
fi
((${#failures[@]} == 0)) || {
    printf '%s\n' "${failures[@]}" >&2
    exit 1
}
