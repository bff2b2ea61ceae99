# What the tests that play the real program in a window under xvfb-run share. Sourced with the program as argument.
program=$1
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# Starts the game with its files in FOLDER, and returns with `game` and `window` set once its window shows.
startGame() {
    "$program" --data "$1" &
    game=$!
    until window=$(xdotool search --onlyvisible --name '^Lanternpaw$'); do
        kill -0 "$game"
        sleep 0.1
    done
    # A small window is quick to draw without a graphics card.
    xdotool windowsize "$window" 640 360 windowfocus "$window"
}

# Ends the game as a closing session would, and waits for it to have saved.
endGame() {
    kill -TERM "$game"
    wait "$game"
    game=
}
