#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Extra arguments go to the game.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"
root="$(quillon_root)"
quillon_install_deps
quillon_build "$root/build"
exec "$root/build/quillon" --assets "$root/assets" "$@"
