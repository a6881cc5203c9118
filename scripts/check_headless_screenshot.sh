#!/usr/bin/env bash
# Runs the game headless on a fresh store for 120 frames with the scene's bloom grade on and writes
# the last frame: it must exit cleanly, write a PNG, and log no error besides the first-launch
# device-language line.
# Usage: check_headless_screenshot.sh GAME ASSETS_DIR
set -euo pipefail
source "$(dirname "$0")/clean_run.sh"
game="$1"
assets="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

set +e
log="$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --frames 120 --lang English \
  --assets "$assets" --data-dir "$work/data" --screenshot "$work/out.png" 2>&1)"
code=$?
set -e
require_clean_run "$code" "$log" "the game"
# A PNG starts with its eight-byte signature.
if [[ "$(head -c 8 "$work/out.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]]; then
  echo "FAIL: no PNG written at $work/out.png"
  exit 1
fi
