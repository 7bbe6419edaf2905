"""The victory piece: a six-bar fanfare at 120 beats a minute that plays once, ending on a held
chord and a bar of silence for its tails to die in (14 s)."""

import tune

CHORDS = {
    "C": ("C2", "G2", ["C4", "E4", "G4"]),
    "F": ("F2", "C3", ["C4", "F4", "A4"]),
    "G": ("G2", "D3", ["D4", "G4", "B4"]),
}

SECTIONS = [
    (["C", "F", "G", "C", "F G", "C"],
     ["G4/2 G4/2 G4/2 C5/10",
      "A4/2 A4/2 A4/2 F5/10",
      "G5/4 F5/2 E5/2 D5/4 B4/4",
      "C5/4 E5/4 G5/4 C6/4",
      "A5/4 F5/4 B5/4 D6/4",
      "C6/16"], "drive", "arpeggio", "beat"),
    (["-"], ["-/16"], "drive", "pad", "none"),
]

SONG = tune.Song(bpm=120, chords=CHORDS, sections=SECTIONS, noise_seed=0x3F1)


def render():
    return tune.render(SONG)
