#!/usr/bin/env bash
# Installs a build into a temporary prefix and runs the installed game headless from there: it
# must start cleanly, and it must read the installed content (without its scene it fails).
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/clean_run.sh"
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
game="$prefix/bin/quillon"
[[ -x "$game" ]] || { echo "FAIL: no $game"; exit 1; }
[[ -f "$prefix/share/quillon/Scene/Main.json" ]] || { echo "FAIL: no content in $prefix/share/quillon"; exit 1; }

run() {
  (cd "$prefix" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$game" --headless --frames 60 --lang English --data-dir "$(mktemp -d -p "$prefix")" 2>&1)
}

set +e
log="$(run)"
code=$?
set -e
require_clean_run "$code" "$log" "the installed game"

rm "$prefix/share/quillon/Scene/Main.json"
set +e
log="$(run)"
code=$?
set -e
if [[ $code -ne 1 || "$log" != *"the scene template is missing"* ]]; then
  echo "FAIL: without its installed scene the game exited $code; it did not read the installed content:"
  echo "$log"
  exit 1
fi
