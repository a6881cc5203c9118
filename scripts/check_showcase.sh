#!/usr/bin/env bash
# Plays level 13 headless with seed 1 over a store the progress driver made from STORE_SCRIPT
# (levels 1-12 won: level 12 reached), with tests/fixtures/flow/showcase.json tapping the
# new-character card's OK twice, the second while the card is still going away. The loading screen must open the card for
# pc_dilong (101, unlocked by level 12) and the battle wait for it; the log must hold one
# "OpenCharShowView", after it exactly one "CloseCharShowView" and exactly one
# "OpenJingshiViewAction" (the confirmation calls the finish, then closes the card, in one frame),
# and the first round must start once, not before the confirmation.
# Usage: check_showcase.sh GAME PROGRESS_DRIVER ASSETS_DIR SCRIPT STORE_SCRIPT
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
for name in store before; do require_clean_recorded_run "$name"; done
[[ "$(sed -n 's/^reached 0 = //p' "$work/before.out")" == 12 ]] || fail_run "the store has not reached level 12" before
record_run a "$game" --headless --seed 1 --frames 400 --lang English --assets "$assets" --data-dir "$work/data" \
  --level 13 --input-script "$script" --battle-log "$work/a.log"
require_clean_recorded_run a
require_script_played_out a
grep -qx '\[info\] type : 101' "$work/a.out" || fail_run "the card was not opened for type 101" a

# Each name counted, and where it first came, after the card opened; nothing of the battle before.
count() { awk -v name="$1" -v round="${2:-}" '$1 == "n" && $3 == name && (round == "" || $4 == round) { n++ } END { print n + 0 }' "$work/a.log"; }
first() { awk -v name="$1" '$1 == "n" && $3 == name { print $2; exit }' "$work/a.log"; }
opened="$(first OpenCharShowView)"
[[ -n "$opened" ]] || fail_run "the loading screen opened no card" a
[[ "$(count OpenCharShowView)" == 1 ]] || fail_run "the card opened $(count OpenCharShowView) times" a
# The confirmation calls the loading screen's finish (the bars, the first round), then closes the card.
for name in CloseCharShowView OpenJingshiViewAction; do
  [[ "$(count "$name")" == 1 ]] || fail_run "$name came $(count "$name") times, expected once" a
  (( $(first "$name") > opened )) || fail_run "$name came before the card opened" a
done
[[ "$(count SetBoValue 1)" == 1 ]] || fail_run "the first round started $(count SetBoValue 1) times, expected once" a
(( $(first SetBoValue) >= $(first OpenJingshiViewAction) )) || fail_run "a round started before the card was confirmed" a
order="OpenCharShowView@$opened OpenJingshiViewAction@$(first OpenJingshiViewAction)"
order+=" CloseCharShowView@$(first CloseCharShowView) SetBoValue(1)@$(first SetBoValue)"
echo "showcase run: $order; the card closed once, the battle started once"
