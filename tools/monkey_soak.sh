#!/usr/bin/env bash
# The monkey at scale: many seeded runs of the playtest monkey over four stages of progress (a fresh install,
# level 10 with boosters, level 60 with the pass and the quests open, the campaign finished), spread over cores.
# Each run must end with the game offering a way on, no error line and a clean exit; a share of the runs use the
# sanitized build. Prints one line per failing run, then the totals; exits 1 when any run failed.
#
#   tools/monkey_soak.sh [--events TOTAL] [--per-run N] [--jobs J] [--sanitized PERCENT] [--first-seed S]
#                        [--release DIR] [--sanitize DIR] [--keep DIR]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
total=1000000 per_run=20000 jobs=3 sanitized=25 first_seed=1
release="$root/build/release" sanitize="$root/build/sanitize" keep=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --events) total="$2"; shift 2 ;;
    --per-run) per_run="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --sanitized) sanitized="$2"; shift 2 ;;
    --first-seed) first_seed="$2"; shift 2 ;;
    --release) release="$2"; shift 2 ;;
    --sanitize) sanitize="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    *) echo "monkey_soak: unknown option $1" >&2; exit 2 ;;
  esac
done
runs=$(( (total + per_run - 1) / per_run ))
work="$(mktemp -d -t plumerin-monkey.XXXXXX)"
trap 'rm -rf "$work"' EXIT

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=offscreen

# One run: "SEED" in, one line out ("ok ..." or "FAIL ...").
run_one() {
  local seed="$1"
  local stage=$(( seed % 4 )) data="$work/$1" build="$release" kind=release
  (( (seed * 37) % 100 < sanitized )) && build="$sanitize" kind=sanitize
  local saves="$data/SaveableInformation/SerializedFiles"
  mkdir -p "$saves"
  local names=(fresh level10 level60 finished) level=1
  case "$stage" in 1) level=10 ;; 2) level=60 ;; 3) level=201 ;; esac
  if (( stage > 0 )); then
    # A returning player: every tutorial seen, the levels before won, boosters unlocked and in stock.
    printf '%s' '{"TutorialsState":{"Level1":true,"Level2":true,"Level5":true,"WoodenBarrel":true,"IceShard":true,"CameraTile":true,"GrassTile":true,"CarTile":true,"GemTile":true,"QuindleLeagues":true,"WeeklyQuest":true,"BattlePass":true}}' >"$saves/TutorialsSaveData.json"
    local shown=$(( level > 200 ? 200 : level ))
    printf '{"currentLevelIndex": %d, "LevelPlayInfos": [], "currentLevelConfig": {"LevelID": "Level_%d", "GridDataConfigName": "Level_%d"}}' \
      "$level" "$shown" "$shown" >"$saves/SavedLevelProgressInfo.json"
    printf '%s' '{"Boosters": [{"BoosterType": 0, "IsUnlocked": true}, {"BoosterType": 1, "IsUnlocked": true}, {"BoosterType": 2, "IsUnlocked": true}]}' >"$saves/BoostersData.json"
    printf '{"Inventory": {"Coins": %d, "BoosterHammer": 3, "BoosterSwapPiles": 3, "BoosterSwitchHand": 3}}' \
      $(( level * 40 )) >"$saves/InventoryData.json"
  fi
  local answer status=0
  answer="$(printf 'wait 5\nmonkey %d\n' "$per_run" | \
    "$build/playtest" --data "$data" --seed "$seed" --log "$data/game.log" 2>"$data/stderr" | tail -n 1)" || status=$?
  if [[ $status -eq 0 && "$answer" == *'"ok":true'* && "$answer" == *'"errors":[]'* ]]; then
    echo "ok seed $seed ${names[$stage]} $kind $per_run"
    rm -rf "$data"
  else
    echo "FAIL seed $seed ${names[$stage]} $kind status $status: ${answer:0:400} $(tail -c 400 "$data/stderr")"
    [[ -n "$keep" ]] && mkdir -p "$keep" && cp -r "$data" "$keep/"
    rm -rf "$data"
  fi
}
export -f run_one
export work release sanitize sanitized per_run keep

seq "$first_seed" $(( first_seed + runs - 1 )) | xargs -P "$jobs" -I{} bash -c 'run_one {}' | tee "$work/results" |
  grep -v '^ok' || true
passed=$(grep -c '^ok' "$work/results" || true)
failed=$(grep -c '^FAIL' "$work/results" || true)
for kind in release sanitize; do
  count=$(grep '^ok' "$work/results" | grep -c " $kind " || true)
  echo "monkey_soak: $kind: $count runs, $(( count * per_run )) events clean"
done
echo "monkey_soak: $passed of $runs runs clean, $failed failed"
[[ $failed -eq 0 ]]
