"""A small chiptune synthesiser: pulse, triangle and noise voices rendered into float buffers."""

import math
import sys
import wave
from array import array

RATE = 44100

NOTE_NAMES = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}


def frequency(note):
    """'A4' -> 440.0; sharps as 'F#5'."""
    name, octave = note[:-1], int(note[-1])
    semitone = NOTE_NAMES[name] + 12 * (octave + 1)
    return 440.0 * 2 ** ((semitone - 69) / 12)


def _poly_blep(phase, step):
    """Smooths a waveform's jump at phase 0 so that the pulse does not alias harshly."""
    if phase < step:
        t = phase / step
        return t + t - t * t - 1.0
    if phase > 1.0 - step:
        t = (phase - 1.0) / step
        return t * t + t + t + 1.0
    return 0.0


def pulse(freq, count, duty, vibrato_delay=None):
    """A band-limited pulse wave centred on zero; past vibrato_delay seconds the pitch wavers by
    about 15 cents."""
    samples = [0.0] * count
    offset = 2 * duty - 1  # the mean of a +1 / -1 pulse, taken off so the mix has no DC
    phase = 0.0
    for i in range(count):
        wobble = 1.0
        if vibrato_delay is not None and i > vibrato_delay * RATE:
            wobble = 2 ** (0.0125 * math.sin(2 * math.pi * 5.5 * i / RATE))
        step = freq * wobble / RATE
        value = 1.0 if phase < duty else -1.0
        value += _poly_blep(phase, step)
        value -= _poly_blep((phase - duty) % 1.0, step)
        samples[i] = value - offset
        phase = (phase + step) % 1.0
    return samples


def triangle(freq, count):
    """A triangle in sixteen steps, the buzz of the classic consoles' bass voice."""
    samples = [0.0] * count
    step = freq / RATE
    phase = 0.0
    for i in range(count):
        level = 1.0 - abs(4 * phase - 2)  # -1 .. 1
        samples[i] = round(level * 7.5 + 7.5) / 7.5 - 1.0
        phase = (phase + step) % 1.0
    return samples


def kick(count):
    """A sine that falls from 160 Hz to 45 Hz: the bass drum."""
    samples = [0.0] * count
    phase = 0.0
    for i in range(count):
        t = i / RATE
        freq = 45 + 115 * math.exp(-t * 30)
        phase += freq / RATE
        samples[i] = math.sin(2 * math.pi * phase) * math.exp(-t * 18)
    return samples


class Noise:
    """The 15-bit shift-register noise of the old sound chips; short mode sounds metallic."""

    def __init__(self, seed=1):
        self.register = seed

    def render(self, count, clock, short=False, decay=30.0):
        samples = [0.0] * count
        tap = 6 if short else 1
        ticks_per_sample = clock / RATE
        accumulated = 0.0
        for i in range(count):
            accumulated += ticks_per_sample
            while accumulated >= 1.0:
                bit = (self.register ^ (self.register >> tap)) & 1
                self.register = (self.register >> 1) | (bit << 14)
                accumulated -= 1.0
            value = 1.0 if self.register & 1 else -1.0
            samples[i] = value * math.exp(-i / RATE * decay)
        return samples


def glide(start, end, count, shape="sine", duty=0.5):
    """A tone whose pitch slides exponentially from start to end Hz: "sine", "square" (a pulse of
    the given duty, band-limited) or "triangle" (smooth, not stepped)."""
    samples = [0.0] * count
    phase = 0.0
    ratio = (end / start) ** (1 / max(1, count - 1))
    freq = start
    for i in range(count):
        step = freq / RATE
        if shape == "sine":
            value = math.sin(2 * math.pi * phase)
        elif shape == "triangle":
            value = 1.0 - abs(4 * phase - 2)
        else:
            value = (1.0 if phase < duty else -1.0) + _poly_blep(phase, step) - _poly_blep((phase - duty) % 1.0, step)
            value -= 2 * duty - 1
        samples[i] = value
        phase = (phase + step) % 1.0
        freq *= ratio
    return samples


def lowpass(samples, cutoff):
    """A one-pole low-pass filter: takes the fizz off noise and the edge off pulses."""
    a = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    out = [0.0] * len(samples)
    y = 0.0
    for i, x in enumerate(samples):
        y += a * (x - y)
        out[i] = y
    return out


def highpass(samples, cutoff):
    return [x - y for x, y in zip(samples, lowpass(samples, cutoff))]


def envelope(samples, attack=0.004, release=0.02, sustain=0.75, decay=0.08):
    """Attack to full, decay to the sustain level, and fade out over the last release seconds."""
    count = len(samples)
    attack_n = max(1, int(attack * RATE))
    release_n = max(1, min(count // 2, int(release * RATE)))
    for i in range(count):
        if i < attack_n:
            gain = i / attack_n
        else:
            gain = sustain + (1 - sustain) * math.exp(-(i - attack_n) / (decay * RATE))
        if i >= count - release_n:
            gain *= (count - i) / release_n
        samples[i] *= gain
    return samples


def mix_into(buffer, samples, start, gain):
    """Adds samples into buffer from start on, wrapping past the end (so a loop's tail lands on its head)."""
    length = len(buffer)
    for i, value in enumerate(samples):
        buffer[(start + i) % length] += value * gain


def normalised(buffer, peak=0.89):
    loudest = max(abs(v) for v in buffer) or 1.0
    return [v * peak / loudest for v in buffer]


def write_wav(path, buffer):
    """16-bit mono WAV."""
    pcm = array("h", (max(-32767, min(32767, int(round(v * 32767)))) for v in buffer))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())
