#!/usr/bin/env bash
# Plays tests/fixtures/flow/meta_character.json headless with seed 1 over a store the progress
# driver made from STORE_SCRIPT (level 4 reached, 700 diamonds, 600 gold, 15 shooter medals, the
# hero at level 3 short of gold): the character screen opened, the shooter upgraded, the upgrade
# pressed again within the second after it, pc_tianlong bought for 600 diamonds, the hero (the
# roster's first row) chosen and its upgrade opening the gold tip, the tip's way to the shop and back, the screen closed. The run must
# be clean and its script played out; the notifications must come in order; the driver's dumps
# before and after must show one shooter level for exactly its medals and gold (the second press
# spent nothing, though the store held enough for it), pc_tianlong bought, 600 diamonds fewer and
# the hero unchanged.
# Usage: check_meta_character.sh GAME PROGRESS_DRIVER ASSETS_DIR SCRIPT STORE_SCRIPT
set -euo pipefail
source "$(dirname "$0")/clean_run.sh"
game="$1"
driver="$2"
assets="$3"
script="$4"
store_script="$5"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

record_run store "$driver" --data-dir "$work/data" --assets "$assets" --script "$store_script"
record_run before "$driver" --data-dir "$work/data" --assets "$assets"
record_run a "$game" --headless --seed 1 --frames 1100 --lang English --assets "$assets" --data-dir "$work/data" \
  --input-script "$script" --battle-log "$work/a.log"
record_run after "$driver" --data-dir "$work/data" --assets "$assets"
for name in store before a after; do require_clean_recorded_run "$name"; done
require_script_played_out a

expected="OpenCharView CloseCharView OpenShopView CloseShopView OpenCharView CloseCharTips CloseCharView OpenGameView"
watched="${expected// /|}"
got="$(awk -v re="^($watched)$" '$1 == "n" && $3 ~ re { if ($3 == "OpenCharView") on = 1; if (on) { printf "%s%s", sep, $3; sep = " " } }' \
  "$work/a.log")"
[[ "$got" == "$expected" ]] || fail_run "the notifications were \"$got\", expected \"$expected\"" a

value() { sed -n "s/^$2 = //p" "$work/$1.out"; }
level() { value "$1" "character $2" | sed -n 's/^level \([0-9]*\).*/\1/p'; }
check() { # what got want
  [[ "$2" == "$3" ]] || fail_run "$1 is \"$2\", expected \"$3\"" after
}
# The store as the script expects it.
check "the diamonds before the run" "$(value before zuanshi)" 700
check "the gold before the run" "$(value before jinbi)" 600
check "the level reached before the run" "$(value before "reached 0")" 4
check "the shooter's medals before the run" "$(value before "medals 200")" 15
check "the shooter's level before the run" "$(level before 200)" 1
check "the hero's level before the run" "$(level before 100)" 3
check "the hero's medals before the run" "$(value before "medals 100")" 15
check "pc_tianlong before the run" "$(value before "character 102")" "level 1, not bought, locked"
# Level 2 costs the shooter 5 medals and level 1's 200 gold; the second press spent nothing.
check "the shooter's level" "$(level after 200)" 2
check "the shooter's medals" "$(value after "medals 200")" 10
check "the gold" "$(value after jinbi)" "$(($(value before jinbi) - 200))"
check "pc_tianlong" "$(value after "character 102")" "level 1, bought, available"
check "the diamonds" "$(value after zuanshi)" "$(($(value before zuanshi) - 600))"
# The hero's press found the gold short: nothing spent, no level.
check "the hero's level" "$(level after 100)" 3
check "the hero's medals" "$(value after "medals 100")" "$(value before "medals 100")"
echo "character run: $got; shooter 1 -> 2 for 5 medals and 200 gold once, pc_tianlong bought for 600 diamonds"
