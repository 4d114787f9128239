#!/usr/bin/env bash
# A player's first session in a real window under Xvfb, driven with xdotool: pick 3 x 3, play
# level 1, drag every free tile onto its cell, then leave with the back key screen by screen.
# Afterwards the level files and user_data.xml must hold the progress and the settings.
# Usage: play_through.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: play_through.sh BUILD_DIR}" && pwd)
BIN=$BUILD/velmora
source "$(dirname "$0")/lib/common.sh"
e2e_init play_through

check_options() {
  local out
  out=$("$BIN" --help)
  grep -- "--play ORDER LEVEL" <<<"$out" >/dev/null || fail "--help does not list --play"
  out=$("$BIN" --version)
  grep -x "velmora [0-9.]*" <<<"$out" >/dev/null || fail "--version"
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
# Prints the screen coordinates "x0 y0 x1 y1" of every drag that solves the level, and the cell.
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
    print(a[0], a[1], b[0], b[1], k)
PY
}

# Presses on the tile, moves in eight steps, releases over cell $5; the game logs the cell a
# dropped tile lands on.
drag() {
  xdotool mousemove "$1" "$2" mousedown 1
  local i
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $(( $1 + ($3 - $1) * i / 8 )) $(( $2 + ($4 - $2) * i / 8 ))
    sleep 0.02  # the pointer's pace, so the steps reach the game in separate frames
  done
  xdotool mouseup 1
  wait_for_log "onGridDropByCollision $5\$"
}

expect_in() {
  local text
  text=$(cat "$1")
  [[ "$text" == *"$2"* ]] || fail "$(basename "$1") lacks $2: $text"
}

# Waits until FILE holds TEXT: the game writes the level files after the drop that solves it.
wait_for_text() {
  local deadline=$((SECONDS + E2E_TIMEOUT + 1))
  until [[ "$(cat "$1" 2>/dev/null)" == *"$2"* ]]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$(basename "$1") lacks $2 after $E2E_TIMEOUT s: $(cat "$1")"
    sleep 0.05
  done
}

play() {
  local home=$work/home
  export XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy LANG=C.UTF-8
  unset LC_ALL LC_MESSAGES LANGUAGE
  start_display
  start_game "$work/game.log" "$BIN"
  find_window
  # Boot reads the language tables, seeds the level files and loads the user data first.
  wait_for_scene start

  local data=$home/velmora
  [ -f "$data/ms3/level_1.txt" ] || fail "level files were not seeded"
  click start.order3
  wait_for_scene level
  click levels.play
  wait_for_scene main
  xdotool key Escape  # the help dialog opens by itself on a new player's first level

  local moves
  moves=$(solve_moves "$data/ms3/level_1.txt" "$X" "$Y" "$WIDTH" "$HEIGHT")
  while read -r x0 y0 x1 y1 cell; do
    drag "$x0" "$y0" "$x1" "$y1" "$cell"
  done <<<"$moves"

  wait_for_text "$data/ms3/level_2.txt" "UNLOCKED=1;"
  expect_in "$data/ms3/level_1.txt" "UNLOCKED=2;SLTUNLOCKED=1;"

  # Back to the level list, the start screen, and out.
  xdotool key Escape
  wait_for_scene level
  xdotool key Escape
  wait_for_scene start
  xdotool key Escape
  wait_for_exit 5
  [ "$game_status" -eq 0 ] || fail "the game exited with status $game_status"

  local xml=$data/user_data.xml
  for element in "<coin>5</coin>" "<grid>1</grid>" "<music>1</music>" "<sound>1</sound>" \
                 "<rating>0</rating>" "<guided>0</guided>" "<eye>0</eye>"; do
    expect_in "$xml" "$element"
  done
  echo "play_through: level 1 solved, level 2 open, settings kept"
}

check_options
play
