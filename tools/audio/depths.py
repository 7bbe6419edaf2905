"""The second play theme: 24 bars at 150 beats a minute (38.4 s) in A minor, driving, looping back
into itself. Levels take turns between it and the adventure theme."""

import tune

CHORDS = {
    "Am": ("A2", "E3", ["C4", "E4", "A4"]),
    "F": ("F2", "C3", ["C4", "F4", "A4"]),
    "G": ("G2", "D3", ["D4", "G4", "B4"]),
    "E": ("E2", "B2", ["E4", "G#4", "B4"]),
    "Dm": ("D2", "A2", ["D4", "F4", "A4"]),
}

SECTIONS = [
    (["Am", "Am", "F", "G", "Am", "Am", "F", "E"],
     ["A4/2 C5/2 E5/2 A5/4 G5/2 E5/2 C5/2",
      "D5/2 E5/2 C5/4 A4/8",
      "F5/2 A5/2 C6/2 A5/4 F5/2 A5/2 C6/2",
      "B5/4 G5/4 D5/4 B4/4",
      "A4/2 C5/2 E5/2 A5/4 B5/2 C6/2 A5/2",
      "G5/4 E5/4 C5/4 E5/4",
      "F5/4 A5/4 C6/2 B5/2 A5/4",
      "G#5/8 E5/4 B4/4"], "drive", "arpeggio", "beat"),
    (["Dm", "Am", "Dm", "E", "F", "G", "Am", "E"],
     ["D5/8 F5/4 A5/4",
      "E5/8 C5/4 A4/4",
      "F5/4 E5/4 D5/4 F5/4",
      "E5/12 G#4/4",
      "A5/6 G5/2 F5/4 C5/4",
      "B4/6 C5/2 D5/4 G5/4",
      "E5/4 A5/4 C6/4 B5/4",
      "G#5/12 -/4"], "walk", "pad", "half"),
    (["Am", "F", "G", "E", "Am", "F", "E", "E"],
     ["E6/2 E6/2 -/2 C6/2 A5/2 -/2 E6/4",
      "F6/2 F6/2 -/2 C6/2 A5/2 -/2 F6/4",
      "D6/2 D6/2 -/2 B5/2 G5/2 -/2 D6/4",
      "B5/4 G#5/4 E5/4 G#5/4",
      "A5/2 C6/2 E6/2 A6/4 E6/2 C6/2 A5/2",
      "C6/4 A5/4 F5/4 A5/4",
      "B5/4 G#5/4 E5/4 D5/4",
      "E5/8 -/8"], "drive", "arpeggio", "drive"),
]

# At 150 bpm a sixteenth is exactly 4410 samples.
SONG = tune.Song(bpm=150, chords=CHORDS, sections=SECTIONS, noise_seed=0x2C5, lead_duty=0.125,
                 gains={"lead": 0.2, "harmony": 0.08, "bass": 0.34, "kick": 0.45, "snare": 0.17, "hat": 0.05})


def render():
    return tune.render(SONG)
