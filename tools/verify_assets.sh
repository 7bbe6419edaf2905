#!/bin/sh
# Checks the committed assets without writing into Assets/: the sprite and sound generators write
# into a scratch folder, and every file they make must equal its committed copy byte for byte (the
# MP3s too: Debian's lame 3.100 encodes the same WAV to the same bytes). Every other file in Assets/
# must be a level one of tools/levels/*.py builds (tools/levels/verify_all.sh compares those) or one
# of the hand-made files below; anything else is made by no generator.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The fonts and their licences come from their authors, not from a generator.
hand_made="FONTS.md buggy-font.ttf liberation-mono.ttf fonts-licenses/buggy-font-COPYRIGHT.txt
fonts-licenses/liberation-mono-COPYRIGHT.txt"

python3 "$repo/tools/sprites/make_sprites.py" --out "$scratch"
python3 "$repo/tools/audio/make_audio.py" --out "$scratch"

status=0
for file in $(cd "$scratch" && find . -type f | sort); do
    file=${file#./}
    if ! cmp -s "$scratch/$file" "$repo/Assets/$file"; then
        echo "Assets/$file differs from what its generator makes"
        status=1
    fi
done

is_hand_made() {
    for hand_made_file in $hand_made; do
        [ "$hand_made_file" = "$1" ] && return 0
    done
    return 1
}

made_by_level_generator() {
    case "$1" in
    Levels/*) grep -qF "\"$(basename "$1")\"" "$repo"/tools/levels/*.py ;;
    *) return 1 ;;
    esac
}

for file in $(cd "$repo/Assets" && find . -type f | sort); do
    file=${file#./}
    if [ -e "$scratch/$file" ] || made_by_level_generator "$file" || is_hand_made "$file"; then
        continue
    fi
    echo "Assets/$file is made by no generator"
    status=1
done
for file in $hand_made; do
    if [ ! -s "$repo/Assets/$file" ]; then
        echo "Assets/$file is missing"
        status=1
    fi
done
if [ $status -ne 0 ]; then
    echo "run python3 tools/sprites/make_sprites.py, python3 tools/audio/make_audio.py and tools/levels/build_all.sh"
    exit 1
fi
echo "sprites, animation list and sounds match their generators; every other asset is accounted for"
