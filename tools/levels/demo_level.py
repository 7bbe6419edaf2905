"""The demo world behind the settings screen: a diorama that keeps moving on its own.

A reservoir high on the western cliff drains through a one-cell slot into a cascade basin and on
as a waterfall into the pool below; lava drips from a basin in the eastern roof into a walled well
of water and builds a stone pillar there; sand runs from a funnel in the roof onto the dunes; a
timber hut, a jetty and a moored boat sit among them, out of the lava's reach. The band behind the
volume sliders (the right half, middle height) and the start label is left dark so the widgets
stay readable. No markers: nothing here is a game object.
"""
import levelkit as lk
from levelkit import SAND, STONE, WATER, LAVA, WOOD, BEDROCK


def eased(keys, x):
    for (x0, h0), (x1, h1) in zip(keys, keys[1:]):
        if x0 <= x <= x1:
            t = (x - x0) / (x1 - x0)
            return h0 + (h1 - h0) * t * t * (3 - 2 * t)
    return keys[-1][1]


def build():
    L = lk.Level("demo", seed=707)
    rng = L.rng

    # Ground: a stone floor, the western pool (mostly empty: the waterfall fills it), the dunes,
    # the eastern pool with the boat and, walled off from it, the well the lava drips into.
    floor_noise = lk.smooth_noise(rng, lk.COLS, 12, octaves=2)
    L.columns(0, [12 + int(round(1.5 * v)) for v in floor_noise], STONE)
    L.columns(0, [int(3 + 1.5 * v) for v in lk.smooth_noise(rng, lk.COLS, 30, octaves=2)], BEDROCK)
    L.polygon([(8, 21), (72, 21), (69, 2), (11, 2)], lk.EMPTY)
    L.rect(72, 12, 75, 22, STONE)
    L.pool(40, 3, 5, WATER)
    L.polygon([(168, 15), (214, 15), (212, 5), (172, 5)], lk.EMPTY)
    L.rect(164, 12, 167, 17, STONE)
    L.pool(190, 6, 13, WATER)
    L.rect(214, 12, 217, 24, STONE)
    L.polygon([(218, 15), (236, 15), (235, 4), (219, 4)], lk.EMPTY)
    L.pool(226, 5, 11, WATER)

    dunes = [int(round(eased([(76, 13), (86, 18), (98, 26), (106, 27), (116, 20), (126, 17),
                              (140, 25), (150, 27), (158, 20), (163, 15)], x))) for x in range(76, 164)]
    L.columns(76, lk.limit_slope(dunes, 1), SAND, only={lk.EMPTY})

    # The western cliff: the reservoir on top, a one-cell slot, a cascade basin halfway down.
    cliff = lk.smooth_noise(rng, lk.ROWS, 9, octaves=2)
    for y in range(12, lk.ROWS):
        L.rect(0, y, int(6 + 3 * cliff[y] + (10 if y > 104 else 0)), y, STONE)
    L.rect(0, 104, 46, 110, STONE)
    L.polygon([(30, 104), (47, 104), (41, 95), (31, 100)], STONE)
    L.rect(2, 111, 3, 139, STONE)
    L.rect(44, 111, 46, 139, STONE)
    L.rect(4, 111, 43, 139, lk.EMPTY)
    L.pool(20, 111, 137, WATER)
    L.rect(23, 104, 23, 110, lk.EMPTY)                      # the slot the waterfall runs out of
    L.rect(12, 66, 32, 68, STONE)                           # the cascade basin, spilling east
    L.rect(12, 69, 13, 74, STONE)
    L.rect(31, 69, 32, 70, STONE)

    # The roof: a rock vault with stalactites, the lava basin in the east, the sand funnel mid-way.
    top = lk.smooth_noise(rng, lk.COLS, 10, octaves=2)
    L.hanging(0, [141 + 3 * v for v in top], STONE)
    L.rect(200, 126, 238, 142, STONE)
    L.rect(206, 131, 234, 136, lk.EMPTY)
    L.pool(220, 131, 134, LAVA)
    L.polygon([(200, 126), (238, 126), (238, 116), (228, 120), (210, 122)], STONE)
    L.rect(226, 117, 226, 130, lk.EMPTY)                    # the drip hole over the well
    L.polygon([(120, 143), (158, 143), (140.5, 126), (137.5, 126)], STONE)
    L.polygon([(124, 141), (154, 141), (140, 127), (138, 127)], SAND)
    L.rect(139, 120, 139, 127, lk.EMPTY)                    # the funnel's spout
    for x, n in ((56, 12), (74, 8), (92, 14), (166, 16), (180, 9), (194, 12)):
        L.stalactite(x, 130, n, width=2)

    # Timber: a stilt hut on the dunes, a jetty over the western pool, a boat on the eastern one.
    L.post(106, 20, 36)
    L.post(121, 20, 36)
    L.plank(104, 123, 30, thick=2)
    L.rect(107, 32, 107, 37, WOOD)
    L.rect(120, 32, 120, 37, WOOD)
    L.polygon([(102, 38), (126, 38), (114, 46)], WOOD)
    L.plank(44, 70, 23)
    for x in (48, 57, 66):
        L.post(x, 3, 22)
    L.brace(62, 22, 68, 28)
    L.polygon([(178, 16), (198, 16), (195, 14), (181, 14)], WOOD)
    L.post(188, 17, 25)
    L.polygon([(189, 18), (189, 25), (195, 18)], WOOD)

    # Seams in the rock.
    for cx, cy, rx, ry in ((14, 60, 4, 10), (150, 8, 10, 2), (96, 8, 8, 2)):
        L.pocket(cx, cy, rx, ry)

    L.frame(bottom=2)
    return L


if __name__ == "__main__":
    lk.run(build, "out-demo-level.txt", "demo-level.png", demo=True)
