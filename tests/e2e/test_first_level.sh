#!/usr/bin/env bash
# The real first level from the main menu's '1': the world, its grunts and the five hearts are on
# the screen, and the player can move and shoot.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
# shellcheck source=tests/e2e/game_lib.sh
source "$(dirname "$0")/game_lib.sh"

# green_pixels FILE: how many pixels of the grunts' green there are on the screen.
green_pixels() {
    convert "$1" -fx "g > 0.45 && r < 0.45 && b < 0.35 ? 1 : 0" -format '%[fx:int(mean * w * h)]' info:
}

e2e_start_at_main_menu
e2e_key 1
e2e_wait_for_line "Loading animation: grunt-attack"
sleep 1.5

# The hero starts beside the entrance door on the stone ledge at the left: its sprite's box at
# x 88, y 482 on the screen, within two cells (12 pixels). The region searched (y 380..540, x below
# 600) holds no water or grunt that is blue.
start="$E2E_DIR/level1-start.png"
e2e_screenshot "$start"
read -r _ _ start_x start_y <<<"$(player_box "$start" 0 380 600 160)"
e2e_check "the player starts beside the entrance door (x ${start_x:-none}, y ${start_y:-none})" \
    eval 'e2e_near "${start_x:-}" 88 12 && e2e_near "${start_y:-}" 482 12'
e2e_key_hold d 0.3
sleep 0.3
walked="$E2E_DIR/level1-walked.png"
e2e_screenshot "$walked"
read -r _ _ walked_x _ <<<"$(player_box "$walked" 0 380 600 160)"
e2e_check "D walks the player's sprite to the right ($start_x -> ${walked_x:-none})" \
    e2e_at_least "${walked_x:-}" $((start_x + 20))

# A shot down and back into the ledge the player stands on digs a crater in its stone, where
# nothing else moves.
e2e_click 110 620
sleep 1.2
shot="$E2E_DIR/level1.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" level-in-play
still=$(e2e_darkened_pixels "$start" "$walked" 40 522 130 80)
dug=$(e2e_darkened_pixels "$walked" "$shot" 40 522 130 80)
e2e_check "the ledge stays whole until the shot ($still pixels darkened)" e2e_at_most "$still" 10
e2e_check "the shot dug a crater into the ledge ($dug pixels darkened)" e2e_at_least "$dug" 30

read -r red green blue <<<"$(e2e_region_rgb "$shot" 8 8 140 20)"
e2e_check "the five hearts are drawn at the top left ($red $green $blue)" \
    e2e_at_least "$(awk -v r="$red" -v g="$green" 'BEGIN { print r - g }')" 0.1
green=$(green_pixels "$shot")
e2e_check "the grunts are on the screen ($green green pixels)" test "$green" -ge 300
world=$(e2e_region_mean "$shot" 0 450 1440 400)
e2e_check "the level's ground is drawn (mean $world)" e2e_at_least "$world" 0.25
e2e_check "nothing went wrong on stderr" test -z "$(e2e_stderr_problems)"

e2e_stop_game 15
e2e_check "the game ends cleanly (code $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
