#!/usr/bin/env bash
# Plays tests/fixtures/flow/meta_shop.json headless with seed 1 over a store the progress driver
# made from STORE_SCRIPT (300 diamonds, 30 stars, the opening story seen): from the home map the
# shop (1000 gold for 20 diamonds, a medal chest for 60, the chest collected, back), the settings
# (more games and review, each paying 50 diamonds once, music muted), Japanese chosen, OK, back.
# The run must be clean and its script played out; the notifications must come in order; the
# driver's dump afterwards must show the balances, five medals more, both link keys with 50 + 50
# paid once, music muted and the language stored.
# Usage: check_meta_shop.sh GAME PROGRESS_DRIVER ASSETS_DIR SCRIPT STORE_SCRIPT
set -euo pipefail
source "$(dirname "$0")/clean_run.sh"
game="$1"
driver="$2"
assets="$3"
script="$4"
store_script="$5"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

record_run store "$driver" --data-dir "$work/data" --assets "$assets" --script "$store_script"
record_run before "$driver" --data-dir "$work/data" --assets "$assets"
record_run a "$game" --headless --seed 1 --frames 2400 --lang English --assets "$assets" --data-dir "$work/data" \
  --input-script "$script" --battle-log "$work/a.log"
record_run after "$driver" --data-dir "$work/data" --assets "$assets"
for name in store before a after; do require_clean_recorded_run "$name"; done
require_script_played_out a
# Both links only logged their addresses: a headless run opens nothing.
[[ "$(grep -c '^\[info\] OpenURL (headless, not opened): https://' "$work/a.out")" == 2 ]] ||
  fail_run "the two links were not logged as not opened" a

expected="OpenShopView ResetShopValue OpenJinbiBaoxiang OpenXunzhangBaoxiang ResetShopValue CloseShopView OpenGameView"
expected+=" OpenSettingView OpenLanguageView OpenGameView"
watched="${expected// /|}"
got="$(awk -v re="^($watched)$" '$1 == "n" && $3 ~ re { if ($3 == "OpenShopView") on = 1; if (on) { printf "%s%s", sep, $3; sep = " " } }' \
  "$work/a.log")"
[[ "$got" == "$expected" ]] || fail_run "the notifications were \"$got\", expected \"$expected\"" a

value() { sed -n "s/^$2 = //p" "$work/$1.out"; }
medals() { awk '$1 == "medals" { n += $4 } END { print n + 0 }' "$work/$1.out"; }
check() { # what got want
  [[ "$2" == "$3" ]] || fail_run "$1 is $2, expected $3" after
}
check "the diamonds before the run" "$(value before zuanshi)" 300
check "the stars before the run" "$(value before totalstar)" 30
check "the gold" "$(value after jinbi)" "$(($(value before jinbi) + 1000))"
# 300 - 20 (gold) - 60 (chest) + 50 + 50 (the two links).
check "the diamonds" "$(value after zuanshi)" 320
check "the diamonds ever gained" "$(value after zuanshi_total)" "$(($(value before zuanshi_total) + 100))"
check "the medals" "$(medals after)" "$(($(medals before) + 5))"
check "the stars" "$(value after totalstar)" 30
check "the more-games key" "$(value after moregame)" 1
check "the review key" "$(value after reviewgame)" 1
check "the music mute" "$(value after music_mute)" 1
check "the sound mute" "$(value after sound_mute)" 0
check "the language (Japanese)" "$(value after language)" 3
echo "meta shop run: $got; gold +1000, diamonds 320, medals +5, links paid once, music muted, Japanese"
