"""Level 1 - "Dunes": rolling sand over stone, a pond, three grunts. Normal pistol only.

Teaches the basics on open ground: run right up and down the dune slopes, cross the pond, and shoot
the three grunts that come walking over the crests.
"""
import levelkit as lk
from levelkit import SAND, STONE, WATER, WOOD, GRUNT


def profile(keys, noise, amount):
    """Heights through designed key points, eased between them, with a little noise on top."""
    heights = []
    for x in range(lk.COLS):
        for (x0, h0), (x1, h1) in zip(keys, keys[1:]):
            if x0 <= x <= x1:
                t = (x - x0) / (x1 - x0)
                t = t * t * (3 - 2 * t)
                heights.append(int(round(h0 + (h1 - h0) * t + amount * noise[x])))
                break
    return heights


def build():
    L = lk.Level("level1", seed=101)
    rng = L.rng
    noise = lk.smooth_noise(rng, lk.COLS, 14, octaves=2)
    rock_noise = lk.smooth_noise(rng, lk.COLS, 26, octaves=3)

    # Dunes: long windward slopes, short lee faces, flat troughs where the grunts wait.
    keys = [(0, 62), (24, 62), (29, 58), (34, 54), (52, 63), (57, 63), (65, 55), (68, 52),
            (84, 52), (92, 56), (96, 54), (97, 53), (136, 53), (140, 55), (152, 63), (156, 63),
            (160, 56), (161, 55), (178, 55), (192, 69), (197, 68), (205, 63), (208, 64),
            (239, 64)]
    surface = lk.limit_slope(profile(keys, noise, 1.2), 1)
    for x0, x1, h in ((4, 24, 62), (69, 84, 52), (162, 178, 55), (209, 238, 64)):
        for x in range(x0, x1 + 1):
            surface[x] = h
    surface = lk.limit_slope(surface, 1)

    rock = [min(surface[x], int(44 + 7 * rock_noise[x])) for x in range(lk.COLS)]
    for x in list(range(0, 27)) + list(range(205, lk.COLS)):
        rock[x] = surface[x]
    L.columns(0, rock, STONE)
    L.columns(0, surface, SAND, only={lk.EMPTY})

    # Old dark rock deep down, buried boulders and outcrops breaking through the sand.
    deep = lk.smooth_noise(rng, lk.COLS, 40, octaves=2)
    L.columns(0, [int(12 + 5 * v) for v in deep], lk.BEDROCK)
    for cx, cy, r in ((50, 52, 3), (83, 47, 2), (147, 54, 4)):
        L.disc(cx, cy, r, STONE)
    L.polygon([(26, 40), (33, 40), (31, 58), (28, 61)], STONE)
    L.polygon([(196, 50), (206, 50), (206, 66), (201, 68), (198, 63)], STONE)

    # The pond: a stone basin with a lip, a stepping stone in the middle, water just below the rim.
    L.rect(96, 38, 137, 53, STONE)
    L.polygon([(99, 54), (134, 54), (130, 43), (125, 41), (109, 41), (103, 43)], lk.EMPTY)
    L.rect(115, 41, 118, 54, STONE)
    L.rect(114, 54, 119, 54, STONE)
    L.pool(108, 43, 52, WATER)
    L.pool(125, 43, 52, WATER)
    L.plank(97, 99, 54)
    L.plank(134, 136, 54)

    # A stone arch over the second dune field, springing from two floating ledges: the way to the
    # last grunt and the exit runs on the sand beneath it, and the ledges can be hopped onto from
    # the crests to cross over the top instead.
    L.polygon([(178, 72), (182, 72), (184, 80), (192, 88), (202, 86), (208, 76), (212, 76),
               (212, 79), (204, 92), (191, 94), (181, 86)], STONE)
    L.polygon([(158, 76), (180, 76), (176, 71), (162, 71)], STONE)
    L.polygon([(202, 79), (222, 79), (219, 74), (205, 74)], STONE)
    L.plank(163, 175, 77)
    # High enough over the first heap for the player to walk beneath it, low enough to hop onto.
    L.polygon([(40, 76), (58, 76), (54, 71), (44, 71)], STONE)

    # Seams of sand and small hollows in the rock below give the ground some depth.
    for cx, cy, rx, ry in ((20, 42, 12, 6), (70, 31, 16, 6), (160, 35, 14, 7), (224, 46, 11, 6),
                           (118, 27, 16, 5)):
        L.blob(cx, cy, rx, ry, SAND, only={STONE})
    for cx, cy, rx, ry in ((44, 30, 8, 5), (192, 30, 9, 5), (98, 22, 6, 4)):
        L.blob(cx, cy, rx, ry, lk.EMPTY, only={STONE})

    # A rocky ceiling with stalactites frames the sky.
    top = lk.smooth_noise(rng, lk.COLS, 9, octaves=2)
    hang = []
    for x in range(lk.COLS):
        edge = min(x, lk.COLS - 1 - x)
        depth = 9 + max(0.0, 26 - edge * 0.5) + 4 * top[x]
        hang.append(lk.ROWS - 1 - depth)
    L.hanging(0, hang, STONE)
    for x, length in ((36, 12), (52, 7), (75, 10), (101, 6), (122, 14), (150, 8), (171, 11),
                      (206, 9), (221, 15)):
        L.polygon([(x - 3, hang[x] + 1), (x + 3, hang[x] + 1), (x, hang[x] - length)], STONE)

    L.settle_sand()
    L.frame(bottom=2)

    L.place_start(17, 63)
    L.place_door(234, 65, exit_door=True)
    L.place_enemy(GRUNT, 77, 52, ground=SAND)
    L.place_enemy(GRUNT, 172, 56, ground=SAND)
    L.place_enemy(GRUNT, 222, 65)
    return L


if __name__ == "__main__":
    lk.run(build, "out-level1.txt", "level1.png")
