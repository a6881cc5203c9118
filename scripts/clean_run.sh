# Sourced by the check scripts. A game run is clean when it exited 0 and logged no error besides the
# first launch's device-language line.
# Usage: require_clean_run CODE LOG WHAT (WHAT names the run in the failure line)
require_clean_run() {
  local code="$1" log="$2" what="$3" errors
  errors="$(grep '^\[error\]' <<<"$log" | grep -vx '\[error\] English' || true)"
  if [[ $code -ne 0 || -n "$errors" ]]; then
    echo "FAIL: $what exited $code or logged errors:"
    echo "$log"
    exit 1
  fi
}

# Recorded runs, for checks that run several programs first and judge them after: each keeps its
# output in $work/NAME.out and its exit code in $work/NAME.code ($work is the caller's folder).
# Usage: record_run NAME COMMAND [ARGS...]
record_run() {
  local name="$1"
  shift
  set +e
  "$@" >"$work/$name.out" 2>&1
  echo $? >"$work/$name.code"
  set -e
}

# Usage: fail_run WHY NAME (prints the recorded run's output and exits 1)
fail_run() {
  echo "FAIL: $1"
  cat "$work/$2.out"
  exit 1
}

# The clean-run rule on a recorded run.
# Usage: require_clean_recorded_run NAME
require_clean_recorded_run() {
  require_clean_run "$(cat "$work/$1.code")" "$(cat "$work/$1.out")" "run $1"
}

# A recorded run whose input script played to its end and, with FRAMES, which also ended by
# itself before that frame limit.
# Usage: require_script_played_out NAME [FRAMES]
require_script_played_out() {
  local ran
  if grep -q 'Input script still waiting' "$work/$1.out"; then
    fail_run "the input script of run $1 did not play to its end" "$1"
  fi
  if [[ -n "${2:-}" ]]; then
    ran="$(grep -o 'Ran [0-9]* frames' "$work/$1.out" | cut -d' ' -f2)"
    [[ -n "$ran" && "$ran" -lt "$2" ]] || fail_run "run $1 did not end by itself before frame $2" "$1"
  fi
}
