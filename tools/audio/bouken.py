"""The adventure theme: 40 bars at 140 beats a minute (68.6 s) that loop back into themselves.

Four voices like an old console: a pulse lead, a thinner pulse for chords and arpeggios, a
triangle bass and noise drums. The score is written bar by bar; a note is 'NAME/LENGTH' with the
length in sixteenths, '-' is a rest.
"""

from chip import RATE, Noise, envelope, frequency, kick, mix_into, normalised, pulse, triangle

# At 140 bpm a sixteenth is exactly 4725 samples, so bars and the loop fall on whole samples.
SIXTEENTH = RATE * 60 // 140 // 4
BAR = 16 * SIXTEENTH

# name: (bass root, the fifth above it, the chord's tones for the harmony voice)
CHORDS = {
    "C": ("C2", "G2", ["C4", "E4", "G4"]),
    "G": ("G2", "D3", ["D4", "G4", "B4"]),
    "Am": ("A2", "E3", ["C4", "E4", "A4"]),
    "F": ("F2", "C3", ["C4", "F4", "A4"]),
    "Em": ("E2", "B2", ["E4", "G4", "B4"]),
}

# Each section: (chords, one per bar or two per bar with a space; melody bars; bass style;
# harmony style; drum pattern name)
THEME = [
    "G4/2 C5/2 E5/2 G5/4 E5/2 C5/2 E5/2",
    "D5/4 B4/2 G4/2 D5/4 G5/4",
    "C5/2 E5/2 A5/4 G5/2 E5/2 C5/2 E5/2",
    "F5/6 E5/2 D5/4 C5/4",
    "G4/2 C5/2 E5/2 G5/4 A5/2 G5/2 E5/2",
    "D5/4 G5/4 B5/4 A5/2 G5/2",
    "A5/4 G5/2 E5/2 C5/4 E5/4",
]

SECTIONS = [
    (["C", "G", "Am", "F", "C", "G", "Am", "F G"],
     THEME + ["F5/4 A5/4 G5/8"], "bounce", "pad", "beat"),
    (["C", "G", "Am", "F", "C", "G", "F", "G"],
     ["C6/4 G5/2 E5/2 C6/4 D6/2 E6/2",
      "D6/6 B5/2 G5/4 B5/4",
      "C6/4 A5/2 E5/2 A5/4 B5/2 C6/2",
      "A5/6 G5/2 F5/4 A5/4",
      "G5/4 E5/2 G5/2 C6/4 E6/4",
      "D6/4 B5/4 G5/4 D6/4",
      "C6/4 A5/4 F5/4 A5/4",
      "G5/12 -/4"], "bounce", "arpeggio", "beat"),
    (["Am", "F", "C", "G", "Am", "F", "C", "G"],
     ["E5/8 A5/4 G5/4",
      "F5/8 E5/4 C5/4",
      "E5/6 D5/2 C5/4 G4/4",
      "B4/8 D5/8",
      "E5/4 A5/4 C6/4 B5/4",
      "A5/8 F5/4 A5/4",
      "G5/4 E5/4 C5/4 E5/4",
      "D5/8 B4/4 D5/4"], "walk", "pad", "half"),
    (["F", "G", "Em", "Am", "F", "G", "Am", "G"],
     ["A5/2 A5/2 -/2 A5/2 C6/2 -/2 A5/4",
      "B5/2 B5/2 -/2 B5/2 D6/2 -/2 B5/4",
      "G5/2 G5/2 -/2 B5/2 E6/2 -/2 B5/4",
      "C6/2 C6/2 -/2 A5/2 E5/2 -/2 A5/4",
      "F5/2 A5/2 C6/2 F6/2 E6/4 C6/4",
      "D6/2 B5/2 G5/2 B5/2 D6/4 G6/4",
      "E6/4 C6/4 A5/4 E5/4",
      "D5/2 E5/2 F5/2 G5/2 A5/2 B5/2 D6/4"], "drive", "arpeggio", "drive"),
    # The last bar leaves a breath before the loop starts again on the first bar.
    (["C", "G", "Am", "F", "C", "G", "Am", "F G"],
     THEME + ["F5/4 A5/4 G5/6 -/2"], "bounce", "arpeggio", "beat"),
]

DRUMS = {
    # kick, snare, hi-hat lanes over sixteen steps
    "beat": ("x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x."),
    "half": ("x.........x.....", "........x.......", "x.x.x.x.x.x.x.x."),
    "drive": ("x...x...x...x...", "....x.......x..x", "xxxxxxxxxxxxxxxx"),
}

LEAD_GAIN = 0.22
HARMONY_GAIN = 0.09
BASS_GAIN = 0.34
KICK_GAIN = 0.45
SNARE_GAIN = 0.17
HAT_GAIN = 0.05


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


def _lead(buffer, bar_start, bar_text):
    step = 0
    for note, length in _parse_bar(bar_text):
        if note:
            count = length * SIXTEENTH - SIXTEENTH // 6
            tone = pulse(frequency(note), count, 0.25, vibrato_delay=0.18)
            mix_into(buffer, envelope(tone, release=0.03, sustain=0.7), bar_start + step * SIXTEENTH, LEAD_GAIN)
        step += length


def _bass(buffer, bar_start, chord_text, style):
    for name, first, steps in _bar_chords(chord_text):
        root, fifth, _ = CHORDS[name]
        octave_up = root[:-1] + str(int(root[-1]) + 1)
        if style == "bounce":
            pattern = [(root, 2), (octave_up, 2)] * (steps // 4)
        elif style == "walk":
            pattern = [(root, 4), (fifth, 4), (octave_up, 4), (fifth, 4)][: steps // 4]
        else:
            pattern = [(root, 2)] * (steps // 2)
        step = first
        for note, length in pattern:
            count = length * SIXTEENTH - SIXTEENTH // 4
            tone = envelope(triangle(frequency(note), count), release=0.015, sustain=0.9)
            mix_into(buffer, tone, bar_start + step * SIXTEENTH, BASS_GAIN)
            step += length


def _harmony(buffer, bar_start, chord_text, style):
    for name, first, steps in _bar_chords(chord_text):
        tones = CHORDS[name][2]
        if style == "pad":
            count = steps * SIXTEENTH - SIXTEENTH // 2
            for note in tones[1:]:
                tone = envelope(pulse(frequency(note), count, 0.125), release=0.05, sustain=0.5, decay=0.25)
                mix_into(buffer, tone, bar_start + first * SIXTEENTH, HARMONY_GAIN * 0.7)
        else:
            cycle = [tones[0], tones[1], tones[2], tones[1]]
            for step in range(steps):
                note = cycle[step % 4]
                tone = envelope(pulse(frequency(note), SIXTEENTH - 200, 0.125), release=0.01, sustain=0.4, decay=0.03)
                mix_into(buffer, tone, bar_start + (first + step) * SIXTEENTH, HARMONY_GAIN)


def _drums(buffer, bar_start, pattern, noise):
    kicks, snares, hats = DRUMS[pattern]
    for step in range(16):
        at = bar_start + step * SIXTEENTH
        if kicks[step] == "x":
            mix_into(buffer, kick(int(0.12 * RATE)), at, KICK_GAIN)
        if snares[step] == "x":
            mix_into(buffer, envelope(noise.render(int(0.14 * RATE), 9000, decay=22), attack=0.001, release=0.01),
                     at, SNARE_GAIN)
        if hats[step] == "x" and snares[step] != "x":
            accent = 1.0 if step % 4 == 0 else 0.6
            mix_into(buffer, noise.render(int(0.035 * RATE), 40000, short=True, decay=90), at, HAT_GAIN * accent)


def render():
    """The whole loop as floats; note tails past the end wrap onto the start."""
    bars = sum(len(chords) for chords, *_ in SECTIONS)
    buffer = [0.0] * (bars * BAR)
    noise = Noise(seed=0x4A3)
    bar = 0
    for chords, melody, bass_style, harmony_style, drum_pattern in SECTIONS:
        for chord_text, bar_text in zip(chords, melody, strict=True):
            start = bar * BAR
            _lead(buffer, start, bar_text)
            _bass(buffer, start, chord_text, bass_style)
            _harmony(buffer, start, chord_text, harmony_style)
            _drums(buffer, start, drum_pattern, noise)
            bar += 1
    return normalised(buffer)
