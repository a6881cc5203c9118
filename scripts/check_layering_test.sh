#!/usr/bin/env bash
# Plants one bad include at a time in a copy of the engine and expects check_layering.sh to fail
# naming the file and line; the last row, a good include, must pass.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
cp -r "$root/engine" "$copy/engine"

# name | file to plant in | line planted | expected: the message, or "pass"
cases=(
  "core reaches up to ui|engine/core/Log.h|#include \"engine/ui/Canvas.h\"|may not include ui"
  "render draws canvases itself|engine/render/RenderSystem.cpp|#include \"engine/ui/Graphic.h\"|may not include ui"
  "a system includes the engine|engine/physics/PhysicsWorld.cpp|#include \"engine/runtime/Engine.h\"|may not include runtime"
  "the engine includes the game|engine/assets/AssetStore.cpp|#include \"app/Main.h\"|the engine includes only its own headers"
  "an include by its old flat path|engine/tween/Tween.h|#include \"engine/Log.h\"|in no module"
  "ui uses input|engine/ui/Button.cpp|#include \"engine/input/KeyCode.h\"|pass"
)

failed=0
for row in "${cases[@]}"; do
  IFS='|' read -r name file planted expected <<<"$row"
  cp "$copy/$file" "$copy/saved"
  echo "$planted" >>"$copy/$file"
  line="$(wc -l <"$copy/$file" | tr -d ' ')"
  set +e
  output="$(bash "$here/check_layering.sh" "$copy" 2>&1)"
  code=$?
  set -e
  mv "$copy/saved" "$copy/$file"
  if [[ "$expected" == pass ]]; then
    if [[ $code -ne 0 ]]; then
      echo "FAIL $name: the check refused a good include:"
      echo "$output"
      failed=1
    fi
  elif [[ $code -ne 1 || "$output" != *"$file:$line: "*"$expected"* ]]; then
    echo "FAIL $name: expected exit 1 and \"$file:$line: ...$expected...\", got exit $code:"
    echo "$output"
    failed=1
  fi
done
exit "$failed"
