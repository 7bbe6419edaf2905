"""Level 4 - "Spires": stone needles over a sandy valley, a gallery beneath. Laser + normal pistol.

The way east runs through a gallery under the valley floor; between the spires, shafts with a
ledge lead up into open courts with long sight lines. Two turrets keep watch from the tops of the
shorter spires; the laser's 500-pixel beam reaches them from beyond their 400-pixel eyes and cuts
straight through any rock on the way. Two insects drift between the spires and a mage hovers high
above the valley.

The beam cuts every rock but bedrock, so whatever the way to the exit stands on is bedrock: the
ledge at the start, the gallery floor, the shafts' walls, ledges and lips, and the exit's shelf. The mage pours lava down the shafts; grates in the gallery floor under every shaft swallow
it into sumps joined by a drain under the floor, so no spill can close the only way east.
"""
import levelkit as lk
from levelkit import STONE, BEDROCK, TURRET, INSECT, MAGE, WATER

VALLEY = 32          # first free row on the valley floor
GALLERY = 10         # first free row in the gallery under it
DRAIN = (2, 4)       # rows of the drain joining the sumps under the gallery floor
SHAFTS = [(14, 24), (62, 70), (102, 108), (142, 148), (178, 184), (218, 226)]
GRATE_MARGIN = 5     # a grate reaches this far beyond its shaft on each side


def spire(L, cx, top, w_base, w_top):
    """A stone needle standing on the valley floor: a flared foot, ragged flanks, a blunt tip."""
    base = VALLEY - 1
    left = [a + 0.35 * b for a, b in zip(lk.smooth_noise(L.rng, lk.ROWS, 11, octaves=2),
                                         lk.smooth_noise(L.rng, lk.ROWS, 3, octaves=1))]
    right = [a + 0.35 * b for a, b in zip(lk.smooth_noise(L.rng, lk.ROWS, 11, octaves=2),
                                          lk.smooth_noise(L.rng, lk.ROWS, 3, octaves=1))]
    widths = {}
    for y in range(base, top + 1):
        t = (y - base) / (top - base)
        half = w_top / 2 + (w_base - w_top) / 2 * (1 - t) ** 2.4 + 5 * max(0.0, 1 - (y - base) / 6) ** 2
        if t > 0.94:
            half *= 1 - (t - 0.94) * 7
        widths[y] = half
        L.rect(int(round(cx - half + 2.2 * left[y])), y, int(round(cx + half + 2.2 * right[y])), y, STONE)
    for _ in range(3):
        y = L.rng.randint(base + 20, max(base + 21, top - 14))
        L.ellipse(cx + L.rng.choice((-1, 1)) * widths[y], y, 2.5, 4, STONE)


def flank_ledge(L, cx, side, y, length):
    """A shelf sticking out of the flank of the spire centred at cx, on the given side (-1 or 1)."""
    x = cx
    while L.get(x + side, y) == STONE:
        x += side
    end = x + side * length
    x0, x1 = min(x, end), max(x, end)
    L.rect(x0, y - 1, x1, y, STONE)
    L.polygon([(x + 0.5, y - 1), (end + 0.5, y - 1), (x + 0.5, y - 1 - length * 0.45)], STONE)


def firm_footing(L):
    """Bedrock where the way to the exit stands: the start's ledge, the gallery floor and the
    bowls of its puddles, the walls and lips of the shafts and the exit's shelf."""
    L.rect(1, VALLEY - 2, 13, VALLEY - 1, BEDROCK, only={STONE})
    L.rect(227, VALLEY - 2, lk.COLS - 2, VALLEY - 1, BEDROCK, only={STONE})
    for x0, x1 in SHAFTS:
        L.rect(x0 - 1, GALLERY + 8, x0 - 1, VALLEY - 1, BEDROCK, only={STONE})
        L.rect(x1 + 1, GALLERY + 8, x1 + 1, VALLEY - 1, BEDROCK, only={STONE})
        L.rect(x0 - 4, VALLEY - 1, x0 - 1, VALLEY - 1, BEDROCK, only={STONE})
        L.rect(x1 + 1, VALLEY - 1, x1 + 4, VALLEY - 1, BEDROCK, only={STONE})
    for x in range(3, 237):
        for y in range(GALLERY - 5, GALLERY):
            if L.get(x, y + 1) in (lk.EMPTY, WATER) or any(L.get(x + d, y) == WATER for d in (-1, 1)):
                L.put(x, y, BEDROCK, only={STONE})


def drains(L):
    """Under every shaft a grate in the gallery floor over a sump; a drain under the floor joins
    the sumps so that they fill together."""
    first, last = SHAFTS[0][0] - GRATE_MARGIN, SHAFTS[-1][1] + GRATE_MARGIN
    L.rect(first, DRAIN[0], last, DRAIN[1], lk.EMPTY)
    for x0, x1 in SHAFTS:
        g0, g1 = x0 - GRATE_MARGIN, x1 + GRATE_MARGIN
        L.rect(g0, DRAIN[0], g1, GALLERY - 2, lk.EMPTY)
        grate(L, g0, g1, GALLERY - 1)


def grate(L, x0, x1, y):
    """A bedrock grate from x0 to x1 with its top on row y: bars two cells wide with gaps of one,
    and right under every gap a bar, so lava runs through it but no gap opens a hole in it."""
    for x in range(x0, x1 + 1):
        gap = (x - x0) % 3 == 2
        L.set(x, y, lk.EMPTY if gap else BEDROCK)
        L.set(x, y - 1, BEDROCK if gap else lk.EMPTY)


def build():
    L = lk.Level("level4", seed=404)
    rng = L.rng

    # The valley floor, and the gallery carved under it from end to end.
    L.rect(0, 0, lk.COLS - 1, VALLEY - 1, STONE)
    L.hall(3, 236, GALLERY, lambda x: GALLERY + 12, rough=2.5, taper=4, floor_rough=0.0)

    spires = [(44, 76, 18, 7), (84, 86, 20, 12), (124, 132, 24, 8), (162, 110, 20, 7),
              (198, 84, 20, 12)]
    for cx, top, wb, wt in spires:
        spire(L, cx, top, wb, wt)
    # Flat lookouts on the two shorter spires for the turrets.
    for cx, top in ((84, 83), (198, 81)):
        L.rect(cx - 7, top - 2, cx + 7, top, STONE)
        L.rect(cx - 9, top + 1, cx + 9, top + 20, lk.EMPTY)

    # Shafts from the gallery up into the courts between the spires, each with a ledge halfway: a
    # grate, so the lava poured down the shaft does not pool on the one step up.
    for i, (x0, x1) in enumerate(SHAFTS):
        L.rect(x0, GALLERY + 8, x1, VALLEY - 1, lk.EMPTY)
        ledge = (x0 - 5, x0 + 2) if i % 2 else (x1 - 2, x1 + 5)
        grate(L, ledge[0], ledge[1], GALLERY + 11)
        # A niche over the ledge's far end, so that whoever lands on the ledge can walk off
        # either end of it back into the gallery.
        niche = (x0 - 8, x0 - 1) if i % 2 else (x1 + 1, x1 + 8)
        L.rect(niche[0], GALLERY + 12, niche[1], GALLERY + 19, lk.EMPTY)

    # A natural bridge between the two tall spires and climbing ledges on the flanks.
    L.polygon([(126, 70), (162, 74), (162, 79), (144, 75), (126, 76)], STONE)
    for cx, side, y, length in ((44, 1, 46, 7), (84, -1, 50, 7), (84, 1, 44, 7), (124, -1, 47, 8),
                                (124, 1, 54, 7), (162, -1, 45, 7), (162, 1, 51, 7), (198, -1, 46, 7),
                                (198, 1, 44, 7)):
        flank_ledge(L, cx, side, y, length)

    # Sand drifts in the courts, puddles in the gallery floor; the gallery's drifts are small
    # enough to jump over, since sand is no footing the laser leaves alone.
    for cx, y, hw, h in ((30, VALLEY + 6, 4, 3), (232, VALLEY + 6, 3, 2), (84, GALLERY + 4, 2, 2),
                         (160, GALLERY + 4, 2, 2)):
        L.heap(cx, y, hw, h)
    for x0, x1 in ((36, 50), (118, 134), (190, 204)):
        L.polygon([(x0, GALLERY + 0.5), (x1, GALLERY + 0.5), (x1 - 3, GALLERY - 3.5), (x0 + 3, GALLERY - 3.5)],
                  lk.EMPTY)
        L.pool((x0 + x1) // 2, GALLERY - 2, GALLERY - 1, WATER)

    # Crags overhead frame the sky.
    top_noise = lk.smooth_noise(rng, lk.COLS, 8, octaves=2)
    L.hanging(0, [lk.ROWS - 5 - 4 * v - max(0, 20 - min(x, 239 - x)) * 0.9
                  for x, v in enumerate(top_noise)], STONE)
    for x, n in ((24, 14), (64, 8), (100, 12), (182, 10), (218, 16)):
        L.stalactite(x, 130, n)

    L.settle_sand()
    L.frame(bottom=2)
    firm_footing(L)
    drains(L)

    L.place_start(12, VALLEY)
    L.place_door(236, VALLEY, exit_door=True)
    L.place_enemy(TURRET, 87, 84)
    L.place_enemy(TURRET, 201, 82)
    L.place_enemy(INSECT, 106, 84)
    L.place_enemy(INSECT, 182, 92)
    L.place_enemy(MAGE, 146, 104)
    return L


if __name__ == "__main__":
    lk.run(build, "out-level4.txt", "level4.png", turret_outside=410)
