#!/usr/bin/env bash
# When the display goes away under a running game (an X server that dies), the game ends with a
# plain failure status instead of crashing in its teardown, and its files stay whole.
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/../../scripts/xvfb-display.sh"
home=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$home"' EXIT
start_xvfb
XDG_DATA_HOME="$home" SDL_AUDIODRIVER=dummy "$build/velmora" --play 4 1 >"$home/game.log" 2>&1 &
game=$!
for _ in $(seq 1 100); do
  grep -q "first frame presented" "$home/game.log" && break
  sleep 0.05
done
sleep 0.5
stop_xvfb
status=0
wait "$game" || status=$?
[ "$status" -eq 1 ] || { echo "expected exit status 1 after losing the display, got $status"; cat "$home/game.log"; exit 1; }
grep -q "<root>" "$home/velmora/user_data.xml" || grep -q "<coin>" "$home/velmora/user_data.xml"
grep -q "SOLUTION=" "$home/velmora/ms4/level_1.txt"
echo "display lost: clean exit"
