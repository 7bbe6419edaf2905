"""Level 5 - "The hollow": one great open cavern with a worm in it. Normal pistol only.

A worm keeps to a lair hollowed into the vault over the middle of the cavern, too high to see the
floor: it stays there until it sees the hero within its 400 px or is shot, then flies straight
through rock and earth at whoever it sees. So the hero chooses when to fight it: the grunts can be
cleared first, and the worm is woken by climbing the eastern rock under its lair. The hero starts
in the middle of a broad western terrace, with room to back off toward the entrance door or to step
out east. Three grunts hold the floor: beyond the pool in the western dip, on the sand hill, and in
the east; the hill's crest overlooks the eastern floor, out of the worm's sight.
"""
import levelkit as lk
from levelkit import SAND, STONE, WATER, GRUNT, WORM


def eased(keys, x):
    for (x0, h0), (x1, h1) in zip(keys, keys[1:]):
        if x0 <= x <= x1:
            t = (x - x0) / (x1 - x0)
            return h0 + (h1 - h0) * t * t * (3 - 2 * t)
    return keys[-1][1]


def build():
    L = lk.Level("level5", seed=505)
    rng = L.rng

    # The floor: a start terrace, a dip with a pool, a sand hill in the middle, the east terrace.
    floor_keys = [(0, 36), (32, 36), (40, 30), (50, 25), (56, 21), (92, 21), (102, 28),
                  (116, 33), (150, 33), (166, 27), (196, 25), (206, 31), (239, 31)]
    noise = lk.smooth_noise(rng, lk.COLS, 10, octaves=2)
    rock = [int(round(eased(floor_keys, x) + 0.8 * noise[x])) for x in range(lk.COLS)]
    for x in list(range(0, 33)) + list(range(207, lk.COLS)):
        rock[x] = int(eased(floor_keys, x))
    for x in range(186, 201):
        rock[x] = 25
    L.columns(0, rock, STONE)
    # The sand hill rises a row every two columns to a flat crest, so the hero walks up without a
    # jump that would show it to the worm.
    hill = lk.limit_slope([max(rock[x], 45 - max(0, abs(x - 134) - 8) // 2) if 101 < x < 167
                           else rock[x] for x in range(lk.COLS)], 1)
    L.columns(0, hill, SAND, only={lk.EMPTY})

    # The pool in the western dip, between low stone lips under a roof of old dark rock: the way
    # across the dip, and no stray shot can hole it and drop the hero into the water.
    L.polygon([(60, 21), (88, 21), (85, 15), (63, 15)], lk.EMPTY)
    L.rect(58, 21, 59, 22, STONE)
    L.rect(89, 21, 90, 22, STONE)
    L.rect(60, 21, 88, 21, lk.BEDROCK)
    L.pool(74, 16, 20, WATER)

    # The ceiling: a thick vault with long stalactites; stumps of stalagmites on the floor.
    top_noise = lk.smooth_noise(rng, lk.COLS, 14, octaves=3)
    L.hanging(0, [122 + 7 * v + max(0, 18 - min(x, 239 - x)) * 1.6 for x, v in enumerate(top_noise)], STONE)
    for x, n in ((18, 16), (40, 22), (62, 12), (84, 26), (104, 14), (150, 18), (172, 30),
                 (194, 16), (216, 24), (228, 10)):
        L.stalactite(x, 110, n, width=3)
    for x, n in ((42, 4), (100, 3), (176, 5), (222, 3)):
        L.stalagmite(x, 60, n)
    # The worm's lair, a hollow in the vault over the middle. Its lowest reach stays beyond a worm's
    # sight (400 px, about 67 cells) of a hero on the hill's crest, but not of one on the eastern rock.
    L.ellipse(130, 129, 15, 11, lk.EMPTY)

    # Floating rocks, with sand heaped on the larger ones, to climb for a better shot. The eastern
    # one stands clear of the crest's end, a jump up from it: the place to wake the worm.
    for pts in ([(36, 50), (54, 50), (50, 46), (40, 45)],
                [(98, 57), (116, 57), (112, 52), (102, 52)],
                [(146, 58), (172, 58), (166, 52), (152, 53)],
                [(206, 46), (222, 46), (218, 42), (210, 42)],
                [(60, 70), (76, 70), (72, 66), (64, 66)]):
        L.polygon(pts, STONE)
    L.heap(45, 56, 6, 2)
    L.heap(162, 66, 8, 3)

    # Old dark rock at the bottom, seams of sand in the vault.
    deep = lk.smooth_noise(rng, lk.COLS, 30, octaves=2)
    L.columns(0, [int(7 + 3 * v) for v in deep], lk.BEDROCK)
    for cx, cy, rx, ry in ((40, 140, 14, 3), (90, 138, 12, 3), (200, 141, 12, 3), (140, 14, 14, 4),
                           (20, 18, 8, 4), (222, 16, 9, 4)):
        L.pocket(cx, cy, rx, ry)

    L.settle_sand()
    L.frame(bottom=2)

    # The entrance door stands against the west wall, a few strides behind the hero.
    L.place_door(10, 37, exit_door=False)
    L.place_player(24, 37)
    L.place_door(234, 32, exit_door=True)
    L.place_enemy(GRUNT, 96, 24, ground=STONE)
    L.place_enemy(GRUNT, 137, 46, ground=SAND)
    L.place_enemy(GRUNT, 196, 26, ground=STONE)
    L.place_enemy(WORM, 134, 133)
    return L


if __name__ == "__main__":
    lk.run(build, "out-level5.txt", "level5.png")
