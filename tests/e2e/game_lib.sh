# shellcheck shell=bash
# Helpers for the end-to-end runs through levels: a copy of the game beside a scratch asset tree
# with small levels, finding the hero on the screen, and counting lines on stdout.

# e2e_game_copy: the game runs from a copy beside a scratch asset tree whose every entry but Levels
# is the real one; prints the scratch Levels folder for the caller to fill.
e2e_game_copy() {
    local repo game_dir entry
    repo=$(pwd)
    game_dir="$E2E_DIR/game"
    mkdir -p "$game_dir/Assets/Levels"
    for entry in "$repo"/Assets/*; do
        [ "$(basename "$entry")" = Levels ] || ln -s "$entry" "$game_dir/Assets/$(basename "$entry")"
    done
    cp "$E2E_GAME" "$game_dir/grainfire"
    E2E_GAME="$game_dir/grainfire"
}

# e2e_use_small_levels story|plain: the six levels come from tests/e2e/make_levels.py.
e2e_use_small_levels() {
    e2e_game_copy
    python3 tests/e2e/make_levels.py "$E2E_DIR/game/Assets/Levels" "$1"
}

# e2e_use_levels_without_enemies: the real levels with every enemy marker (codes 110 to 114) left
# out, so a walk through a level meets nobody on the way.
e2e_use_levels_without_enemies() {
    e2e_game_copy
    local level
    for level in Assets/Levels/*.txt; do
        python3 -c 'import re, sys; sys.stdout.write(re.sub(r"(?<!\S)11[0-4](?!\S)", "-1", sys.stdin.read()))' \
            <"$level" >"$E2E_DIR/game/Assets/Levels/$(basename "$level")"
    done
}

# player_box FILE [X Y W H]: "W H X Y" of the blue hero in a region of the screen, by default the
# band above the small levels' floor (screen pixels); empty when there is no hero.
player_box() {
    local x=${2:-0} y=${3:-470} width=${4:-1440} height=${5:-300}
    convert "$1" -crop "${width}x${height}+${x}+${y}" +repage \
        -fx "b > 0.55 && r < 0.45 && g < 0.75 ? 1 : 0" -threshold 50% -format '%@' info: |
        awk -F'[x+]' -v x="$x" -v y="$y" '$1 > 0 { print $1, $2, $3 + x, $4 + y }'
}

# wide_text FILE: a line of bright text (wider than any splash of particles) across the middle.
wide_text() {
    local box width
    box=$(e2e_bright_box "$1" 320 380 800 80)
    [ -n "$box" ] || return 1
    read -r width _ <<<"$box"
    [ "$width" -ge 200 ]
}

no_wide_text() {
    ! wide_text "$1"
}

count_lines() {
    grep -cF -- "$1" "$E2E_DIR/game.stdout"
}

# wait_for_count TEXT COUNT [SECONDS]: until TEXT has been printed COUNT times.
wait_for_count() {
    local text=$1 count=$2 seconds=${3:-20}
    for _ in $(seq 1 $((seconds * 10))); do
        [ "$(count_lines "$text")" -ge "$count" ] && return 0
        e2e_game_running || e2e_fail "the game ended while waiting for \"$text\" x$count"
        sleep 0.1
    done
    e2e_fail "\"$text\" printed $(count_lines "$text") times, expected $count, within ${seconds}s"
}

# hold_until_line KEY TEXT COUNT: holds a key until TEXT has been printed COUNT times.
hold_until_line() {
    e2e_focus
    xdotool keydown "$1"
    for _ in $(seq 1 100); do
        [ "$(count_lines "$2")" -ge "$3" ] && break
        sleep 0.1
    done
    xdotool keyup "$1"
    wait_for_count "$2" "$3" 5
}

# The transition screen's first heading: printed once per level finished.
TRANSITION_LINE="setting up button at X: 0 Y: 350"
# Printed by every level load and restart.
LEVEL_LINE="150 | 240"
