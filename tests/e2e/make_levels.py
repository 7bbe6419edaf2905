#!/usr/bin/env python3
"""Small levels for the end-to-end runs through the game, written into a scratch asset tree.

usage: make_levels.py FOLDER story|plain

story 1: a stone floor, the exit door far to the right, a mage sealed in a bedrock box (K kills it).
story 2: a pit of grunts just to the right of the start: walking right is deadly.
plain:   an empty floor with the exit door a short walk to the right (story 3 to 6, and all six
         levels of the plain run).
"""
import os
import sys

COLS, ROWS = 240, 150
FLOOR_TOP = 20
GROUND = FLOOR_TOP + 1


def base():
    grid = [[-1] * COLS for _ in range(ROWS)]
    for y in range(ROWS):
        for x in range(COLS):
            if x in (0, COLS - 1) or y in (0, ROWS - 1):
                grid[y][x] = 17
            elif y <= FLOOR_TOP:
                grid[y][x] = 3
    return grid


def put(grid, x, y, code):
    grid[y][x] = code


def level_with_mage():
    grid = base()
    put(grid, 30, GROUND, 100)
    put(grid, 22, GROUND, 102)
    put(grid, 200, GROUND, 101)
    for x in range(108, 128):
        for y in range(92, 118):
            if x in (108, 127) or y in (92, 117):
                grid[y][x] = 17
    put(grid, 121, 100, 113)
    return grid


def level_with_grunt_pit():
    grid = base()
    put(grid, 104, GROUND, 100)
    put(grid, 60, GROUND, 102)
    put(grid, 80, GROUND, 101)
    for x in range(105, 122):
        for y in range(2, GROUND):
            grid[y][x] = 17 if y == 2 else -1
    for x in (112, 115, 118):
        put(grid, x, 3, 110)
    return grid


def plain_level():
    grid = base()
    put(grid, 30, GROUND, 100)
    put(grid, 22, GROUND, 102)
    put(grid, 60, GROUND, 101)
    return grid


def write(grid, path):
    with open(path, "w") as f:
        for y in range(ROWS - 1, -1, -1):
            f.write(" ".join(str(v) for v in grid[y]) + "\n")


def main(folder, run):
    os.makedirs(folder, exist_ok=True)
    if run == "story":
        levels = [level_with_mage(), level_with_grunt_pit()] + [plain_level() for _ in range(4)]
    else:
        levels = [plain_level() for _ in range(6)]
    for number, grid in enumerate(levels, start=1):
        write(grid, os.path.join(folder, f"out-level{number}.txt"))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
