#!/usr/bin/env bash
# Plays tests/fixtures/flow/meta_talent_task.json headless on a store the progress driver makes
# (1000 diamonds, three level-1 stones of the first talent, the first task finished): two talents
# raised from level 0 and the first again to level 2, a raise it has no stones for opening the shop
# and back, the task collected, the task screen closed and reopened. The run must be clean, the screens'
# notifications must come in order, and the store must show the diamonds and stones spent, the task
# collected and its 300 gold paid once.
# Usage: check_meta_talent_task.sh GAME PROGRESS_DRIVER ASSETS_DIR SCRIPT STORE_SCRIPT
set -euo pipefail
source "$(dirname "$0")/clean_run.sh"
game="$1"
driver="$2"
assets="$3"
script="$4"
store="$5"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

record_run made "$driver" --data-dir "$work/data" --script "$store"
[[ "$(cat "$work/made.code")" -eq 0 ]] || fail_run "the progress driver could not make the store" made
record_run before "$driver" --data-dir "$work/data"
[[ "$(cat "$work/before.code")" -eq 0 ]] || fail_run "the progress driver could not read the store" before

set +e
log="$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --seed 1 --frames 1200 --lang English \
  --assets "$assets" --data-dir "$work/data" --input-script "$script" --battle-log "$work/a.log" 2>&1)"
code=$?
set -e
require_clean_run "$code" "$log" "the talent and task run"

expected="OpenTalentView CloseTalentView OpenShopView CloseShopView OpenTalentView OpenGameView"
expected+=" OpenTaskView TaskShowRecieveValue CloseTaskView OpenGameView OpenTaskView CloseTaskView OpenGameView"
watched="${expected// /|}"
got="$(awk -v re="^($watched)$" '$1 == "n" && $3 ~ re { if ($3 == "OpenTalentView") on = 1; if (on) { printf "%s%s", sep, $3; sep = " " } }' \
  "$work/a.log")"
if [[ "$got" != "$expected" ]]; then
  echo "FAIL: the notifications were \"$got\", expected \"$expected\""
  exit 1
fi

record_run after "$driver" --data-dir "$work/data"
[[ "$(cat "$work/after.code")" -eq 0 ]] || fail_run "the progress driver could not read the store" after
value() { awk -v key="$2" -F' = ' '$1 == key { print $2 }' "$work/$1.out"; }
require() {
  if [[ "$2" != "$3" ]]; then
    echo "FAIL: $1 is \"$2\", expected \"$3\""
    exit 1
  fi
}
# Two learnt for 50 each, the first raised to level 2 for 100.
require "the diamonds after" "$(value after zuanshi)" "$(($(value before zuanshi) - 200))"
require "the first talent's level after" "$(value after "talent SelfCureTalent")" "2"
require "the second talent's level after" "$(value after "talent SneerTalent")" "1"
require "the first talent's stones before" "$(value before "stones SelfCureTalent")" "3 0 0"
require "the first talent's stones after" "$(value after "stones SelfCureTalent")" "0 0 0"
require "the first task before" "$(value before "task 1")" "Finish"
require "the first task after" "$(value after "task 1")" "Collect"
require "the gold after" "$(value after jinbi)" "$(($(value before jinbi) + 300))"
echo "talent and task run: $got; talents at levels 2 and 1, 200 diamonds spent, stones 3 -> 0, task 1 collected, 300 gold once"
