#!/usr/bin/env bash
# A run through the game with the real binary: start from the menu, walk, jump and fire, pause and
# restart, finish a level, die and restart, then back to the main menu. The game runs from a scratch
# asset tree whose levels are small and quick (tests/e2e/make_levels.py).
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# shellcheck source=tests/e2e/game_lib.sh
source "$(dirname "$0")/game_lib.sh"
e2e_use_small_levels story

e2e_start_at_main_menu

# --- the menu's "Start Game" -----------------------------------------------------------------------
e2e_click 720 450
e2e_wait_for_line "Loading animation: fireball-active"
e2e_check "the main menu left for the level" grep -qF "scene Main menu destructor" "$E2E_DIR/game.stdout"
sleep 1
shot="$E2E_DIR/level1.png"
e2e_screenshot "$shot"
read -r _ start_height start_x start_y <<<"$(player_box "$shot")"
[ -n "${start_x:-}" ] || e2e_fail "no player on the screen"
e2e_log "player at $start_x,$start_y"
floor=$(e2e_region_mean "$shot" 300 790 600 20)
e2e_check "the stone floor is drawn (mean $floor)" e2e_at_least "$floor" 0.3

# --- walking and jumping -----------------------------------------------------------------------------
e2e_key_hold d 0.5
sleep 0.3
e2e_screenshot "$shot"
read -r _ _ walked_x walked_y <<<"$(player_box "$shot")"
e2e_check "D walks the player to the right ($start_x -> $walked_x)" test "$walked_x" -gt $((start_x + 60))
e2e_key space
sleep 0.25
e2e_screenshot "$shot"
read -r _ _ _ jump_y <<<"$(player_box "$shot")"
e2e_check "Space jumps ($walked_y -> $jump_y)" test "$jump_y" -lt $((walked_y - 40))
sleep 1

# --- firing into the floor digs a crater -------------------------------------------------------------
# Counted as floor pixels turned dark: the crosshair drawn over the crater only brightens pixels.
e2e_screenshot "$E2E_DIR/before-shot.png"
e2e_click $((walked_x + 140)) 800
sleep 1.2
e2e_screenshot "$shot"
dug=$(e2e_darkened_pixels "$E2E_DIR/before-shot.png" "$shot" $((walked_x + 40)) 760 200 40)
e2e_check "the bullet dug into the floor ($dug pixels turned dark)" e2e_at_least "$dug" 100

# --- the pause overlay and "Restart?" ----------------------------------------------------------------
# floor_mean FILE: brightness of a patch of the stone floor at the left, clear of every button.
floor_mean() {
    e2e_region_mean "$1" 40 800 200 80
}
# dimmed BEFORE AFTER: an overlay darkened the world to at most 70 % of its brightness.
dimmed() {
    e2e_at_most "$2" "$(awk -v b="$1" 'BEGIN { print 0.7 * b }')"
}
lit=$(floor_mean "$shot")
e2e_key Escape
e2e_wait_for_line "setting up button at X: 0 Y: -300"
sleep 0.5
e2e_screenshot "$E2E_DIR/pause.png"
e2e_keep_shot "$E2E_DIR/pause.png" pause
read -r title_width _ <<<"$(e2e_bright_box "$E2E_DIR/pause.png" 420 200 600 100)"
e2e_check "the pause overlay shows PAUSED in its box (${title_width:-no}px of bright text)" \
    e2e_at_least "${title_width:-0}" 150
shaded=$(floor_mean "$E2E_DIR/pause.png")
e2e_check "the pause dims the world behind it (floor $lit -> $shaded)" dimmed "$lit" "$shaded"
e2e_click 720 600
wait_for_count "$LEVEL_LINE" 2
sleep 0.5
e2e_screenshot "$shot"
read -r _ _ restart_x _ <<<"$(player_box "$shot")"
e2e_check "Restart? puts the player back at the start ($restart_x)" e2e_near "$restart_x" "$start_x" 8

# --- K kills the mage, the exit door opens, the level is done ---------------------------------------
e2e_key k
sleep 0.5
hold_until_line d "$TRANSITION_LINE" 1
sleep 0.5
e2e_screenshot "$E2E_DIR/transition.png"
e2e_keep_shot "$E2E_DIR/transition.png" transition
picture_left=$(e2e_region_mean "$E2E_DIR/transition.png" 340 370 160 160)
picture_right=$(e2e_region_mean "$E2E_DIR/transition.png" 940 370 160 160)
e2e_check "the transition shows the two pistols of level 2 ($picture_left, $picture_right)" \
    e2e_at_least "$(awk -v a="$picture_left" -v b="$picture_right" 'BEGIN { print (a < b ? a : b) }')" 0.05
e2e_check "the transition describes the rocket pistol" grep -qF "setting up button at X: 300 Y: -100" \
    "$E2E_DIR/game.stdout"

# --- level 2: walking into the grunts' pit kills, a click restarts ----------------------------------
e2e_click 720 450
wait_for_count "$LEVEL_LINE" 3
sleep 1
e2e_screenshot "$shot"
read -r _ _ level2_x _ <<<"$(player_box "$shot")"
e2e_log "level 2: player at ${level2_x:-none}"
lit=$(floor_mean "$shot")
e2e_key_hold d 0.5
died=""
for _ in $(seq 1 60); do
    e2e_screenshot "$E2E_DIR/death.png"
    if wide_text "$E2E_DIR/death.png"; then
        died=yes
        break
    fi
    sleep 0.25
done
e2e_check "the grunts kill the player and YOU DIED shows" test -n "$died"
e2e_keep_shot "$E2E_DIR/death.png" death
shaded=$(floor_mean "$E2E_DIR/death.png")
e2e_check "the death screen dims the world behind it (floor $lit -> $shaded)" \
    dimmed "$lit" "$shaded"
sleep 0.6 # the death screen takes a click only after it has shown for half a second
e2e_click 720 450
wait_for_count "$LEVEL_LINE" 4
sleep 0.5
e2e_screenshot "$shot"
e2e_check "after the restart the death screen is gone" no_wide_text "$shot"
read -r _ _ again_x _ <<<"$(player_box "$shot")"
e2e_check "the level restarted with the player at its start (${level2_x:-none} -> ${again_x:-none})" \
    e2e_near "${again_x:-}" "${level2_x:-}" 8

# --- Esc, "Back to main" -------------------------------------------------------------------------------
e2e_key Escape
wait_for_count "setting up button at X: 0 Y: -300" 2
sleep 0.5
e2e_click 720 750
wait_for_count "scene Main menu constructor" 2

e2e_stop_game 15
e2e_check "the game ends cleanly (code $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
