"""The demo world behind the settings screen: a diorama that keeps moving on its own.

A reservoir high on the western cliff drains through a slot into a cascade and a waterfall; a
lava basin in the eastern roof drips into the pool below and crusts it over with new stone; sand
trickles from a crack in the roof onto the dunes; a timber hut and a jetty sit among them. The
band behind the volume sliders (the right half, middle height) and the start label is left dark so
the widgets stay readable. No markers: nothing here is a game object.
"""
import levelkit as lk
from levelkit import SAND, STONE, WATER, LAVA, WOOD, BEDROCK


def build():
    L = lk.Level("demo", seed=707)
    rng = L.rng

    # Ground: a stone floor with two pool basins and the dunes between them.
    floor_noise = lk.smooth_noise(rng, lk.COLS, 12, octaves=2)
    L.columns(0, [10 + int(round(1.5 * v)) for v in floor_noise], STONE)
    L.columns(0, [int(4 + 2 * v) for v in lk.smooth_noise(rng, lk.COLS, 30, octaves=2)], BEDROCK)
    L.polygon([(8, 14), (70, 14), (66, 4), (12, 4)], lk.EMPTY)
    L.rect(6, 10, 7, 17, STONE)
    L.rect(71, 10, 74, 17, STONE)
    L.polygon([(168, 14), (234, 14), (232, 4), (172, 4)], lk.EMPTY)
    L.rect(164, 10, 167, 16, STONE)
    L.pool(40, 5, 8, WATER)
    L.pool(200, 5, 13, WATER)

    dune_keys = [(75, 12), (86, 18), (98, 26), (106, 27), (116, 20), (126, 17), (140, 25),
                 (150, 27), (158, 20), (163, 14)]
    dunes = []
    for x in range(75, 164):
        for (x0, h0), (x1, h1) in zip(dune_keys, dune_keys[1:]):
            if x0 <= x <= x1:
                t = (x - x0) / (x1 - x0)
                dunes.append(h0 + (h1 - h0) * t * t * (3 - 2 * t))
                break
    L.columns(75, lk.limit_slope([int(round(h)) for h in dunes], 1), SAND, only={lk.EMPTY})

    # The western cliff with the reservoir on top and a cascade basin halfway down.
    cliff = lk.smooth_noise(rng, lk.ROWS, 9, octaves=2)
    for y in range(10, lk.ROWS):
        L.rect(0, y, int(6 + 3 * cliff[y] + (10 if y > 104 else 0)), y, STONE)
    L.rect(0, 104, 44, 110, STONE)
    L.polygon([(30, 104), (45, 104), (40, 96), (31, 100)], STONE)
    L.rect(2, 111, 3, 131, STONE)
    L.rect(42, 111, 44, 131, STONE)
    L.rect(4, 111, 41, 132, lk.EMPTY)
    L.pool(20, 111, 124, WATER)
    L.rect(22, 104, 23, 110, lk.EMPTY)                     # the slot the waterfall runs out of
    L.rect(12, 66, 32, 68, STONE)                           # the cascade basin, open over its east lip
    L.rect(12, 69, 13, 74, STONE)
    L.rect(31, 69, 32, 71, STONE)

    # The roof: a rock vault with stalactites, a lava basin in the east, a crack of sand mid-way.
    top = lk.smooth_noise(rng, lk.COLS, 10, octaves=2)
    L.hanging(0, [141 + 3 * v for v in top], STONE)
    L.rect(190, 128, 238, 141, STONE)
    L.rect(196, 131, 234, 140, lk.EMPTY)
    L.pool(215, 131, 136, LAVA)
    L.rect(226, 128, 226, 130, lk.EMPTY)                    # the drip hole over the eastern pool
    L.polygon([(190, 128), (238, 128), (238, 118), (214, 124), (196, 124)], STONE)
    L.rect(226, 118, 226, 128, lk.EMPTY)
    L.rect(120, 134, 146, 142, STONE)
    L.ellipse(133, 138, 11, 3, SAND)
    for x, n in ((56, 12), (74, 8), (92, 14), (144, 10), (160, 16), (178, 9)):
        L.stalactite(x, 130, n, width=2)
    L.polygon([(116, 134), (150, 134), (141, 128), (125, 128)], STONE)
    L.rect(133, 127, 133, 134, lk.EMPTY)                    # the crack the sand trickles from

    # Timber: a stilt hut on the dunes and a jetty over the western pool.
    L.post(106, 20, 36, width=1)
    L.post(121, 20, 36, width=1)
    L.plank(104, 123, 30, thick=2)
    L.rect(107, 32, 107, 37, WOOD)
    L.rect(120, 32, 120, 37, WOOD)
    L.polygon([(102, 38), (126, 38), (114, 46)], WOOD)
    L.rect(110, 32, 116, 36, lk.EMPTY)
    L.plank(44, 68, 17)
    for x in (48, 56, 64):
        L.post(x, 5, 16)
    L.brace(60, 16, 66, 22)
    # A moored boat on the eastern pool, well clear of the lava drip.
    L.polygon([(176, 15), (196, 15), (193, 13), (179, 13)], WOOD)
    L.post(186, 16, 24)
    L.polygon([(187, 17), (187, 24), (193, 17)], WOOD)

    # Seams in the rock.
    for cx, cy, rx, ry in ((220, 96, 5, 8), (14, 60, 4, 10), (150, 6, 10, 2)):
        L.pocket(cx, cy, rx, ry)

    L.frame(bottom=2)
    return L


if __name__ == "__main__":
    lk.run(build, "out-demo-level.txt", "demo-level.png", demo=True)
