"""Checks that the level checker itself catches what it is there to catch.

Run with: python3 -m unittest discover -s tools/levels -p "test_*.py"
"""
import unittest

import levelkit as lk
from levelkit import STONE, SAND, WATER, LAVA, WOOD, BEDROCK, GRUNT


def flat_level(wall_height=0, wall_x=120):
    """A framed level with a stone floor (rows 0..9), the start on the left, the exit on the right,
    and optionally a stone wall of the given height across the way."""
    L = lk.Level("test", seed=1)
    L.rect(0, 0, lk.COLS - 1, 9, STONE)
    if wall_height:
        L.rect(wall_x, 10, wall_x + 3, 9 + wall_height, STONE)
    L.frame()
    L.place_start(20, 10)
    L.place_door(230, 10, exit_door=True)
    return L


class ReachTest(unittest.TestCase):
    def check(self, level, weapons=("bullet",)):
        errors, _ = lk.check(level, list(weapons))
        return errors

    def test_walls_up_to_a_jump_high_pass_and_higher_ones_block(self):
        for height, passes in ((10, True), (14, True), (15, False), (30, False)):
            with self.subTest(height=height):
                errors = self.check(flat_level(height))
                self.assertEqual(not any("exit door cannot be reached" in e for e in errors), passes, errors)

    def test_a_one_cell_step_is_walked_where_no_jump_fits(self):
        for bump, passes in ((1, True), (2, False)):
            with self.subTest(bump=bump):
                L = flat_level()
                L.rect(100, 18, 140, 40, STONE)     # a tunnel 8 cells high: no room to jump
                L.rect(120, 10, 123, 9 + bump, STONE)
                errors = self.check(L)
                self.assertEqual(not any("exit door cannot be reached" in e for e in errors), passes, errors)

    def test_a_drop_with_no_way_back_is_a_trap(self):
        L = lk.Level("test", seed=1)
        L.rect(0, 0, lk.COLS - 1, 9, STONE)
        L.rect(0, 10, 100, 40, STONE)           # the start stands on a cliff 31 cells high
        L.frame()
        L.place_start(20, 41)
        L.place_door(230, 10, exit_door=True)
        errors = self.check(L)
        self.assertTrue(any("no way back" in e for e in errors), errors)
        self.assertFalse(any("exit door cannot be reached" in e for e in errors), errors)

    def test_a_route_over_a_thin_ledge_holds_only_where_the_fight_cannot_cut_it(self):
        # A bedrock floor with a chasm down to lava, crossed on a ledge 3 cells thick: bullets or a
        # laser could cut the ledge away under the player; bedrock cannot be cut, a tazer cuts
        # nothing.
        cases = (
            (STONE, ["bullet"], False),
            (STONE, ["tazer"], True),
            (BEDROCK, ["bullet"], True),
            (STONE, ["laser"], False),
            (BEDROCK, ["laser"], True),
        )
        for ledge, weapons, passes in cases:
            with self.subTest(ledge=ledge, weapons=weapons):
                L = flat_level()
                L.rect(1, 1, lk.COLS - 2, 9, BEDROCK)
                L.rect(100, 1, 140, 9, lk.EMPTY)
                L.rect(100, 1, 140, 1, LAVA)
                L.rect(100, 7, 140, 9, ledge)
                errors = self.check(L, weapons)
                self.assertFalse(any("exit door cannot be reached" in e for e in errors), errors)
                self.assertEqual(not any("cannot cut away" in e for e in errors), passes, errors)

    def test_a_walled_in_enemy_needs_a_digging_weapon(self):
        L = flat_level()
        L.rect(140, 10, 175, 40, STONE)
        L.rect(150, 10, 165, 25, lk.EMPTY)
        L.place_enemy(GRUNT, 160, 10)
        self.assertTrue(any("cannot be hit" in e for e in self.check(L, ["bullet"])))
        self.assertFalse(any("grunt" in e for e in self.check(L, ["bullet", "rocket"])))

    def test_lava_beside_a_box_counts_only_for_an_enemy_on_the_ground(self):
        # The box's cells wrapped in a shell of stone one cell thick: lava can land beside the box
        # but never run into it.
        L = flat_level()
        box = ((100, 108), (30, 38))
        L.rect(box[0][0] - 1, box[1][0] - 1, box[0][1] + 1, box[1][1] + 1, STONE)
        L.rect(box[0][0], box[1][0], box[0][1], box[1][1], lk.EMPTY)
        p = (60 * 6, 12 * 6)
        self.assertTrue(lk.lava_throw_hits(L, p, box, beside=True))
        self.assertFalse(lk.lava_throw_hits(L, p, box, beside=False))


class ValidateTest(unittest.TestCase):
    def test_a_pool_without_walls_leaks(self):
        L = flat_level()
        with self.assertRaises(lk.LevelError):
            L.pool(100, 10, 40, WATER)

    def test_loose_sand_lava_beside_wood_and_an_open_frame_are_reported(self):
        L = flat_level()
        L.set(60, 20, SAND)
        L.rect(80, 10, 80, 10, LAVA)
        L.set(81, 11, WOOD)
        L.set(0, 70, lk.EMPTY)
        errors = " ".join(lk.validate(L))
        for fault in ("loose sand at (60, 20)", "touches wood", "frame open"):
            self.assertIn(fault, errors)

    def test_markers_follow_the_games_placement(self):
        # A player marker at column 10, row 20 puts the player's centre at (51, 141): its box
        # covers pixels 42..60 by 120..162, which are columns 7..9 and rows 20..26.
        self.assertEqual(lk.object_centre(lk.PLAYER, 10, 20), (51, 141))
        self.assertEqual(lk.player_cells(10, 20), ((7, 9), (20, 26)))
        self.assertEqual(lk.door_cells(10, 20), ((2, 9), (20, 34)))


class LoadoutTableTest(unittest.TestCase):
    def test_every_level_has_its_pistols_from_the_games_table(self):
        loadouts = lk.loadouts()
        self.assertEqual(len(loadouts), 6)
        self.assertEqual(lk.level_weapons("out-level2.txt"), ["bullet", "rocket"])
        self.assertEqual(lk.level_weapons("out-level6.txt"), ["lava"])
        for weapons in loadouts:
            self.assertTrue(weapons)


if __name__ == "__main__":
    unittest.main()
