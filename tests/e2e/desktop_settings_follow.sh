#!/usr/bin/env bash
# The real game under Xvfb on a private session bus with a stand-in settings portal
# (lib/fake_settings_portal.py): while the player's look and motion follow the system, the
# desktop's changes of its colour scheme and its animations reach the running game (the screen in
# view is rebuilt in the new look) through one `gdbus monitor` child, which ends with the game,
# also when the game is killed; with the player's own choices, or with no portal on the bus, no
# child runs.
# Usage: desktop_settings_follow.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.sh"
e2e_init desktop_settings_follow
export XDG_DATA_HOME=$work/home SDL_AUDIODRIVER=dummy LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
python=/usr/bin/python3  # Debian's, with python3-dbus and python3-gi
command -v dbus-daemon >/dev/null || fail "needs dbus-daemon (scripts/install-deps)"
[ -x /usr/bin/gdbus ] || fail "needs /usr/bin/gdbus (scripts/install-deps)"
"$python" -c 'import dbus, gi' 2>/dev/null || fail "needs python3-dbus and python3-gi (scripts/install-deps)"
start_display

bus=""
portal=""
stop_bus() {
  [ -z "$portal" ] || kill "$portal" 2>/dev/null || true
  [ -z "$bus" ] || kill "$bus" 2>/dev/null || true
  _e2e_cleanup
}
trap stop_bus EXIT
dbus-daemon --session --nofork --print-address=1 >"$work/bus.address" 2>"$work/bus.log" &
bus=$!
wait_for_file "$work/bus.address"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus.address")
export DBUS_SESSION_BUS_ADDRESS

start_portal() {
  "$python" "$E2E_ROOT/tests/e2e/lib/fake_settings_portal.py" >"$work/portal.log" 2>&1 &
  portal=$!
  wait_for_text "$work/portal.log" ready
}

change() {
  gdbus call --session --dest org.freedesktop.portal.Desktop --object-path /org/freedesktop/portal/desktop \
    --method org.velmora.FakeSettingsPortal.Change "$1" "$2" "$3" >/dev/null || fail "the portal took no change"
}

# The game's children that are a gdbus monitor, one process id a line.
monitors() {
  local child
  for child in $(cat /proc/"$game"/task/*/children 2>/dev/null); do
    if tr '\0' ' ' <"/proc/$child/cmdline" 2>/dev/null | grep -q '^/usr/bin/gdbus monitor '; then echo "$child"; fi
  done
}

# Ended, or a zombie whose reaper (the machine's first process) has not come by yet.
expect_ended() {
  local deadline=$((SECONDS + E2E_TIMEOUT + 1))
  while [ -e "/proc/$1" ] && [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" != Z ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the monitor $1 still runs after the game ended"
    sleep 0.05
  done
}

start_portal

# Follows the system (a new player's choice): the changes reach the screen in view.
start_game "$work/follow.log" "$build/velmora"
wait_for_log "the desktop does not ask for dark colours"
wait_for_log "following the desktop's look and animations"
wait_for_log "the desktop's settings portal is listened to"
wait_for_scene start
mon=$(monitors)
[ "$(wc -w <<<"$mon")" -eq 1 ] || fail "one monitor of the portal expected, found: '$mon'"
change org.freedesktop.appearance color-scheme 1
wait_for_log "the desktop now prefers dark colours"
wait_for_log "(^|: )look dark$"
wait_for_scene start
change org.gnome.desktop.interface enable-animations false
wait_for_log "the desktop's animations are now off"
change org.freedesktop.appearance color-scheme 2
wait_for_log "(^|: )look light$"
[ "$(monitors)" = "$mon" ] || fail "the monitor changed while the game ran"
kill -TERM "$game"
wait_for_exit 10
[ "$game_status" -eq 0 ] || fail "exit status $game_status"
expect_ended "$mon"
echo "desktop_settings_follow: the running game followed the desktop's look and animations"

# Killed outright, the game takes its monitor with it.
start_game "$work/killed.log" "$build/velmora"
wait_for_log "the desktop's settings portal is listened to"
mon=$(monitors)
[ -n "$mon" ] || fail "no monitor of the portal"
kill -KILL "$game"
wait "$game" 2>/dev/null || true
game=""
expect_ended "$mon"
echo "desktop_settings_follow: the monitor ended with the killed game"

# The player's own look and motion: no monitor, and a change of the desktop changes nothing.
data=$XDG_DATA_HOME/velmora/user_data.xml
sed -i -e 's|<theme>[^<]*</theme>|<theme>light</theme>|' -e 's|<motion>[^<]*</motion>|<motion>full</motion>|' "$data"
expect_in "$data" "<theme>light</theme>"
expect_in "$data" "<motion>full</motion>"
start_game "$work/own.log" "$build/velmora"
wait_for_log "scene start presented"
[ -z "$(monitors)" ] || fail "a monitor runs while the player chose the look and the motion"
if grep -q "following the desktop's" "$work/own.log"; then fail "followed the desktop against the player's choice"; fi
kill -TERM "$game"
wait_for_exit 10

# No portal on the bus: nothing is started.
sed -i -e 's|<theme>[^<]*</theme>|<theme>system</theme>|' "$data"
kill "$portal"
wait "$portal" 2>/dev/null || true
portal=""
start_game "$work/none.log" "$build/velmora"
wait_for_log "the desktop does not say whether it prefers dark colours"
wait_for_log "scene start presented"
[ -z "$(monitors)" ] || fail "a monitor runs with no portal on the bus"
kill -TERM "$game"
wait_for_exit 10
echo "desktop_settings_follow: nothing listens without the player's wish or without a portal"
