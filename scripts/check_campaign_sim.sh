#!/usr/bin/env bash
# The campaign simulator's own behaviour, one case per call:
#   refused       an unknown level or chapter is refused with one line, exit 2
#   planted_error a copy of the content whose first level names an enemy kind without a row: the
#                 battle logs the error, the simulator reports it and exits 1
#   time_limit    a battle cut off by its time limit is reported as such, exit 1
#   seeds         one seed twice gives the same log hash, another seed a different one
#   tutorials     the first level, whose hero tutorial would hold the battle for a tap, is played
#                 to its end
# Usage: check_campaign_sim.sh SIMULATOR ASSETS_DIR CASE
set -euo pipefail
source "$(dirname "$0")/clean_run.sh"
sim="$1"
assets="$2"
case_name="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

run() { # name args...
  local name="$1"
  shift
  record_run "$name" "$sim" "$@"
}
fail() { fail_run "$@"; }
expect_code() { # name code
  [[ "$(cat "$work/$1.code")" == "$2" ]] || fail "run $1 exited $(cat "$work/$1.code"), not $2" "$1"
}
hash_of() { grep -o 'log hash [0-9a-f]\{16\}' "$work/$1.out" | head -1 | cut -d' ' -f3; }

case "$case_name" in
refused)
  run level --assets "$assets" --level 999
  expect_code level 2
  [[ "$(wc -l <"$work/level.out")" == 1 ]] || fail "the refusal is not one line" level
  grep -qx 'campaign_sim: level 999 has no data in config/game_level' "$work/level.out" || fail "no refusal line" level
  run chapter --assets "$assets" --chapter 9
  expect_code chapter 2
  grep -qx 'campaign_sim: chapter 9 has no data in config/game_level' "$work/chapter.out" || fail "no refusal line" chapter
  ;;
planted_error)
  cp -r "$assets" "$work/assets"
  python3 - "$work/assets/GameLevel/easylevel.json" <<'PY'
import json, sys
path = sys.argv[1]
level = json.load(open(path))
for component in level["components"]:
    for model in component.get("fields", {}).get("levelModelList", []):
        if model["levelID"] == 1:
            model["roundList"][0]["enemyList"][0]["enemyType"] = 9999
json.dump(level, open(path, "w"))
PY
  run planted --assets "$work/assets" --level 1 --time-limit 20
  expect_code planted 1
  grep -q 'first error: Unknown enemy type 9999' "$work/planted.out" || fail "the planted error was not reported" planted
  run clean --assets "$assets" --level 1 --time-limit 20
  if grep -q 'first error' "$work/clean.out"; then fail "the unplanted content logged an error" clean; fi
  ;;
time_limit)
  run cut --assets "$assets" --level 3 --time-limit 2
  expect_code cut 1
  grep -q '^level 3 difficulty 0 seed 1: time limit, 2.0 s' "$work/cut.out" || fail "no time limit reported" cut
  ;;
seeds)
  run a --assets "$assets" --level 3 --seed 7 --time-limit 20
  run b --assets "$assets" --level 3 --seed 7 --time-limit 20
  run c --assets "$assets" --level 3 --seed 8 --time-limit 20
  [[ -n "$(hash_of a)" ]] || fail "no log hash" a
  [[ "$(hash_of a)" == "$(hash_of b)" ]] || fail "seed 7 twice gave two hashes" b
  [[ "$(hash_of a)" != "$(hash_of c)" ]] || fail "seeds 7 and 8 gave the same battle" c
  ;;
tutorials)
  run first --assets "$assets" --level 1
  expect_code first 0
  grep -Eq '^level 1 difficulty 0 seed 1: (victory|defeat)' "$work/first.out" || fail "the first level did not end" first
  ;;
*)
  echo "unknown case $case_name"
  exit 2
  ;;
esac
echo "campaign_sim $case_name: ok"
