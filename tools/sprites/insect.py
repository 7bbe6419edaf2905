"""The insect: a crimson lava-spitting fly, 25 x 25 art shown 50 x 50, facing left."""

from pixelart import Canvas

BODY = """
.......KKKKK.............
..KKKKKRRRRRKKKKKKKK.....
.KRRRRKRRRRRKRRkRRkRKK...
KRyYRRKRRRRRKRRkRRkRRRK..
KRyyRRKRRRRrKRRkRRkRRRrK.
KRRRRrKrRRrrKrrkrrkrRrrK.
.KRRrKKKrrrKKKrkrrkrrrK..
.KoKoK.KKKKK..KKKKKKrrK..
..K.K..K.K.K.......KKwK..
......K..K..K.......KK...
.....K...K...K...........
"""

# The same head with the jaws open and a drop of lava in them.
SPITTING_JAWS = """
.KRRrKK
KoKKKoK
.KyYyK.
.KoyoK.
..KoK..
...K...
"""

ANGRY_EYE = """
RR
Ro
"""

WING_UP = """
......ccc..
....cciiic.
...ciiiiic.
..ciiiiiic.
.ciiiiiic..
.ciiiiic...
ciiiiic....
ciiicc.....
cicc.......
.c.........
"""

WING_LEVEL = """
..ccccccc....
.ciiiiiiicc..
ciiiiiiiiiic.
cciiiiiicc...
..ccccc......
"""

WING_DOWN = """
cc.........
ciic.......
.ciiic.....
..ciiiic...
...ciiiiic.
....ciiiic.
.....cccc..
"""

BODY_TOP = 10

# (grid, left, top) of the front wing; the back wing is the same a little further back.
WINGS = {
    "up": (WING_UP, 8, 1),
    "level": (WING_LEVEL, 8, 6),
    "down": (WING_DOWN, 10, 13),
}

FLAP = ["up", "level", "down", "level"]


def _frame(wing, lift, angry=False, spitting=False, lean=0):
    frame = Canvas(25, 25)
    grid, left, top = WINGS[wing]
    wing_canvas = Canvas.from_grid(grid)
    frame.paste(wing_canvas.recolour({"i": "j", "c": "t"}), left + 3 + lean, top - lift + 1)
    body = Canvas.from_grid(BODY)
    if angry:
        body.paste(Canvas.from_grid(ANGRY_EYE), 2, 3)
    if spitting:
        body.paste(Canvas.from_grid(SPITTING_JAWS), 0, 6)
    if wing == "down":
        # A lowered wing beats behind the body and only its tip shows below it.
        frame.paste(wing_canvas, left + lean, top - lift)
        frame.paste(body, lean, BODY_TOP - lift)
    else:
        frame.paste(body, lean, BODY_TOP - lift)
        frame.paste(wing_canvas, left + lean, top - lift)
    return frame


def idle_frames():
    """Wings beat up, level, down, level while the body bobs with them."""
    lifts = [1, 0, 0, 0]
    return [(_frame(wing, lift), 3) for wing, lift in zip(FLAP, lifts)]


def attack_frames():
    """60 frames matching the attack: hover angrily, dart forward, back off spitting lava."""
    hover = [(_frame(wing, 1 if wing == "up" else 0, angry=True), 5) for wing in FLAP]
    dart = [(_frame(wing, 0, angry=True, lean=-1), 5) for wing in FLAP]
    spit = [(_frame(wing, 0, angry=True, spitting=True), 5) for wing in FLAP]
    return hover + dart + spit
