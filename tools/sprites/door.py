"""The door: a wooden leaf in an arched stone frame, 24 x 45 art shown 48 x 90. Open, the doorway
glows; the opening animation turns the leaf on its left hinge."""

import math

from pixelart import Canvas

WIDTH = 24
HEIGHT = 45
ARCH_CENTRE_X = 11.5
ARCH_CENTRE_Y = 12
OUTER_RADIUS = 12
INNER_RADIUS = 8
INNER_LEFT = 4
INNER_RIGHT = 19
THRESHOLD_TOP = 43
STONE_HEIGHT = 5


def _in_arch(x, y, radius, left, right):
    if y >= ARCH_CENTRE_Y:
        return left <= x <= right
    return (x - ARCH_CENTRE_X) ** 2 + (y - ARCH_CENTRE_Y) ** 2 <= radius ** 2


def _in_opening(x, y):
    return y < THRESHOLD_TOP and _in_arch(x, y, INNER_RADIUS, INNER_LEFT, INNER_RIGHT)


def _in_frame(x, y):
    inside_outline = 0 <= y < HEIGHT and _in_arch(x, y, OUTER_RADIUS, 0, WIDTH - 1)
    return inside_outline and not _in_opening(x, y)


def _stone_of(x, y):
    """Which stone a frame pixel belongs to: courses on the jambs, wedges around the arch."""
    if y >= THRESHOLD_TOP:
        return ("step", x // 6)
    if y >= ARCH_CENTRE_Y:
        side = "left" if x < WIDTH // 2 else "right"
        stagger = 2 if side == "right" else 0
        return (side, (y - ARCH_CENTRE_Y + stagger) // STONE_HEIGHT)
    # Five wedges over the half circle, split by the angle from the arch's centre.
    angle = math.atan2(ARCH_CENTRE_Y - y + 0.5, x - ARCH_CENTRE_X)
    return ("arch", min(4, int(angle / (math.pi / 5))))


def frame():
    """The stone surround alone; the opening is left transparent."""
    canvas = Canvas(WIDTH, HEIGHT)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if not _in_frame(x, y):
                continue
            stone = _stone_of(x, y)
            above = _in_frame(x, y - 1) and _stone_of(x, y - 1) == stone
            below = _in_frame(x, y + 1) and _stone_of(x, y + 1) == stone
            right = _in_frame(x + 1, y) and _stone_of(x + 1, y) == stone
            if not below or not right:
                canvas.set(x, y, "g")
            elif not above:
                canvas.set(x, y, "h")
            else:
                canvas.set(x, y, "G")
    return canvas.outline("K")


def _plank_colour(x, y):
    column = x - INNER_LEFT
    if column % 4 == 3:
        return "d"
    if y in (15, 16, 33, 34):
        return "G" if column % 4 == 1 else "k"
    return "M" if column % 4 == 0 else "m"


def leaf():
    """The closed leaf filling the opening: planks, two iron bands, a ring handle."""
    canvas = Canvas(WIDTH, HEIGHT)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if _in_opening(x, y):
                canvas.set(x, y, _plank_colour(x, y))
    for x, y, letter in ((16, 24, "y"), (15, 25, "y"), (17, 25, "y"), (16, 26, "y"), (16, 25, "K")):
        canvas.set(x, y, letter)
    return canvas


def doorway():
    """The open doorway: dark at the edges, a teal glow rising from the floor."""
    canvas = Canvas(WIDTH, HEIGHT)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if not _in_opening(x, y):
                continue
            distance = ((x - ARCH_CENTRE_X) ** 2 / 64 + (y - THRESHOLD_TOP) ** 2 / 900) ** 0.5
            for limit, letter in ((0.3, "w"), (0.5, "c"), (0.7, "T"), (0.95, "t"), (1.25, "n")):
                if distance < limit:
                    canvas.set(x, y, letter)
                    break
            else:
                canvas.set(x, y, "x")
    return canvas


def _door(leaf_width):
    """The whole door with the leaf turned so that it covers leaf_width columns from the hinge."""
    opening_width = INNER_RIGHT - INNER_LEFT + 1
    canvas = Canvas(WIDTH, HEIGHT)
    canvas.paste(doorway(), 0, 0)
    if leaf_width > 0:
        closed = leaf()
        turning = Canvas(opening_width, HEIGHT)
        turning.cells = [row[INNER_LEFT:INNER_RIGHT + 1] for row in closed.cells]
        turned = turning.squeezed(leaf_width)
        if leaf_width <= opening_width // 2 + 2:
            # A leaf turned away from the light shows darker wood and a dark edge.
            turned = turned.recolour({"M": "m", "m": "d", "G": "g"})
            for y in range(HEIGHT):
                if turned.get(leaf_width - 1, y) != ".":
                    turned.set(leaf_width - 1, y, "K")
        for y in range(HEIGHT):
            for x in range(opening_width):
                letter = turned.get(x, y)
                if letter != "." and _in_opening(INNER_LEFT + x, y):
                    canvas.set(INNER_LEFT + x, y, letter)
    return canvas.paste(frame(), 0, 0)


# Leaf widths of the opening animation, closed to open, and how long each is shown (82 frames, so
# the entrance door's 80-frame count backwards starts on the open picture).
OPENING = [(16, 10), (14, 8), (12, 8), (10, 8), (8, 8), (6, 8), (5, 8), (4, 8), (3, 16)]


def closed():
    return _door(OPENING[0][0])


def opened():
    return _door(OPENING[-1][0])


def opening_frames():
    return [(_door(width), length) for width, length in OPENING]
