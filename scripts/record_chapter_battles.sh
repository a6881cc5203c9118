#!/usr/bin/env bash
# Re-records the results and log hashes of the per-chapter battles that CTest
# campaign_sim.chapter_battles checks, after a deliberate change to the content or the battle code.
# Usage: scripts/record_chapter_battles.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/campaign_sim" --assets "$root/assets" --jobs 4 \
  --record "$root/tests/fixtures/campaign/chapter_battles.txt"
