#!/usr/bin/env bash
# The game starts into its main menu: the start-up lines, "Start Game" in white at the centre of a
# black screen, a clean exit on SIGTERM, and a window that fits a smaller screen with the menu whole.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The text's bright pixels in a band across the screen's middle row: centred, not cut.
check_centred_text() {
    local shot=$1 screen_width=$2 screen_height=$3 box width left right
    box=$(e2e_bright_box "$shot" 0 $((screen_height / 2 - 60)) "$screen_width" 120)
    [ -n "$box" ] || e2e_fail "no text in the middle of the screen"
    read -r width _ left _ <<<"$box"
    right=$((screen_width - left - width))
    e2e_log "centre text is ${width}px wide, margins $left and $right"
    e2e_check "the centre text is a word or two wide" e2e_at_least "$width" 200
    e2e_check "the centre text is not cut at the left" e2e_at_least "$left" 1
    e2e_check "the centre text is not cut at the right" e2e_at_least "$right" 1
    e2e_check "the centre text is centred" e2e_near "$left" "$right" 12
}

is_grey() {
    e2e_near "$1" "$2" 0.02 && e2e_near "$2" "$3" 0.02
}

# fits_screen X Y WIDTH HEIGHT SCREEN_WIDTH SCREEN_HEIGHT
fits_screen() {
    [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le "$5" ] && [ $(($2 + $4)) -le "$6" ]
}

# --- a screen of the game's own size ---------------------------------------------------------------
e2e_start_xvfb 1440 900
e2e_start_game
e2e_wait_for_window 20
e2e_wait_for_line "Hello World"
e2e_wait_for_line "scene Main menu constructor"

shot="$E2E_DIR/menu-1440.png"
e2e_wait_for_bright "$shot" 520 420 400 60 0.05
e2e_keep_shot "$shot" main-menu
check_centred_text "$shot" 1440 900

read -r red green blue <<<"$(e2e_region_rgb "$shot" 520 420 400 60)"
e2e_check "the centre text is white (red $red, green $green, blue $blue)" is_grey "$red" "$green" "$blue"
for corner in "0 0" "1400 0" "0 860" "1400 860"; do
    read -r x y <<<"$corner"
    mean=$(e2e_region_mean "$shot" "$x" "$y" 40 40)
    e2e_check "corner at $x,$y is black (mean $mean)" e2e_at_most "$mean" 0.02
done

e2e_stop_game 15
e2e_check "SIGTERM ends the game with exit code 0 (got $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
e2e_check "the menu scene is destroyed on the way out" grep -qF "scene Main menu destructor" \
    "$E2E_DIR/game.stdout"
e2e_stop_xvfb

# --- a smaller screen ------------------------------------------------------------------------------
e2e_start_xvfb 1280 800
e2e_start_game
e2e_wait_for_window 20
e2e_wait_for_line "scene Main menu constructor"
read -r x y width height <<<"$(e2e_window_geometry)"
e2e_log "window ${width}x${height} at $x,$y"
e2e_check "the window fits the screen" fits_screen "$x" "$y" "$width" "$height" 1280 800
e2e_check "the window is the largest 16:10 that fits" test "${width}x${height}" = 1280x800

shot="$E2E_DIR/menu-1280.png"
e2e_wait_for_bright "$shot" 460 370 360 60 0.05
check_centred_text "$shot" 1280 800

e2e_stop_game 15
e2e_check "SIGTERM ends the game with exit code 0 (got $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
