"""A contact sheet of sprites over the world's backdrop colours, for looking at the art."""

from palette import PALETTE
from pixelart import png_bytes

# Black sky, stone, sand, water, lava: what the sprites are seen against in the game.
BACKDROPS = [(0, 0, 0), (128, 128, 128), (224, 196, 112), (40, 90, 200), (230, 100, 20)]
SHEET_COLOUR = (40, 40, 48)


def _shelves(tiles, max_width, gap):
    """Splits the tiles into rows no wider than max_width."""
    shelves, current, width = [], [], gap
    for tile in tiles:
        tile_width = tile[0].width * tile[1] + gap
        if current and width + tile_width > max_width:
            shelves.append(current)
            current, width = [], gap
        current.append(tile)
        width += tile_width
    if current:
        shelves.append(current)
    return shelves


def contact_sheet(path, entries, zoom=1, gap=6, max_width=1400):
    """entries: (canvas, scale) pairs; each is drawn at scale * zoom over every backdrop in a column."""
    tiles = [(canvas, scale * zoom) for canvas, scale in entries]
    shelves = _shelves(tiles, max_width, gap)
    width = max(sum(c.width * f + gap for c, f in shelf) + gap for shelf in shelves)
    heights = [max(c.height * f for c, f in shelf) for shelf in shelves]
    height = sum(len(BACKDROPS) * (h + gap) + 3 * gap for h in heights)
    pixels = [[SHEET_COLOUR] * width for _ in range(height)]
    shelf_top = gap
    for shelf, tallest in zip(shelves, heights):
        left = gap
        for canvas, factor in shelf:
            for band, backdrop in enumerate(BACKDROPS):
                top = shelf_top + band * (tallest + gap)
                for y in range(canvas.height * factor):
                    for x in range(canvas.width * factor):
                        red, green, blue, alpha = PALETTE[canvas.cells[y // factor][x // factor]]
                        mix = alpha / 255
                        pixels[top + y][left + x] = tuple(
                            round(c * mix + b * (1 - mix)) for c, b in zip((red, green, blue), backdrop))
            left += canvas.width * factor + gap
        shelf_top += len(BACKDROPS) * (tallest + gap) + 3 * gap
    rows = [b"".join(bytes((*p, 255)) for p in row) for row in pixels]
    with open(path, "wb") as out:
        out.write(png_bytes(width, height, rows))
