#!/usr/bin/env bash
# The settings are remembered: a drag on "Master Volume" is written to settings.txt once the slider
# is let go, and the next start of the game shows the slider where it was left.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

settings_file="$XDG_CONFIG_HOME/grainfire/settings.txt"

# redness FILE X Y W H: red minus blue of a region: about 0 on the white track, 0.7 on the yellow fill.
redness() {
    local red blue
    read -r red _ blue <<<"$(e2e_region_rgb "$@")"
    awk -v r="$red" -v b="$blue" 'BEGIN { print r - b }'
}

open_settings() {
    e2e_key 3
    e2e_wait_for_line "Setting up slider at X: 300 Y: -150"
    sleep 1
}

e2e_start_at_main_menu
open_settings
# The master slider spans x 820..1220 of the picture at y 300: a drag from its end to 30 %.
e2e_move 1210 300
xdotool mousedown 1
for x in 1150 1050 980 940; do
    sleep 0.15
    e2e_move "$x" 300
done
sleep 1
e2e_check "nothing is written while the slider is still held" \
    bash -c "! grep -q 'master_volume = 30' '$settings_file' 2>/dev/null"
xdotool mouseup 1
sleep 1.5
e2e_check "the released slider's 30 % is in settings.txt" grep -qx "master_volume = 30" "$settings_file"
e2e_key Escape
e2e_wait_for_line "scene Main menu constructor" 10
sleep 0.5
e2e_key Escape
e2e_wait_for_exit 15 || e2e_fail "Esc on the main menu did not end the game"
e2e_check "the game ends cleanly (code $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
e2e_stop_xvfb

e2e_start_at_main_menu
open_settings
e2e_check "the master slider starts at the saved 30" \
    grep -qF "Initial Value: 30" "$E2E_DIR/game.stdout"
shot="$E2E_DIR/settings-again.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" settings-remembered
filled=$(redness "$shot" 830 285 100 30)
empty=$(redness "$shot" 960 285 250 30)
e2e_check "its yellow fill reaches 30 % of the track (red - blue $filled)" e2e_at_least "$filled" 0.3
e2e_check "and no further (red - blue $empty)" e2e_at_most "$empty" 0.1
e2e_check "nothing was said on stderr about the settings" \
    bash -c "! grep -q settings.txt '$E2E_DIR/game.stderr'"
e2e_stop_game 15
