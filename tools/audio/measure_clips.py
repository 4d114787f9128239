#!/usr/bin/python3
"""Prints the level of every clip of a music pack, one row per figure.

usage: measure_clips.py MUSIC_PACK_DIR

For each clip the pack's index.txt lists: its length, its peak and its loudness (RMS) in dBFS,
the loudness of what a phone or laptop speaker plays (after a 400 Hz high-pass), and the share
of its energy above 400 Hz. sox decodes and filters (WAV and Ogg Vorbis alike).
"""
import pathlib
import subprocess
import sys

SPEAKER_CUTOFF_HZ = 400


def sox_stats(path, *effects):
    """sox's `stats` figures of the clip (after the effects), by name: "Pk lev dB", "RMS lev dB"..."""
    run = subprocess.run(["sox", str(path), "-n", *effects, "stats"], capture_output=True, text=True, check=True)
    figures = {}
    for line in run.stderr.splitlines():
        name, _, value = line.rpartition(" ")
        try:
            figures[name.strip()] = float(value)
        except ValueError:
            pass
    return figures


def seconds(path):
    run = subprocess.run(["soxi", "-D", str(path)], capture_output=True, text=True, check=True)
    return float(run.stdout)


def rows(clip):
    whole = sox_stats(clip)
    high = sox_stats(clip, "highpass", str(SPEAKER_CUTOFF_HZ))
    rms, high_rms = whole["RMS lev dB"], high["RMS lev dB"]
    share = 100 * 10 ** ((high_rms - rms) / 10)  # energy ratio from the two loudness figures
    name = "clip " + clip.stem
    return [
        (name + " length", seconds(clip), "s"),
        (name + " peak", whole["Pk lev dB"], "dBFS"),
        (name + " loudness (RMS)", rms, "dBFS"),
        (name + " loudness above %d Hz" % SPEAKER_CUTOFF_HZ, high_rms, "dBFS"),
        (name + " energy above %d Hz" % SPEAKER_CUTOFF_HZ, share, "%"),
    ]


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__.strip().splitlines()[2])
    pack = pathlib.Path(argv[1])
    index = (pack / "index.txt").read_text(encoding="utf-8").split()
    for entry in index:
        for name, value, unit in rows(pack / entry):
            print("%-58s %14.3f %s" % (name, value, unit))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
