# Sourced by scripts that play the built program, which they name in $program. It starts a screen
# with a window manager and an empty home, both gone when the script ends, and defines the moves.

export HOME
HOME=$(mktemp -d)
export XDG_RUNTIME_DIR=$HOME XDG_CONFIG_HOME=$HOME/.config LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_IM_MODULE
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$HOME"' EXIT

# wait_for WHAT COMMAND...
wait_for() {
    local deadline=$((SECONDS + 30))
    until "${@:2}" 2>/dev/null; do
        if ((SECONDS > deadline)); then
            echo "FAILED: gave up waiting for $1; in front is: $(xdotool getactivewindow getwindowname)" >&2
            exit 1
        fi
        sleep 0.05
    done
    echo "ok: $1"
}

is_active() { # TITLE WIDTH; sets $window and $height.
    local WIDTH HEIGHT X Y SCREEN WINDOW
    window=$(xdotool getactivewindow) && [[ $(xdotool getwindowname "$window") == "$1" ]] &&
        eval "$(xdotool getwindowgeometry --shell "$window")" && height=$HEIGHT && ((WIDTH == $2))
}

# Positions count from below the menu bar, whose height depends on the desktop's font.
window_is() {
    wait_for "the window '$1'" is_active "$@"
    menu_bar=0
}

table_is_active() {
    window_is 'QUILLOW LUMORA' 817
    menu_bar=$((height - 345))
}

has_colour() { # X Y RRGGBB
    [[ $(timeout 5 import -silent -window "$window" -crop "1x1+$1+$(($2 + menu_bar))" -depth 8 rgb:- |
        od -An -tx1 | tr -d ' ') == "$3" ]]
}

click() { xdotool mousemove --window "$window" "$1" $(($2 + menu_bar)) click 1; }

# As fast as keys can come; "|" stands for Enter.
type_keys() { xdotool type --delay 0 "${1//|/$'\r'}"; }

# Chooses the last item of the menu whose title is at X.
choose_last_of_menu() {
    click "$1" -10
    xdotool key Up Return
}

start_for_two() {
    "$program" &
    game=$!
    window_is Inicio 441
    window_is 'QUILLOW LUMORA' 345
    wait_for 'the square "2"' has_colour 100 45 1b54e3
    click 130 75
    table_is_active
}

has_ended() { ! kill -0 "$game"; }

leave() {
    choose_last_of_menu 20
    wait_for 'the program to end' has_ended
    wait "$game"
}

Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset 3>"$HOME/display" 2>/dev/null &
wait_for 'the screen' test -s "$HOME/display"
export DISPLAY
DISPLAY=:$(<"$HOME/display")
openbox --startup "touch $HOME/managed" >/dev/null 2>&1 &
wait_for 'the window manager' test -e "$HOME/managed"
