#!/usr/bin/env bash
# velmora --editor and --play from the outside: a bad ORDER or LEVEL is refused before any window
# opens, with one error line naming it, the usage, and status 2.
# Usage: bash editor_cli.sh BUILD_DIR
set -euo pipefail
bin="$1/velmora"
source "$(dirname "$0")/lib/common.sh"
e2e_init editor_cli

# No display and no data folder: refusing must not need either.
export XDG_DATA_HOME="$work/home"
unset DISPLAY

# Numbers are plain digits: a sign or a blank around them is refused like any other character.
for args in "--editor 6" "--editor 2" "--editor x" "--editor 3x" "--editor ''" "--editor 3 4" "--editor +3" \
            "--editor ' 3'" "--editor '3 '" "--play +3 1" "--play 3 +1" "--play 3 ' 1'" "--play 3 01x" \
            "--play 4 99999999999"; do
  set +e
  eval "\"\$bin\" $args" > "$work/out" 2> "$work/err"
  status=$?
  set -e
  [ "$status" -eq 2 ] || fail "'$args' exited with $status"
  [ ! -s "$work/out" ] || fail "'$args' printed to stdout"
  first=$(head -n 1 "$work/err")
  case "$first" in velmora:*) ;; *) fail "'$args': first line is not an error line: $first" ;; esac
  [ "$(grep -c '^velmora:' "$work/err")" -eq 1 ] || fail "'$args': more than one error line"
  grep '^Usage: velmora' "$work/err" >/dev/null || fail "'$args': no usage on stderr"
  grep -- "${args%% *}" "$work/err" >/dev/null || fail "'$args': the usage does not name ${args%% *}"
  [ ! -e "$work/home/velmora/ms3" ] || fail "'$args' touched the level files"
done

# The help names the option and its orders.
"$bin" --help > "$work/out"
grep -- '--editor \[ORDER\]' "$work/out" >/dev/null || fail "help does not describe --editor"
echo "editor_cli: ok"
