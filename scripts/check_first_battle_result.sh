#!/usr/bin/env bash
# Plays tests/fixtures/flow/first_battle.json headless with seed 7 on a fresh store through to its
# last step: 1.5 s after the result screen's OK button shows, a tap on it. The run must be clean,
# must end by itself (the launcher keeps it going while the script has steps, then a second more),
# and after the result the log must hold, in order, "OpenWinView" or "OpenLoseView",
# "ClosePauseView", "OpenGameView". The progress driver's dump of the store must show the battle's
# gold and diamonds (its DropJinbi and DropZuanshi notifications) credited once over a fresh store.
# Usage: check_first_battle_result.sh GAME PROGRESS_DRIVER ASSETS_DIR SCRIPT
set -euo pipefail
source "$(dirname "$0")/clean_run.sh"
game="$1"
driver="$2"
assets="$3"
script="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
frames=40000

record_run a "$game" --headless --seed 7 --frames "$frames" --lang English --assets "$assets" --data-dir "$work/a.data" \
  --input-script "$script" --battle-log "$work/a.log"
require_clean_recorded_run a
grep -Eqx '(victory, [0-3] stars|defeat)' "$work/a.out" || fail_run "the run ended in no result" a
require_script_played_out a "$frames"
ran="$(grep -o 'Ran [0-9]* frames' "$work/a.out" | cut -d' ' -f2)"

# From the result on: each name looked for after the one before it.
order="$(awk '
  BEGIN { n = split("Open(Win|Lose)View ClosePauseView OpenGameView", want, " "); k = 1 }
  $1 == "n" && k <= n && $3 ~ ("^" want[k] "$") { printf "%s%s@%s", sep, $3, $2; sep = " "; k++ }
  END { if (k <= n) { printf " (missing %s)", want[k]; exit 1 } }' "$work/a.log")" ||
  fail_run "after the result the notifications came as: $order" a

# The battle's finds up to the result, and the balances of a fresh store.
read -r gold diamonds < <(awk '
  $1 == "n" && $3 ~ /^Open(Win|Lose)View$/ { exit }
  $1 == "n" && $3 == "DropJinbi" { g += $4 }
  $1 == "n" && $3 == "DropZuanshi" { d += $4 }
  END { print g + 0, d + 0 }' "$work/a.log")
(( gold > 0 )) || fail_run "the battle found no gold, so the credit shows nothing" a
record_run fresh "$driver" --data-dir "$work/fresh.data" --assets "$assets"
record_run dump "$driver" --data-dir "$work/a.data" --assets "$assets"
for name in fresh dump; do require_clean_recorded_run "$name"; done
value() { sed -n "s/^$2 = //p" "$work/$1.out"; }
for key in jinbi zuanshi; do
  found=$([[ $key == jinbi ]] && echo "$gold" || echo "$diamonds")
  want=$(($(value fresh "$key") + found))
  [[ "$(value dump "$key")" == "$want" ]] ||
    fail_run "$key is $(value dump "$key") after the battle, not $(value fresh "$key") + $found" dump
done
echo "first battle result: $order; gold +$gold, diamonds +$diamonds credited once; $ran frames"
