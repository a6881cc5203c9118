#!/usr/bin/env bash
# Plays tests/fixtures/flow/boot_to_level.json headless on a fresh store (splash, title, start, the
# opening story tapped through, chapter 1, level 1) and again over the same store: each run must
# exit cleanly, log no error besides the first launch's device-language line, and end at the
# loading screen's name (BootToLevelFlowTest checks the order of the names and that the second run
# shows no story).
# Usage: check_boot_to_level.sh GAME ASSETS_DIR SCRIPT
set -euo pipefail
game="$1"
assets="$2"
script="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run() {
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --seed 1 --frames 900 --lang English \
    --assets "$assets" --data-dir "$work/data" --input-script "$script" 2>&1
}
for pass in first second; do
  set +e
  log="$(run)"
  code=$?
  set -e
  errors="$(grep '^\[error\]' <<<"$log" | grep -vx '\[error\] English' || true)"
  if [[ $code -ne 0 || -n "$errors" ]]; then
    echo "FAIL ($pass run): the game exited $code or logged errors:"
    echo "$log"
    exit 1
  fi
  # The loading screen is not built yet; its action logs the name it drops.
  if ! grep -q 'OpenLoadingView dropped' <<<"$log"; then
    echo "FAIL ($pass run): the level tap never asked for the loading screen"
    echo "$log"
    exit 1
  fi
done
