#!/usr/bin/env bash
# The settings screen from the main menu: the sliders over the living demonstration world, a drag on
# "Master Volume", then Esc and "Back to main".
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

e2e_start_xvfb 1440 900
e2e_start_game
e2e_wait_for_window 20
e2e_wait_for_line "scene Main menu constructor"
sleep 1
e2e_key 3
e2e_wait_for_line "Setting up slider at X: 300 Y: -150"
e2e_wait_for_line "currently playing: BGM"
sleep 1.5

shot="$E2E_DIR/settings.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" settings
track=$(e2e_region_mean "$shot" 1100 285 100 30)
e2e_check "the master volume track is drawn (mean $track)" e2e_at_least "$track" 0.6
world=$(e2e_region_mean "$shot" 0 0 1440 900)
e2e_check "the demonstration world is drawn behind the widgets (mean $world)" e2e_at_least "$world" 0.08

e2e_move 900 300
xdotool mousedown 1
for x in 920 960 1000 1040; do
    sleep 0.1
    e2e_move "$x" 300
done
sleep 0.2
xdotool mouseup 1
e2e_wait_for_line "Slider Value: "
e2e_log "$(grep -F "Slider Value: " "$E2E_DIR/game.stdout" | tail -n 1)"
sleep 0.3
e2e_screenshot "$shot"
read -r red green blue <<<"$(e2e_region_rgb "$shot" 830 285 100 30)"
e2e_check "the master slider is filled in yellow ($red $green $blue)" \
    e2e_at_least "$(awk -v r="$red" -v b="$blue" 'BEGIN { print r - b }')" 0.3

e2e_key Escape
e2e_wait_for_line "setting up button at X: 0 Y: -300"
sleep 0.5
e2e_click 720 750   # "Back to main"
for _ in $(seq 1 50); do
    [ "$(grep -cF "scene Main menu constructor" "$E2E_DIR/game.stdout")" -ge 2 ] && break
    sleep 0.1
done
e2e_check "Back to main returns to a new main menu" \
    test "$(grep -cF "scene Main menu constructor" "$E2E_DIR/game.stdout")" -ge 2

e2e_stop_game 15
e2e_check "the game ends cleanly (code $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
