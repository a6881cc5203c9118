#!/usr/bin/env bash
# Shared set-up: the one list of Debian packages the project needs, and the build.
# Sourced by play.sh, test.sh and .ci/run.

QUILLON_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-wqy-microhei
  librsvg2-bin python3
)

quillon_root() {
  cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd
}

# Installs what is missing. As root it uses apt-get; otherwise it prints the exact line to run.
quillon_install_deps() {
  local missing=()
  local p
  for p in "${QUILLON_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing Debian packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

# quillon_build BUILD_DIR [extra cmake args...]; warnings are errors here, as in CI.
quillon_build() {
  local dir="$1"
  shift
  local root
  root="$(quillon_root)"
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${QUILLON_BUILD_TYPE:-RelWithDebInfo}" \
    -DQUILLON_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}
