#!/usr/bin/env bash
# The command line: --help and --version answer without a window, a bad option is named on stderr
# with the usage, --level 3 starts the third level with its tazer, and --play with --weapons tazer
# plays a level file of the player's own (by a relative path, from a folder with a space in its
# name) whose exit door leads back to the main menu; a file that is not there ends in the main menu.
# The seed of the run is printed: the one given with --seed, else one from the clock.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
# shellcheck source=tests/e2e/game_lib.sh
source "$(dirname "$0")/game_lib.sh"

# run_without_window ARGUMENTS...: the game's exit code; its output in answer.stdout and
# answer.stderr.
run_without_window() {
    local status=0
    "$E2E_GAME" "$@" >"$E2E_DIR/answer.stdout" 2>"$E2E_DIR/answer.stderr" || status=$?
    echo "$status"
}

# panel_brightness FILE: the mean brightness of the weapon display's right panel, in the top-right
# corner.
panel_brightness() {
    e2e_region_mean "$1" 1220 20 200 56
}

status=$(run_without_window --help)
e2e_check "--help exits with 0 (code $status)" test "$status" -eq 0
e2e_check "--help prints the usage on stdout" grep -q "^Usage: grainfire" "$E2E_DIR/answer.stdout"
e2e_check "--help prints nothing on stderr" test ! -s "$E2E_DIR/answer.stderr"
status=$(run_without_window -h)
e2e_check "-h is --help (code $status)" grep -q "^Usage: grainfire" "$E2E_DIR/answer.stdout"
status=$(run_without_window --version)
e2e_check "--version exits with 0 (code $status)" test "$status" -eq 0
e2e_check "--version prints the version" \
    grep -qE "^Grainfire [0-9]+\.[0-9]+" "$E2E_DIR/answer.stdout"

status=$(run_without_window --level 7)
e2e_check "--level 7 exits with 2 (code $status)" test "$status" -eq 2
e2e_check "the first line on stderr names the bad value" \
    grep -q "^grainfire: --level .*'7'" <(head -n 1 "$E2E_DIR/answer.stderr")
e2e_check "the usage follows on stderr" grep -q "^Usage: grainfire" "$E2E_DIR/answer.stderr"
e2e_check "nothing is printed on stdout" test ! -s "$E2E_DIR/answer.stdout"

e2e_start_xvfb 1440 900

# A copy of the program alone, started from a folder without the game's files.
mkdir -p "$E2E_DIR/lone/bin" "$E2E_DIR/elsewhere"
cp "$E2E_GAME" "$E2E_DIR/lone/bin/grainfire"
status=0
(cd "$E2E_DIR/elsewhere" && "$E2E_DIR/lone/bin/grainfire" >"$E2E_DIR/answer.stdout" \
    2>"$E2E_DIR/answer.stderr") || status=$?
e2e_check "a program without its assets exits with 1 (code $status)" test "$status" -eq 1
e2e_check "it says so in one line naming where it looked" \
    grep -qx "Grainfire: no Assets folder found in $E2E_DIR/lone/bin/, $E2E_DIR/lone/share/grainfire, $E2E_DIR/elsewhere" \
    "$E2E_DIR/answer.stderr"
e2e_check "and nothing else on stderr" test "$(wc -l <"$E2E_DIR/answer.stderr")" -eq 1

status=$(run_without_window --seed x12)
e2e_check "--seed x12 exits with 2 (code $status)" test "$status" -eq 2
e2e_check "the first line on stderr names the bad seed" \
    grep -q "^grainfire: --seed .*'x12'" <(head -n 1 "$E2E_DIR/answer.stderr")

e2e_start_game --level 3 --seed 2026
e2e_wait_for_window 20
e2e_wait_for_line "Playing Assets/Levels/out-level3.txt with tazer,none"
e2e_check "the given seed is printed once" test "$(count_lines "Seed: 2026")" -eq 1
sleep 1.5
shot="$E2E_DIR/level3.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" level-3-started
e2e_check "--level 3 skips the main menu" test "$(count_lines "scene Main menu constructor")" -eq 0
e2e_check "the third level's world is drawn (mean $(e2e_region_mean "$shot" 0 0 1440 900))" \
    e2e_at_least "$(e2e_region_mean "$shot" 0 0 1440 900)" 0.1
e2e_stop_game 15
e2e_check "the game ends cleanly (code $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0

mkdir -p "$E2E_DIR/my levels"
python3 tests/e2e/make_levels.py "$E2E_DIR/my levels" plain
# The game works from its own folder once it runs: a path relative to where the player started it
# must still name the player's file.
pushd "$E2E_DIR" >/dev/null || e2e_fail "no scratch folder"
e2e_start_game --play "my levels/out-level1.txt" --weapons tazer
popd >/dev/null || e2e_fail "no way back to the repository"
e2e_wait_for_window 20
e2e_wait_for_line "my levels/out-level1.txt with tazer,none"
e2e_check "without --seed a seed from the clock is printed" \
    grep -qE "^Seed: [0-9]+$" "$E2E_DIR/game.stdout"
e2e_move 700 250
sleep 1.5
shot="$E2E_DIR/played.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" played-level
e2e_check "the played level's hero is on its floor" test -n "$(player_box "$shot")"
right=$(panel_brightness "$shot")
e2e_check "the weapon display shows one pistol's panel (mean $right)" e2e_at_least "$right" 0.1
# Only the dim cave shows where a second panel would be: none of its bright label.
left=$(e2e_bright_box "$shot" 1004 20 200 56)
e2e_check "and no second panel beside it (bright: ${left:-none})" test -z "$left"
hold_until_line d "Level cleared in 0:" 1
e2e_key Return
e2e_wait_for_line "scene Main menu constructor"
e2e_check "the exit door led to the main menu, not to a next level" \
    test "$(count_lines "$TRANSITION_LINE")" -eq 0
e2e_check "nothing went wrong on stderr" test -z "$(e2e_stderr_problems)"
e2e_stop_game 15
e2e_check "the game ends cleanly (code $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0

e2e_start_game --play "$E2E_DIR/my levels/none.txt"
e2e_wait_for_window 20
e2e_wait_for_line "scene Main menu constructor"
e2e_check "the missing file is named once" test "$(count_lines "none.txt couldnt be opened")" -eq 1
e2e_stop_game 15
e2e_check "the game ends cleanly (code $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
