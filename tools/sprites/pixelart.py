"""Pixel-art canvases of palette letters, their composition, and a plain PNG writer.

A canvas is a grid of palette letters ('.' is transparent). Sprites are written as text grids,
pasted together from parts, and turned into RGBA only when the PNG is written.
"""

import struct
import zlib

from palette import PALETTE, TRANSPARENT


class Canvas:
    def __init__(self, width, height, fill=TRANSPARENT):
        self.width = width
        self.height = height
        self.cells = [[fill] * width for _ in range(height)]

    @staticmethod
    def from_grid(text):
        """A canvas from a text grid: one line per row, surrounding blank lines ignored."""
        rows = [line.strip() for line in text.strip("\n").splitlines()]
        rows = [row for row in rows if row]
        width = len(rows[0])
        for number, row in enumerate(rows):
            if len(row) != width:
                raise ValueError(f"grid row {number} is {len(row)} wide, expected {width}: {row!r}")
            for letter in row:
                if letter not in PALETTE:
                    raise ValueError(f"grid row {number} uses unknown colour {letter!r}")
        canvas = Canvas(width, len(rows))
        canvas.cells = [list(row) for row in rows]
        return canvas

    def copy(self):
        twin = Canvas(self.width, self.height)
        twin.cells = [row[:] for row in self.cells]
        return twin

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.cells[y][x]
        return TRANSPARENT

    def set(self, x, y, letter):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.cells[y][x] = letter

    def paste(self, part, x, y):
        """Draws the opaque cells of part with its top-left corner at (x, y)."""
        for py in range(part.height):
            for px in range(part.width):
                letter = part.cells[py][px]
                if letter != TRANSPARENT:
                    self.set(x + px, y + py, letter)
        return self

    def centred(self):
        """The same picture moved so that its opaque cells sit in the middle of the canvas."""
        opaque = [(x, y) for y in range(self.height) for x in range(self.width) if self.cells[y][x] != TRANSPARENT]
        if not opaque:
            return self.copy()
        left = min(x for x, _ in opaque)
        right = max(x for x, _ in opaque)
        top = min(y for _, y in opaque)
        bottom = max(y for _, y in opaque)
        twin = Canvas(self.width, self.height)
        return twin.paste(self, (self.width - (right - left + 1)) // 2 - left,
                          (self.height - (bottom - top + 1)) // 2 - top)

    def mirrored(self):
        twin = Canvas(self.width, self.height)
        twin.cells = [row[::-1] for row in self.cells]
        return twin

    def recolour(self, mapping):
        twin = self.copy()
        twin.cells = [[mapping.get(letter, letter) for letter in row] for row in twin.cells]
        return twin

    def outline(self, letter="K"):
        """Surrounds every opaque shape with a one-cell border of letter (4-neighbourhood)."""
        twin = self.copy()
        for y in range(self.height):
            for x in range(self.width):
                if self.cells[y][x] != TRANSPARENT:
                    continue
                neighbours = (self.get(x - 1, y), self.get(x + 1, y), self.get(x, y - 1), self.get(x, y + 1))
                if any(n != TRANSPARENT for n in neighbours):
                    twin.cells[y][x] = letter
        return twin

    def squeezed(self, new_width, anchor_left=True):
        """The canvas resampled horizontally to new_width columns (a door leaf turning on its hinge)."""
        twin = Canvas(self.width, self.height)
        start = 0 if anchor_left else self.width - new_width
        for y in range(self.height):
            for x in range(new_width):
                source = min(self.width - 1, (x * self.width) // new_width)
                twin.cells[y][start + x] = self.cells[y][source]
        return twin

    def rgba_rows(self):
        rows = []
        for row in self.cells:
            rows.append(b"".join(bytes(PALETTE[letter]) for letter in row))
        return rows


def png_bytes(width, height, rgba_rows):
    """A truecolour-with-alpha PNG of the given rows (each width * 4 bytes, top row first)."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rgba_rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def write_png(path, canvas):
    with open(path, "wb") as out:
        out.write(png_bytes(canvas.width, canvas.height, canvas.rgba_rows()))
