# shellcheck shell=bash disable=SC2034 # the E2E_ globals are read by the test scripts
# Helpers for the end-to-end tests: the real game in Xvfb with Mesa's software OpenGL, driven by
# xdotool and read back through screenshots and its standard output.
#
# A test script sources this file, calls e2e_init "$@" (the game binary is its first argument) and
# then uses the helpers below. Xvfb and the game are always stopped when the script exits.

set -u

E2E_LOGICAL_WIDTH=1440
E2E_LOGICAL_HEIGHT=900
E2E_TITLE="Grainfire"

E2E_GAME=""
E2E_DIR=""
E2E_XVFB_PID=""
E2E_SCREEN_WIDTH=""
E2E_SCREEN_HEIGHT=""
E2E_GAME_PID=""
E2E_GAME_STATUS=""
E2E_GAME_ARGS=()
E2E_WINDOW=""

e2e_init() {
    if [ $# -lt 1 ] || [ ! -x "$1" ]; then
        echo "usage: $0 <path-to-grainfire>" >&2
        exit 2
    fi
    E2E_GAME=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/grainfire-e2e.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM
    # Software GL everywhere; a silent audio device so a test run never plays through speakers.
    export LIBGL_ALWAYS_SOFTWARE=1
    # The game's saved settings and progress live in the scratch folder, never in the tester's home;
    # HOME too, so nothing the game or its libraries keep there reaches the tester's.
    export XDG_CONFIG_HOME="$E2E_DIR/config" XDG_DATA_HOME="$E2E_DIR/data" HOME="$E2E_DIR/home"
    mkdir -p "$HOME"
    export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
}

e2e_cleanup() {
    local status=$?
    e2e_kill_game
    e2e_stop_xvfb
    if [ "$status" -eq 0 ]; then
        rm -rf "$E2E_DIR"
    else
        echo "e2e: files kept in $E2E_DIR" >&2
    fi
}

e2e_log() {
    echo "e2e: $*"
}

# Prints the reason, what the game said, and ends the test as failed.
e2e_fail() {
    echo "FAIL: $*" >&2
    if [ -n "$E2E_DIR" ]; then
        for stream in stdout stderr; do
            if [ -s "$E2E_DIR/game.$stream" ]; then
                echo "--- game $stream (last lines) ---" >&2
                tail -n 20 "$E2E_DIR/game.$stream" >&2
            fi
        done
    fi
    exit 1
}

# e2e_check "description" command args...: runs the command; a failure fails the test.
e2e_check() {
    local description=$1
    shift
    if "$@"; then
        echo "ok: $description"
    else
        e2e_fail "$description"
    fi
}

# --- Xvfb -----------------------------------------------------------------------------------------

# e2e_start_xvfb WIDTH HEIGHT: starts Xvfb on a free display and exports DISPLAY. The server picks
# the number itself and writes it back once it listens (-displayfd), so two tests starting at once
# never share a display, nor wait on one that another server is about to take.
e2e_start_xvfb() {
    local width=$1 height=$2 number=""
    E2E_SCREEN_WIDTH=$width
    E2E_SCREEN_HEIGHT=$height
    # -noreset: by default the server resets when its last client leaves, and a client that connects
    # during the reset (the game, right after the readiness check below) is turned away.
    Xvfb -displayfd 3 -noreset -screen 0 "${width}x${height}x24" -nolisten tcp \
        3>"$E2E_DIR/xvfb.display" >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    for _ in $(seq 1 100); do
        number=$(head -n 1 "$E2E_DIR/xvfb.display" 2>/dev/null)
        [ -n "$number" ] && break
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$number" ] || ! xdpyinfo -display ":$number" >/dev/null 2>&1; then
        e2e_stop_xvfb
        e2e_fail "Xvfb did not start (see $E2E_DIR/xvfb.log)"
    fi
    export DISPLAY=":$number"
    e2e_log "Xvfb on $DISPLAY at ${width}x${height}"
}

e2e_stop_xvfb() {
    if [ -n "$E2E_XVFB_PID" ]; then
        kill "$E2E_XVFB_PID" 2>/dev/null
        wait "$E2E_XVFB_PID" 2>/dev/null
        E2E_XVFB_PID=""
    fi
}

# --- the game -------------------------------------------------------------------------------------

# e2e_start_game [ARGUMENTS...]: starts the game from the repository root with the command-line
# arguments given, stdout and stderr captured, and what it draws in each frame logged to
# game.frames.
e2e_start_game() {
    E2E_GAME_ARGS=("$@")
    GRAINFIRE_FRAME_LOG="$E2E_DIR/game.frames" \
        "$E2E_GAME" "$@" >"$E2E_DIR/game.stdout" 2>"$E2E_DIR/game.stderr" &
    E2E_GAME_PID=$!
    E2E_GAME_STATUS=""
    E2E_WINDOW=""
    e2e_log "game started (pid $E2E_GAME_PID)"
}

# Starts the display at 1440 x 900 and the game with the given arguments, and waits until its main
# menu has come up and settled.
e2e_start_at_main_menu() {
    e2e_start_xvfb 1440 900
    e2e_start_game "$@"
    e2e_wait_for_window 20
    e2e_wait_for_line "scene Main menu constructor"
    sleep 1
}

e2e_game_running() {
    [ -n "$E2E_GAME_PID" ] && kill -0 "$E2E_GAME_PID" 2>/dev/null
}

# e2e_frame_vertices: how many vertices the last finished frame drew.
e2e_frame_vertices() {
    tail -n 1 "$E2E_DIR/game.frames" 2>/dev/null | awk '{ print $1 }'
}

e2e_stdout() {
    cat "$E2E_DIR/game.stdout"
}

e2e_stderr() {
    cat "$E2E_DIR/game.stderr"
}

# e2e_stderr_problems: what the game said on stderr, but for the notice of a machine with no sound
# device (SDL_AUDIODRIVER set to one that is not there), after which the game plays silently.
e2e_stderr_problems() {
    grep -v -x "Grainfire: no audio device (.*); playing silently" "$E2E_DIR/game.stderr"
}

# e2e_wait_for_line TEXT [SECONDS]: waits until the game's stdout has a line containing TEXT.
e2e_wait_for_line() {
    local text=$1 seconds=${2:-20}
    for _ in $(seq 1 $((seconds * 10))); do
        if grep -qF -- "$text" "$E2E_DIR/game.stdout" 2>/dev/null; then
            return 0
        fi
        if ! e2e_game_running; then
            grep -qF -- "$text" "$E2E_DIR/game.stdout" 2>/dev/null && return 0
            e2e_fail "the game ended before printing \"$text\""
        fi
        sleep 0.1
    done
    e2e_fail "no line \"$text\" on stdout within ${seconds}s"
}

# e2e_wait_for_window [SECONDS]: waits for the game's window (by its title) and remembers its id.
e2e_wait_for_window() {
    local seconds=${1:-20} second_chance=yes
    for _ in $(seq 1 $((seconds * 10))); do
        E2E_WINDOW=$(xdotool search --name "^${E2E_TITLE}\$" 2>/dev/null | head -n 1)
        if [ -n "$E2E_WINDOW" ]; then
            return 0
        fi
        if ! e2e_game_running; then
            # On a loaded machine a fresh Xvfb has now and then turned the game's first connection
            # away: that is the test machine, not the game, so it gets one more start. A game that
            # cannot open its window fails both times.
            if [ -n "$second_chance" ] && grep -q "no display" "$E2E_DIR/game.stderr"; then
                second_chance=""
                e2e_log "the display turned the game away; Xvfb and the game start again"
                e2e_stop_xvfb
                e2e_start_xvfb "$E2E_SCREEN_WIDTH" "$E2E_SCREEN_HEIGHT"
                e2e_start_game "${E2E_GAME_ARGS[@]}"
                continue
            fi
            e2e_fail "the game ended before its window appeared"
        fi
        sleep 0.1
    done
    e2e_fail "no window titled \"$E2E_TITLE\" within ${seconds}s"
}

# Prints "X Y WIDTH HEIGHT" of the game window on the screen.
e2e_window_geometry() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$E2E_WINDOW" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    echo "$X $Y $WIDTH $HEIGHT"
}

# e2e_close_window: closes the game's window as a window manager's close button does.
e2e_close_window() {
    python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$E2E_WINDOW"
}

# e2e_stop_game [SECONDS]: SIGTERM, then waits for the exit; its code is left in E2E_GAME_STATUS.
e2e_stop_game() {
    [ -n "$E2E_GAME_PID" ] || e2e_fail "no game to stop"
    kill -TERM "$E2E_GAME_PID" 2>/dev/null
    e2e_wait_for_exit "${1:-15}" || e2e_fail "the game did not end within ${1:-15}s of SIGTERM"
}

# e2e_wait_for_exit SECONDS: waits for the game to end by itself; its code is left in
# E2E_GAME_STATUS. Fails (returns 1) when it is still running after that long.
e2e_wait_for_exit() {
    for _ in $(seq 1 $(($1 * 10))); do
        if ! kill -0 "$E2E_GAME_PID" 2>/dev/null; then
            wait "$E2E_GAME_PID"
            E2E_GAME_STATUS=$?
            E2E_GAME_PID=""
            return 0
        fi
        sleep 0.1
    done
    return 1
}

e2e_kill_game() {
    if e2e_game_running; then
        kill -KILL "$E2E_GAME_PID" 2>/dev/null
        wait "$E2E_GAME_PID" 2>/dev/null
    fi
    E2E_GAME_PID=""
}

# --- input ----------------------------------------------------------------------------------------

e2e_focus() {
    xdotool windowfocus --sync "$E2E_WINDOW" 2>/dev/null || xdotool windowfocus "$E2E_WINDOW"
}

# e2e_key KEY...: presses and releases keys (xdotool names: 1, Escape, space, F3) in the game.
e2e_key() {
    e2e_focus
    xdotool key --delay 80 "$@"
}

# e2e_key_hold KEY SECONDS: holds a key down for a while.
e2e_key_hold() {
    e2e_focus
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}

# e2e_move LOGICAL_X LOGICAL_Y: puts the cursor on a point of the game's 1440x900 picture, wherever
# the letterboxed picture sits in the window.
e2e_move() {
    local left top width height x y
    read -r left top width height <<<"$(e2e_window_geometry)"
    read -r x y <<<"$(e2e_logical_to_screen "$1" "$2" "$left" "$top" "$width" "$height")"
    xdotool mousemove --sync "$x" "$y" 2>/dev/null || xdotool mousemove "$x" "$y"
}

# e2e_click LOGICAL_X LOGICAL_Y [BUTTON]: 1 left, 2 middle, 3 right.
e2e_click() {
    e2e_move "$1" "$2"
    e2e_focus
    sleep 0.1
    xdotool click "${3:-1}"
}

# e2e_logical_to_screen LX LY WINDOW_X WINDOW_Y WINDOW_W WINDOW_H: prints the screen pixel.
e2e_logical_to_screen() {
    awk -v lx="$1" -v ly="$2" -v wx="$3" -v wy="$4" -v ww="$5" -v wh="$6" \
        -v lw="$E2E_LOGICAL_WIDTH" -v lh="$E2E_LOGICAL_HEIGHT" 'BEGIN {
        scale = ww / lw < wh / lh ? ww / lw : wh / lh
        ox = (ww - lw * scale) / 2
        oy = (wh - lh * scale) / 2
        printf "%d %d\n", wx + ox + (lx + 0.5) * scale, wy + oy + (ly + 0.5) * scale
    }'
}

# --- the screen -----------------------------------------------------------------------------------

# e2e_screenshot FILE: the whole screen.
e2e_screenshot() {
    import -window root "$1" 2>/dev/null || e2e_fail "screenshot failed"
}

# e2e_region_mean FILE X Y W H: mean brightness 0..1 of a screen region.
e2e_region_mean() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray -format '%[fx:mean]' info:
}

# e2e_region_rgb FILE X Y W H: mean red, green and blue 0..1 of a screen region.
e2e_region_rgb() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]' info:
}

# e2e_darkened_pixels BEFORE AFTER X Y W H: how many pixels of a region were bright in one
# screenshot (ground) and are dark in a later one (dug away).
e2e_darkened_pixels() {
    convert "$1" "$2" -crop "${5}x${6}+${3}+${4}" +repage -colorspace Gray \
        -fx "u > 0.3 && v < 0.15 ? 1 : 0" -format '%[fx:int(mean * w * h + 0.5)]' info:
}

# e2e_bright_box FILE X Y W H: the box "W H X Y" around the bright pixels (above half brightness) of a
# region, in screen pixels; empty when there are none.
e2e_bright_box() {
    local box
    box=$(convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray -threshold 50% \
        -format '%@' info: 2>/dev/null)
    case "$box" in
    0x0* | "") return 0 ;;
    esac
    echo "$box" | awk -F'[x+]' -v rx="$2" -v ry="$3" '{ print $1, $2, $3 + rx, $4 + ry }'
}

# e2e_wait_for_bright FILE X Y W H MIN [SECONDS]: screenshots until the region's mean brightness
# reaches MIN (the game has drawn), leaving the last screenshot in FILE.
e2e_wait_for_bright() {
    local file=$1 minimum=$6 seconds=${7:-20} mean=0
    for _ in $(seq 1 $((seconds * 4))); do
        e2e_screenshot "$file"
        mean=$(e2e_region_mean "$file" "$2" "$3" "$4" "$5")
        if e2e_at_least "$mean" "$minimum"; then
            return 0
        fi
        e2e_game_running || e2e_fail "the game ended while waiting for its picture"
        sleep 0.25
    done
    e2e_fail "region ${4}x${5}+${2}+${3} stayed dark (mean $mean < $minimum) for ${seconds}s"
}

# Number comparisons for the fractions ImageMagick prints. Every argument must be a number: an
# empty or garbled reading (a failed screenshot, no hero found) fails the comparison, where awk
# would have read it as 0.
e2e_numbers() {
    local value
    for value in "$@"; do
        if ! [[ $value =~ ^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$ ]]; then
            echo "e2e: \"$value\" is not a number" >&2
            return 1
        fi
    done
}

e2e_at_least() {
    e2e_numbers "$1" "$2" && awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'
}

e2e_at_most() {
    e2e_numbers "$1" "$2" && awk -v a="$1" -v b="$2" 'BEGIN { exit !(a <= b) }'
}

# e2e_near A B TOLERANCE: |A - B| <= TOLERANCE.
e2e_near() {
    e2e_numbers "$1" "$2" "$3" &&
        awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= t) }'
}

# e2e_keep_shot FILE NAME: with E2E_SHOTS_DIR set (for the README's pictures), keeps a copy of a
# screenshot there as NAME.png.
e2e_keep_shot() {
    if [ -n "${E2E_SHOTS_DIR:-}" ]; then
        mkdir -p "$E2E_SHOTS_DIR"
        cp "$1" "$E2E_SHOTS_DIR/$2.png"
    fi
}
