#!/usr/bin/env bash
# velmora --editor from the outside: a bad ORDER is refused before any window opens, with one
# error line naming it, the usage, and status 2.
# Usage: bash editor_cli.sh BUILD_DIR
set -euo pipefail
game="$1/velmora"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# No display and no data folder: refusing must not need either.
export XDG_DATA_HOME="$work/home"
unset DISPLAY

for args in "--editor 6" "--editor 2" "--editor x" "--editor 3x" "--editor ''" "--editor 3 4"; do
  set +e
  eval "\"\$game\" $args" > "$work/out" 2> "$work/err"
  status=$?
  set -e
  [ "$status" -eq 2 ] || fail "'$args' exited with $status"
  [ ! -s "$work/out" ] || fail "'$args' printed to stdout"
  first=$(head -n 1 "$work/err")
  case "$first" in velmora:*) ;; *) fail "'$args': first line is not an error line: $first" ;; esac
  [ "$(grep -c '^velmora:' "$work/err")" -eq 1 ] || fail "'$args': more than one error line"
  grep -q '^Usage: velmora' "$work/err" || fail "'$args': no usage on stderr"
  grep -q -- '--editor' "$work/err" || fail "'$args': the usage does not name --editor"
  [ ! -e "$work/home/velmora/ms3" ] || fail "'$args' touched the level files"
done

# The help names the option and its orders.
"$game" --help > "$work/out"
grep -q -- '--editor \[ORDER\]' "$work/out" || fail "help does not describe --editor"
echo "editor_cli: ok"
