#!/usr/bin/env bash
# The real game SIGKILLed at random moments of its first start, while it seeds the level files
# and writes the user data: after every kill each file that exists must read whole, and the next
# start must come up and finish the seeding.
# Usage: kill_during_first_start.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: kill_during_first_start.sh BUILD_DIR}" && pwd)
BIN=$BUILD/velmora
source "$(dirname "$0")/lib/common.sh"
e2e_init kill_during_first_start

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/data
folder=$XDG_DATA_HOME/velmora

# Every level file holds n*n numbers in SOLUTION and PUZZLE for its folder's n; the user data,
# when there, is XML with its twelve stored values. Prints how many level files there are.
check_files() {
  python3 - "$folder" <<'PY'
import pathlib, sys, xml.etree.ElementTree as ET
folder = pathlib.Path(sys.argv[1])
count = 0
for n in (3, 4, 5):
    for f in sorted((folder / f"ms{n}").glob("level_*.txt")):
        fields = dict(p.split("=", 1) for p in f.read_text().strip().split(";") if "=" in p)
        for key in ("SOLUTION", "PUZZLE"):
            if len(fields.get(key, "").split(",")) != n * n:
                sys.exit(f"{f}: {key} is not {n * n} numbers: {f.read_text()!r}")
        count += 1
data = folder / "user_data.xml"
if data.exists():
    root = ET.parse(data).getroot()
    if root.tag != "root" or len(root) != 13:
        sys.exit(f"{data}: not the twelve stored values")
if (folder / "user_data.xml.bad").exists():
    sys.exit("a whole user data file was taken for a broken one")
print(count)
PY
}

# The user data is written as the game loads, after the boot frame and the boot's 0.1 s wait; the
# seeding of 408 level files (written a few per frame, made durable with one sync, then renamed
# into place a few per frame) follows the start screen and ends within the first second or so
# here: kills all through both, closer together where they run. These pauses are the moments of
# the kills, not waits for the game.
for delay in 0.15 0.25 0.3 0.35 0.4 0.45 0.5 0.6 0.8 1.0 1.5; do
  start_game "$work/log" "$BIN"
  sleep "$delay"
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
  check_files >/dev/null || fail "a file was left broken by a kill after ${delay} s"
done

# The start after the kills writes the user data before its start screen and finishes the seeding
# (one level file at least is missing, whenever the last kill came).
rm -f "$folder/user_data.xml" "$folder/ms5/level_200.txt"
start_game "$work/log" "$BIN"
wait_for_scene start 120
[ -e "$folder/user_data.xml" ] || fail "the start after the kills did not write the user data"
wait_for_log "level files seeded" 120
kill -TERM "$game"
wait_for_exit
[ "$game_status" -eq 0 ] || fail "the start after the kills exited with status $game_status"

expected=$(( $(find "$BUILD/data/ms3" "$BUILD/data/ms4" "$BUILD/data/ms5" -name 'level_*.txt' | wc -l) ))
levels=$(check_files) || fail "a file is broken after the last start"
[ "$levels" -eq "$expected" ] || fail "$levels level files after the last start, not $expected"
echo "kill_during_first_start: ok ($levels level files whole)"
