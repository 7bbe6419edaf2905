#!/usr/bin/env bash
# The sandbox from the main menu: pick sand and the large brush, pour sand into the middle of the
# world, and see it pile up on the floor with sloped sides; T draws the same world as quads. Then
# the large world: it fills the window (letterboxed by a few pixels at the sides), and a dab of
# wood lands exactly under the cursor. Last the giant world, zoomed in by the wheel: a dab lands
# under the cursor there too.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# yellow_width FILE Y: width of the sand in a one-row band of the picture (screen pixels).
yellow_width() {
    local box
    box=$(convert "$1" -crop "1440x4+0+$2" +repage -fx "r > 0.6 && g > 0.6 && b < 0.4 ? 1 : 0" \
        -threshold 50% -format '%@' info:)
    echo "$box" | awk -F'[x+]' '{ print ($1 > 1400 ? 0 : $1) }'
}

e2e_start_at_main_menu
e2e_key 2
e2e_wait_for_line "scene Main menu destructor"
sleep 1

e2e_click 72 112   # "Sand"
sleep 0.3
e2e_click 72 652   # "Large Brush"
sleep 0.3
e2e_move 720 300
xdotool mousedown 1
sleep 1
xdotool mouseup 1
sleep 3

shot="$E2E_DIR/sandbox.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" sandbox
low=$(yellow_width "$shot" 880)
high=$(yellow_width "$shot" 820)
e2e_log "sand widths: $low px near the floor, $high px higher up"
e2e_check "sand has piled up on the floor under the brush" test "$low" -ge 100
e2e_check "the heap narrows upwards (sloped sides)" test "$high" -lt "$low"
read -r red green blue <<<"$(e2e_region_rgb "$shot" 700 860 40 20)"
e2e_check "the heap sits under the brush ($red $green $blue)" e2e_at_least "$red" 0.6

# The texture view draws the world as one quad; the cell view draws one quad (six vertices) a pixel
# short of its cell per occupied cell, the 776 cells of the stone border alone 4656 vertices. The two palettes and the
# editor's message line take about 6000 vertices of text and faces (each letter is printed five
# times for its outline), so drawing the border cell by cell would pass 8000.
texture_vertices=$(e2e_frame_vertices)
e2e_check "the texture view draws the world as one picture ($texture_vertices vertices a frame)" \
    e2e_at_most "$texture_vertices" 8000
e2e_key t
sleep 1
quads="$E2E_DIR/sandbox-quads.png"
e2e_screenshot "$quads"
quad_vertices=$(e2e_frame_vertices)
e2e_check "T switches to the quad view: a quad for every border and sand cell ($quad_vertices vertices)" \
    e2e_at_least "$quad_vertices" $((texture_vertices + 6 * (776 + 100)))
quad_low=$(yellow_width "$quads" 880)
e2e_log "quad view: $quad_low px near the floor"
e2e_check "the quad view shows the same heap" e2e_near "$quad_low" "$low" 30
# The border's cells are centred on the window's edge: the two columns of their quads inside it.
e2e_check "the quad view still shows the stone border" \
    e2e_at_least "$(e2e_region_mean "$quads" 0 300 2 300)" 0.3

# painted_box FILE X Y W H: the box "W H X Y" around the pixels of a region brighter than the cave
# behind the world (screen pixels).
painted_box() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -fx "r + g + b > 0.55 ? 1 : 0" \
        -threshold 50% -format '%@' info: |
        awk -F'[x+]' -v rx="$2" -v ry="$3" '{ print $1, $2, $3 + rx, $4 + ry }'
}

# paint_dab NAME: a click of the brush at (1000, 400), kept as the screenshot sandbox-NAME; sets
# dab_shot, the dab's width and height, and its centre_x and centre_y (screen pixels).
paint_dab() {
    local left top
    e2e_move 1000 400
    xdotool mousedown 1
    sleep 0.3
    xdotool mouseup 1
    sleep 1
    dab_shot="$E2E_DIR/sandbox-$1.png"
    e2e_screenshot "$dab_shot"
    e2e_keep_shot "$dab_shot" "sandbox-$1"
    read -r width height left top <<<"$(painted_box "$dab_shot" 950 350 100 100)"
    e2e_log "the dab in the $1 world: ${width}x${height} at ($left, $top)"
    centre_x=$(awk -v l="$left" -v w="$width" 'BEGIN { print l + w / 2 }')
    centre_y=$(awk -v t="$top" -v h="$height" 'BEGIN { print t + h / 2 }')
}

e2e_key t          # back to the texture view
e2e_click 72 810   # "Large world": the sand painted first makes it ask
sleep 0.5
e2e_click 890 510  # "Discard"
sleep 0.5
e2e_click 72 247   # "Wood"
sleep 0.3
e2e_click 72 517   # "Small Brush"
sleep 0.3
paint_dab large
large="$dab_shot"
e2e_check "the small brush paints a few cells of a little over 2 pixels (${width}x${height})" \
    e2e_at_most "$width" 10
e2e_check "the dab is centred on the cursor across ($centre_x)" e2e_near "$centre_x" 1000 2
e2e_check "the dab is centred on the cursor down ($centre_y)" e2e_near "$centre_y" 400 2
e2e_check "the large world's stone frame reaches the window's top" \
    e2e_at_least "$(e2e_region_mean "$large" 200 0 1000 2)" 0.3
# Below the editor's palette, which covers the right edge higher up.
e2e_check "and its right edge, a little short of the window's" \
    e2e_at_least "$(e2e_region_mean "$large" 1435 840 2 50)" 0.3
e2e_check "the few columns beyond are the letterbox" \
    e2e_at_most "$(e2e_region_mean "$large" 1438 840 2 50)" 0.05

# On to the giant world (the wood dab makes it ask), zoomed in by the wheel about the middle: a dab
# still lands under the cursor.
e2e_click 72 810   # "Large world"
sleep 0.5
e2e_click 890 510  # "Discard"
sleep 0.5
e2e_move 700 450
for notch in 1 2 3 4 5 6 7 8; do
    xdotool click 4
    sleep 0.1
done
sleep 0.5
paint_dab giant
e2e_check "zoomed in, the dab's cells are over 4 pixels wide (${width}x${height})" \
    e2e_at_least "$width" 8
e2e_check "the zoomed dab is centred on the cursor across ($centre_x)" e2e_near "$centre_x" 1000 3
e2e_check "the zoomed dab is centred on the cursor down ($centre_y)" e2e_near "$centre_y" 400 3

e2e_stop_game 15
e2e_check "the game ends cleanly (code $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
