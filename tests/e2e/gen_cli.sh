#!/usr/bin/env bash
# velmora-gen from the outside: outputs of each order, the file option and the error path.
# Usage: bash gen_cli.sh BUILD_DIR
set -euo pipefail
gen="$1/velmora-gen"
source "$(dirname "$0")/lib/common.sh"
e2e_init gen_cli

# Order 3 prints the 8 squares on one line.
[ "$("$gen" 3)" = "2,9,4,7,5,3,6,1,8;2,7,6,9,5,1,4,3,8;4,9,2,3,5,7,8,1,6;4,3,8,9,5,1,2,7,6;6,7,2,1,5,9,8,3,4;6,1,8,7,5,3,2,9,4;8,3,4,1,5,9,6,7,2;8,1,6,3,5,7,4,9,2;" ] \
  || fail "order 3 list"

# Order 4 into a file: exactly the list, 7040 records of 39 characters, no line break.
"$gen" 4 -o "$work/ms4.txt"
[ "$(wc -c < "$work/ms4.txt")" -eq $((7040 * 39)) ] || fail "ms4.txt size"
[ "$(tr -cd ';' < "$work/ms4.txt" | wc -c)" -eq 7040 ] || fail "ms4.txt records"
[ "$("$gen" 4)" = "$(cat "$work/ms4.txt")" ] || fail "order 4 on stdout differs from the file"
left=$(ls "$work")
[ "$left" = ms4.txt ] || fail "temporary file left behind: $left"

# Order 5 with a seed repeats; a single search prints at most one record of 66 characters.
a=$("$gen" 5 --seed 9); b=$("$gen" 5 --seed 9)
[ "$a" = "$b" ] || fail "seeded order 5 differs between runs"
[ $(( ${#a} % 66 )) -eq 0 ] && [ ${#a} -gt 0 ] && [ ${#a} -le $((500 * 66)) ] || fail "order 5 length ${#a}"
one=$("$gen" 5 --single --seed 9)
[ "${#one}" -eq 66 ] || [ "${#one}" -eq 0 ] || fail "single record length ${#one}"
[ "$one" = "${a:0:66}" ] || fail "the single search is not the first search of the list"

help=$("$gen" --help)
[[ "$help" == *--seed* ]] || fail "help text"
version=$("$gen" --version)
[[ "$version" == "velmora-gen "* ]] || fail "version: $version"

# Bad arguments: status 2, one error line and the usage on stderr, nothing on stdout.
for args in "" "6" "3 4" "3 --single" "4 --seed 1" "5 --seed" "5 --seed -1" "5 --seed x" "5 -o" "--frobnicate"; do
  set +e
  # shellcheck disable=SC2086
  "$gen" $args > "$work/out" 2> "$work/err"
  status=$?
  set -e
  [ "$status" -eq 2 ] || fail "'$args' exited with $status"
  [ ! -s "$work/out" ] || fail "'$args' printed to stdout"
  [[ "$(sed -n 1p "$work/err")" == "velmora-gen: "* ]] || fail "'$args' error line"
  [[ "$(sed -n 2p "$work/err")" == "usage: velmora-gen"* ]] || fail "'$args' usage"
done

# A file that cannot be written fails with status 1 and leaves nothing behind.
set +e
"$gen" 3 -o "$work/missing/ms3.txt" 2> "$work/err"
status=$?
set -e
[ "$status" -eq 1 ] || fail "unwritable file exited with $status"
grep 'cannot write' "$work/err" >/dev/null || fail "unwritable file message"

# A standard output that cannot take the list fails the same way.
for order in 3 4; do
  set +e
  "$gen" "$order" > /dev/full 2> "$work/err"
  status=$?
  set -e
  [ "$status" -eq 1 ] || fail "order $order to a full device exited with $status"
  grep '^velmora-gen: cannot write the list: ' "$work/err" >/dev/null || fail "order $order full device message"
done
echo "gen_cli: ok"
