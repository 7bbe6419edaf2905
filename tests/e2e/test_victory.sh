#!/usr/bin/env bash
# All six levels played through with the real binary (small levels with no enemies): every level
# ends in the transition screen, the sixth in the victory screen, and a click returns to the menu.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
# shellcheck source=tests/e2e/game_lib.sh
source "$(dirname "$0")/game_lib.sh"
e2e_use_small_levels plain

e2e_start_at_main_menu
e2e_key 1
for level in 1 2 3 4 5; do
    wait_for_count "$LEVEL_LINE" "$level"
    sleep 0.5
    hold_until_line d "$TRANSITION_LINE" "$level"
    sleep 0.5
    e2e_click 720 450
done
wait_for_count "$LEVEL_LINE" 6
sleep 0.5
e2e_key_hold d 2.5
sleep 0.5
e2e_screenshot "$E2E_DIR/victory.png"
e2e_keep_shot "$E2E_DIR/victory.png" victory
read -r red green blue <<<"$(e2e_region_rgb "$E2E_DIR/victory.png" 520 260 400 80)"
e2e_check "the victory screen shows \"You won!\" in yellow ($red $green $blue)" \
    e2e_at_least "$(awk -v r="$red" -v b="$blue" 'BEGIN { print r - b }')" 0.05
e2e_check "no transition after the last level" test "$(count_lines "$TRANSITION_LINE")" -eq 5
e2e_click 720 450
wait_for_count "scene Main menu constructor" 2

e2e_stop_game 15
e2e_check "the game ends cleanly (code $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
