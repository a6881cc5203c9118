#!/usr/bin/env bash
# Plays level 1 headless with seed 7 over a store whose tutorials are passed, with
# tests/fixtures/flow/pause_replay.json: the character card confirmed, 15 s into the battle a press
# on the crystal's first line (its purchase attempt shows the spar the kills paid), the pause
# screen's replay; in the new battle the card again and at once the same press. The run must be
# clean and end by itself; the log must hold, in order, a "SetJingshiValue" above 50,
# "OpenPauseView", "OpenLoadingView", "ResetShuijingValue", and then as the first spar shown
# "SetJingshiValue" 50: the replay starts the level again with its starting spar.
# Usage: check_pause_replay.sh GAME PROGRESS_DRIVER ASSETS_DIR SCRIPT STORE_SCRIPT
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
frames=40000

record_run store "$driver" --data-dir "$work/data" --assets "$assets" --script "$store_script"
require_clean_recorded_run store
record_run a "$game" --headless --seed 7 --frames "$frames" --lang English --assets "$assets" --data-dir "$work/data" \
  --level 1 --input-script "$script" --battle-log "$work/a.log"
require_clean_recorded_run a
grep -Eqx '(victory, [0-3] stars|defeat)' "$work/a.out" || fail_run "the replayed battle ended in no result" a
require_script_played_out a "$frames"

order="$(awk '
  BEGIN { n = split("paid OpenPauseView OpenLoadingView ResetShuijingValue start", want, " "); k = 1 }
  function take(what) { printf "%s%s@%s", sep, what, $2; sep = " "; k++ }
  $1 != "n" || k > n { next }
  want[k] == "paid" { if ($3 == "SetJingshiValue" && $4 > 50) take("SetJingshiValue(" $4 ")"); next }
  want[k] == "start" {
    if ($3 == "SetJingshiValue") { if ($4 == 50) take("SetJingshiValue(50)"); else { printf " (then SetJingshiValue(%s)@%s)", $4, $2; exit 1 } }
    next
  }
  $3 == want[k] { take($3) }
  END { if (k <= n) { printf " (missing %s)", want[k] == "paid" ? "a SetJingshiValue above 50" : want[k] == "start" ? "SetJingshiValue(50)" : want[k]; exit 1 } }' \
  "$work/a.log")" || fail_run "the pause and replay came as: $order" a
echo "pause replay: $order"
