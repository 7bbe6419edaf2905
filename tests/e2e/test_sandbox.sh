#!/usr/bin/env bash
# The sandbox from the main menu: pick sand and the large brush, pour sand into the middle of the
# world, and see it pile up on the floor with sloped sides; T draws the same world as quads.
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

# The texture view draws the world as one quad; the quad view draws one quad (six vertices) per
# occupied cell, the 776 cells of the stone border alone 4656 vertices. The two palettes and the
# editor's message line take about 5300 vertices of text and faces (each letter is printed five
# times for its outline), so drawing the border cell by cell would pass 6000.
texture_vertices=$(e2e_frame_vertices)
e2e_check "the texture view draws the world as one picture ($texture_vertices vertices a frame)" \
    e2e_at_most "$texture_vertices" 6000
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
e2e_check "the quad view still shows the stone border" \
    e2e_at_least "$(e2e_region_mean "$quads" 0 300 6 300)" 0.3

e2e_stop_game 15
e2e_check "the game ends cleanly (code $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
