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

# Runs velmora-gen with the words of $1 and expects status 2, an error line first on stderr and
# nothing on stdout.
refused() {
  set +e
  # shellcheck disable=SC2086
  "$gen" $1 > "$work/out" 2> "$work/err"
  local status=$?
  set -e
  [ "$status" -eq 2 ] || fail "'$1' exited with $status"
  [ ! -s "$work/out" ] || fail "'$1' printed to stdout"
  [[ "$(sed -n 1p "$work/err")" == "velmora-gen: "* ]] || fail "'$1' error line"
}

# Bad arguments: status 2, one error line and the usage on stderr, nothing on stdout.
for args in "" "6" "3 4" "3 --single" "4 --seed 1" "5 --seed" "5 --seed -1" "5 --seed +1" "5 --seed x" \
            "5 --seed 99999999999" "5 -o" "--frobnicate"; do
  refused "$args"
  [[ "$(sed -n 2p "$work/err")" == "usage: velmora-gen"* ]] || fail "'$args' usage"
done

# A seed out of range names the range it has to be in; the largest one is taken.
set +e
"$gen" 5 --seed 2147483648 2> "$work/err" >/dev/null
set -e
grep "^velmora-gen: bad seed '2147483648' (expected 0 to 2147483647)$" "$work/err" >/dev/null \
  || fail "out of range seed message: $(head -n 1 "$work/err")"
"$gen" 5 --single --seed 2147483647 >/dev/null || fail "the largest seed is refused"

# A file that cannot be written fails with status 1 and leaves nothing behind.
set +e
"$gen" 3 -o "$work/missing/ms3.txt" 2> "$work/err"
status=$?
set -e
[ "$status" -eq 1 ] || fail "unwritable file exited with $status"
grep 'cannot write' "$work/err" >/dev/null || fail "unwritable file message"

# -o writes through a link into the file it names, the link staying a link; a dangling link gets
# its file made.
mkdir "$work/links"
echo old > "$work/links/real.txt"
ln -s real.txt "$work/links/ms3.txt"
ln -s "$work/links/new.txt" "$work/links/dangling.txt"
for link in ms3.txt dangling.txt; do
  "$gen" 3 -o "$work/links/$link" || fail "-o through the link $link"
  [ -L "$work/links/$link" ] || fail "the link $link was replaced"
  [ "$(cat "$work/links/$link")" = "$("$gen" 3)" ] || fail "the file behind $link does not hold the list"
done
[ "$(ls -A "$work/links" | tr '\n' ' ')" = "dangling.txt ms3.txt new.txt real.txt " ] \
  || fail "temporary file left beside the links: $(ls -A "$work/links")"

# Whatever is not a regular file is refused with status 2 and one line, and stays as it was.
mkdir "$work/kinds" "$work/kinds/folder"
mkfifo "$work/kinds/pipe"
ln -s pipe "$work/kinds/to-pipe"
for name in folder pipe to-pipe; do
  set +e
  "$gen" 3 -o "$work/kinds/$name" > "$work/out" 2> "$work/err"
  status=$?
  set -e
  [ "$status" -eq 2 ] || fail "-o $name exited with $status"
  [ "$(wc -l < "$work/err")" -eq 1 ] || fail "-o $name: not one line on stderr: $(cat "$work/err")"
  grep "^velmora-gen: will not write $work/kinds/$name: " "$work/err" >/dev/null || fail "-o $name message"
done
[ -d "$work/kinds/folder" ] && [ -p "$work/kinds/pipe" ] && [ -L "$work/kinds/to-pipe" ] || fail "a refused path changed"
[ "$(ls -A "$work/kinds" | tr '\n' ' ')" = "folder pipe to-pipe " ] || fail "temporary file left: $(ls -A "$work/kinds")"

# A standard output that cannot take the list fails the same way.
for order in 3 4; do
  set +e
  "$gen" "$order" > /dev/full 2> "$work/err"
  status=$?
  set -e
  [ "$status" -eq 1 ] || fail "order $order to a full device exited with $status"
  grep '^velmora-gen: cannot write the list: ' "$work/err" >/dev/null || fail "order $order full device message"
done
# A closed standard output takes no list either; with -o the file is written all the same.
set +e
"$gen" 3 >&- 2> "$work/err"
status=$?
set -e
[ "$status" -eq 1 ] || fail "order 3 to a closed standard output exited with $status"
grep '^velmora-gen: cannot write the list: ' "$work/err" >/dev/null || fail "closed standard output message"
"$gen" 3 -o "$work/closed.txt" >&- 2>&- || fail "-o with the standard streams closed"
[ "$(cat "$work/closed.txt")" = "$("$gen" 3)" ] || fail "-o with the standard streams closed: not the list"
# The daily board of a fixed date: a level file line and its code, the same on every run; the
# code prints the same board back, typed in lower case with dashes too; the board's file grades
# as the day asks (2027-01-09 is a Saturday: 5).
daily=$("$gen" --daily 4 2027-01-09)
[ "$(printf '%s\n' "$daily" | wc -l)" -eq 2 ] || fail "daily: not two lines: $daily"
line=$(printf '%s\n' "$daily" | sed -n 1p)
code=$(printf '%s\n' "$daily" | sed -n 2p)
[ "$code" = 4T1Z467WFFZRJ ] || fail "daily code of 2027-01-09: $code"
[[ "$line" =~ ^SOLUTION=([0-9]+,){15}[0-9]+\;PUZZLE=([0-9]+,){15}[0-9]+\;CURRENT=([0-9]+,){15}[0-9]+\;UNLOCKED=1\;SLTUNLOCKED=0\;$ ]] \
  || fail "daily line: $line"
[ "$("$gen" --daily 4 2027-01-09)" = "$daily" ] || fail "daily board differs between runs"
[ "$("$gen" --code "$code")" = "$daily" ] || fail "--code does not give the daily board back"
[ "$("$gen" --code "$(printf '%s' "$code" | tr 'A-Z' 'a-z' | sed 's/.\{4\}/&-/g')")" = "$daily" ] \
  || fail "--code in lower case with dashes"
printf '%s' "$line" > "$work/daily.txt"
[ "$("$gen" --grade "$work/daily.txt")" = 5 ] || fail "grade of the Saturday board: $("$gen" --grade "$work/daily.txt")"
# A shipped level grades as the solver grades it: level 1 of order 3 is easy.
[ "$("$gen" --grade "$1/data/ms3/level_1.txt")" = 1 ] || fail "grade of ms3 level 1"

# Bad board commands: one line on stderr and status 2, nothing on stdout (the grade of a file
# that cannot be read: status 1).
head -c $((64 * 1024 + 1)) /dev/zero | tr '\0' 'S' > "$work/huge.txt"
printf 'SOLUTION=1,2,3;PUZZLE=0,2,3;' > "$work/short.txt"
printf 'SOLUTION=2,7,6,9,5,1,4,3,8;PUZZLE=2,7,6,9,5,1,4,3,8;' > "$work/full.txt"
for args in "--daily" "--daily 4" "--daily 6 2027-01-09" "--daily 4 2027-02-29" "--daily 4 27-01-09" \
            "--daily 4 2027-01-09 --seed 1" "3 --daily 4 2027-01-09" "--code" "--code 4T1Z467WFFZRK" \
            "--code 4T1Z467WFFZR" "--code 4T1Z467WFFZRJ0" "--code 4T1Z_67WFFZRJ" "--code $(printf '3%.0s' {1..70})" \
            "--code 4T1Z467WFFZRJ --grade x" "--grade" "--grade $work/huge.txt" "--grade $work/short.txt" \
            "--grade $work/full.txt"; do
  refused "$args"
done
set +e
"$gen" --grade "$work/missing.txt" > "$work/out" 2> "$work/err"
status=$?
set -e
[ "$status" -eq 1 ] && [ "$(wc -l < "$work/err")" -eq 1 ] || fail "unreadable level file: status $status"
help=$("$gen" --help)
[[ "$help" == *--daily* && "$help" == *--code* && "$help" == *--grade* ]] || fail "help text of the board commands"
echo "gen_cli: ok"
