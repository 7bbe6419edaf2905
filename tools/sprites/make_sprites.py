"""Writes every image of the game and the animation list into Assets/.

    python3 tools/sprites/make_sprites.py [--out DIR] [--preview SHEET.png]

--out writes into DIR instead of Assets/ (tools/verify_assets.sh compares such a scratch copy with
Assets/). With --preview it also draws a contact sheet of everything over the world's colours.
"""

import argparse
import os

import door
import grunt
import hero
import insect
import mage
import pistols
import spells
import turret
from pixelart import write_png
from preview import contact_sheet

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Assets")

# Name: (frames as (canvas, rendered frames) pairs, on-screen scale of the art)
ANIMATIONS = {
    "door-opening": (door.opening_frames, 2),
    "grunt-move": (grunt.move_frames, 2),
    "grunt-attack": (grunt.attack_frames, 2),
    "insect-idle": (insect.idle_frames, 2),
    "insect-attack": (insect.attack_frames, 2),
    "mage-idle": (mage.idle_frames, 2),
    "mage-attack": (mage.attack_frames, 2),
    "blackhole-start": (spells.blackhole_start_frames, 4),
    "blackhole-active": (spells.blackhole_active_frames, 4),
    "fireball-active": (spells.fireball_frames, 2),
}


def still_images():
    """Relative path: (canvas, on-screen scale)."""
    images = {
        "player.png": (hero.player(), 1),
        "grainfire-icon.png": (hero.icon(), 1),
        "playerhp.png": (hero.heart(), 2),
        "door-close.png": (door.closed(), 2),
        "door-open.png": (door.opened(), 2),
    }
    for index, image in enumerate(turret.damage_images()):
        images[f"Animation/turret-{index}.png"] = (image, 2)
    for name, image in pistols.all_pistols().items():
        images[f"Pistols/{name}.png"] = (image, 5)
    return images


def animation_list(animations):
    """The list file: each name on its own line, then its frame lengths ended by -1."""
    blocks = []
    for name, frames in animations.items():
        lengths = " ".join(str(length) for _, length in frames)
        blocks.append(f"{name}\n{lengths} -1\n")
    return "".join(blocks)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=ASSETS, help="the folder to write into (default: Assets/)")
    parser.add_argument("--preview", help="also write a contact sheet to this PNG")
    arguments = parser.parse_args()
    out_dir = arguments.out

    os.makedirs(os.path.join(out_dir, "Animation"), exist_ok=True)
    os.makedirs(os.path.join(out_dir, "Pistols"), exist_ok=True)
    sheet = []
    for path, (image, scale) in still_images().items():
        write_png(os.path.join(out_dir, path), image)
        sheet.append((image, scale))
    animations = {name: make() for name, (make, _) in ANIMATIONS.items()}
    for name, frames in animations.items():
        for index, (image, _) in enumerate(frames):
            write_png(os.path.join(out_dir, "Animation", f"{name}-{index}.png"), image)
            sheet.append((image, ANIMATIONS[name][1]))
    with open(os.path.join(out_dir, "AnimationData.txt"), "w", newline="\n") as out:
        out.write(animation_list(animations))
    if arguments.preview:
        contact_sheet(arguments.preview, sheet)


if __name__ == "__main__":
    main()
