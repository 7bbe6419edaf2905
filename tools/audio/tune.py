"""Renders a chiptune song written bar by bar.

Four voices like an old console: a pulse lead, a thinner pulse for chords and arpeggios, a
triangle bass and noise drums. A melody bar is a list of 'NAME/LENGTH' notes with the length in
sixteenths, '-' for a rest; each section gives its chords (one per bar, or two in a bar with a
space), its melody bars, a bass style ("bounce", "walk" or "drive"), a harmony style ("pad" or
"arpeggio") and a drum pattern. Note tails past the end wrap onto the start, so a song loops
seamlessly; a piece that plays once ends on a bar of rest.
"""

from dataclasses import dataclass, field

from chip import RATE, Noise, envelope, frequency, kick, mix_into, normalised, pulse, triangle

DRUMS = {
    # kick, snare, hi-hat lanes over sixteen steps
    "beat": ("x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x."),
    "half": ("x.........x.....", "........x.......", "x.x.x.x.x.x.x.x."),
    "drive": ("x...x...x...x...", "....x.......x..x", "xxxxxxxxxxxxxxxx"),
    "soft": ("x...............", "................", "..x...x...x...x."),
    "none": ("................", "................", "................"),
}


@dataclass
class Song:
    bpm: int
    # name: (bass root, the fifth above it, the chord's tones for the harmony voice)
    chords: dict
    # (chords, melody bars, bass style, harmony style, drum pattern name)
    sections: list
    noise_seed: int
    lead_duty: float = 0.25
    gains: dict = field(default_factory=lambda: {
        "lead": 0.22, "harmony": 0.09, "bass": 0.34, "kick": 0.45, "snare": 0.17, "hat": 0.05})

    @property
    def sixteenth(self):
        return RATE * 60 // self.bpm // 4


def _parse_bar(text):
    """[(note or None, length in sixteenths)] and a check that the bar is full."""
    notes = []
    for token in text.split():
        name, length = token.split("/")
        notes.append((None if name == "-" else name, int(length)))
    if sum(length for _, length in notes) != 16:
        raise ValueError(f"bar {text!r} does not fill sixteen sixteenths")
    return notes


def _bar_chords(chord_text):
    """The chords of a bar as (name, first step, steps)."""
    names = chord_text.split()
    steps = 16 // len(names)
    return [(name, index * steps, steps) for index, name in enumerate(names)]


def _lead(song, buffer, bar_start, bar_text):
    sixteenth = song.sixteenth
    step = 0
    for note, length in _parse_bar(bar_text):
        if note:
            count = length * sixteenth - sixteenth // 6
            tone = pulse(frequency(note), count, song.lead_duty, vibrato_delay=0.18)
            mix_into(buffer, envelope(tone, release=0.03, sustain=0.7), bar_start + step * sixteenth,
                     song.gains["lead"])
        step += length


def _bass(song, buffer, bar_start, chord_text, style):
    sixteenth = song.sixteenth
    for name, first, steps in _bar_chords(chord_text):
        root, fifth, _ = song.chords[name]
        octave_up = root[:-1] + str(int(root[-1]) + 1)
        if style == "bounce":
            pattern = [(root, 2), (octave_up, 2)] * (steps // 4)
        elif style == "walk":
            pattern = [(root, 4), (fifth, 4), (octave_up, 4), (fifth, 4)][: steps // 4]
        else:
            pattern = [(root, 2)] * (steps // 2)
        step = first
        for note, length in pattern:
            count = length * sixteenth - sixteenth // 4
            tone = envelope(triangle(frequency(note), count), release=0.015, sustain=0.9)
            mix_into(buffer, tone, bar_start + step * sixteenth, song.gains["bass"])
            step += length


def _harmony(song, buffer, bar_start, chord_text, style):
    sixteenth = song.sixteenth
    gain = song.gains["harmony"]
    for name, first, steps in _bar_chords(chord_text):
        tones = song.chords[name][2]
        if style == "pad":
            count = steps * sixteenth - sixteenth // 2
            for note in tones[1:]:
                tone = envelope(pulse(frequency(note), count, 0.125), release=0.05, sustain=0.5, decay=0.25)
                mix_into(buffer, tone, bar_start + first * sixteenth, gain * 0.7)
        else:
            cycle = [tones[0], tones[1], tones[2], tones[1]]
            for step in range(steps):
                note = cycle[step % 4]
                tone = envelope(pulse(frequency(note), sixteenth - 200, 0.125), release=0.01, sustain=0.4, decay=0.03)
                mix_into(buffer, tone, bar_start + (first + step) * sixteenth, gain)


def _drums(song, buffer, bar_start, pattern, noise):
    sixteenth = song.sixteenth
    kicks, snares, hats = DRUMS[pattern]
    for step in range(16):
        at = bar_start + step * sixteenth
        if kicks[step] == "x":
            mix_into(buffer, kick(int(0.12 * RATE)), at, song.gains["kick"])
        if snares[step] == "x":
            mix_into(buffer, envelope(noise.render(int(0.14 * RATE), 9000, decay=22), attack=0.001, release=0.01),
                     at, song.gains["snare"])
        if hats[step] == "x" and snares[step] != "x":
            accent = 1.0 if step % 4 == 0 else 0.6
            mix_into(buffer, noise.render(int(0.035 * RATE), 40000, short=True, decay=90), at,
                     song.gains["hat"] * accent)


def render(song):
    """The whole song as floats."""
    bar_length = 16 * song.sixteenth
    bars = sum(len(chords) for chords, *_ in song.sections)
    buffer = [0.0] * (bars * bar_length)
    noise = Noise(seed=song.noise_seed)
    bar = 0
    for chords, melody, bass_style, harmony_style, drum_pattern in song.sections:
        for chord_text, bar_text in zip(chords, melody, strict=True):
            start = bar * bar_length
            _lead(song, buffer, start, bar_text)
            if chord_text != "-":
                _bass(song, buffer, start, chord_text, bass_style)
                _harmony(song, buffer, start, chord_text, harmony_style)
            _drums(song, buffer, start, drum_pattern, noise)
            bar += 1
    return normalised(buffer)
