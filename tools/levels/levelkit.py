"""Drawing, checking and writing helpers shared by the level generators.

A level is a 240 x 150 grid of cell codes, row 0 at the bottom (the game's own axes). Generators draw
it with the primitives of `Level`, put the spawn markers in with the `place_*` helpers, and hand it to
`main`, which settles nothing by itself but validates the result (frame, loose sand, leaking liquids,
lava beside wood), proves the level can be finished, and writes the level file and a preview image.
"""
import math
import os
import random
import re
import struct
import sys
import zlib
from collections import deque

COLS, ROWS = 240, 150

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The game's table of level pieces, the one place the marker codes are written.
PIECE_TABLE = os.path.join(REPO, "level", "LevelPieceTable.inc")


def read_pieces(table_path=PIECE_TABLE):
    """Each piece's kind ("Start", "Grunt", ...) with its marker code and name, from the game's table."""
    entry = re.compile(r'^LEVEL_PIECE\((\d+),\s*(\w+),\s*"([^"]*)"')
    with open(table_path) as table:
        return {m.group(2): (int(m.group(1)), m.group(3)) for m in map(entry.match, table) if m}


PIECES = read_pieces()

EMPTY, SAND, STONE, WATER, LAVA, WOOD, BEDROCK = -1, 0, 3, 13, 14, 16, 17
PLAYER, EXIT, ENTRANCE = (PIECES[kind][0] for kind in ("Start", "ExitDoor", "EntranceDoor"))
GRUNT, INSECT, TURRET, MAGE, WORM = (PIECES[kind][0]
                                     for kind in ("Grunt", "Insect", "Turret", "Mage", "Worm"))
# Every code from the first marker's up is a marker, not a material.
FIRST_MARKER = min(code for code, _ in PIECES.values())

SOLIDS = frozenset((SAND, STONE, WOOD, BEDROCK))
LIQUIDS = frozenset((WATER, LAVA))
ENEMIES = frozenset((GRUNT, INSECT, TURRET, MAGE, WORM))
WALKERS = frozenset((GRUNT, TURRET))
ENEMY_NAMES = {code: name for code, name in PIECES.values() if code in ENEMIES}

PALETTE = {
    EMPTY: 0x000000, SAND: 0xFFE628, STONE: 0x9E9E9E, WATER: 0x416BDF, LAVA: 0xF29027,
    WOOD: 0x8A4607, BEDROCK: 0x3F3938,
    PLAYER: 0x00FF40, EXIT: 0xFF00FF, ENTRANCE: 0x00FFFF,
    GRUNT: 0xFF2020, INSECT: 0xFF70D0, TURRET: 0xFFFFFF, MAGE: 0xA040FF, WORM: 0xC8FF00,
}

# The player: 18 x 42 pixels, so 3 x 7 cells once aligned. Running on the ground it climbs a bump one
# cell high when its box fits one cell higher; anything higher it must jump. The checker allows less
# than the real 100-pixel jump so that every route has slack.
PLAYER_W, PLAYER_H = 3, 7
MAX_JUMP = 14
JUMP_REACH = 8
TOP_ROW_LIMIT = 143          # the player's top edge is clamped to 900 px

LEVEL_DIR = os.path.join(REPO, "Assets", "Levels")
# The game's table of level loadouts: the checks prove each level with exactly these pistols.
LOADOUT_TABLE = os.path.join(REPO, "level", "LevelLoadoutTable.inc")
PISTOL_WEAPONS = {"NormalPistol": "bullet", "RocketPistol": "rocket", "LaserPistol": "laser",
                  "TazerPistol": "tazer", "LavaPistol": "lava"}
PREVIEW_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "previews")


class LevelError(Exception):
    """A level that cannot be built as drawn (a leaking pool, sand sinking into liquid, ...)."""


# ----------------------------------------------------------------------------------------------
# Footprints. A marker at cell (c, r) puts the object's bottom on row r and its right edge on the
# marker's left edge. Cells are counted the way the physics counts them: cell k covers pixels
# [6k, 6k + 6).

def player_cells(c, r):
    """Columns and rows the standing player covers."""
    return (c - 3, c - 1), (r, r + 6)


def door_cells(c, r):
    return (c - 8, c - 1), (r, r + 14)


def enemy_cells(kind, c, r):
    """The enemy's 50 x 50 box (the worm: its 25 x 25 head) around centre (6c - 9, 6r + 21)."""
    if kind == WORM:
        return (c - 4, c), (r + 1, r + 5)
    return (c - 6, c + 2), (r - 1, r + 7)


def object_centre(code, c, r):
    if code in (EXIT, ENTRANCE):
        return 6 * c - 24, 6 * r + 45
    return 6 * c - 9, 6 * r + 21


def object_half_size(code):
    if code == PLAYER:
        return 9, 21
    if code in (EXIT, ENTRANCE):
        return 24, 45
    if code == WORM:
        return 12.5, 12.5
    return 25, 25


# ----------------------------------------------------------------------------------------------
# Noise

def smooth_noise(rng, length, wavelength, octaves=3, persistence=0.5):
    """1-D value noise in [-1, 1] with cosine interpolation, summed over octaves."""
    total = [0.0] * length
    amplitude, norm, wl = 1.0, 0.0, float(wavelength)
    for _ in range(octaves):
        count = int(length / wl) + 3
        points = [rng.uniform(-1.0, 1.0) for _ in range(count)]
        offset = rng.uniform(0.0, wl)
        for x in range(length):
            t = (x + offset) / wl
            i = int(t)
            f = (1.0 - math.cos((t - i) * math.pi)) / 2.0
            total[x] += amplitude * (points[i] * (1.0 - f) + points[i + 1] * f)
        norm += amplitude
        amplitude *= persistence
        wl = max(2.0, wl / 2.0)
    return [v / norm for v in total]


def limit_slope(heights, max_step=1):
    """Clip a height list so neighbouring columns differ by at most max_step (stable sand)."""
    h = list(heights)
    for _ in range(2):
        for i in range(1, len(h)):
            h[i] = min(h[i], h[i - 1] + max_step)
            h[i] = max(h[i], h[i - 1] - max_step)
        for i in range(len(h) - 2, -1, -1):
            h[i] = min(h[i], h[i + 1] + max_step)
            h[i] = max(h[i], h[i + 1] - max_step)
    return h


# ----------------------------------------------------------------------------------------------

class Level:
    def __init__(self, name, seed):
        self.name = name
        self.rng = random.Random(seed)
        self.grid = [[EMPTY] * COLS for _ in range(ROWS)]   # grid[y][x], y = 0 at the bottom
        self.markers = []                                   # (code, c, r)

    # --- cells -----------------------------------------------------------------------------
    @staticmethod
    def inside(x, y):
        return 0 <= x < COLS and 0 <= y < ROWS

    def get(self, x, y):
        return self.grid[y][x] if self.inside(x, y) else EMPTY

    def set(self, x, y, code):
        if self.inside(x, y):
            self.grid[y][x] = code

    def put(self, x, y, code, only=None):
        """Set a cell; with `only`, just where the cell holds one of those codes."""
        if self.inside(x, y) and (only is None or self.grid[y][x] in only):
            self.grid[y][x] = code

    # --- shapes ----------------------------------------------------------------------------
    def rect(self, x0, y0, x1, y1, code, **kw):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for x in range(min(x0, x1), max(x0, x1) + 1):
                self.put(x, y, code, **kw)

    def frame(self, thickness=1, bottom=1):
        self.rect(0, 0, COLS - 1, bottom - 1, BEDROCK)
        self.rect(0, ROWS - thickness, COLS - 1, ROWS - 1, BEDROCK)
        self.rect(0, 0, thickness - 1, ROWS - 1, BEDROCK)
        self.rect(COLS - thickness, 0, COLS - 1, ROWS - 1, BEDROCK)

    def columns(self, x0, tops, code, bottom=0, **kw):
        """Fill column x0 + i from `bottom` up to tops[i] (inclusive)."""
        for i, top in enumerate(tops):
            for y in range(bottom, int(top) + 1):
                self.put(x0 + i, y, code, **kw)

    def hanging(self, x0, bottoms, code, top=ROWS - 1, **kw):
        """Fill column x0 + i from bottoms[i] up to `top`: ceilings and stalactites."""
        for i, low in enumerate(bottoms):
            for y in range(int(low), top + 1):
                self.put(x0 + i, y, code, **kw)

    def ellipse(self, cx, cy, rx, ry, code, **kw):
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.put(x, y, code, **kw)

    def disc(self, cx, cy, r, code, **kw):
        self.ellipse(cx, cy, r, r, code, **kw)

    def blob(self, cx, cy, rx, ry, code, lumps=6, **kw):
        """An irregular lump: several overlapping ellipses scattered inside an rx x ry oval."""
        for _ in range(lumps):
            a = self.rng.uniform(0, 2 * math.pi)
            d = self.rng.uniform(0.0, 0.6)
            self.ellipse(cx + math.cos(a) * rx * d, cy + math.sin(a) * ry * d,
                         rx * self.rng.uniform(0.35, 0.6), ry * self.rng.uniform(0.45, 0.8), code, **kw)

    def pocket(self, cx, cy, rx, ry, code=SAND, skin=2):
        """A blob of sand (or anything) sealed inside rock: cells nearer than `skin` to an open or
        liquid cell stay rock, so nothing spills until the rock is dug away."""
        before = [row[:] for row in self.grid]
        self.blob(cx, cy, rx, ry, code, only={STONE})
        for y in range(ROWS):
            for x in range(COLS):
                if self.grid[y][x] != code or before[y][x] == code:
                    continue
                near_open = any(before[y + dy][x + dx] not in SOLIDS
                                for dy in range(-skin, skin + 1) for dx in range(-skin, skin + 1)
                                if self.inside(x + dx, y + dy))
                if near_open:
                    self.grid[y][x] = before[y][x]

    def heap(self, cx, y, half_width, height, code=SAND):
        """A pile of sand on whatever floor lies below row y, sides no steeper than 45 degrees."""
        for x in range(cx - half_width, cx + half_width + 1):
            base = self._scan(x, y, -1)
            h = min(height, half_width - abs(x - cx) + 1)
            for k in range(1, h + 1):
                self.put(x, base + k, code, only={EMPTY})

    def polygon(self, points, code, **kw):
        """Fill every cell whose centre lies inside the polygon (even-odd rule)."""
        ys = [p[1] for p in points]
        n = len(points)
        for y in range(max(0, int(min(ys)) - 1), min(ROWS, int(max(ys)) + 2)):
            py = y + 0.5
            xs = []
            for i in range(n):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
                if (ay <= py < by) or (by <= py < ay):
                    xs.append(ax + (py - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                    self.put(x, y, code, **kw)

    def cave(self, x, y, steps, radius, code=EMPTY):
        """A seeded random walk of discs: an organic hollow or passage."""
        angle = self.rng.uniform(0, 2 * math.pi)
        for _ in range(steps):
            self.disc(x, y, radius * self.rng.uniform(0.7, 1.2), code)
            angle += self.rng.uniform(-0.6, 0.6)
            x += math.cos(angle) * radius * 0.6
            y += math.sin(angle) * radius * 0.6

    def hall(self, x0, x1, floor, ceiling, rough=2.0, floor_rough=0.0, taper=8, wavelength=10):
        """Carve a cave hall: empty from the floor row up to a rough ceiling, with rounded ends.

        floor and ceiling are rows (numbers, or functions of x); the floor row is the first empty
        one, so the ground under it is row floor - 1.
        """
        n = x1 - x0 + 1
        cn = smooth_noise(self.rng, n, wavelength, 2)
        fn = smooth_noise(self.rng, n, wavelength * 2, 2)
        for i in range(n):
            x = x0 + i
            f = (floor(x) if callable(floor) else floor) + floor_rough * fn[i]
            c = (ceiling(x) if callable(ceiling) else ceiling) + rough * cn[i]
            edge = min(i, n - 1 - i)
            if edge < taper:
                k = (taper - edge) / taper
                c -= (c - f - 3) * 0.85 * k * k
            self.rect(x, int(round(f)), x, int(round(c)), EMPTY)

    def _scan(self, x, y, step):
        while self.inside(x, y) and self.grid[y][x] not in SOLIDS:
            y += step
        return y

    def stalactite(self, x, y, length, width=2, code=STONE):
        """A spike hanging from the first solid above (x, y)."""
        top = self._scan(x, y, 1)
        self.polygon([(x - width, top + 0.5), (x + width + 1, top + 0.5), (x + 0.5, top - length)], code)

    def stalagmite(self, x, y, height, width=2, code=STONE):
        """A spike standing on the first solid below (x, y)."""
        base = self._scan(x, y, -1)
        self.polygon([(x - width, base + 0.5), (x + width + 1, base + 0.5), (x + 0.5, base + 1 + height)], code)

    # --- wood ------------------------------------------------------------------------------
    def plank(self, x0, x1, y, thick=1, **kw):
        self.rect(x0, y, x1, y + thick - 1, WOOD, **kw)

    def post(self, x, y0, y1, width=1, **kw):
        self.rect(x, y0, x + width - 1, y1, WOOD, **kw)

    def brace(self, x0, y0, x1, y1, **kw):
        """A diagonal wooden beam, two cells thick so it reads as one piece."""
        steps = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            self.put(x, y, WOOD, **kw)
            self.put(x, y + 1, WOOD, **kw)

    def crenellate(self, x0, x1, y, height=2, width=2, code=WOOD):
        """Merlons along a roof line: `width` on, `width` off."""
        for x in range(x0, x1 + 1):
            if ((x - x0) // width) % 2 == 0:
                self.rect(x, y, x, y + height - 1, code)

    # --- liquids ---------------------------------------------------------------------------
    def pool(self, x, y, level, code, max_cells=4000):
        """Fill the empty basin holding (x, y) with liquid up to row `level`.

        Every empty cell at or below `level` that touches the basin (8-neighbourhood) is filled, so
        the liquid has nowhere left to flow. A basin that turns out larger than max_cells has a leak.
        """
        if self.get(x, y) != EMPTY or y > level:
            raise LevelError(f"{self.name}: pool seed ({x}, {y}) is not an empty basin cell")
        seen = {(x, y)}
        todo = deque([(x, y)])
        while todo:
            cx, cy = todo.popleft()
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    nx, ny = cx + dx, cy + dy
                    if (nx, ny) in seen or ny > level or not self.inside(nx, ny):
                        continue
                    if self.grid[ny][nx] != EMPTY:
                        continue
                    seen.add((nx, ny))
                    todo.append((nx, ny))
                    if len(seen) > max_cells:
                        raise LevelError(f"{self.name}: pool at ({x}, {y}) leaks (> {max_cells} cells)")
        for cx, cy in seen:
            self.grid[cy][cx] = code
        return len(seen)

    # --- sand ------------------------------------------------------------------------------
    def settle_sand(self, max_passes=400):
        """Let sand fall by the game's powder rule until nothing moves (down, down-left, down-right)."""
        g = self.grid
        for _ in range(max_passes):
            moved = False
            for y in range(1, ROWS):
                row, below = g[y], g[y - 1]
                for x in range(1, COLS - 1):
                    if row[x] != SAND:
                        continue
                    for nx in (x, x - 1, x + 1):
                        if below[nx] in SOLIDS or below[nx] >= FIRST_MARKER:
                            continue
                        if below[nx] in LIQUIDS:
                            raise LevelError(f"{self.name}: sand at ({x}, {y}) would sink into liquid")
                        below[nx], row[x] = SAND, EMPTY
                        moved = True
                        break
            if not moved:
                return
        raise LevelError(f"{self.name}: sand did not settle")

    # --- markers ---------------------------------------------------------------------------
    def _clear(self, cols, rows, solids_only):
        for y in range(rows[0], rows[1] + 1):
            for x in range(cols[0], cols[1] + 1):
                if not self.inside(x, y) or self.grid[y][x] == BEDROCK:
                    continue
                if self.grid[y][x] >= FIRST_MARKER:
                    raise LevelError(f"{self.name}: objects overlap at ({x}, {y})")
                if not solids_only or self.grid[y][x] in SOLIDS:
                    self.grid[y][x] = EMPTY

    def _ground(self, cols, row, material):
        for x in range(cols[0], cols[1] + 1):
            if self.get(x, row) not in SOLIDS:
                if material is None:
                    raise LevelError(f"{self.name}: no ground under an object at ({x}, {row})")
                self.set(x, row, material)

    def _mark(self, code, c, r):
        self.grid[r][c] = code
        self.markers.append((code, c, r))

    def place_player(self, c, r, ground=STONE):
        cols, rows = player_cells(c, r)
        self._clear((cols[0], cols[1] + 1), (rows[0], rows[1] + 1), False)
        self._ground(cols, r - 1, ground)
        self._mark(PLAYER, c, r)

    def place_door(self, c, r, exit_door, ground=STONE):
        cols, rows = door_cells(c, r)
        self._clear((cols[0], cols[1] + 1), (rows[0], rows[1] + 1), False)
        self._ground(cols, r - 1, ground)
        self._mark(EXIT if exit_door else ENTRANCE, c, r)

    def place_enemy(self, kind, c, r, ground=STONE, keep_liquid=False):
        """Clear the enemy's box (liquids may stay for waders); walkers get solid ground below."""
        cols, rows = enemy_cells(kind, c, r)
        if kind == WORM:
            self._clear((cols[0] - 1, cols[1] + 1), (rows[0] - 1, rows[1] + 1), keep_liquid)
        else:
            bottom = r if kind in WALKERS else rows[0]
            self._clear((cols[0], cols[1] + 1), (bottom, rows[1] + 1), keep_liquid)
        if kind in WALKERS:
            self._ground(cols, r - 1, ground)
        self._mark(kind, c, r)

    def place_start(self, c, r, ground=STONE):
        """The player with its entrance door right behind it, to the left."""
        self.place_door(c - 4, r, False, ground)
        self.place_player(c, r, ground)

    # --- output ----------------------------------------------------------------------------
    def text(self):
        """The level file: one line per row, the top row first."""
        lines = [" ".join(str(v) for v in self.grid[y]) for y in range(ROWS - 1, -1, -1)]
        return "\n".join(lines) + "\n"

    def write_level(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", newline="\n") as f:
            f.write(self.text())

    def write_preview(self, path, overlay=None):
        """One pixel per cell in the game's colours; object boxes are tinted in their marker colour.

        overlay: optional {cell: colour} painted over empty cells (the checker's debug view).
        """
        tint = {}
        for code, c, r in self.markers:
            if code == PLAYER:
                cols, rows = player_cells(c, r)
            elif code in (EXIT, ENTRANCE):
                cols, rows = door_cells(c, r)
            else:
                cols, rows = enemy_cells(code, c, r)
            for y in range(rows[0], rows[1] + 1):
                for x in range(cols[0], cols[1] + 1):
                    tint[(x, y)] = code
        rows_out = []
        for y in range(ROWS - 1, -1, -1):
            row = bytearray()
            for x in range(COLS):
                code = self.grid[y][x]
                colour = PALETTE.get(code, 0x000000)
                if overlay and (x, y) in overlay:
                    colour = overlay[(x, y)] if code == EMPTY else colour
                elif code == EMPTY and (x, y) in tint:
                    c = PALETTE[tint[(x, y)]]
                    colour = ((c >> 16 & 255) // 4) << 16 | ((c >> 8 & 255) // 4) << 8 | (c & 255) // 4
                row += bytes((colour >> 16 & 255, colour >> 8 & 255, colour & 255))
            rows_out.append(row)
        write_png(path, COLS, ROWS, rows_out)


def write_png(path, width, height, rows):
    """A plain 8-bit RGB PNG from a list of byte rows, top row first."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9))
           + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


# ----------------------------------------------------------------------------------------------
# Validation: things that would change the level the moment it starts.

def validate(level, living=False):
    """Everything that would change the level the moment it starts, as a list of messages.

    living: a diorama meant to move (the demo world): sand and liquids may flow and lava may meet
    water, but the frame must hold, timber must not start burning, and there must be no markers.
    """
    g = level.grid
    errors = []

    def code(x, y):
        """The cell as the running game sees it: markers are gone, outside reads as empty."""
        if not Level.inside(x, y):
            return EMPTY
        v = g[y][x]
        return EMPTY if v >= FIRST_MARKER else v

    for x in range(COLS):
        if g[0][x] != BEDROCK or g[ROWS - 1][x] != BEDROCK:
            errors.append(f"frame open at column {x}")
            break
    for y in range(ROWS):
        if g[y][0] != BEDROCK or g[y][COLS - 1] != BEDROCK:
            errors.append(f"frame open at row {y}")
            break

    for y in range(ROWS):
        for x in range(COLS):
            v = g[y][x]
            if v == SAND and not living:
                if any(code(x + dx, y - 1) not in SOLIDS for dx in (0, -1, 1)):
                    errors.append(f"loose sand at ({x}, {y})")
            elif v in LIQUIDS:
                for dx, dy in ((0, -1), (-1, -1), (1, -1), (-1, 0), (1, 0)) if not living else ():
                    # a wading enemy's marker leaves a one-cell hole inside its own body: harmless
                    if Level.inside(x + dx, y + dy) and g[y + dy][x + dx] in ENEMIES:
                        continue
                    if code(x + dx, y + dy) == EMPTY:
                        errors.append(f"liquid {v} at ({x}, {y}) can flow to ({x + dx}, {y + dy})")
                        break
                for dy in (-1, 0, 1):
                    for dx in (-1, 0, 1):
                        n = code(x + dx, y + dy)
                        if v == LAVA and n == WOOD:
                            errors.append(f"lava at ({x}, {y}) touches wood")
                        if v == LAVA and n == WATER and not living:
                            errors.append(f"lava at ({x}, {y}) touches water")

    if not living:
        counts = {}
        for m in level.markers:
            counts[m[0]] = counts.get(m[0], 0) + 1
        for need in (PLAYER, EXIT, ENTRANCE):
            if counts.get(need, 0) != 1:
                errors.append(f"expected exactly one marker {need}, found {counts.get(need, 0)}")
        for kind, c, r in level.markers:
            if kind in ENEMIES:
                cols, rows = enemy_cells(kind, c, r)
                # walkers may stand with their box's bottom edge in the ground row; flyers must
                # start fully clear, or every step they try is blocked and they never move
                low = rows[0] + 1 if kind in (GRUNT, TURRET) else rows[0]
                for y in range(low, rows[1] + 1):
                    for x in range(cols[0], cols[1] + 1):
                        if code(x, y) in SOLIDS:
                            errors.append(f"{ENEMY_NAMES[kind]} at ({c}, {r}) starts inside a solid at ({x}, {y})")
    else:
        if any(v >= FIRST_MARKER for row in g for v in row):
            errors.append("markers in a level that must have none")
    return errors


# ----------------------------------------------------------------------------------------------
# Reachability: where can an 18 x 42 player stand, walking, falling and jumping, without digging?

class Reach:
    def __init__(self, level, footing=None):
        """With footing ([x][y] booleans), the player stands only on those cells, not on every solid."""
        self.level = level
        g = level.grid
        self.solid = [[False] * ROWS for _ in range(COLS)]     # [x][y]
        blocked = [[False] * ROWS for _ in range(COLS)]
        self.lava = [[False] * ROWS for _ in range(COLS)]
        for y in range(ROWS):
            for x in range(COLS):
                v = g[y][x]
                if v in SOLIDS:
                    self.solid[x][y] = blocked[x][y] = True
                elif v == LAVA:
                    self.lava[x][y] = blocked[x][y] = True
        self.start = None
        self.exit = None
        for code, c, r in level.markers:
            if code == ENTRANCE:
                cols, rows = door_cells(c, r)
                for x in range(cols[0], cols[1] + 1):
                    for y in range(rows[0], rows[1] + 1):
                        if Level.inside(x, y):
                            blocked[x][y] = True      # the closed entrance door pushes the player back
            elif code == PLAYER:
                self.start = (c - 3, r)
            elif code == EXIT:
                self.exit = (c, r)
        # up[x][y]: free cells from (x, y) upwards, capped by the player's top-edge clamp
        self.up = [[0] * (ROWS + 1) for _ in range(COLS)]
        for x in range(COLS):
            run = 0
            for y in range(ROWS - 1, -1, -1):
                run = 0 if blocked[x][y] else run + 1
                self.up[x][y] = min(run, TOP_ROW_LIMIT + PLAYER_H - y)
        self.footing = footing or self.solid
        self._land = {}
        self.nodes = set()

    def free(self, x, y, w, h):
        if x < 0 or x + w > COLS or y < 0:
            return False
        return all(self.up[x + i][y] >= h for i in range(w))

    def standing(self, x, y):
        return y >= 1 and self.free(x, y, PLAYER_W, PLAYER_H) and \
            any(self.footing[x + i][y - 1] for i in range(PLAYER_W))

    def land(self, x, y):
        """Where the player ends after dropping straight down from (x, y); None into lava or out."""
        key = (x, y)
        if key in self._land:
            return self._land[key]
        path, result = [], None
        while True:
            if (x, y) in self._land:
                result = self._land[(x, y)]
                break
            path.append((x, y))
            if not self.free(x, y, PLAYER_W, PLAYER_H):
                break
            if self.standing(x, y):
                result = (x, y)
                break
            if y - 1 < 0 or any(self.lava[x + i][y - 1] for i in range(PLAYER_W)):
                break
            y -= 1
        for p in path:
            self._land[p] = result
        return result

    def explore(self):
        start = self.land(*self.start)
        if start is None:
            raise LevelError(f"{self.level.name}: the player start is not a place to stand")
        self.start_node = start
        self.nodes = {start}
        self.back = {}                       # place -> places that lead to it in one move
        todo = deque([start])
        while todo:
            node = todo.popleft()
            for n in self._moves(*node):
                if n is None:
                    continue
                self.back.setdefault(n, set()).add(node)
                if n not in self.nodes:
                    self.nodes.add(n)
                    todo.append(n)
        return self.nodes

    def traps(self):
        """Reachable places from which the start can no longer be reached (one-way drops)."""
        home = {self.start_node}
        todo = deque([self.start_node])
        while todo:
            for p in self.back.get(todo.popleft(), ()):
                if p not in home:
                    home.add(p)
                    todo.append(p)
        return self.nodes - home

    def _moves(self, x, y):
        for d in (-1, 1):
            nx = x + d
            if self.free(min(x, nx), y, PLAYER_W + 1, PLAYER_H):
                yield self.land(nx, y)
            elif self.free(min(x, nx), y + 1, PLAYER_W + 1, PLAYER_H):
                yield self.land(nx, y + 1)      # the step-up onto a one-cell bump
        for h in range(1, MAX_JUMP + 1):
            if not self.free(x, y, PLAYER_W, PLAYER_H + h + 1):
                break
            top = y + h
            for d in (-1, 1):
                cx = x
                for k in range(1, JUMP_REACH + 1):
                    nx = x + d * k
                    if not self.free(min(cx, nx), top, PLAYER_W + 1, PLAYER_H + 1):
                        break
                    cx = nx
                    yield self.land(nx, top)

    def exit_reached(self):
        c, r = self.exit
        (dl, dr), (db, dt) = door_cells(c, r)
        for x, y in self.nodes:
            if x + PLAYER_W > dl and dr + 1 > x and y + PLAYER_H > db and dt + 1 > y:
                return (x, y)
        return None


# How deep a fight digs into a floor, in cells: a rocket's crater, a mage's fireball's, a few
# bullets in one place. A laser cuts through any depth but bedrock; a tazer cuts nothing.
CRATER_DEPTH = {"rocket": 10, "mage": 5, "bullet": 4, "tazer": 0, "lava": 0}


def fight_depth(level, weapons):
    """The deepest a floor can be dug in this level's fight; None when a laser cuts any depth."""
    if "laser" in weapons:
        return None
    cutters = list(weapons) + (["mage"] if burning(level, weapons) else [])
    return max(CRATER_DEPTH[c] for c in cutters)


def burning(level, weapons):
    """Whether lava can reach timber: sprayed by the player or cast by a mage."""
    return "lava" in weapons or any(kind == MAGE for kind, _, _ in level.markers)


def lasting_footing(level, weapons):
    """Cells that stay under the player's feet however the fight goes: bedrock, which nothing cuts,
    or the top of a floor deeper than the fight digs; timber counts for nothing where it burns."""
    depth_cut = fight_depth(level, weapons)
    lasting = SOLIDS - {WOOD} if burning(level, weapons) else SOLIDS
    footing = [[False] * ROWS for _ in range(COLS)]
    for x in range(COLS):
        depth = 0
        for y in range(ROWS):
            v = level.grid[y][x]
            depth = depth + 1 if v in lasting else 0
            footing[x][y] = v == BEDROCK or (depth_cut is not None and depth > depth_cut)
    return footing


def player_centre(node):
    x, y = node
    return 6 * x + 9, 6 * y + 21


# ----------------------------------------------------------------------------------------------
# Can each enemy be shot from somewhere the player can stand?

def box_distance(px, py, cx, cy, hx, hy):
    dx = max(abs(px - cx) - hx, 0.0)
    dy = max(abs(py - cy) - hy, 0.0)
    return math.hypot(dx, dy)


def bullet_path_clear(level, p, e, half):
    """A 12 x 12 bullet flying straight from p reaches the box at e without touching any cell."""
    g = level.grid
    dx, dy = e[0] - p[0], e[1] - p[1]
    dist = math.hypot(dx, dy)
    steps = max(1, int(dist / 3))
    for i in range(steps + 1):
        x = p[0] + dx * i / steps
        y = p[1] + dy * i / steps
        if abs(x - e[0]) < half[0] + 6 and abs(y - e[1]) < half[1] + 6:
            return True
        c0 = int((x - 6) / 6)
        rt = int((y + 6) / 6) + 1
        for cy in range(rt - 2, rt + 1):
            for cx in range(c0, c0 + 3):
                if Level.inside(cx, cy) and 0 <= g[cy][cx] < FIRST_MARKER:
                    return False
    return True


def lava_throw_hits(level, p, target_cells, timber_burnt=False, beside=True):
    """Does some aim of the lava pistol from p land its lava on or beside the target box?

    timber_burnt: treat wood as gone, as it is once the fire the earlier shots started has eaten it.
    beside: lava landing in the cells around the box counts (it flows into an enemy that stands
    on the ground); a flying enemy is hurt only by lava that runs into its box.
    """
    g = level.grid
    if timber_burnt:
        if getattr(level, "burnt_grid", None) is None:
            level.burnt_grid = [[EMPTY if v == WOOD else v for v in row] for row in g]
        g = level.burnt_grid
    (c0, c1), (r0, r1) = target_cells
    m = 1 if beside else 0
    near = lambda x, y: c0 - m <= x <= c1 + m and r0 - m <= y <= r1 + m
    for a in range(0, 360, 3):
        ang = math.radians(a)
        dx, dy = math.cos(ang), math.sin(ang)
        sx, sy = p[0] + dx * 20, p[1] + dy * 20
        cx, cy = int(sx / 6), int(sy / 6)
        if not Level.inside(cx, cy) or 0 <= g[cy][cx] < FIRST_MARKER:
            continue
        vx, vy = dx * 90.0, dy * 90.0
        fx = fy = 0.0
        for _ in range(240):
            vy -= 50.0 / 60.0
            fx += vx / 60.0
            fy += vy / 60.0
            ix, iy = int(fx), int(fy)
            fx -= ix
            fy -= iy
            if ix == 0 and iy == 0:
                continue
            tx, ty = cx + ix, cy + iy
            n = max(abs(ix), abs(iy))
            landed = False
            for k in range(1, n + 1):
                x = cx + round(ix * k / n)
                y = cy + round(iy * k / n)
                if near(x, y):
                    return True
                if not Level.inside(x, y) or 0 <= g[y][x] < FIRST_MARKER:
                    landed = True
                    break
                cx, cy = x, y
            if landed:
                break
            cx, cy = tx, ty
    return False


WEAPON_REACH = {"bullet": None, "rocket": None, "laser": 495.0, "tazer": 195.0, "lava": None}


def solid_cells_on_line(level, p, e, half):
    """Destructible cells a straight shot from p to the box at e crosses; None through bedrock."""
    g = level.grid
    dx, dy = e[0] - p[0], e[1] - p[1]
    steps = max(1, int(math.hypot(dx, dy) / 2))
    seen = set()
    for i in range(steps + 1):
        x, y = p[0] + dx * i / steps, p[1] + dy * i / steps
        if abs(x - e[0]) < half[0] and abs(y - e[1]) < half[1]:
            break
        cell = (int(x / 6), int(y / 6))
        v = g[cell[1]][cell[0]]
        if v == BEDROCK:
            return None
        if 0 <= v < FIRST_MARKER:
            seen.add(cell)
    return len(seen)


ROCKET_DIG_CELLS = 30        # about three rockets' worth of rock along one line


def can_kill(level, nodes, kind, c, r, weapons, outside_px=0.0):
    """Return the weapon and player place from which this enemy can be hit, or None.

    The shot must come from farther than outside_px (at least a few cells: a grunt in the player's
    face proves nothing; for a turret its detection range).
    """
    outside_px = max(outside_px, 60.0)
    grounded = kind not in (INSECT, MAGE, WORM)
    e = object_centre(kind, c, r)
    half = object_half_size(kind)
    def preference(n):
        d = math.dist(player_centre(n), e)
        return (d < 150, d)
    ordered = sorted(nodes, key=preference)
    for weapon in weapons:
        reach = WEAPON_REACH[weapon]
        tried = 0
        for n in ordered:
            p = player_centre(n)
            if math.dist(p, e) <= outside_px:
                continue
            if reach is not None:
                if box_distance(p[0], p[1], e[0], e[1], half[0], half[1]) <= reach:
                    return weapon, n
                continue
            if weapon == "lava":
                tried += 1
                if tried > 250:
                    break
                if lava_throw_hits(level, p, enemy_cells(kind, c, r), beside=grounded):
                    return weapon, n
            elif bullet_path_clear(level, p, e, half):
                return weapon, n
        if weapon == "lava":
            for n in ordered[:120]:
                if lava_throw_hits(level, player_centre(n), enemy_cells(kind, c, r), timber_burnt=True,
                                   beside=grounded):
                    return "lava once the timber around it has burnt", n
        if weapon == "rocket":
            for n in ordered:
                p = player_centre(n)
                if math.dist(p, e) <= outside_px:
                    continue
                cells = solid_cells_on_line(level, p, e, half)
                if cells is not None and cells <= ROCKET_DIG_CELLS:
                    return f"rocket digging {cells} cells", n
    return None


# ----------------------------------------------------------------------------------------------

def check(level, weapons, turret_outside=None):
    """Validate, prove the exit reachable and every enemy killable. Returns (errors, report lines).

    With LEVEL_DEBUG set to a folder, also writes a preview there with the standing places marked
    (green; red where the start can no longer be reached from them).
    """
    lines = []
    errors = validate(level)
    reach = Reach(level)
    nodes = reach.explore()
    lines.append(f"  {len(nodes)} standing places reachable from the start")
    traps = reach.traps()
    if os.environ.get("LEVEL_DEBUG"):
        overlay = {(x + 1, y): 0xFF3030 if (x, y) in traps else 0x40FF40 for x, y in nodes}
        level.write_preview(os.path.join(os.environ["LEVEL_DEBUG"], level.name + "-reach.png"), overlay)
    if traps:
        errors.append(f"{len(traps)} reachable places lead no way back to the start, e.g. {sorted(traps)[:3]}")
    goal = reach.exit_reached()
    if goal is None:
        errors.append("the exit door cannot be reached from the start")
    else:
        lines.append(f"  exit door reached standing at cells {goal}")
    firm = Reach(level, lasting_footing(level, weapons))
    try:
        firm.explore()
        firm_goal = firm.exit_reached()
    except LevelError:
        firm_goal = None
    if firm_goal is None:
        cut = fight_depth(level, weapons)
        errors.append("the exit cannot be reached on footing the fight cannot cut away: " +
                      ("bedrock, against a laser" if cut is None else
                       f"bedrock, or a floor over {cut} cells deep") +
                      (", timber not counted where lava burns it" if burning(level, weapons) else ""))
    else:
        lines.append(f"  exit door reached on footing the fight cannot cut, at cells {firm_goal}")
    for kind, c, r in level.markers:
        if kind not in ENEMIES:
            continue
        outside = turret_outside if kind == TURRET and turret_outside else 0.0
        found = can_kill(level, nodes, kind, c, r, weapons, outside)
        if found is None:
            errors.append(f"{ENEMY_NAMES[kind]} at marker ({c}, {r}) cannot be hit with {weapons}"
                          + (f" from beyond {outside:.0f} px" if outside else ""))
        else:
            weapon, n = found
            p = player_centre(n)
            d = math.dist(p, object_centre(kind, c, r))
            lines.append(f"  {ENEMY_NAMES[kind]:6} at marker ({c:3}, {r:3}): hit by {weapon} from cells {n}, {d:.0f} px away")
    return errors, lines


def loadouts(table_path=LOADOUT_TABLE):
    """The weapons of each level, in level order, read from the game's loadout table."""
    entry = re.compile(r"^LEVEL_LOADOUT\((\w+),\s*(\w+),")
    result = []
    with open(table_path) as table:
        for line in table:
            match = entry.match(line)
            if match:
                result.append([PISTOL_WEAPONS[p] for p in match.groups() if p != "NoPistol"])
    return result


def level_weapons(file_name):
    """The weapons of the level written to out-levelN.txt."""
    number = int(re.fullmatch(r"out-level(\d+)\.txt", file_name).group(1))
    return loadouts()[number - 1]


def main(build, file_name, preview_name, turret_outside=None, demo=False):
    """Build a level, check it, write it. Exits non-zero when the level fails its checks."""
    try:
        weapons = [] if demo else level_weapons(file_name)
        level = build()
        level_path = os.path.join(LEVEL_DIR, file_name)
        preview_path = os.path.join(PREVIEW_DIR, preview_name)
        if not os.environ.get("LEVEL_VERIFY"):
            level.write_preview(preview_path)
        if demo:
            errors, lines = validate(level, living=True), []
        else:
            errors, lines = check(level, list(weapons), turret_outside)
    except LevelError as e:
        print(f"{file_name}: FAILED: {e}")
        return 1
    print(f"{file_name}: {'ok' if not errors else 'FAILED'}")
    for line in lines:
        print(line)
    for e in errors[:20]:
        print(f"  error: {e}")
    if errors:
        return 1
    if os.environ.get("LEVEL_VERIFY"):
        return verify_committed(level, level_path)
    level.write_level(level_path)
    return 0


def verify_committed(level, level_path):
    """The committed level file must be exactly what its generator builds."""
    expected = level.text()
    try:
        with open(level_path) as f:
            committed = f.read()
    except OSError as e:
        print(f"  error: {e}")
        return 1
    if committed != expected:
        print(f"  error: {level_path} differs from what its generator builds; run tools/levels/build_all.sh")
        return 1
    return 0


def run(build, *args, **kwargs):
    sys.exit(main(build, *args, **kwargs))
