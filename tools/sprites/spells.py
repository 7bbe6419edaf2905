"""The mage's spells, drawn from formulas and dithered into the palette: the black hole (75 x 75 art
shown 300 x 300) and the fireball (25 x 25 art shown 50 x 50, flying towards +x)."""

import math
import random

from pixelart import Canvas

# 4 x 4 ordered dither thresholds: soft gradients in hard pixels.
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def _dithered(ramp, intensity, x, y):
    """The ramp letter for an intensity in [0, 1], dithered between neighbouring steps."""
    position = max(0.0, min(1.0, intensity)) * (len(ramp) - 1)
    step = int(position)
    if step >= len(ramp) - 1:
        return ramp[-1]
    return ramp[step + 1] if position - step > (BAYER[y % 4][x % 4] + 0.5) / 16 else ramp[step]


BLACKHOLE_SIZE = 75
# The hole eats everything within 75 pixels of its centre: a quarter of the 300-pixel picture.
HORIZON = BLACKHOLE_SIZE / 4
DISC_EDGE = BLACKHOLE_SIZE / 2 - 1
ARMS = 3
TWIST = 4.0
DISC_RAMP = [".", "u", "p", "P", "v", "V", "w"]


def _blackhole(phase, scale):
    """The disc turned by phase (radians), its radii scaled by scale while it forms."""
    canvas = Canvas(BLACKHOLE_SIZE, BLACKHOLE_SIZE)
    centre = (BLACKHOLE_SIZE - 1) / 2
    horizon = HORIZON * scale
    edge = DISC_EDGE * scale
    for y in range(BLACKHOLE_SIZE):
        for x in range(BLACKHOLE_SIZE):
            dx, dy = x - centre, y - centre
            radius = math.hypot(dx, dy)
            if radius < horizon - 1:
                canvas.set(x, y, "x")
                continue
            if radius > edge:
                continue
            angle = math.atan2(dy, dx)
            arm = 0.5 + 0.5 * math.cos(ARMS * angle + TWIST * math.log(max(radius, 1) / horizon) - phase)
            falloff = (edge - radius) / (edge - horizon + 1)
            intensity = falloff ** 0.9 * (0.25 + 0.75 * arm ** 2)
            if radius < horizon + 1.5:
                intensity = max(intensity, 0.9)
            canvas.set(x, y, _dithered(DISC_RAMP, intensity, x, y))
    return canvas


BLACKHOLE_ACTIVE_FRAMES = 12
BLACKHOLE_START_SCALES = [0.25, 0.4, 0.55, 0.7, 0.85, 1.0]


def blackhole_start_frames():
    """The disc forming from a small knot while it turns: one-shot, then the active swirl."""
    turn = 2 * math.pi / ARMS / BLACKHOLE_ACTIVE_FRAMES
    return [(_blackhole(turn * k, scale), 5) for k, scale in enumerate(BLACKHOLE_START_SCALES)]


def blackhole_active_frames():
    """One full turn of the arms' pattern, so the swirl carries on seamlessly when it restarts."""
    turn = 2 * math.pi / ARMS / BLACKHOLE_ACTIVE_FRAMES
    start = len(BLACKHOLE_START_SCALES)
    return [(_blackhole(turn * (start + k), 1.0), 4) for k in range(BLACKHOLE_ACTIVE_FRAMES)]


FIREBALL_SIZE = 25
FIRE_RAMP = [".", "r", "R", "o", "y", "Y", "w"]
FIREBALL_FRAMES = 4


def _fireball(frame, rng):
    canvas = Canvas(FIREBALL_SIZE, FIREBALL_SIZE)
    core_x, core_y = 15, 12
    for y in range(FIREBALL_SIZE):
        for x in range(FIREBALL_SIZE):
            head = 1.3 - math.hypot(x - core_x, y - core_y) / 4.6
            behind = core_x - x
            tail = 0.0
            if behind > 0:
                wobble = 1.4 * math.sin(behind * 0.55 - frame * math.pi / 2)
                width = 4.4 - behind * 0.17
                if width > 0:
                    tail = (1 - behind / 17) * (1 - abs(y - core_y - wobble) / width) * 1.05
            intensity = max(head, tail) - rng.random() * 0.18
            if intensity > 0.05:
                canvas.set(x, y, _dithered(FIRE_RAMP, intensity, x, y))
    return canvas


def fireball_frames():
    """A flickering head with a licking tail behind it (towards -x)."""
    rng = random.Random(1729)
    return [(_fireball(frame, rng), 4) for frame in range(FIREBALL_FRAMES)]
