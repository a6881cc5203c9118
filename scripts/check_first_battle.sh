#!/usr/bin/env bash
# Plays tests/fixtures/flow/first_battle.json headless with seed 7 on a fresh store: splash, title,
# the opening story, chapter 1, level 1, the doors, both instruction pages, the move tutorial (the
# hero dragged to its target), at the hero-skill tutorial a tap on the hero's skill button, at the
# career tutorial a tap on its highlight and one on the mock popup's first career, a guard bought
# through slot 1's popup, later the crystal's popup and a tap on its first line (an upgrade bought), a
# pause and continue, and the battle on to its result. Twice, each on a fresh store: both runs must be clean and end in a
# result, their logs and hashes equal, and the notifications must come in this order:
# "OpenLoadingView", "OpenArmControlView", "OpenJingshiViewAction", "OpenTeachMoveView",
# "ZhujueNewTeach", after the tap "SetArmBtnCDState" for the hero's skill and "ZhujueNewTeachFinish"
# (either first), "OpenSwitchCareerNewTeachView", "CloseSwitchCareerNewTeachView",
# "OpenSwitchCareerViewAction", "SetJingshiValue" with less spar than the one before it (the
# guard's price), "OpenShuijingSkillView", again a lowered "SetJingshiValue" (the upgrade's price),
# "OpenPauseView", then "OpenWinView" or "OpenLoseView".
# Then three short runs of the same script write frames of it, counted from the first run's log:
# loading_doors.png (the doors shut), battle_hud.png (the hero's skill cooling) and
# battle_hud_wide.png (that frame at 1680x720), into SHOTS_DIR when given (docs/screenshots/ to
# renew the committed ones), else into a temporary folder.
# Usage: check_first_battle.sh GAME ASSETS_DIR SCRIPT [SHOTS_DIR]
set -euo pipefail
source "$(dirname "$0")/clean_run.sh"
game="$1"
assets="$2"
script="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shots="${4:-$work/shots}"
mkdir -p "$shots"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The skill-bar skill of the hero's first career (100).
hero_skill=1001
# Frames after the doors begin to close, and after the hero's skill was cast.
doors_after=40
hud_after=90

run() { # name extra...
  local name="$1"
  shift
  record_run "$name" "$game" --headless --seed 7 --lang English --assets "$assets" --data-dir "$work/$name.data" \
    --input-script "$script" --battle-log "$work/$name.log" "$@"
}

for name in a b; do
  run "$name" --frames 40000
  require_clean_recorded_run "$name"
  grep -Eqx '(victory, [0-3] stars|defeat)' "$work/$name.out" || fail_run "run $name ended in no result" "$name"
done
cmp -s "$work/a.log" "$work/b.log" || fail_run "two runs of the script wrote different logs" b
[[ "$(grep '^battle log hash' "$work/a.out")" == "$(grep '^battle log hash' "$work/b.out")" ]] ||
  fail_run "two runs of the script printed different hashes" b

# Each expected notification is looked for after the ones before it; the tap's two (the hero's
# skill cooling and the tutorial's end) may come in either order.
order="$(awk -v skill="$hero_skill" '
  BEGIN {
    n = split("OpenLoadingView OpenArmControlView OpenJingshiViewAction OpenTeachMoveView ZhujueNewTeach " \
              "tap OpenSwitchCareerNewTeachView CloseSwitchCareerNewTeachView OpenSwitchCareerViewAction " \
              "lowered OpenShuijingSkillView lowered OpenPauseView Open(Win|Lose)View", want, " ")
    k = 1
  }
  function take(what) { printf "%s%s@%s", sep, what, $2; sep = " " }
  $1 != "n" || k > n { next }
  # A purchase: spar below the value shown before it.
  $3 == "SetJingshiValue" {
    lowered = seen && $4 < spar
    spar = $4
    seen = 1
  }
  want[k] == "lowered" {
    if ($3 == "SetJingshiValue" && lowered) { take("SetJingshiValue(" $4 ")"); k++ }
    next
  }
  want[k] == "tap" {
    if ($3 == "SetArmBtnCDState" && $4 == skill && !cd) { cd = 1; take($3 "(" skill ")") }
    if ($3 == "ZhujueNewTeachFinish" && !finish) { finish = 1; take($3) }
    if (cd && finish) k++
    next
  }
  $3 ~ ("^" want[k] "$") { take($3); k++ }
  END { if (k <= n) { printf " (missing %s)", want[k] == "tap" ? "the tap'"'"'s SetArmBtnCDState and ZhujueNewTeachFinish" : want[k] == "lowered" ? "a SetJingshiValue with less spar" : want[k]; exit 1 } }' \
  "$work/a.log")" || fail_run "the notifications came as: $order" a
echo "first battle: $order"

# The frames of the order's entries.
frame_of() { grep -o "$1@[0-9]*" <<<"$order" | head -1 | cut -d@ -f2; }
doors=$(($(frame_of OpenLoadingView) + doors_after))
hud=$(($(frame_of "SetArmBtnCDState($hero_skill)") + hud_after))
shoot() { # name frame extra...
  local name="$1" frame="$2"
  shift 2
  run "$name" --frames "$frame" --screenshot "$shots/$name.png" "$@"
  require_clean_recorded_run "$name"
  # A PNG starts with its eight-byte signature.
  [[ "$(head -c 8 "$shots/$name.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]] ||
    fail_run "no PNG written at $shots/$name.png" "$name"
}
shoot loading_doors "$doors"
shoot battle_hud "$hud"
shoot battle_hud_wide "$hud" --size 1680x720
echo "first battle: $(grep -Ex '(victory, [0-3] stars|defeat)' "$work/a.out"), hash $(grep '^battle log hash' \
  "$work/a.out" | cut -d' ' -f4); frames $doors and $hud written to $shots"
