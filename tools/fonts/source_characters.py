#!/usr/bin/python3
"""Lists the characters written in the game's sources, for the font subset step.

usage: source_characters.py OUT_FILE SOURCE_DIR

Writes every non-ASCII character of SOURCE_DIR's .cpp and .h files (texts written in code) to
OUT_FILE as UTF-8, in code point order, so the file only changes when the set does.
"""
import pathlib
import sys

SOURCE_SUFFIXES = {".cpp", ".h"}


def source_characters(source_dir):
    chars = set()
    for path in sorted(pathlib.Path(source_dir).rglob("*")):
        if path.suffix in SOURCE_SUFFIXES:
            chars |= {c for c in path.read_text(encoding="utf-8") if ord(c) > 127}
    return chars


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2])
    out_file, source_dir = argv[1:]
    text = "".join(sorted(source_characters(source_dir)))
    pathlib.Path(out_file).write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
