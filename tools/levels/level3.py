"""Level 3 - "Flooded halls": three domed halls over flooded cellars. Tazer only.

The hero walks a dry stone deck; under it, grunts wade in the cellar pools, seen through narrow
grates in the floor (too narrow to fall through). The tazer beam passes through rock and charges
the water it touches, and charged water hurts whatever stands in it, so one shot down through the
deck can clear a cellar. Insects patrol the halls above and have to be zapped up close.
"""
import math

import levelkit as lk
from levelkit import STONE, WATER, GRUNT, INSECT

DECK = 50                      # first free row above the deck
POOL_FLOOR, WATER_TOP = 22, 29
HALLS = [(2, 85), (92, 149), (156, 237)]
CELLARS = [(30, 80, 6), (96, 145, 10), (164, 212, 8)]
WALLS = [(86, 91), (150, 155)]


def build():
    L = lk.Level("level3", seed=303)
    L.rect(0, 0, lk.COLS - 1, lk.ROWS - 1, STONE)

    # Domed halls above the deck; their walls keep arched doorways at deck level.
    for (x0, x1), height in zip(HALLS, (58, 70, 64)):
        mid, half = (x0 + x1) / 2, (x1 - x0) / 2
        dome = lambda x, mid=mid, half=half, height=height: \
            DECK + 24 + height * math.sqrt(max(0.0, 1 - ((x - mid) / (half + 6)) ** 2)) * 0.75
        L.hall(x0, x1, DECK, dome, rough=3, taper=3)
    for x0, x1 in WALLS:
        L.polygon([(x0 - 3, DECK), (x1 + 4, DECK), (x1 + 4, DECK + 13), (x1, DECK + 17),
                   (x0 + 1, DECK + 17), (x0 - 3, DECK + 13)], lk.EMPTY)

    # Flooded cellars under the deck: a flat floor, rounded corners, an arched roof.
    for x0, x1, sag in CELLARS:
        mid, half = (x0 + x1) / 2, (x1 - x0) / 2
        roof = lambda x, mid=mid, half=half, sag=sag: DECK - 6 - sag * ((x - mid) / half) ** 2
        L.hall(x0, x1, POOL_FLOOR, roof, rough=1.5, taper=5)
        L.pool(int(mid), POOL_FLOOR, WATER_TOP - 1, WATER)
        # Grates: two-cell slits through the deck where the roof meets it.
        for x in range(int(mid - half * 0.55), int(mid + half * 0.55), 6):
            L.rect(x, DECK - 5, x + 1, DECK - 1, lk.EMPTY)

    # Raised stone daises and ledges in the halls, to meet the insects higher up. The ledges hang
    # a dozen rows over the deck: the sand a wounded insect sheds heaps up under them, and the way
    # must stay open above it.
    L.polygon([(110, DECK), (128, DECK), (125, DECK + 5), (113, DECK + 5)], STONE)
    L.polygon([(56, DECK + 14), (74, DECK + 14), (71, DECK + 12), (59, DECK + 12)], STONE)
    L.polygon([(176, DECK + 14), (194, DECK + 14), (191, DECK + 12), (179, DECK + 12)], STONE)
    L.polygon([(204, DECK), (222, DECK), (219, DECK + 4), (207, DECK + 4)], STONE)
    L.polygon([(134, DECK + 14), (146, DECK + 14), (146, DECK + 12), (137, DECK + 12)], STONE)

    # Cisterns: basins cut into the hall walls, brim-full; the halls have been flooding for years.
    for x0, x1, y in ((4, 20, DECK + 30), (138, 148, DECK + 32), (222, 236, DECK + 28)):
        L.rect(x0 - 1, y - 5, x1 + 1, y - 1, STONE)
        L.rect(x0, y - 4, x1, y - 1, lk.EMPTY)
        L.rect(x0 - 1, y, x0 - 1, y, STONE)
        L.rect(x1 + 1, y, x1 + 1, y, STONE)
        L.pool((x0 + x1) // 2, y - 3, y - 1, WATER)

    for x, n in ((20, 8), (44, 12), (70, 7), (104, 10), (121, 14), (138, 9), (170, 12),
                 (196, 10), (222, 7)):
        L.stalactite(x, DECK + 30, n)

    # Texture in the rock: sealed sand seams and dark veins.
    for cx, cy, rx, ry in ((20, 30, 10, 4), (88, 14, 12, 4), (150, 30, 8, 5), (226, 18, 10, 4),
                           (60, 140, 14, 4), (190, 138, 12, 4), (118, 8, 10, 3)):
        L.pocket(cx, cy, rx, ry)
    for cx, cy, rx, ry in ((44, 10, 10, 3), (172, 10, 12, 3), (120, 144, 10, 3), (10, 120, 5, 8)):
        L.blob(cx, cy, rx, ry, lk.BEDROCK, only={STONE})

    L.frame(bottom=2)

    L.place_start(16, DECK)
    L.place_door(234, DECK, exit_door=True)
    L.place_enemy(GRUNT, 60, POOL_FLOOR, keep_liquid=True)
    L.place_enemy(GRUNT, 126, POOL_FLOOR, keep_liquid=True)
    L.place_enemy(GRUNT, 190, POOL_FLOOR, keep_liquid=True)
    L.place_enemy(INSECT, 124, DECK + 34)
    L.place_enemy(INSECT, 200, DECK + 36)
    return L


if __name__ == "__main__":
    lk.run(build, "out-level3.txt", "level3.png")
