"""Level 2 - "Caverns": three tiers of stone halls joined by climbable shafts. Normal + rocket.

The upper gallery is long enough to shoot its turret from beyond the turret's 400-pixel eyes. One
grunt waits sealed in a side chamber: two or three rockets breach its wall, and teach that rock is
not forever. Pockets of sand sit in the rock over the halls and pour down when the rock is blown.
"""
import levelkit as lk
from levelkit import STONE, BEDROCK, GRUNT, TURRET


def bump(x, x0, x1, ramp):
    """0 outside [x0, x1], 1 inside, eased over `ramp` columns at both ends."""
    t = min(max((x - x0) / ramp, 0.0), 1.0) * min(max((x1 - x) / ramp, 0.0), 1.0)
    return t * t * (3 - 2 * t)


def build():
    L = lk.Level("level2", seed=202)
    L.rect(0, 0, lk.COLS - 1, lk.ROWS - 1, STONE)

    # A: the start chamber. B: the long upper gallery, with a shelf for the turret at its far end.
    L.hall(3, 50, 108, 136, rough=3, taper=4)
    L.hall(38, 235, 104, lambda x: 124 + 12 * bump(x, 196, 260, 12), rough=3, taper=6,
           floor_rough=0.8)
    L.polygon([(220, 113.5), (236, 113.5), (236, 104), (228, 104)], STONE)

    # D: the middle cavern. E: the sealed chamber east of it, 14 columns of rock away.
    L.hall(52, 176, 62, 88, rough=4, taper=7, floor_rough=0.8)
    L.hall(191, 232, 64, 86, rough=3, taper=5)

    # C: a shaft from the gallery floor down into D, with shelves to climb back up.
    L.rect(97, 86, 113, 106, lk.EMPTY)
    L.rect(97, 91, 103, 92, STONE)
    L.polygon([(107, 82.5), (120, 82.5), (118, 80), (109, 80)], STONE)
    L.polygon([(88, 72.5), (101, 72.5), (99, 70), (90, 70)], STONE)

    # W: a shaft from D's west end down to the bottom cavern, with shelves a hop apart.
    L.hall(8, 44, 11, 76, rough=3, taper=3)
    L.rect(40, 62, 60, 74, lk.EMPTY)
    # F: the bottom cavern, long, its roof rising under D's east end. Its floor and the shaft's
    # are deeper than a rocket digs, so no shot can hole the way to the exit. Its roof is out of
    # reach of a grunt's leap (about thirteen cells off a bump): a grunt that meets rock overhead
    # hangs there or rises through it.
    L.hall(18, 235, lambda x: 11.5 + 2 * bump(x, 200, 260, 4),
           lambda x: 42 + 4 * bump(x, 128, 186, 14), rough=4, taper=5, floor_rough=0.8)
    # A puddle in a bowl of dark rock in the bottom cavern's floor: the way wades through it, and
    # a rocket must not hole the bowl.
    L.polygon([(126, 11.5), (148, 11.5), (144, 5.5), (130, 5.5)], BEDROCK)
    L.polygon([(128, 12.5), (146, 12.5), (143, 8.5), (131, 8.5)], lk.EMPTY)
    L.pool(137, 9, 11, lk.WATER)
    # Alcoves gnawed into the walls.
    for x, y, steps, r in ((48, 128, 4, 4), (120, 122, 4, 4), (140, 86, 3, 4), (100, 44, 5, 3),
                           (160, 44, 4, 4), (210, 24, 4, 3)):
        L.cave(x, y, steps, r)

    # The shelves of the west shaft, from the bottom cavern's floor up to D. They are the only way
    # between the tiers, so each has a lip of dark rock that no rocket breaks.
    L.polygon([(28, 21.5), (43, 21.5), (41, 19.5), (30, 19.5)], BEDROCK)
    for top, left in ((29, True), (39, False), (49, True), (59, False)):
        if left:
            L.polygon([(8, top + 1), (23, top + 1), (21, top - 2), (8, top - 7)], STONE)
            L.polygon([(8, top + 1), (23, top + 1), (22, top - 1), (8, top - 1)], BEDROCK)
        else:
            L.polygon([(28, top + 1), (45, top + 1), (45, top - 7), (30, top - 2)], STONE)
            L.polygon([(28, top + 1), (45, top + 1), (45, top - 1), (29, top - 1)], BEDROCK)

    # Stalactites and stalagmites, short enough to hop over; in the bottom cavern the stalactites
    # hang where its roof is highest, above a grunt's leap.
    for x, y, n in ((60, 120, 5), (82, 120, 7), (140, 120, 6), (168, 120, 8), (74, 84, 6),
                    (130, 84, 5), (154, 84, 7), (44, 32, 5), (98, 40, 6), (166, 44, 4),
                    (200, 40, 6), (222, 40, 5), (172, 44, 8), (206, 84, 4), (80, 134, 6)):
        L.stalactite(x, y, n)
    for x, y, n in ((70, 14, 3), (150, 14, 4), (180, 14, 3), (128, 66, 3), (64, 108, 2)):
        L.stalagmite(x, y, n)

    # Sand: sealed pockets in the rock over the halls, and heaps on the floors.
    for cx, cy, rx, ry in ((70, 134, 13, 5), (150, 133, 15, 5), (126, 96, 10, 4), (160, 56, 14, 4),
                           (70, 53, 12, 3), (206, 98, 13, 4), (24, 96, 9, 6), (184, 114, 8, 4)):
        L.pocket(cx, cy, rx, ry)
    for cx, y, hw, h in ((150, 80, 14, 6), (201, 80, 7, 3)):
        L.heap(cx, y, hw, h)

    # Veins of dark bedrock deep in the rock, clear of the walls that are meant to be blown.
    for cx, cy, rx, ry in ((36, 84, 8, 3), (196, 50, 8, 3), (170, 140, 8, 3), (120, 4, 14, 3)):
        L.blob(cx, cy, rx, ry, BEDROCK, only={STONE})

    L.settle_sand()
    L.frame(bottom=2)

    L.place_start(18, 108)
    L.place_door(232, 14, exit_door=True)
    L.place_enemy(TURRET, 230, 114)
    L.place_enemy(GRUNT, 78, 62)
    L.place_enemy(GRUNT, 222, 64)
    L.place_enemy(GRUNT, 166, 12)
    return L


if __name__ == "__main__":
    lk.run(build, "out-level2.txt", "level2.png", turret_outside=410)
