#!/usr/bin/env bash
# The level editor as a new player uses it: in the sandbox, draw a stone floor, place a start, an
# exit door and a grunt, save the world, play it with the normal pistol, shoot the grunt, walk
# through the exit, see the time it took and come back to the editor; a change then makes closing
# the window ask first. The level is in the levels folder of a scratch XDG_DATA_HOME, and
# `grainfire --play` plays it.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
# shellcheck source=tests/e2e/game_lib.sh
source "$(dirname "$0")/game_lib.sh"

export XDG_DATA_HOME="$E2E_DIR/data"
export XDG_CONFIG_HOME="$E2E_DIR/config"
level_file="$XDG_DATA_HOME/grainfire/levels/cave_2-run.txt"

# green_pixels FILE: how many pixels of the grunt's green the world above the floor holds.
green_pixels() {
    convert "$1" -crop "1100x300+160+400" +repage -fx "g > 0.4 && r < 0.35 && b < 0.35 ? 1 : 0" \
        -format '%[fx:int(mean * w * h + 0.5)]' info:
}

# The palettes, in logical window pixels: materials on the left, level pieces on the right.
palette_right=1368
piece_y() { echo $((45 + 117 * $1 / 2)); }
floor_y=700

e2e_start_at_main_menu
e2e_key 2
e2e_wait_for_line "scene Main menu destructor"
sleep 1

e2e_click 72 180 # Stone
sleep 0.3
e2e_click 72 652 # Large brush
sleep 0.3
e2e_move 200 "$floor_y"
xdotool mousedown 1
for x in $(seq 200 50 1250); do
    e2e_move "$x" "$floor_y"
    sleep 0.05
done
xdotool mouseup 1
sleep 0.5

e2e_click "$palette_right" "$(piece_y 0)" # Start
sleep 0.3
e2e_click 300 "$floor_y" # a click on the floor stands the piece on it
sleep 0.3
e2e_click "$palette_right" "$(piece_y 1)" # Exit
sleep 0.3
e2e_click 1150 "$floor_y"
sleep 0.3
e2e_click "$palette_right" "$(piece_y 3)" # Grunt
sleep 0.3
e2e_click 750 "$floor_y"
sleep 0.5
shot="$E2E_DIR/editor.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" editor

e2e_key ctrl+s
sleep 0.8
shot="$E2E_DIR/editor-save.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" editor-save
# The offered name taken back and a new one typed with no pause between the keys: every letter
# arrives, however few frames they fall into.
e2e_key BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
e2e_focus
xdotool type --delay 1 "cave_2-run"
e2e_key Return
e2e_wait_for_line "Saved level $level_file"
e2e_check "Ctrl+S, a typed name and Enter save the world under that name in the levels folder" \
    test -s "$level_file"
e2e_check "the saved level holds a start, an exit and a grunt" \
    test "$(tr -s ' ' '\n' <"$level_file" | grep -cxE '100|101|110')" -eq 3

e2e_key p
sleep 0.8
shot="$E2E_DIR/editor-loadout.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" editor-loadout
e2e_key Return
e2e_wait_for_line "with normal,none" # the pistols the level was saved with
sleep 1
shot="$E2E_DIR/editor-play.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" editor-play

# The hero stands on the floor at the left; the grunt comes along the floor from the middle.
# (Moving the pointer to where it already is would wait for a motion that never comes.)
e2e_move 1000 "$((floor_y - 55))"
for _ in $(seq 1 30); do
    xdotool click 1
    sleep 0.3
done
sleep 1
shot="$E2E_DIR/editor-shot.png"
e2e_screenshot "$shot"
hits=$(grep -c "Bullet hit enemy" "$E2E_DIR/game.stdout")
e2e_check "the bullets hit the grunt ($hits hits)" e2e_at_least "$hits" 1
e2e_check "the grunt is dead ($(green_pixels "$shot") green pixels left)" \
    e2e_at_most "$(green_pixels "$shot")" 20
e2e_check "the hero is alive and still playing" test -n "$(player_box "$shot" 160 400 1100 300)"
# Without a click nothing leaves the death overlay: the time cleared means the exit was reached.
e2e_key_hold d 6
e2e_wait_for_line "Level cleared in 0:"
shot="$E2E_DIR/editor-cleared.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" editor-cleared
e2e_key Return
e2e_wait_for_line "Back in the level editor"
shot="$E2E_DIR/editor-back.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" editor-back

# A change after saving: closing the window asks first, and ends the game once it is discarded.
e2e_move 600 300
xdotool mousedown 1
sleep 0.3
xdotool mouseup 1
sleep 0.3
e2e_close_window
sleep 1
shot="$E2E_DIR/editor-discard.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" editor-discard
e2e_check "closing the window with unsaved changes asks first" e2e_game_running
e2e_click 890 510 # "Discard"
e2e_wait_for_exit 15 || e2e_fail "the game did not end once the changes were discarded"
e2e_check "the game ends cleanly (code $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
e2e_check "the level file is still in the levels folder" test -s "$level_file"

e2e_start_game --play "$level_file" --weapons normal
e2e_wait_for_window 20
e2e_wait_for_line "Playing $level_file with normal"
sleep 1
shot="$E2E_DIR/editor-level-played.png"
e2e_screenshot "$shot"
e2e_check "the saved level plays: the hero stands in it" \
    test -n "$(player_box "$shot" 160 400 1100 300)"
green=$(green_pixels "$shot")
e2e_check "with its grunt ($green green pixels)" e2e_at_least "$green" 100
e2e_stop_game 15
e2e_check "--play plays the saved level (code $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
