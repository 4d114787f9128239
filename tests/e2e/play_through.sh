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

play() {
  local home=$work/home
  export XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy LANG=C.UTF-8
  unset LC_ALL LC_MESSAGES LANGUAGE
  start_display
  start_game "$work/game.log" "$BIN"
  find_window
  # Boot reads the language tables, the levels and the user data first; the level files of a
  # first start are written after the start screen shows.
  wait_for_scene start
  wait_for_log "level files seeded"

  local data=$home/velmora
  [ -f "$data/ms3/level_1.txt" ] || fail "level files were not seeded"
  click start.order3
  wait_for_scene level
  click levels.play
  wait_for_scene main
  close_help  # the help dialog opens by itself on a new player's first level

  drag_moves "$(board_moves "$data/ms3/level_1.txt")"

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
