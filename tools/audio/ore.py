"""The ore pickup: a two-note blip that rings out in a bright bell, 0.23 s."""

import math

from chip import RATE, envelope, frequency, mix_into, normalised, pulse

LENGTH = 0.23
BLIP = 0.045


def _bell(freq, count, decay):
    return [math.sin(2 * math.pi * freq * i / RATE) * math.exp(-i / RATE * decay) for i in range(count)]


def render():
    total = int(LENGTH * RATE)
    # Every part ends inside the buffer, so nothing wraps round to the start.
    buffer = [0.0] * total
    blip = int(BLIP * RATE)
    ring = total - blip
    mix_into(buffer, envelope(pulse(frequency("B5"), blip, 0.5), attack=0.001, release=0.004, sustain=1.0), 0, 0.3)
    mix_into(buffer, envelope(pulse(frequency("E6"), ring, 0.5), attack=0.001, release=0.03, sustain=0.0, decay=0.05),
             blip, 0.3)
    mix_into(buffer, envelope(_bell(frequency("E7"), ring, 14), attack=0.001, release=0.03, sustain=1.0), blip, 0.3)
    mix_into(buffer, envelope(_bell(frequency("B7"), ring, 22), attack=0.001, release=0.03, sustain=1.0), blip, 0.12)
    return normalised(buffer)
