#!/usr/bin/env bash
# A level file whose SOLUTION holds terminal escape sequences: the real game logs why the level
# cannot be played with the sequences written out as \xNN, so the terminal that shows the log
# neither clears itself nor changes colour.
# Usage: escaped_log.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.sh"
e2e_init escaped_log
export XDG_DATA_HOME=$work/home SDL_AUDIODRIVER=dummy LANG=C.UTF-8
start_display

mkdir -p "$XDG_DATA_HOME/velmora/ms3"
puzzle=2,0,6,9,0,1,0,3,0
printf 'SOLUTION=\033[2J\033[31m2,7,6,9,5,1,4,3,8;PUZZLE=%s;CURRENT=%s;UNLOCKED=1;SLTUNLOCKED=0;' "$puzzle" "$puzzle" \
  >"$XDG_DATA_HOME/velmora/ms3/level_1.txt"
start_game "$work/game.log" "$build/velmora" --play 3 1
wait_for_log "level 1 of order 3 cannot be played"
grep -F 'solution entry 0 "\x1b[2J\x1b[31m2"' "$game_log" >/dev/null || fail "the sequences are not written out"
if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$game_log"; then fail "a control character reached the log raw"; fi
kill -TERM "$game"
wait_for_exit 5
echo "escaped_log: ok"
