"""The adventure theme: 40 bars at 140 beats a minute (68.6 s) that loop back into themselves."""

import tune

# name: (bass root, the fifth above it, the chord's tones for the harmony voice)
CHORDS = {
    "C": ("C2", "G2", ["C4", "E4", "G4"]),
    "G": ("G2", "D3", ["D4", "G4", "B4"]),
    "Am": ("A2", "E3", ["C4", "E4", "A4"]),
    "F": ("F2", "C3", ["C4", "F4", "A4"]),
    "Em": ("E2", "B2", ["E4", "G4", "B4"]),
}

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

# At 140 bpm a sixteenth is exactly 4725 samples, so bars and the loop fall on whole samples.
SONG = tune.Song(bpm=140, chords=CHORDS, sections=SECTIONS, noise_seed=0x4A3)


def render():
    return tune.render(SONG)
