# Sourced by the scripts of tests/e2e/ (kept in its own folder so CTest does not take it for a
# test). Gives every script the same scratch folder, clean-up, display, game start and waits:
#
#   e2e_init NAME          scratch folder $work, removed on exit with the game and the display
#   fail MESSAGE           "NAME: MESSAGE" on stderr, the game's log when there is one, exit 1
#   start_display          a private Xvfb (scripts/xvfb-display.sh); needs xdotool too
#   start_game LOG CMD...  CMD in the background, its output in LOG; $game is its process id
#   wait_for_log PATTERN [SECONDS]
#                          waits for the next line of the game's log matching PATTERN (an awk
#                          regular expression), after the line the last wait stopped at
#   wait_for_scene NAME    wait_for_log for the engine's "scene NAME" line
#   wait_for_exit [SECONDS] waits for the game to end; its exit status is in $game_status
#   find_window            waits for the game's window; its id is in $WINDOW, its geometry in
#                          $X $Y $WIDTH $HEIGHT
#   click NAME             clicks the named point of the reference UI (the table below)
#   board_moves LEVEL_FILE the drags that solve the level on show (after find_window; asks
#                          $BUILD/layout_points), one a line in screen pixels:
#                          "x0 y0 x1 y1 cell number", smallest number first
#   drag_tile X0 Y0 X1 Y1 CELL
#                          drags from the first point to the second and waits for the drop's
#                          log line on CELL
#   expect_in FILE TEXT    fails unless FILE holds TEXT
#   wait_for_text FILE TEXT
#                          waits until FILE holds TEXT (the game writes its files after a move)
#
# Waits end at a deadline, never after a fixed pause: the game says when it is ready.

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
# shellcheck source=../../../scripts/xvfb-display.sh
source "$E2E_ROOT/scripts/xvfb-display.sh"

# Points of the reference UI, 1280 x 720 with the origin at the centre and y up; the game scales
# its UI to fit the window the same way.
declare -A UI_POINTS=(
  [start.order3]="-272 -64"  # the 3 x 3 button of the start screen
  [levels.play]="314 -264"    # Play on the level list
)

E2E_TIMEOUT=${E2E_TIMEOUT:-30}  # seconds for a wait without its own deadline
game=""
game_log=""
game_status=""
_log_seen=0

e2e_init() {
  E2E_NAME=$1
  work=$(mktemp -d)
  trap _e2e_cleanup EXIT
}

_e2e_cleanup() {
  if [ -n "$game" ]; then
    # KILL: a game that hangs must not hold the script after a check has failed.
    kill -KILL "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
  fi
  stop_xvfb
  [ -n "${work:-}" ] && rm -rf "$work"
  return 0
}

fail() {
  echo "${E2E_NAME:-e2e}: $*" >&2
  if [ -n "$game_log" ] && [ -f "$game_log" ]; then
    echo "--- the game's log ($game_log):" >&2
    cat "$game_log" >&2
    echo "---" >&2
  fi
  exit 1
}

start_display() {
  command -v Xvfb >/dev/null || fail "needs Xvfb (scripts/install-deps)"
  command -v xdotool >/dev/null || fail "needs xdotool (scripts/install-deps)"
  start_xvfb || fail "Xvfb did not start"
}

start_game() {
  game_log=$1
  shift
  _log_seen=0
  game_status=""
  : >"$game_log"  # there before the first wait reads it
  "$@" >"$game_log" 2>&1 &
  game=$!
}

# Line number of the first line after $_log_seen that matches $1, or nothing.
_log_match() {
  awk -v from="$_log_seen" -v pattern="$1" 'NR > from && $0 ~ pattern { print NR; exit }' "$game_log"
}

wait_for_log() {
  local pattern=$1 seconds=${2:-$E2E_TIMEOUT}
  local deadline=$((SECONDS + seconds + 1)) line
  [ -n "$game_log" ] || fail "wait_for_log '$pattern' before start_game"
  while :; do
    line=$(_log_match "$pattern")
    if [ -n "$line" ]; then
      _log_seen=$line
      return 0
    fi
    if ! kill -0 "$game" 2>/dev/null; then
      # The line may have been written just before the end.
      line=$(_log_match "$pattern")
      if [ -n "$line" ]; then
        _log_seen=$line
        return 0
      fi
      fail "the game ended before its log said '$pattern'"
    fi
    [ "$SECONDS" -lt "$deadline" ] || fail "no '$pattern' in the game's log within $seconds s"
    sleep 0.05
  done
}

# The help dialog opens by itself on a new player's level: waits for it, then presses Escape until
# the game says it closed (a key sent while the new window is still taking the focus is lost).
close_help() {
  wait_for_log "(^|: )help open\$"
  local tries
  for tries in 1 2 3 4 5; do
    xdotool key Escape
    local deadline=$((SECONDS + 3)) line
    while [ "$SECONDS" -lt "$deadline" ]; do
      line=$(_log_match "(^|: )help closed\$")
      if [ -n "$line" ]; then
        _log_seen=$line
        return 0
      fi
      sleep 0.05
    done
  done
  fail "the help dialog did not close after $tries presses of Escape"
}

wait_for_scene() { wait_for_log "(^|: )scene $1\$" "${2:-$E2E_TIMEOUT}"; }

wait_for_exit() {
  local seconds=${1:-$E2E_TIMEOUT}
  local deadline=$((SECONDS + seconds + 1))
  while kill -0 "$game" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the game still runs after $seconds s"
    sleep 0.05
  done
  game_status=0
  wait "$game" || game_status=$?
  game=""
}

find_window() {
  local wid
  wid=$(timeout "$E2E_TIMEOUT" xdotool search --sync --onlyvisible --name '^Velmora$') || fail "no game window"
  wid=${wid%%$'\n'*}
  eval "$(xdotool getwindowgeometry --shell "$wid")"  # sets WINDOW X Y WIDTH HEIGHT SCREEN
  # No window manager runs under Xvfb: give the window the keyboard by hand.
  xdotool windowfocus "$wid" 2>/dev/null || true
}

# Screen pixels of a reference UI point: x y.
ui_pixels() {
  awk -v X="$X" -v Y="$Y" -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" \
    'BEGIN { s = w / 1280 < h / 720 ? w / 1280 : h / 720; printf "%d %d\n", X + w / 2 + x * s, Y + h / 2 - y * s }'
}

click() {
  local point=${UI_POINTS[$1]:-}
  [ -n "$point" ] || fail "no UI point named $1"
  local px py
  # shellcheck disable=SC2086
  read -r px py < <(ui_pixels $point)
  xdotool mousemove "$px" "$py" click 1
}

# The drags that solve the level on show at the window's size, from the points the real play scene
# gives (tests/tools/board_moves.py over $BUILD/layout_points), moved to the window's place on the
# screen.
board_moves() {
  [ -x "$BUILD/layout_points" ] || fail "no $BUILD/layout_points (build the layout_points target)"
  local moves
  moves=$(python3 "$E2E_ROOT/tests/tools/board_moves.py" "$BUILD/layout_points" "$1" "$WIDTH" "$HEIGHT") ||
    fail "no drags for $1 at ${WIDTH}x$HEIGHT"
  awk -v X="$X" -v Y="$Y" '{ print $1 + X, $2 + Y, $3 + X, $4 + Y, $5, $6 }' <<<"$moves"
}

# Presses on the tile, moves in eight steps, releases over cell $5; the game logs the cell a
# dropped tile lands on.
drag_tile() {
  xdotool mousemove "$1" "$2" mousedown 1
  local i
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $(( $1 + ($3 - $1) * i / 8 )) $(( $2 + ($4 - $2) * i / 8 ))
    sleep 0.02  # the pointer's pace, so the steps reach the game in separate frames
  done
  xdotool mouseup 1
  wait_for_log "onGridDropByCollision $5\$"
}

# Makes the drags of $1 (board_moves' lines, one drag each), each waiting for its drop.
drag_moves() {
  local x0 y0 x1 y1 cell _
  while read -r x0 y0 x1 y1 cell _; do
    drag_tile "$x0" "$y0" "$x1" "$y1" "$cell"
  done <<<"$1"
}

expect_in() {
  local text
  text=$(cat "$1")
  [[ "$text" == *"$2"* ]] || fail "$(basename "$1") lacks $2: $text"
}

wait_for_text() {
  local deadline=$((SECONDS + E2E_TIMEOUT + 1))
  until [[ "$(cat "$1" 2>/dev/null)" == *"$2"* ]]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$(basename "$1") lacks $2 after $E2E_TIMEOUT s: $(cat "$1")"
    sleep 0.05
  done
}

# wait_for_removal FILE WHAT: waits until FILE is gone (E2E_TIMEOUT seconds), else fails saying WHAT.
wait_for_removal() {
  local deadline=$((SECONDS + E2E_TIMEOUT + 1))
  while [ -e "$1" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$2 after $E2E_TIMEOUT s: $(cat "$1")"
    sleep 0.01
  done
}

# velmora_for_nobody: prints a velmora that the user nobody can run: the build's own where nobody
# reaches it, else (a clone in root's home, mode 700) a copy of it and its data folder in the work
# folder, which the caller has opened to others (chmod 755 "$work").
velmora_for_nobody() {
  if setpriv --reuid=nobody --regid=nogroup --clear-groups \
    test -x "$build/velmora" -a -r "$build/data/language/index.txt"; then
    echo "$build/velmora"
    return
  fi
  local copy=$work/velmora-for-nobody
  mkdir -p "$copy"
  cp -a "$build/velmora" "$build/data" "$copy/"
  chmod -R a+rX "$copy"
  echo "$copy/velmora"
}

# wait_for_file FILE [SECONDS]: waits until FILE is there and not empty (E2E_TIMEOUT seconds unless
# SECONDS says otherwise).
wait_for_file() {
  local limit=${2:-$E2E_TIMEOUT}
  local deadline=$((SECONDS + limit + 1))
  until [ -s "$1" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no $(basename "$1") after $limit s"
    sleep 0.01
  done
}

# wait_for_seeded SHIPPED FOLDER: waits until the player's folder FOLDER holds a copy of every
# level of the shipped data folder SHIPPED and the user data, as a first start leaves it once it
# has shown its first screen; for a game whose log cannot be read.
wait_for_seeded() {
  local want deadline=$((SECONDS + E2E_TIMEOUT + 1))
  want=$(cd "$1" && find ms3 ms4 ms5 -name 'level_*.txt' | sort)
  [ -n "$want" ] || fail "no shipped levels in $1"
  until [ -f "$2/user_data.xml" ] &&
    [ "$(cd "$2" && find ms3 ms4 ms5 -name 'level_*.txt' 2>/dev/null | sort)" = "$want" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before it wrote its level files"
    [ "$SECONDS" -lt "$deadline" ] || fail "the level files were not all written within $E2E_TIMEOUT s"
    sleep 0.05
  done
}
