#!/usr/bin/env bash
# Plays battles headless without the flow screens, each on a fresh store: level 3 twice with seed
# 7 (the two logs and their hashes must be equal), level 12 (the boss story), and a level that does
# not exist (refused, exit code 1), and a defeat fixture (level 3 of a content copy whose every
# enemy is the last chapter's boss). Level 3 must end in a victory with "OpenWinView", the fixture
# in a defeat with "OpenLoseView". No run may log an error besides the first-launch language line.
# A run that ends prints "victory, N stars" or "defeat"; one cut off by --frames prints "no result".
# Usage: check_battle_runs.sh GAME ASSETS_DIR [FRAMES]
set -euo pipefail
source "$(dirname "$0")/clean_run.sh"
source "$(dirname "$0")/defeat_fixture.sh"
game="$1"
assets="$2"
frames="${3:-40000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

run() { # name level extra...
  local name="$1" level="$2"
  shift 2
  record_run "$name" "$game" --headless --frames "$frames" --lang English --assets "${run_assets:-$assets}" \
    --data-dir "$work/$name.data" --level "$level" --seed 7 --battle-log "$work/$name.log" "$@"
}
fail() { fail_run "$@"; }

for name in a b; do run "$name" 3; done
run story 12
run missing 999
make_defeat_assets "$assets" "$work/strong"
run_assets="$work/strong" run defeat 3

for name in a b story defeat; do
  require_clean_recorded_run "$name"
  grep -Eq '^(victory, [0-3] stars|defeat|no result)$' "$work/$name.out" || fail "run $name printed no result line" "$name"
  grep -q '^battle log hash [0-9a-f]\{16\}$' "$work/$name.out" || fail "run $name printed no hash" "$name"
done
cmp -s "$work/a.log" "$work/b.log" || fail "two runs with seed 7 wrote different logs" a
[[ "$(grep '^battle log hash' "$work/a.out")" == "$(grep '^battle log hash' "$work/b.out")" ]] ||
  fail "two runs with seed 7 printed different hashes" b
grep -q '^n [0-9]* SetBoValue 1 ' "$work/a.log" || fail "level 3 started no round" a
grep -Eqx 'victory, [0-3] stars' "$work/a.out" || fail "level 3 did not end in a victory" a
grep -q '^n [0-9]* OpenWinView' "$work/a.log" || fail "level 3 opened no win view" a
grep -qx 'defeat' "$work/defeat.out" || fail "the defeat fixture did not end in a defeat" defeat
grep -q '^n [0-9]* OpenLoseView' "$work/defeat.log" || fail "the defeat fixture opened no lose view" defeat
[[ "$(cat "$work/missing.code")" == 1 ]] || fail "a missing level was not refused" missing
grep -qx 'refused' "$work/missing.out" || fail "a missing level printed no refusal" missing
echo "battle runs: $(grep -E '^(victory|defeat|no result)' "$work/a.out"), hash $(grep '^battle log hash' "$work/a.out" | cut -d' ' -f4)"
