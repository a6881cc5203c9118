#!/usr/bin/env bash
# Checks the engine's layers: every #include of a file under engine/<module>/ must name the module
# itself or one it may use (the table below, as in docs/architecture.md), and engine files include
# nothing of the game. Prints "file:line: why" for each offence and exits 1 when there is one.
# Usage: check_layering.sh [SOURCE_ROOT]   (default: the tree this script is in)
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"

# The modules each module may include besides itself.
declare -A uses=(
  [core]=""
  [assets]="core"
  [render]="core assets"
  [input]="core assets"
  [audio]="core assets"
  [physics]="core assets"
  [ai]="core assets"
  [anim]="core assets render"
  [ui]="core assets render input"
  [tween]="core assets render ui"
  [runtime]="core assets render input audio physics ai anim ui tween"
)

status=0
offence() {
  echo "$1"
  status=1
}

while IFS= read -r file; do
  rest="${file#engine/}"
  module="${rest%%/*}"
  if [[ "$rest" != */* || -z "${uses[$module]+set}" ]]; then
    offence "$file:1: not in a module folder"
    continue
  fi
  while IFS= read -r hit; do
    line="${hit%%:*}"
    text="${hit#*:}"
    [[ "$text" =~ include[[:space:]]*[\<\"]([^\>\"]*) ]] || continue
    target="${BASH_REMATCH[1]}"
    if [[ "$target" == engine/* ]]; then
      trest="${target#engine/}"
      tmodule="${trest%%/*}"
      if [[ "$trest" != */* || -z "${uses[$tmodule]+set}" ]]; then
        offence "$file:$line: includes $target, which is in no module"
      elif [[ "$tmodule" != "$module" && " ${uses[$module]} " != *" $tmodule "* ]]; then
        offence "$file:$line: $module may not include $tmodule ($target)"
      fi
    elif [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\" ]]; then
      offence "$file:$line: includes \"$target\": the engine includes only its own headers and libraries"
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find engine -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort)

exit "$status"
