#!/usr/bin/env bash
# Replays: a level file of the player's own is won in the window and kept as its best run, beside
# a copy of the level, so the run can still be checked once the file is gone; --replay --verify
# plays it without a window and says it matches (exit 0); --replay shows it in the window with its
# REPLAY mark and ends in the main menu; a damaged file is named in one line (exit 2).
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
# shellcheck source=tests/e2e/game_lib.sh
source "$(dirname "$0")/game_lib.sh"

replays="$XDG_DATA_HOME/grainfire/replays"

# verify FILE: the exit code of --replay FILE --verify; its output in verify.stdout and .stderr.
verify() {
    local status=0
    "$E2E_GAME" --replay "$1" --verify >"$E2E_DIR/verify.stdout" 2>"$E2E_DIR/verify.stderr" ||
        status=$?
    echo "$status"
}

e2e_start_xvfb 1440 900
mkdir -p "$E2E_DIR/levels"
python3 tests/e2e/make_levels.py "$E2E_DIR/levels" plain
e2e_start_game --play "$E2E_DIR/levels/out-level1.txt" --weapons tazer
e2e_wait_for_window 20
e2e_wait_for_line "with tazer,none"
hold_until_line d "Level cleared in 0:" 1
e2e_key Return
e2e_wait_for_line "scene Main menu constructor"
e2e_stop_game 15
e2e_check "the game ends cleanly (code $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0

best=$(ls "$replays"/best-file-out-level1-*.replay 2>/dev/null | head -n 1)
e2e_check "the won attempt is kept as the level's best run" test -n "$best"
e2e_check "and as the newest attempt" test -f "$replays/attempt-00000001.replay"
rm "$E2E_DIR/levels/out-level1.txt"
status=$(verify "$best")
e2e_check "--verify of the best run exits with 0 (code $status)" test "$status" -eq 0
e2e_check "it prints one line: the run was won, as recorded" \
    grep -qE "^$best: won after [0-9]+ steps with 5 hearts, world [0-9a-f]{16}, as recorded$" \
    "$E2E_DIR/verify.stdout"
e2e_check "and only that line" test "$(wc -l <"$E2E_DIR/verify.stdout")" -eq 1
e2e_check "nothing on stderr" test ! -s "$E2E_DIR/verify.stderr"

e2e_start_game --replay "$best"
e2e_wait_for_window 20
e2e_wait_for_line "$LEVEL_LINE"
sleep 0.3
shot="$E2E_DIR/replay.png"
e2e_screenshot "$shot"
e2e_keep_shot "$shot" replay
# The mark is red letters at the top, in the middle.
read -r red green blue <<<"$(e2e_region_rgb "$shot" 660 30 120 36)"
e2e_check "a red REPLAY mark shows at the top ($red $green $blue)" \
    e2e_at_least "$(python3 -c "print($red - $green)")" 0.05
e2e_check "the hero is played for the player" test -n "$(player_box "$shot")"
e2e_wait_for_line "scene Main menu constructor" 60
e2e_check "the replay ends in the main menu" true
e2e_check "nothing went wrong on stderr" test -z "$(e2e_stderr_problems)"
e2e_stop_game 15
e2e_check "the game ends cleanly (code $E2E_GAME_STATUS)" test "$E2E_GAME_STATUS" -eq 0
e2e_check "watching recorded no attempt" test ! -f "$replays/attempt-00000002.replay"

damaged="$E2E_DIR/damaged.replay"
cp "$best" "$damaged"
printf 'X' | dd of="$damaged" bs=1 seek=40 conv=notrunc 2>/dev/null
status=$(verify "$damaged")
e2e_check "a damaged replay exits with 2 (code $status)" test "$status" -eq 2
e2e_check "one line on stderr names it" \
    grep -qx "$damaged: damaged: .*" "$E2E_DIR/verify.stderr"
