#!/usr/bin/env bash
# The Makefile's targets, as a dry run (make -n runs nothing): a plain `make` installs what is
# missing and builds the game, and only that; `make run` and `make test` build the same way first.
# Usage: make_targets.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
e2e_init make_targets
command -v make >/dev/null || fail "needs make (scripts/install-deps)"

dry_run() { make --no-print-directory -n -C "$E2E_ROOT" BUILD="$work/build" JOBS=1 "$@"; }

plain=$(dry_run) || fail "make -n failed"
[ -n "$plain" ] || fail "a plain make does nothing"
[[ "$plain" == *"scripts/install-deps"* ]] || fail "a plain make does not install what is missing: $plain"
[[ "$plain" == *"cmake --build $work/build"* ]] || fail "a plain make does not build the game: $plain"
[[ "$plain" != *ctest* && "$plain" != *"$work/build/velmora"* ]] || fail "a plain make does more than build: $plain"
[ "$plain" = "$(dry_run build)" ] || fail "a plain make differs from make build"

for target in run test; do
  steps=$(dry_run "$target") || fail "make -n $target failed"
  [[ "$steps" == "$plain"* ]] || fail "make $target does not build first: $steps"
done
echo "make_targets: ok"
