"""The menu theme: 16 bars at 100 beats a minute (38.4 s), calm and warm, looping back into itself."""

import tune

CHORDS = {
    "F": ("F2", "C3", ["A3", "C4", "F4"]),
    "Dm": ("D2", "A2", ["D4", "F4", "A4"]),
    "Bb": ("A#1", "F2", ["D4", "F4", "A#4"]),
    "C": ("C2", "G2", ["C4", "E4", "G4"]),
    "Gm": ("G2", "D3", ["D4", "G4", "A#4"]),
    "Am": ("A2", "E3", ["C4", "E4", "A4"]),
}

SECTIONS = [
    (["F", "Dm", "Bb", "C", "F", "Dm", "Gm C", "F"],
     ["C5/4 A4/4 C5/4 F5/4",
      "E5/6 D5/2 A4/8",
      "D5/4 F5/4 A#5/4 A5/2 G5/2",
      "G5/8 E5/4 C5/4",
      "C5/4 A4/4 C5/4 F5/4",
      "A5/6 G5/2 F5/4 D5/4",
      "D5/4 G5/4 E5/4 G5/4",
      "F5/12 -/4"], "walk", "pad", "soft"),
    # The last bar leaves a breath before the loop starts again.
    (["Bb", "C", "Am", "Dm", "Bb", "C", "F", "F"],
     ["F5/4 D5/4 A#4/4 D5/4",
      "E5/4 G5/4 C6/8",
      "C6/4 A5/4 E5/4 A5/4",
      "F5/8 D5/4 F5/4",
      "D5/4 F5/4 A#5/4 D6/4",
      "C6/6 A#5/2 G5/4 E5/4",
      "F5/4 A5/4 C6/4 A5/4",
      "F5/8 -/8"], "walk", "arpeggio", "soft"),
]

# A square lead (half duty) is rounder than the adventure theme's thin pulse; the drums only tick.
SONG = tune.Song(bpm=100, chords=CHORDS, sections=SECTIONS, noise_seed=0x1E7, lead_duty=0.5,
                 gains={"lead": 0.16, "harmony": 0.08, "bass": 0.3, "kick": 0.3, "snare": 0.1, "hat": 0.035})


def render():
    return tune.render(SONG)
