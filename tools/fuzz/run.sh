#!/usr/bin/env bash
# Runs the readers' fuzzers of a fuzz build (cmake --preset fuzz && cmake --build --preset fuzz --target
# plumerin_fuzzers).
#
#   run.sh short BIN_DIR [NAME...]          each fuzzer over its seeds and then a few thousand runs, seeded
#   run.sh long BIN_DIR [SECONDS] [NAME...] each fuzzer for SECONDS (600 by default), three at a time
#
# Seeds come from corpus/<name>/ beside this script and are only read. A long run keeps what it finds under
# BIN_DIR/work/<name>/ and writes a breaking input to BIN_DIR/findings/<name>-crash-...; copy such an input into
# corpus/<name>/ once the reader is mended, so it stays a regression. The status is non-zero when any fuzzer broke.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mode="${1:?short or long}"
bin="${2:?the folder of the fuzz build that holds the fuzzers}"
shift 2
seconds=600
if [[ "$mode" == long && "${1:-}" =~ ^[0-9]+$ ]]; then
  seconds="$1"
  shift
fi
names=("$@")
if ((${#names[@]} == 0)); then names=(date rich_text template catalog level save); fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The number of inputs a finished run tried, from its final statistics.
runs_of() { awk '/^stat::number_of_executed_units/ { print $2 }' "$1"; }
limits=(-timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1)

case "$mode" in
  short)
    scratch="$(mktemp -d)"
    trap 'rm -rf "$scratch"' EXIT
    failed=0
    for name in "${names[@]}"; do
      mkdir -p "$scratch/$name"
      if ! "$bin/${name}_fuzzer" "${limits[@]}" -seed=1 -runs=2000 -artifact_prefix="$scratch/$name-" \
        "$scratch/$name" "$here/corpus/$name" > "$scratch/$name.log" 2>&1; then
        echo "== $name broke:"
        tail -40 "$scratch/$name.log"
        failed=1
      else
        echo "== $name: $(runs_of "$scratch/$name.log") runs, clean"
      fi
    done
    exit "$failed"
    ;;
  long)
    mkdir -p "$bin/findings"
    status=0
    run() {
      local name="$1"
      mkdir -p "$bin/work/$name"
      "$bin/${name}_fuzzer" "${limits[@]}" -max_total_time="$seconds" -artifact_prefix="$bin/findings/$name-" \
        "$bin/work/$name" "$here/corpus/$name" > "$bin/findings/$name.log" 2>&1
    }
    for ((i = 0; i < ${#names[@]}; i += 3)); do
      pids=()
      for name in "${names[@]:i:3}"; do
        run "$name" &
        pids+=("$!")
      done
      for index in "${!pids[@]}"; do
        name="${names[i + index]}"
        if wait "${pids[$index]}"; then
          echo "== $name: $(runs_of "$bin/findings/$name.log") runs in ${seconds}s, clean"
        else
          echo "== $name broke; see $bin/findings/$name.log"
          status=1
        fi
      done
    done
    exit "$status"
    ;;
  *)
    echo "run.sh short|long BIN_DIR ..." >&2
    exit 2
    ;;
esac
