#!/usr/bin/env bash
# The settings screen from the main menu: the sliders over the living demonstration world, drags on
# "Master Volume" that leave the bar, then Esc back to the main menu and a second visit.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

e2e_start_at_main_menu
e2e_key 3
e2e_wait_for_line "Setting up slider at X: 300 Y: -150"
sleep 1.5

# redness FILE X Y W H: red minus blue of a region: about 0 on the white track, 0.7 on the yellow fill.
redness() {
    local red blue
    read -r red _ blue <<<"$(e2e_region_rgb "$@")"
    awk -v r="$red" -v b="$blue" 'BEGIN { print r - b }'
}

# The master slider spans x 820..1220, y 275..325 of the picture. It starts at the real master
# volume, 100 %, so the yellow fill covers the whole track.
shot="$E2E_DIR/settings.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" settings
track=$(e2e_region_mean "$shot" 1100 285 100 30)
e2e_check "the master volume track is drawn (mean $track)" e2e_at_least "$track" 0.6
full=$(redness "$shot" 1090 285 120 30)
e2e_check "before the drag the slider is full, as the volume is (red - blue $full)" \
    e2e_at_least "$full" 0.3
# The demonstration world behind the widgets: its pool of water at the top left and its stone
# ceiling along the top of the screen.
read -r red _ blue <<<"$(e2e_region_rgb "$shot" 40 90 180 100)"
e2e_check "the demonstration world's pool is drawn at the top left (red $red, blue $blue)" \
    e2e_at_least "$(awk -v r="$red" -v b="$blue" 'BEGIN { print b - r }')" 0.4
read -r red green blue <<<"$(e2e_region_rgb "$shot" 0 0 1440 40)"
e2e_check "and its grey stone ceiling along the top ($red $green $blue)" \
    eval 'e2e_at_least "$red" 0.35 && e2e_near "$red" "$blue" 0.05 && e2e_near "$green" "$blue" 0.05'

# slider_value: the last value the sliders printed.
slider_value() {
    grep -F "Slider Value: " "$E2E_DIR/game.stdout" | tail -n 1 | awk '{ print $3 }'
}

# Press at 20 % and drag to 90 % with the pointer below the bar: the drag belongs to the slider it
# started on, wherever the pointer goes.
e2e_move 900 300
xdotool mousedown 1
for x in 960 1020 1080 1140 1180; do
    sleep 0.15
    e2e_move "$x" 380
done
sleep 0.3
xdotool mouseup 1
e2e_wait_for_line "Slider Value: "
sleep 0.3
value=$(slider_value)
e2e_check "the slider followed the pointer off the bar to 90 ($value)" e2e_near "$value" 90 1
e2e_screenshot "$shot"
filled=$(redness "$shot" 1090 285 80 30)
e2e_check "the drag filled the master slider in yellow up to the cursor (red - blue $filled)" \
    e2e_at_least "$filled" 0.3
beyond=$(redness "$shot" 1190 285 25 30)
e2e_check "and no further (red - blue $beyond)" e2e_at_most "$beyond" 0.1

# A drag that leaves the bar far to the left ends at exactly 0.
e2e_move 1000 300
xdotool mousedown 1
for x in 900 700 400 100; do
    sleep 0.15
    e2e_move "$x" 200
done
sleep 0.3
xdotool mouseup 1
sleep 0.3
value=$(slider_value)
e2e_check "past the left end the value is exactly 0 ($value)" test "$value" = "0"
e2e_screenshot "$shot"
empty=$(redness "$shot" 830 285 380 30)
e2e_check "and the track is empty (red - blue $empty)" e2e_at_most "$empty" 0.1

# Esc goes back to the main menu; a second visit starts the master slider where it was left.
e2e_key Escape
for _ in $(seq 1 50); do
    [ "$(grep -cF "scene Main menu constructor" "$E2E_DIR/game.stdout")" -ge 2 ] && break
    sleep 0.1
done
e2e_check "Esc returns to a new main menu" \
    test "$(grep -cF "scene Main menu constructor" "$E2E_DIR/game.stdout")" -ge 2
sleep 0.5
e2e_key 3
for _ in $(seq 1 50); do
    [ "$(grep -cF "Setting up slider at X: 300 Y: 150" "$E2E_DIR/game.stdout")" -ge 2 ] && break
    sleep 0.1
done
# The master slider is the first of the three set up on the second visit.
initial=$(grep -F "Initial Value: " "$E2E_DIR/game.stdout" | tail -n 3 | head -n 1 |
    awk '{ print $NF }')
e2e_check "the master slider comes back at 0 ($initial)" test "$initial" = "0"

e2e_stop_game 15
e2e_check "the game ends cleanly (code $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
