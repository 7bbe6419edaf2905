#!/bin/sh
# Checks the committed sprites, animation list and sounds without writing into Assets/: the sprite
# and sound generators write into a scratch folder, and every file must equal its committed copy
# byte for byte (the MP3s too: Debian's lame 3.100 encodes the same WAV to the same bytes). The
# Animation/ and Pistols/ folders must hold nothing the generator does not make.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

python3 "$repo/tools/sprites/make_sprites.py" --out "$scratch"
python3 "$repo/tools/audio/make_audio.py" --out "$scratch"

status=0
for file in $(cd "$scratch" && find . -type f | sort); do
    if ! cmp -s "$scratch/$file" "$repo/Assets/$file"; then
        echo "Assets/${file#./} differs from what its generator makes"
        status=1
    fi
done
for folder in Animation Pistols; do
    for file in $(cd "$repo/Assets" && find "$folder" -type f | sort); do
        if [ ! -e "$scratch/$file" ]; then
            echo "Assets/$file is made by no generator"
            status=1
        fi
    done
done
if [ $status -ne 0 ]; then
    echo "run python3 tools/sprites/make_sprites.py and python3 tools/audio/make_audio.py"
    exit 1
fi
echo "sprites, animation list and sounds match their generators"
