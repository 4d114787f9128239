#!/usr/bin/env python3
"""The drags that solve a level in a window of a given size, at the points where the real play
scene puts its tiles and cells: layout_points (tests/tools/layout_points.cpp, built in the
desktop build folder) is asked for every board along the way, so the drags follow the layout in
any window shape and at any order.

The cells still empty on the board on show (the level file's CURRENT) are filled smallest number
first: each drag takes the tile with that number from the free panel, where the panel shows it
once the drags before it are done, to its cell. The panel stays sorted, so that tile sits in the
panel's first slot, and any tail of the drags still solves the level when the ones before it
were made.

Usage: board_moves.py LAYOUT_POINTS LEVEL_FILE WIDTH HEIGHT
prints one drag a line in window pixels: "x0 y0 x1 y1 cell number"."""
import os
import subprocess
import sys
import tempfile


def entries_of(level_text):
    """The level file's entries, KEY -> list of numbers."""
    entries = {}
    for part in level_text.replace("\n", "").split(";"):
        if part.count("=") == 1:
            key, value = part.split("=")
            entries[key.strip()] = [int(x) for x in value.split(",") if x.strip()]
    return entries


def level_text_of(entries):
    return "".join(f"{key}={','.join(map(str, value))};" for key, value in entries.items())


def layout_points(tool, level_text, width, height, folder, name="level_1.txt"):
    """layout_points' answer for the level as the file `name` (its level number) in a window of
    width x height points: ({cell: (x, y)}, {number: (x, y)} of the tiles in the panel). The
    level file is written in `folder`, and the game's data folder kept there is reused from one
    call to the next, so the game seeds its levels once."""
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write(level_text)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    command = [tool, "--data-folder", os.path.join(folder, "data"), str(width), str(height), path]
    run = subprocess.run(command, capture_output=True, text=True, env=env)
    if run.returncode != 0:
        raise RuntimeError(f"{tool} {width} {height} {name} failed ({run.returncode}):\n{run.stderr}")
    cells, panel = {}, {}
    for line in run.stdout.splitlines():
        kind, index, x, y, where = line.split()
        if kind == "cell":
            cells[int(index)] = (float(x), float(y))
        elif int(where) < 0:
            panel[int(index)] = (float(x), float(y))
    return cells, panel


def board_moves(tool, level_text, width, height, name="level_1.txt"):
    """The drags that solve the level, in window pixels: [((x0, y0), (x1, y1), cell, number)]."""
    entries = entries_of(level_text)
    solution = entries["SOLUTION"]
    board = list(entries.get("CURRENT") or entries["PUZZLE"])
    moves = []
    with tempfile.TemporaryDirectory(prefix="velmora-board-moves-") as folder:
        for number, cell in sorted((solution[k], k) for k in range(len(solution)) if board[k] == 0):
            entries["CURRENT"] = board
            cells, panel = layout_points(tool, level_text_of(entries), width, height, folder, name)
            if number not in panel:
                raise RuntimeError(f"no {number} in the free panel of {board}")
            moves.append((panel[number], cells[cell], cell, number))
            board = board[:cell] + [number] + board[cell + 1:]
    return moves


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    tool, level, width, height = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    with open(level) as f:
        text = f.read()
    try:
        moves = board_moves(tool, text, width, height, os.path.basename(level))
    except RuntimeError as e:
        sys.exit(f"board_moves: {e}")
    for (x0, y0), (x1, y1), cell, number in moves:
        print(round(x0), round(y0), round(x1), round(y1), cell, number)


if __name__ == "__main__":
    main()
