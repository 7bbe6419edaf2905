"""The mage: a hooded caster floating in a purple robe, 25 x 25 art shown 50 x 50, facing left."""

from pixelart import Canvas

# Glowing eyes in a dark hood, a staff held out in front, no feet: the robe ends in wisps.
ROBE = """
...........KKKK..........
.........KKPvvPKK........
........KPvvPPPPPK.......
........KvPPPPPPPpK......
........KKKKPPPPPpK......
.......KxxxKPPPPPpK......
.......KTxTKvPPPPppK.....
.......KxxxKvPPPPppK.....
........KKKvPPPPPPpK.....
.......KvvPPPPPPPPppK....
.....KKvvPPPPPPPPPppK....
....KVVKPPKPPPPPPPppK....
....KVVKPPPPPPPPPPppK....
.....KKKKPPPPPPPPPppK....
........KPPPPPPPPPpppK...
........KPPPPPPPPPpppK...
.......KPPvPPPPPPPpppK...
.......KPPvPPPPPPPPppK...
.......KPPPPPPPPPPpppK...
.......KKvPPvPPvPPppKK...
"""

WISPS = [
    """
........KpKPpKPpKpKK.....
.........K..K..K.KK......
""",
    """
.........KpKPpKPpKpK.....
........K..K..K...K......
""",
]

STAFF = """
.KKK.
KTTcK
KTcTK
KtTTK
.KKK.
..Km.
..Km.
..Km.
..Km.
..Km.
..Km.
..Km.
..Km.
..Km.
..Km.
..Km.
..Km.
..Km.
..Km.
...K.
"""

# A flare around the staff's orb while a spell is cast; two sizes alternate.
FLARES = [
    """
...V...
.j.T.j.
..jTj..
VTTwTTV
..jTj..
.j.T.j.
...V...
""",
    """
....V....
.V..j..V.
...jTj...
..jTwTj..
VjTwYwTjV
..jTwTj..
...jTj...
.V..j..V.
....V....
""",
]

ROBE_TOP = 2


def _frame(lift, wisp, staff_lift=0, flare=None):
    frame = Canvas(25, 25)
    top = ROBE_TOP - lift
    # The staff first, so the hand closes over it.
    frame.paste(Canvas.from_grid(STAFF), 2, top - staff_lift)
    robe = Canvas.from_grid(ROBE)
    if flare is not None:
        robe = robe.recolour({"T": "Y"})
    frame.paste(robe, 0, top)
    frame.paste(Canvas.from_grid(WISPS[wisp]), 0, top + 20)
    if flare is not None:
        glow = Canvas.from_grid(FLARES[flare])
        frame.paste(glow, 4 - glow.width // 2, top - staff_lift + 2 - glow.height // 2)
    return frame


def idle_frames():
    """A slow hover: up one pixel and back while the robe's hem flutters."""
    return [(_frame(lift, wisp), 10) for lift, wisp in [(0, 0), (1, 1), (1, 0), (0, 1)]]


def attack_frames():
    """The staff raised, its orb flaring in pulses."""
    return [(_frame(1, wisp, staff_lift=2, flare=flare), 6) for wisp, flare in [(0, 0), (1, 1), (0, 0), (1, 1)]]
