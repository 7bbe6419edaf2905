#!/usr/bin/env bash
# Installed like a Linux game: `cmake --install` into a scratch prefix puts the program, its assets,
# a desktop entry and the icon in their places, and the installed program started from another
# folder finds its assets and shows the main menu. The campaign is remembered: with the installed
# first level made a short walk, winning it puts "Continue" on the menu, which after a new start
# goes on at level 2.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
# shellcheck source=tests/e2e/game_lib.sh
source "$(dirname "$0")/game_lib.sh"

prefix="$E2E_DIR/prefix with space"
cmake --install "$(dirname "$E2E_GAME")" --prefix "$prefix" >"$E2E_DIR/install.log" 2>&1 ||
    e2e_fail "cmake --install failed (see $E2E_DIR/install.log)"
for file in bin/grainfire share/grainfire/Assets/Levels/out-level6.txt \
    share/grainfire/Assets/liberation-mono.ttf share/applications/grainfire.desktop \
    share/icons/hicolor/128x128/apps/grainfire.png; do
    e2e_check "installed: $file" test -s "$prefix/$file"
done
e2e_check "the icon is 128 x 128" \
    test "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/128x128/apps/grainfire.png")" = 128x128
mkdir -p "$E2E_DIR/levels"
python3 tests/e2e/make_levels.py "$E2E_DIR/levels" plain
cp "$E2E_DIR/levels/out-level1.txt" "$prefix/share/grainfire/Assets/Levels/out-level1.txt"
E2E_GAME="$prefix/bin/grainfire"

# The bright pixels of the Continue button's white label, inside its box (logical 495..945,
# 310..390 of the picture); nothing when the menu shows no Continue over the dim world behind it.
continue_label() {
    e2e_bright_box "$1" 500 320 440 60
}

# Started from a folder with no assets in it.
start_installed() {
    pushd "$E2E_DIR/levels" >/dev/null || e2e_fail "no scratch folder"
    e2e_start_xvfb 1440 900
    e2e_start_game "$@"
    popd >/dev/null || e2e_fail "no way back to the repository"
    e2e_wait_for_window 20
}

start_installed
e2e_wait_for_line "scene Main menu constructor"
sleep 1
shot="$E2E_DIR/menu.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" installed-menu
title=$(e2e_region_rgb "$shot" 470 160 500 80)
read -r red green blue <<<"$title"
e2e_check "the installed game draws its yellow title ($title)" \
    awk -v r="$red" -v g="$green" -v b="$blue" 'BEGIN { exit !(r > 0.2 && g > 0.15 && b < r / 2) }'
label=$(continue_label "$shot")
e2e_check "a new player's menu has no Continue (bright: ${label:-none})" test -z "$label"
e2e_check "nothing on stderr" test ! -s "$E2E_DIR/game.stderr"
e2e_stop_game 15
e2e_stop_xvfb

start_installed --level 1
e2e_wait_for_line "Playing Assets/Levels/out-level1.txt"
sleep 1
hold_until_line d "$TRANSITION_LINE" 1
e2e_check "progress.txt holds the second level as reached" \
    grep -qx "highest_level = 2" "$XDG_DATA_HOME/grainfire/progress.txt"
sleep 1
shot="$E2E_DIR/transition.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" transition-with-time
e2e_click 720 450
e2e_wait_for_line "Playing Assets/Levels/out-level2.txt"
sleep 1
e2e_key Escape
sleep 0.5
e2e_click 720 750 # "Back to main"
wait_for_count "scene Main menu constructor" 1 10
sleep 1
shot="$E2E_DIR/menu-continue.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" menu-with-continue
label=$(continue_label "$shot")
e2e_check "back on the menu, Continue is shown (label at ${label:-none})" test -n "$label"
e2e_key Escape
e2e_wait_for_exit 15 || e2e_fail "Esc on the main menu did not end the game"
e2e_stop_xvfb

start_installed
e2e_wait_for_line "scene Main menu constructor"
sleep 1
shot="$E2E_DIR/menu-again.png"
e2e_screenshot "$shot"
label=$(continue_label "$shot")
e2e_check "after a new start Continue is still there (label at ${label:-none})" test -n "$label"
e2e_click 720 350
sleep 1
e2e_click 720 450 # past the screen of the level's pistols
e2e_wait_for_line "Playing Assets/Levels/" 10
playing=$(grep -F "Playing Assets/Levels/" "$E2E_DIR/game.stdout")
e2e_check "and it went on at level 2 ($playing)" \
    test "${playing%% with *}" = "Playing Assets/Levels/out-level2.txt"
e2e_check "the game playing is the installed program" \
    test "$(readlink "/proc/$E2E_GAME_PID/exe")" = "$prefix/bin/grainfire"
e2e_stop_game 15
