#!/usr/bin/env bash
# The first level as a new player meets it: the weapon display and the crosshair are on the screen,
# and holding D alone walks the hero up and down the dunes, under the stone ledge and past the first
# sand heap (columns 40 to 58, x up to 350), without a jump. The level is the real one with its
# grunts left out: a grunt met on the way would knock the hero back, and this is about the ground.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
# shellcheck source=tests/e2e/game_lib.sh
source "$(dirname "$0")/game_lib.sh"
e2e_use_levels_without_enemies

# white_pixels FILE X Y W H: how many near-white pixels a region holds.
white_pixels() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray \
        -fx "u > 0.9 ? 1 : 0" -format '%[fx:int(mean * w * h + 0.5)]' info:
}

e2e_start_at_main_menu
e2e_key 1
e2e_wait_for_line "150 | 240"
# Aim into the empty sky over the dunes, right of the hero.
e2e_move 700 250
sleep 1

shot="$E2E_DIR/level1-display.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" weapon-display
# The panel of the level's one pistol in the top-right corner: a dark box with the pistol's picture
# and the shots left printed in white.
read -r red green blue <<<"$(e2e_region_rgb "$shot" 1250 20 170 60)"
e2e_check "the weapon panel sits in the top-right corner ($red $green $blue)" \
    e2e_near "$blue" 0.22 0.1
text=$(white_pixels "$shot" 1330 25 90 30)
e2e_check "the panel prints the shots left ($text white pixels)" e2e_at_least "$text" 40
pistol=$(e2e_region_mean "$shot" 1228 24 48 52)
e2e_check "the panel shows the pistol's picture (mean $pistol)" e2e_at_least "$pistol" 0.2
# The crosshair's four white bars around the cursor, in the black sky.
bars=$(white_pixels "$shot" 670 220 60 60)
e2e_check "the crosshair is drawn at the cursor ($bars white pixels)" e2e_at_least "$bars" 40
away=$(white_pixels "$shot" 570 120 60 60)
e2e_check "and only there ($away white pixels elsewhere in the sky)" e2e_at_most "$away" 0

read -r _ _ start_x _ <<<"$(player_box "$shot" 0 380 900 250)"
e2e_check "the hero starts on the ledge at the left (x ${start_x:-none})" e2e_at_most "${start_x:-}" 200
e2e_key_hold d 2.5
sleep 0.2
walked="$E2E_DIR/level1-walked.png"
e2e_screenshot "$walked"
read -r _ _ walked_x _ <<<"$(player_box "$walked" 0 380 900 250)"
e2e_check "holding D carries the hero past the first sand heap (x ${walked_x:-none})" \
    e2e_at_least "${walked_x:-}" 360
e2e_check "nothing went wrong on stderr" test -z "$(e2e_stderr_problems)"

e2e_stop_game 15
e2e_check "the game ends cleanly (code $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
