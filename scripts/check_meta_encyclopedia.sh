#!/usr/bin/env bash
# Plays tests/fixtures/flow/meta_encyclopedia.json headless on a fresh store: from the home map into
# the encyclopedia, the characters page (a locked slot, a skill icon, back), the enemies page (next
# six times, previous, tab 3, a slot, back), the tips opened and closed, then home. The run must be
# clean, the encyclopedia's notifications must come in order, and no entity may be left once the
# home map is back (the per-frame registry lines of the log).
# Usage: check_meta_encyclopedia.sh GAME ASSETS_DIR SCRIPT
set -euo pipefail
source "$(dirname "$0")/clean_run.sh"
game="$1"
assets="$2"
script="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

set +e
log="$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --seed 1 --frames 1400 --lang English \
  --assets "$assets" --data-dir "$work/data" --input-script "$script" --battle-log "$work/a.log" 2>&1)"
code=$?
set -e
require_clean_run "$code" "$log" "the encyclopedia run"

expected="OpenBaikeView OpenCharacterBaikeView CloseBaikeView ShowCharacterBaikeInfo CloseCharacterBaikeView"
expected+=" OpenBaikeView OpenEnemyBaikeView CloseBaikeView EnemyPage ShowEnemyBaikeInfo CloseEnemyBaikeView"
expected+=" OpenBaikeView OpenStrategyTipsView CloseBaikeView OpenGameView"
watched="${expected// /|}"
# Every watched name from the first opening of the hub on, in the order sent.
got="$(awk -v re="^($watched)$" '$1 == "n" && $3 ~ re { if ($3 == "OpenBaikeView") on = 1; if (on) { printf "%s%s", sep, $3; sep = " " } }' \
  "$work/a.log")"
if [[ "$got" != "$expected" ]]; then
  echo "FAIL: the notifications were \"$got\", expected \"$expected\""
  exit 1
fi
# The frame the home map came back on, and what the registry held after it.
home="$(awk '$1 == "n" && $3 == "OpenGameView" { f = $2 } END { print f }' "$work/a.log")"
left="$(awk -v home="$home" '$1 == "f" && $2 > home + 1 { n++ } END { print n + 0 }' "$work/a.log")"
if [[ "$left" -ne 0 ]]; then
  echo "FAIL: $left registry lines after the return home on frame $home (a picture was left)"
  exit 1
fi
echo "encyclopedia run: $got; nothing left after frame $home"
