"""A contact sheet of sprites over the world's backdrop colours, for looking at the art."""

from palette import PALETTE
from pixelart import png_bytes

# Black sky, stone, sand, water, lava: what the sprites are seen against in the game.
BACKDROPS = [(0, 0, 0), (128, 128, 128), (224, 196, 112), (40, 90, 200), (230, 100, 20)]


def contact_sheet(path, entries, zoom=2, gap=6):
    """entries: (canvas, scale) pairs; each is drawn at scale * zoom over every backdrop in a column."""
    tiles = [(canvas, scale * zoom) for canvas, scale in entries]
    width = sum(canvas.width * factor + gap for canvas, factor in tiles) + gap
    tallest = max(canvas.height * factor for canvas, factor in tiles)
    height = len(BACKDROPS) * (tallest + gap) + gap
    pixels = [[(40, 40, 48)] * width for _ in range(height)]
    left = gap
    for canvas, factor in tiles:
        for band, backdrop in enumerate(BACKDROPS):
            top = gap + band * (tallest + gap)
            for y in range(canvas.height * factor):
                for x in range(canvas.width * factor):
                    red, green, blue, alpha = PALETTE[canvas.cells[y // factor][x // factor]]
                    mix = alpha / 255
                    pixels[top + y][left + x] = tuple(
                        round(c * mix + b * (1 - mix)) for c, b in zip((red, green, blue), backdrop))
        left += canvas.width * factor + gap
    rows = [b"".join(bytes((*p, 255)) for p in row) for row in pixels]
    with open(path, "wb") as out:
        out.write(png_bytes(width, height, rows))
