#!/usr/bin/env bash
# The game starts into its main menu: the start-up lines, "Start Game" in white at the centre of
# the screen over the living world, a window titled Grainfire with the hero as its icon, a button
# that lights up under the pointer, Esc that quits, a clean exit on SIGTERM, and a window that fits a smaller screen with
# the menu whole.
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

# Only the white of the label is above half brightness on the slate face of the button.
read -r red green blue <<<"$(convert "$shot" -crop 400x60+520+420 +repage -threshold 50% \
    -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]' info:)"
e2e_check "the centre text is white (red $red, green $green, blue $blue)" is_grey "$red" "$green" "$blue"
# The demonstration world lives behind the menu, shaded: its stone frame shows in every corner.
for corner in "0 0" "1400 0" "0 860" "1400 860"; do
    read -r x y <<<"$corner"
    mean=$(e2e_region_mean "$shot" "$x" "$y" 40 40)
    e2e_check "corner at $x,$y shows the world behind the menu (mean $mean)" e2e_at_least "$mean" 0.08
done

e2e_check "the window has a 128 x 128 icon" bash -c \
    "xprop -id '$E2E_WINDOW' _NET_WM_ICON | grep -qF 'Icon (128 x 128)'"

# "Sandbox" (centre 720, 540) lights up under the pointer: a yellow frame around a lighter face.
e2e_move 720 330
sleep 0.3
e2e_screenshot "$shot"
read -r red_before _ blue_before <<<"$(e2e_region_rgb "$shot" 548 515 2 50)"
e2e_move 800 540
# The living world behind the menu makes a frame slower under load: look again for a while.
hover="$E2E_DIR/menu-hover.png"
for _ in $(seq 1 12); do
    sleep 0.3
    e2e_screenshot "$hover"
    read -r red _ blue <<<"$(e2e_region_rgb "$hover" 548 515 2 50)"
    awk -v r="$red" -v b="$blue" 'BEGIN { exit !(r - b >= 0.4) }' && break
done
e2e_keep_shot "$hover" main-menu
e2e_log "the Sandbox button's left frame: red $red_before blue $blue_before, hovered red $red blue $blue"
e2e_check "the hovered button's frame turns yellow" \
    e2e_at_least "$(awk -v r="$red" -v b="$blue" 'BEGIN { print r - b }')" 0.4
e2e_check "the frame was not yellow before" \
    e2e_at_most "$(awk -v r="$red_before" -v b="$blue_before" 'BEGIN { print r - b }')" 0.1

e2e_key Escape
e2e_check "Esc on the main menu ends the game" e2e_wait_for_exit 10
e2e_check "Esc quits with exit code 0 (got $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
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
