#!/usr/bin/env bash
# Regenerates the tables of docs/balance.md with the campaign simulator: the whole sweep (every
# level, every difficulty, seeds 1 to 10, the assumed team) and the boss levels against a team two
# chapters under-levelled. Exits with the sweep's exit code (non-zero: a battle logged an error or
# hit the time limit), after writing the tables either way.
# Usage: scripts/balance_table.sh [BUILD_DIR] [JOBS]   (defaults: build, 6)
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
jobs="${2:-6}"
doc="$root/docs/balance.md"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
sim=("$build/campaign_sim" --assets "$root/assets" --jobs "$jobs")

"${sim[@]}" --all --seeds 10 --table "$work/sweep.md" >"$work/sweep.out"
code=$?
: >"$work/bosses.md"
for boss in 12 24 36 48; do
  "${sim[@]}" --level "$boss" --seeds 10 --difficulty 0 --behind 2 --table "$work/boss.md" >/dev/null
  if [[ -s "$work/bosses.md" ]]; then tail -n +3 "$work/boss.md" >>"$work/bosses.md"; else cat "$work/boss.md" >>"$work/bosses.md"; fi
done
memory="$(grep '^peak resident memory' "$work/sweep.out" || true)"

# Each table goes between its pair of markers; the rest of the document stays as written.
python3 - "$doc" "$work/sweep.md" "$work/bosses.md" "$memory" <<'PY'
import sys
doc, sweep, bosses, memory = sys.argv[1], open(sys.argv[2]).read(), open(sys.argv[3]).read(), sys.argv[4]
text = open(doc).read()
def put(text, name, body):
    start, end = f"<!-- {name} start -->", f"<!-- {name} end -->"
    a, b = text.index(start) + len(start), text.index(end)
    return text[:a] + "\n" + body.rstrip("\n") + "\n" + text[b:]
text = put(text, "sweep", sweep + ("\n" + memory if memory else ""))
text = put(text, "bosses", bosses)
open(doc, "w").write(text)
PY
echo "docs/balance.md regenerated (sweep exit code $code)"
exit "$code"
