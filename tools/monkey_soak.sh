#!/usr/bin/env bash
# The monkey at scale: many seeded runs of the playtest monkey over the stages of a player's progress, spread over
# cores, a share of them on the sanitized build. A run fails on a crash, a sanitizer's report, an error line or a
# dead end (a game minute in which nothing could be pressed and no level took input), and stops at the first such
# event. Prints one line per run as it ends (seed, stage, build, events, and for a failure the event it failed in
# and the command that replays it), then the totals; exits 1 when any run failed.
#
#   tools/monkey_soak.sh [--events TOTAL] [--per-run N] [--jobs J] [--sanitized PERCENT] [--first-seed S]
#                        [--release DIR] [--sanitize DIR] [--keep DIR]
#   tools/monkey_soak.sh --replay SEED [--build release|sanitize] [--per-run N] [--keep DIR]
#
# The seed picks the stage (seed modulo the number of stages) and, unless --build says, the build.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
total=1000000 per_run=20000 jobs=3 sanitized=20 first_seed=1 replay="" build_kind=""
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
    --replay) replay="$2"; shift 2 ;;
    --build) build_kind="$2"; shift 2 ;;
    *) echo "monkey_soak: unknown option $1" >&2; exit 2 ;;
  esac
done
if [[ -n "$build_kind" && "$build_kind" != release && "$build_kind" != sanitize ]]; then
  echo "monkey_soak: --build takes release or sanitize, not $build_kind" >&2
  exit 2
fi
runs=$(( (total + per_run - 1) / per_run ))
if [[ -n "$replay" ]]; then
  first_seed="$replay" runs=1 jobs=1
fi
for kind in release sanitize; do
  dir="$release"; [[ $kind == sanitize ]] && dir="$sanitize"
  if [[ ! -x "$dir/playtest" && ( "$build_kind" == "$kind" || ( -z "$build_kind" && ( $kind == release || $sanitized -gt 0 ) ) ) ]]; then
    echo "monkey_soak: no $dir/playtest; build the $kind preset first" >&2
    exit 2
  fi
done
# The game saves after every move and flushes each save: a folder in memory keeps the disk out of the run's time.
if [[ -d /dev/shm && -w /dev/shm ]]; then
  work="$(mktemp -d -p /dev/shm plumerin-monkey.XXXXXX)"
else
  work="$(mktemp -d -t plumerin-monkey.XXXXXX)"
fi
scratch="$(dirname "$work")"
[[ -n "$replay" && -z "$keep" ]] && keep="$scratch/plumerin-monkey-replay"
trap 'rm -rf "$work"' EXIT

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=offscreen

# The stages of progress: a fresh install with every lesson to come; then early (level 6: the first boosters and
# the daily rewards), mid (level 40: every feature open) and late campaign (level 160), each once with coins,
# boosters and lives in stock and once with none of them; and the campaign finished.
stages=(fresh early early-broke mid mid-broke late late-broke finished)

# Writes the saves of stage $1 into the data folder $2.
write_stage() {
  local stage="$1" saves="$2/SaveableInformation/SerializedFiles" level=1 coins=0 boosters=0
  mkdir -p "$saves"
  case "$stage" in
    fresh) return ;;
    early*) level=6 ;;
    mid*) level=40 ;;
    late*) level=160 ;;
    finished) level=201 ;;
  esac
  [[ "$stage" != *-broke ]] && coins=$(( level * 40 )) boosters=3
  # A returning player: every lesson seen, the levels before won, boosters unlocked.
  printf '%s' '{"TutorialsState":{"Level1":true,"Level2":true,"Level5":true,"WoodenBarrel":true,"IceShard":true,"CameraTile":true,"GrassTile":true,"CarTile":true,"GemTile":true,"QuindleLeagues":true,"WeeklyQuest":true,"BattlePass":true}}' >"$saves/TutorialsSaveData.json"
  local shown=$(( level > 200 ? 200 : level ))
  printf '{"currentLevelIndex": %d, "LevelPlayInfos": [], "currentLevelConfig": {"LevelID": "Level_%d", "GridDataConfigName": "Level_%d"}}' \
    "$level" "$shown" "$shown" >"$saves/SavedLevelProgressInfo.json"
  printf '%s' '{"Boosters": [{"BoosterType": 0, "IsUnlocked": true}, {"BoosterType": 1, "IsUnlocked": true}, {"BoosterType": 2, "IsUnlocked": true}]}' >"$saves/BoostersData.json"
  printf '{"Inventory": {"Coins": %d, "BoosterHammer": %d, "BoosterSwapPiles": %d, "BoosterSwitchHand": %d}}' \
    "$coins" "$boosters" "$boosters" "$boosters" >"$saves/InventoryData.json"
  if [[ "$stage" == *-broke ]]; then
    # Out of lives, the next one half an hour away.
    printf '%s' '{"Lives": 0, "NotificationRewardClaimed": false, "LastLifeRefillTime": "2026-03-10T12:00:00Z", "LastLifeSpentTime": "2026-03-10T12:00:00Z", "InfiniteLivesEndTime": null, "PaidReceipts": []}' >"$saves/LivesData.json"
  fi
}

# One run: "SEED" in, one line out ("ok ..." or "FAIL ...").
run_one() {
  local seed="$1"
  local stage="${stages[$(( seed % ${#stages[@]} ))]}" data="$work/$1" kind="$build_kind"
  if [[ -z "$kind" ]]; then
    kind=release
    (( (seed * 37) % 100 < sanitized )) && kind=sanitize
  fi
  local build="$release"
  [[ $kind == sanitize ]] && build="$sanitize"
  write_stage "$stage" "$data"
  local answer status=0 started=$SECONDS
  answer="$(printf 'wait 5\nmonkey %d\n' "$per_run" | \
    "$build/playtest" --data "$data" --seed "$seed" --now 2026-03-10T12:00:00Z --log "$data/game.log" \
      2>"$data/stderr" | tail -n 1)" || status=$?
  local took=$(( SECONDS - started )) played
  played="$(sed -n 's/.*"played":\([0-9]*\).*/\1/p' <<<"$answer")"
  if [[ $status -eq 0 && "$answer" == *'"ok":true'* && "$answer" == *'"errors":[]'* ]] &&
     ! grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$data/stderr"; then
    echo "ok seed $seed $stage $kind ${played:-?} events ${took}s"
    [[ -n "$replay" ]] && echo "monkey_soak: the run's folder is $keep/$seed" && mkdir -p "$keep" &&
      rm -rf "${keep:?}/$seed" && cp -r "$data" "$keep/"
    rm -rf "$data"
  else
    local at
    at="$(sed -n 's/.*"failed_at":\([0-9]*\).*/\1/p' <<<"$answer")"
    [[ -z "$at" ]] && at="$(sed -n 's/^playtest: died in monkey event \([0-9]*\)$/\1/p' "$data/stderr" | head -n 1)"
    echo "FAIL seed $seed $stage $kind at event ${at:-?} status $status (${took}s): ${answer:0:400}" \
      "$(grep -m 3 -E 'ERROR: |runtime error:|playtest:' "$data/stderr" | tr '\n' ' ')"
    echo "  replay: tools/monkey_soak.sh --replay $seed --build $kind --per-run ${at:-$per_run}"
    [[ -n "$keep" ]] && mkdir -p "$keep" && rm -rf "${keep:?}/$seed" && cp -r "$data" "$keep/"
    rm -rf "$data"
  fi
}
export -f run_one write_stage
export work release sanitize sanitized per_run keep replay build_kind
export stages_list="${stages[*]}"

started=$SECONDS
seq "$first_seed" $(( first_seed + runs - 1 )) |
  xargs -P "$jobs" -I{} bash -c 'stages=($stages_list); run_one {}' | tee "$work/results"
passed=$(grep -c '^ok' "$work/results" || true)
failed=$(grep -c '^FAIL' "$work/results" || true)
for kind in release sanitize; do
  count=$(grep '^ok' "$work/results" | awk -v kind="$kind" '$5 == kind' | grep -c . || true)
  events=$(grep '^ok' "$work/results" | awk -v kind="$kind" '$5 == kind { sum += $6 } END { print sum + 0 }')
  echo "monkey_soak: $kind: $count runs, $events events clean"
done
echo "monkey_soak: $passed of $runs runs clean, $failed failed, in $(( SECONDS - started )) s"
[[ $failed -eq 0 ]]
