#!/usr/bin/env bash
# Plays tests/fixtures/flow/boot_to_level.json headless on a fresh store (splash, title, start, the
# opening story tapped through, chapter 1, level 1) and again over the same store: each run must
# exit cleanly, log no error besides the first launch's device-language line, and its notification
# log must hold the screens' names in order, ending with the loading screen's; the second run shows
# no story.
# Usage: check_boot_to_level.sh GAME ASSETS_DIR SCRIPT
set -euo pipefail
source "$(dirname "$0")/clean_run.sh"
game="$1"
assets="$2"
script="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run() {
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --seed 1 --frames 900 --lang English \
    --assets "$assets" --data-dir "$work/data" --input-script "$script" --battle-log "$work/$1.log" 2>&1
}
for pass in first second; do
  set +e
  log="$(run "$pass")"
  code=$?
  set -e
  require_clean_run "$code" "$log" "the $pass run"
  expected="OpenGameView OpenEnterView FirstEnter OpenStoryView CloseEnterView CloseStoryView OpenLoadingView"
  [[ $pass == second ]] && expected="OpenGameView OpenEnterView FirstEnter CloseEnterView OpenLoadingView"
  watched="${expected// /|}|OpenStoryView|CloseStoryView"
  # The first of each watched name, in the order they were sent.
  got="$(awk -v re="^($watched)$" '$1 == "n" && $3 ~ re && !seen[$3]++ { printf "%s%s", sep, $3; sep = " " }' \
    "$work/$pass.log")"
  if [[ "$got" != "$expected" ]]; then
    echo "FAIL ($pass run): the notifications were \"$got\", expected \"$expected\""
    exit 1
  fi
done
