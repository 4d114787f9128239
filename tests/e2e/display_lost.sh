#!/usr/bin/env bash
# When the display goes away under a running game (an X server that dies), the game ends with a
# plain failure status instead of crashing in its teardown, and its files stay whole.
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.sh"
e2e_init display_lost
home=$work/home
start_display
XDG_DATA_HOME="$home" SDL_AUDIODRIVER=dummy start_game "$work/game.log" "$build/velmora" --play 4 1
wait_for_log "first frame presented"
wait_for_scene main
wait_for_log "level files seeded"
stop_xvfb
wait_for_exit
[ "$game_status" -eq 1 ] || fail "expected exit status 1 after losing the display, got $game_status"
data=$(cat "$home/velmora/user_data.xml")
[[ "$data" == *"<root>"* || "$data" == *"<coin>"* ]] || fail "user data not whole: $data"
level=$(cat "$home/velmora/ms4/level_1.txt")
[[ "$level" == *"SOLUTION="* ]] || fail "level file not whole: $level"
echo "display lost: clean exit"
