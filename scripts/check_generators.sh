#!/usr/bin/env bash
# The committed content is what the generators write: each runs over a copy of assets/ in the order
# the README gives, and any file they add, drop or change fails the check (a hand edit that the next
# regeneration would silently undo, or a generator change whose output was not committed).
#   scripts/check_generators.sh BUILD_DIR   (the folder holding game_art, sound_synth, enemy_content, own_content)
set -euo pipefail
build="$(cd "${1:?usage: check_generators.sh BUILD_DIR}" && pwd)"
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$src/assets" "$work/assets"
"$build/game_art" --out "$work/assets" >/dev/null
"$build/sound_synth" --out "$work/assets" >/dev/null
"$build/enemy_content" --assets "$work/assets" >/dev/null
"$build/own_content" --assets "$work/assets" >/dev/null
python3 "$src/scripts/make_show_pictures.py" "$work/assets" >/dev/null
if ! changed="$(diff -r -q "$src/assets" "$work/assets")"; then
  echo "check_generators: the generators do not reproduce the committed content:" >&2
  printf '%s\n' "$changed" | sed "s|$work/assets|<regenerated>|g" | head -n 20 >&2
  exit 1
fi
echo "check_generators: the committed content is what the generators write"
