"""Level 6 - "The wooden keep": a timber fortress over a moat of lava. Lava pistol only.

The keep stands on two stone plinths between three lava pools, and every plank of it burns. The
hero starts on the western cliff with the whole keep in range of the lava pistol's arcing spray,
with room to step back toward the shaft and the entrance door beyond it, or forward to the cliff's
edge; the lava sets the timber alight, floors burn away, and the grunts on them drop into the moat.
A mage keeps its post over the battlements until the hero comes near or burns it, so the hero
picks the moment of that fight. The hero's own way east is rock all along: a shaft under a dark
bedrock hut, with a glowing arrow on its roof and a bedrock path leading to its door, down to a
passage under the moat, and up another to the eastern cliff, where the exit door waits. The shafts'
shelves, the passage's floor and the moat's bed over it are bedrock, so no shot or spell cuts the
way. The west cliff slopes toward its edge so spilt lava runs at once over the edge or into a drain
behind the lookout, both into the moat; a drain outside the east hut's door ends in a sealed sump;
the huts keep lava out of the shafts. No lava touches any timber until the hero's shots start the
fire: stone lips and plinths keep them apart.
"""
import levelkit as lk
from levelkit import STONE, LAVA, WOOD, GRUNT, MAGE

TUNNEL = (3, 11)            # rows of the passage under the moat
POOL_BED, LAVA_TOP = 15, 23 # top row of the pools' stone beds, top row of the lava
PLINTH = 31                 # top row of the stone plinths the towers stand on
WEST_CLIFF, EAST_CLIFF = 59, 49
LOOKOUT, GUTTER = 52, 38    # top row of the west cliff's edge, where the hero fights; the drain behind it


def tower(L, x0, x1, base, top, floors):
    """A timber tower: two plank walls with windows at every floor, floors, a pointed roof."""
    for f in floors:
        L.plank(x0, x1, f, thick=2)
    openings = [(f + 2, f + 10) for f in floors]
    for y in range(base, top + 1):
        if not any(a <= y <= b for a, b in openings):
            L.post(x0, y, y, width=2)
            L.post(x1 - 1, y, y, width=2)
    L.plank(x0 - 2, x1 + 2, top + 1, thick=2)
    L.polygon([(x0 - 1, top + 3), (x1 + 2, top + 3), ((x0 + x1 + 1) / 2, top + 13)], WOOD)
    L.crenellate(x0 - 2, x1 + 2, top + 3, height=2, width=2)


def gallery(L, x0, x1, y, hang_from=None):
    """A plank floor two thick with a parapet at each end and diagonal braces underneath.

    The parapets stand higher than a grunt can climb, so the grunts stay on their floor until the
    floor burns away under them.
    """
    L.plank(x0, x1, y, thick=2)
    L.post(x0, y + 2, y + 11)
    L.post(x1, y + 2, y + 11)
    for bx, tx in hang_from or ():
        L.brace(bx, y - 1, tx, y - 9)


def well_house(L, x0, cliff):
    """A bedrock hut over the shaft at x0, open only on the east behind a sill a step high.

    Lava the mage or the hero throws runs off its roof, whose eave drips it a few steps from the
    door, instead of pouring down the shaft into the passage, the only way east; no fireball digs
    through it; and nobody strolls into the shaft by accident.
    """
    L.rect(x0 - 2, cliff + 1, x0 + 10, cliff + 12, lk.BEDROCK)
    L.rect(x0 + 11, cliff + 10, x0 + 13, cliff + 12, lk.BEDROCK)
    L.rect(x0, cliff + 1, x0 + 9, cliff + 9, lk.EMPTY)
    L.rect(x0 + 10, cliff + 2, x0 + 10, cliff + 9, lk.EMPTY)


def arrow_sign(L, cx, base):
    """A bedrock board standing on row `base` with a glowing arrow of sealed lava pointing down at
    it: the way on is down there, for a hero who has read nothing."""
    L.rect(cx - 4, base, cx + 4, base + 8, lk.BEDROCK)
    L.rect(cx, base + 4, cx, base + 7, LAVA)
    for dy, half in ((3, 2), (2, 1), (1, 0)):
        L.rect(cx - half, base + dy, cx + half, base + dy, LAVA)


def lava_drain(L, x, top, length=None):
    """A notch a step deep at (x, top) and a pipe running down from it eastward at 45 degrees,
    out of the rock or, given a length, that many cells into it: lava rolling over the notch
    falls in instead of gathering where the hero walks. The player steps over the notch.
    Returns the pipe's last cell."""
    L.set(x, top, lk.EMPTY)
    k = 1
    while L.get(x + k, top - k) != lk.EMPTY and (length is None or k <= length):
        L.set(x + k, top - k, lk.EMPTY)
        k += 1
    return x + k - 1, top - k + 1


def build():
    L = lk.Level("level6", seed=606)
    rng = L.rng

    # Rock: the floor of the moat, the two cliffs, the plinths, and the passage under it all.
    L.rect(0, 0, lk.COLS - 1, POOL_BED, STONE)
    # The moat's bed over the passage is bedrock: no fireball may let the moat pour into it.
    L.rect(47, TUNNEL[1] + 2, 197, POOL_BED, lk.BEDROCK)
    noise = lk.smooth_noise(rng, lk.COLS, 9, octaves=2)
    # Beyond the hut's door the west cliff steps down toward its edge a row every two columns,
    # so lava spilt on it runs downhill at once, into the drain behind the lookout at the edge or
    # over the edge into the moat. A path of bedrock on top leads from the edge to the hut.
    west_top = [max(WEST_CLIFF - max(0, x - 23) // 2, LOOKOUT) for x in range(47)]
    L.columns(0, west_top, STONE)
    for x in range(22, 47):
        L.set(x, west_top[x], lk.BEDROCK)
    # The east cliff lies flat by the hut, so no lava finds a way under the sill into the shaft.
    L.columns(196, [EAST_CLIFF + (int(round(2 * noise[x])) if x > 233 else 0) for x in range(196, 240)], STONE)
    L.polygon([(197, EAST_CLIFF + 1), (187, 40), (185, POOL_BED), (197, POOL_BED)], STONE)
    L.polygon([(47, west_top[-1] + 1), (47, POOL_BED), (52, POOL_BED), (50, 40)], STONE)
    lava_drain(L, GUTTER, LOOKOUT)
    for x0, x1 in ((88, 99), (141, 152)):
        L.polygon([(x0 - 3, POOL_BED), (x1 + 4, POOL_BED), (x1 + 1, PLINTH + 1), (x0, PLINTH + 1)], STONE)

    # The lava moat: three pools held by the cliffs and the plinths, below the plinth tops.
    for seed_x in (70, 120, 170):
        L.pool(seed_x, POOL_BED + 1, LAVA_TOP, LAVA)

    # The passage under the moat, and the shafts down into it inside each cliff, between the
    # door and the hero's ground.
    L.hall(6, 222, TUNNEL[0], TUNNEL[1], rough=0.8, taper=3)
    for x0, cliff in ((12, WEST_CLIFF), (208, EAST_CLIFF)):
        L.rect(x0, TUNNEL[0], x0 + 9, cliff, lk.EMPTY)
        for i, top in enumerate(range(TUNNEL[0] + 9, cliff - 3, 10)):
            L.rect(x0 + (6 if i % 2 == 0 else 0), top - 1, x0 + (9 if i % 2 == 0 else 3), top, lk.BEDROCK)
        well_house(L, x0, cliff)
    arrow_sign(L, 17, WEST_CLIFF + 13)
    # Lava dripping off the east hut's eave or flung onto the cliff rolls into a drain right
    # outside the door, which ends in a sealed sump in the rock, not down the shaft. A bedrock
    # path over the drain leads on to the exit door.
    end_x, end_y = lava_drain(L, 219, EAST_CLIFF, length=6)
    L.rect(end_x, end_y - 5, end_x + 5, end_y, lk.EMPTY)
    L.rect(220, EAST_CLIFF, 232, EAST_CLIFF, lk.BEDROCK)

    # The keep: two towers on the plinths, galleries between them, wings over the outer pools.
    tower(L, 89, 98, PLINTH + 1, 98, floors=(46, 70))
    tower(L, 142, 151, PLINTH + 1, 104, floors=(46, 70, 92))
    gallery(L, 99, 141, 46, hang_from=((104, 99), (136, 141)))
    gallery(L, 99, 141, 70, hang_from=((104, 99), (136, 141)))
    gallery(L, 99, 141, 92)
    L.crenellate(99, 141, 94, height=2, width=3)
    gallery(L, 62, 88, 56, hang_from=((84, 89), (76, 89)))
    gallery(L, 153, 182, 60, hang_from=((157, 151), (165, 151)))

    # An outcrop and rubble on the cliffs.
    L.disc(230, EAST_CLIFF + 1, 2, STONE)
    for cx, cy, rx, ry in ((32, 30, 8, 6), (228, 28, 8, 6), (120, 6, 12, 2)):
        L.pocket(cx, cy, rx, ry)

    # Overhanging crags frame the sky.
    top_noise = lk.smooth_noise(rng, lk.COLS, 8, octaves=2)
    L.hanging(0, [lk.ROWS - 6 - 4 * v - max(0, 28 - min(x, 239 - x)) * 0.8 for x, v in enumerate(top_noise)],
              STONE)

    L.frame(bottom=3)

    # The entrance door stands against the west wall, beyond the shaft; the hero starts with
    # room to step back toward the shaft or forward to the cliff's edge.
    L.place_door(9, WEST_CLIFF + 1, exit_door=False)
    L.place_player(34, west_top[32] + 1)
    L.place_door(233, EAST_CLIFF + 1, exit_door=True)
    L.place_enemy(GRUNT, 80, 58, ground=None)
    L.place_enemy(GRUNT, 124, 48, ground=None)
    L.place_enemy(GRUNT, 134, 72, ground=None)
    L.place_enemy(GRUNT, 172, 62, ground=None)
    L.place_enemy(MAGE, 124, 108)
    return L


if __name__ == "__main__":
    lk.run(build, "out-level6.txt", "level6.png")
