#!/usr/bin/env bash
# Loses level 3 of the defeat fixture (every enemy the last chapter's boss) headless with seed 7,
# with tests/fixtures/flow/defeat_replay.json tapping the defeat screen's replay button a second
# after it shows, while the battlefield greys. The run must be clean and end by itself; the log
# must hold "OpenLoseView" then "OpenLoadingView", the grey turned on after the defeat screen
# opened and turned off by the replay, and nothing turning it on again.
# Usage: check_defeat_replay.sh GAME ASSETS_DIR SCRIPT
set -euo pipefail
source "$(dirname "$0")/clean_run.sh"
source "$(dirname "$0")/defeat_fixture.sh"
game="$1"
assets="$2"
script="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
frames=40000

make_defeat_assets "$assets" "$work/strong"
record_run a "$game" --headless --seed 7 --frames "$frames" --lang English --assets "$work/strong" \
  --data-dir "$work/a.data" --level 3 --input-script "$script" --battle-log "$work/a.log"
require_clean_recorded_run a
grep -qx 'defeat' "$work/a.out" || fail_run "the defeat fixture did not end in a defeat" a
require_script_played_out a "$frames"
ran="$(grep -o 'Ran [0-9]* frames' "$work/a.out" | cut -d' ' -f2)"

# The defeat screen, the grey coming on, the replay's loading screen and the grey going off, each
# after the one before; then no grey line but that last "off".
order="$(awk '
  BEGIN { n = split("OpenLoseView grey-on OpenLoadingView grey-off", want, " "); k = 1 }
  function take(what) { printf "%s%s@%s", sep, what, $2; sep = " "; k++ }
  $1 == "n" && k <= n && $3 == want[k] { take($3); next }
  $1 == "g" && k <= n && "grey-" $3 == want[k] { take("grey-" $3); next }
  $1 == "g" && k > n { printf " (then grey %s@%s)", $3, $2; bad = 1 }
  END { if (k <= n) printf " (missing %s)", want[k]; exit (k <= n || bad) }' "$work/a.log")" ||
  fail_run "the defeat and the replay came as: $order" a
echo "defeat replay: $order; $ran frames"
