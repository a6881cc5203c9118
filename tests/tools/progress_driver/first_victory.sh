#!/bin/sh
# $1 progress_driver, $2 quillon, $3 the script, $4 a scratch folder.
set -eu
rm -rf "$4"
mkdir -p "$4"
"$1" --data-dir "$4/store" --script "$3" > "$4/played.txt" 2> "$4/played.log"
"$1" --data-dir "$4/store" > "$4/restarted.txt" 2> "$4/restarted.log"
cmp "$4/played.txt" "$4/restarted.txt"
"$2" --headless --frames 2 --data-dir "$4/store" > "$4/quillon.log" 2>&1
if grep -F "Stored value repaired" "$4/quillon.log" "$4/restarted.log"; then
  exit 1
fi
grep -q "^task 1 = Collect$" "$4/played.txt"
