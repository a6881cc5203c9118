#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
# QUILLON_BUILD_DIR and QUILLON_CMAKE_ARGS select another build (the sanitizer build of CI).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"
root="$(quillon_root)"
dir="${QUILLON_BUILD_DIR:-$root/build}"
quillon_install_deps
# shellcheck disable=SC2086
quillon_build "$dir" ${QUILLON_CMAKE_ARGS:-}
cd "$dir"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
