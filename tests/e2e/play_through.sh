#!/usr/bin/env bash
# A player's first session in a real window under Xvfb, driven with xdotool: pick 3 x 3, play
# level 1, drag every free tile onto its cell, then leave with the back key screen by screen.
# Afterwards the level files and user_data.xml must hold the progress and the settings.
# Usage: play_through.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: play_through.sh BUILD_DIR}" && pwd)
BIN=$BUILD/velmora
SCRIPT=$(readlink -f "$0")

fail() { echo "play_through: $*" >&2; exit 1; }

check_options() {
  "$BIN" --help | grep -q -- "--play ORDER LEVEL" || fail "--help does not list --play"
  "$BIN" --version | grep -qx "velmora [0-9.]*" || fail "--version"
  local args
  for args in "--bogus" "--play 7 1" "--play 3 9" "--play 3" "--play 4 x" "--editor 6"; do
    set +e
    # shellcheck disable=SC2086
    "$BIN" $args >/dev/null 2>&1
    local status=$?
    set -e
    [ "$status" -eq 2 ] || fail "'velmora $args' exited $status, not 2"
  done
}

# Window pixels of a world point: the camera shows 10 units of height, origin at the centre.
# Prints "x y" screen coordinates for the from/to of every drag that solves the level.
solve_moves() {
  python3 - "$1" "$2" "$3" "$4" "$5" <<'PY'
import sys
level, wx, wy, w, h = sys.argv[1], *map(int, sys.argv[2:])
entries = dict(p.split("=") for p in open(level).read().replace("\n", "").split(";") if p.count("=") == 1)
solution = entries["SOLUTION"].split(",")
puzzle = entries["PUZZLE"].split(",")
n = int(round(len(solution) ** 0.5))
W, H = 10.0 * w / h, 10.0
bw = min(0.6 * W, H) / (n + 2)
def cell(k):
    r, c = divmod(k, n)
    half = bw * n / 2
    return (-0.2 * W + bw * c + bw / 2 - half, half - (bw * r + bw / 2))
def slot(k, count):
    cols = max(int(W * 0.4 / bw), 1)
    rows = count // cols + (1 if count % cols else 0)
    return (0.3 * W - bw * cols / 2 + bw / 2 + bw * (k % cols), bw * rows / 2 - bw / 2 - bw * (k // cols))
def px(p):
    return (wx + round(p[0] * h / 10 + w / 2), wy + round(h / 2 - p[1] * h / 10))
free = sorted((int(solution[k]), k) for k in range(n * n) if puzzle[k].strip() == "0")
# The panel stays sorted, so its first slot always holds the smallest tile left.
for i, (number, k) in enumerate(free):
    a, b = px(slot(0, len(free) - i)), px(cell(k))
    print(a[0], a[1], b[0], b[1])
PY
}

# Reference UI point (1280 x 720, y up from the centre) to window pixels.
ui_point() {
  python3 -c "import sys
wx, wy, w, h, x, y = map(float, sys.argv[1:])
s = min(w / 1280, h / 720)
print(int(wx + w / 2 + x * s), int(wy + h / 2 - y * s))" "$@"
}

click_at() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.8}"; }

drag() {
  xdotool mousemove "$1" "$2" mousedown 1
  local i
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $(( $1 + ($3 - $1) * i / 8 )) $(( $2 + ($4 - $2) * i / 8 ))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.6
}

expect_in() { grep -q -- "$2" "$1" || fail "$(basename "$1") lacks $2: $(cat "$1")"; }

cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$home"
}

play() {
  home=$(mktemp -d)
  pid=
  trap cleanup EXIT
  export XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy LANG=C.UTF-8
  unset LC_ALL LC_MESSAGES LANGUAGE
  "$BIN" & pid=$!
  local wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1) || fail "no window"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  sleep 2  # boot: the language tables, the level files and the user data are read

  local data=$home/velmora
  [ -f "$data/ms3/level_1.txt" ] || fail "level files were not seeded"
  click_at $(ui_point "$X" "$Y" "$WIDTH" "$HEIGHT" -280 -40)   # 3 x 3
  click_at $(ui_point "$X" "$Y" "$WIDTH" "$HEIGHT" 300 -206) 1.5  # Play
  xdotool key Escape  # the help dialog opens by itself on a new player's first level
  sleep 0.8

  while read -r x0 y0 x1 y1; do
    drag "$x0" "$y0" "$x1" "$y1"
  done < <(solve_moves "$data/ms3/level_1.txt" "$X" "$Y" "$WIDTH" "$HEIGHT")
  sleep 1

  expect_in "$data/ms3/level_1.txt" "UNLOCKED=2;SLTUNLOCKED=1;"
  expect_in "$data/ms3/level_2.txt" "UNLOCKED=1;"

  # Back to the level list, the start screen, and out.
  local key
  for key in 1 2 3; do xdotool key Escape; sleep 0.8; done
  local waited=0
  while kill -0 "$pid" 2>/dev/null; do
    [ "$waited" -lt 50 ] || fail "the back key on the start screen did not quit"
    sleep 0.1; waited=$((waited + 1))
  done
  wait "$pid" || fail "the game exited with status $?"

  local xml=$data/user_data.xml
  for element in "<coin>5</coin>" "<grid>1</grid>" "<music>1</music>" "<sound>1</sound>" \
                 "<rating>0</rating>" "<guided>0</guided>" "<eye>0</eye>"; do
    expect_in "$xml" "$element"
  done
  echo "play_through: level 1 solved, level 2 open, settings kept"
}

if [ "${2:-}" = "--inside" ]; then
  play
else
  check_options
  command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || fail "needs xvfb-run and xdotool"
  xvfb-run -a -s "-screen 0 1600x900x24 -nolisten tcp" bash "$SCRIPT" "$BUILD" --inside
fi
