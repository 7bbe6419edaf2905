"""Synthesises the game's music and sound effects and encodes them to MP3 in Assets/.

    python3 tools/audio/make_audio.py [--out DIR] [--wav-dir DIR]

Needs `lame`. --out writes the MP3 files into DIR instead of Assets/ (tools/verify_assets.sh
compares such a scratch copy with Assets/). The WAV files are kept in --wav-dir when given (for
listening or measuring).
"""

import argparse
import os
import subprocess
import tempfile

import bouken
import depths
import effects
import hearth
import victory
from chip import write_wav

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Assets")

# path under Assets without extension: (renderer, lame options). Mono keeps the files small; the
# music is a chiptune, 96 kbps holds it; the effects are short, so 128 kbps costs little.
SOUNDS = {
    "bouken": (bouken.render, ["-m", "m", "-b", "96"]),
    "depths": (depths.render, ["-m", "m", "-b", "96"]),
    "hearth": (hearth.render, ["-m", "m", "-b", "96"]),
    "victory": (victory.render, ["-m", "m", "-b", "96"]),
    **{f"Sounds/{name}": (render, ["-m", "m", "-b", "128"]) for name, render in effects.EFFECTS.items()},
}


def encode(wav_path, mp3_path, options):
    # The encoder's tag records its delay and padding, so gapless decoders cut both and the
    # music loops without a gap.
    subprocess.run(["lame", "--quiet", "--noreplaygain", *options, wav_path, mp3_path], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=ASSETS, help="the folder to write into (default: Assets/)")
    parser.add_argument("--wav-dir", help="keep the rendered WAV files here")
    arguments = parser.parse_args()
    os.makedirs(arguments.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        wav_dir = arguments.wav_dir or scratch
        os.makedirs(wav_dir, exist_ok=True)
        for name, (render, options) in SOUNDS.items():
            wav_path = os.path.join(wav_dir, f"{name}.wav")
            mp3_path = os.path.join(arguments.out, f"{name}.mp3")
            os.makedirs(os.path.dirname(wav_path), exist_ok=True)
            os.makedirs(os.path.dirname(mp3_path), exist_ok=True)
            write_wav(wav_path, render())
            encode(wav_path, mp3_path, options)


if __name__ == "__main__":
    main()
