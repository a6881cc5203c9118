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
