#!/usr/bin/env bash
# A first start quit while its one sync of the level files is slow (tests/tools/slow_syncfs.cpp
# holds every syncfs() of the game and of the `sync` it starts until the script lets it go): the
# window goes at once, the game ends once its short wait for the sync is over, and the next start
# has every level file whole. The quits: SIGTERM, the close button, Escape on the start screen,
# and SIGTERM in the editor of an --editor first start, which opens while the sync runs. Prints
# how long the window stayed after each quit and how long the game took to end.
# Usage: quit_during_slow_sync.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: quit_during_slow_sync.sh BUILD_DIR}" && pwd)
source "$(dirname "$0")/lib/common.sh"
e2e_init quit_during_slow_sync
export SDL_AUDIODRIVER=dummy LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
start_display
expected=$(find "$BUILD/data/ms3" "$BUILD/data/ms4" "$BUILD/data/ms5" -name 'level_*.txt' | wc -l)

now_ms() { date +%s%3N; }

# Every level file in $1 holds n*n numbers in SOLUTION and PUZZLE for its folder's n, and no
# temporary is left beside them. Prints how many level files there are.
check_levels() {
  python3 - "$1" <<'PY'
import pathlib, sys
folder = pathlib.Path(sys.argv[1])
count = 0
for n in (3, 4, 5):
    for f in sorted((folder / f"ms{n}").iterdir()):
        if not f.name.startswith("level_"):
            sys.exit(f"{f} is left beside the level files")
        fields = dict(p.split("=", 1) for p in f.read_text().strip().split(";") if "=" in p)
        for key in ("SOLUTION", "PUZZLE"):
            if len(fields.get(key, "").split(",")) != n * n:
                sys.exit(f"{f}: {key} is not {n * n} numbers: {f.read_text()!r}")
        count += 1
print(count)
PY
}

window_shown() { xdotool search --onlyvisible --name '^Velmora$' >/dev/null 2>&1; }

# Quits the game the way $1 says and waits until its window is gone; prints the milliseconds from
# the quit (the last Escape: one sent while the window still takes the focus is lost).
quit_and_time() {
  local quit=$1 began tries=0 deadline=$((SECONDS + 10))
  began=$(now_ms)
  case $quit in
    term) kill -TERM "$game" ;;
    close) "$BUILD/close_window" "$WINDOW" || fail "close_window failed" ;;
    escape) xdotool key Escape ;;
  esac
  while window_shown; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$quit: the window is still there 10 s after the quit"
    if [ "$quit" = escape ] && [ $(( $(now_ms) - began )) -gt 1000 ] && [ "$tries" -lt 5 ]; then
      tries=$((tries + 1))
      began=$(now_ms)
      xdotool key Escape
    fi
    sleep 0.01
  done
  echo $(( $(now_ms) - began ))
}

# quit_case NAME QUIT RELEASE [GAME ARGS...]: a first start in a fresh folder, quit while the sync
# is held. RELEASE is "after-exit" (the sync outlasts the game's wait) or "after-window" (the sync
# ends while the game waits for it, so the copies go in place before it ends).
quit_case() {
  local name=$1 quit=$2 release=$3
  shift 3
  local dir=$work/$name
  local folder=$dir/data/velmora started=$dir/sync-started released=$dir/sync-release
  mkdir -p "$dir"
  export XDG_DATA_HOME=$dir/data
  start_game "$dir/first.log" env LD_PRELOAD="$BUILD/libslow_syncfs.so" SLOW_SYNCFS_STARTED="$started" \
    SLOW_SYNCFS_RELEASE="$released" SLOW_SYNCFS_SECONDS=120 "$BUILD/velmora" "$@"
  find_window
  # The editor opens before the sync begins, and it answers while the sync runs.
  if [ "${1:-}" = --editor ]; then wait_for_scene editor; else wait_for_scene start; fi
  wait_for_file "$started"
  local sync_pid began gone ended
  sync_pid=$(head -n 1 "$started")
  began=$(now_ms)
  gone=$(quit_and_time "$quit")
  ! grep -q "level files not seeded" "$dir/first.log" || fail "$name: the window stayed while the game waited for the sync"
  [ "$release" = after-window ] && : >"$released"
  wait_for_exit 30
  ended=$(( $(now_ms) - began ))
  [ "$game_status" -eq 0 ] || fail "$name: exit status $game_status"
  if [ "$release" = after-exit ]; then
    kill -0 "$sync_pid" 2>/dev/null || fail "$name: the sync ended before the game; nothing was held"
    grep -q "level files not seeded" "$dir/first.log" || fail "$name: the game did not say it left the copies"
    : >"$released"
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while kill -0 "$sync_pid" 2>/dev/null; do
      [ "$SECONDS" -lt "$deadline" ] || fail "$name: the sync left behind still runs"
      sleep 0.01
    done
  else
    grep -q "level files seeded: $expected in" "$dir/first.log" || fail "$name: the copies did not go in place"
    [ "$(check_levels "$folder")" -eq "$expected" ] || fail "$name: not every level file is in place"
    [ "$(wc -l <"$started")" -eq 1 ] || fail "$name: $(wc -l <"$started") syncs instead of one"
  fi
  echo "quit_during_slow_sync: $name: window gone ${gone} ms after the quit, game ended after ${ended} ms"

  # The next start, without a slow disk: it clears the temporaries and seeds what is missing.
  start_game "$dir/next.log" "$BUILD/velmora"
  wait_for_scene start
  [ "$release" = after-window ] || wait_for_log "level files seeded: $expected in"
  kill -TERM "$game"
  wait_for_exit
  local levels
  levels=$(check_levels "$folder") || fail "$name: a level file is broken after the next start"
  [ "$levels" -eq "$expected" ] || fail "$name: $levels level files after the next start, not $expected"
}

quit_case sigterm term after-exit
quit_case close_button close after-exit
quit_case escape escape after-window
quit_case editor_sigterm term after-exit --editor 4
echo "quit_during_slow_sync: ok ($expected level files whole after each)"
