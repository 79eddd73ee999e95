#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a while, starting from the committed seed
# corpus: fuzz/run.sh BUILD_DIR SECONDS_EACH [TARGET...]
# FUZZ_JOBS targets run at a time (one by default), each for SECONDS_EACH.
# New inputs go to BUILD_DIR/fuzz-corpus/TARGET (the committed seeds stay as they are);
# a failing input is kept as BUILD_DIR/fuzz-artifacts/TARGET-crash-... and ends the run
# with a failure.
set -eu
build=$(cd "$1" && pwd)
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
jobs=${FUZZ_JOBS:-1}
targets=${*:-"puzzle_text saved_game records run_script edit_play recovery solver cli_args"}
rm -rf "$build/fuzz-artifacts" "$build/fuzz-logs"
mkdir -p "$build/fuzz-artifacts" "$build/fuzz-logs"

fuzz() {
  local t=$1 work="$build/fuzz-corpus/$1"
  mkdir -p "$work"
  {
    echo "== $t: $seconds s"
    "$build/fuzz/${t}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=4096 -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$t-" \
      "$work" "$here/corpus/$t" 2>&1 |
      grep -E "^(stat::number_of_executed_units|stat::new_units_added|==|SUMMARY|oracle failed)|ERROR" || true
  } >"$build/fuzz-logs/$t.log"
}

running=0
for t in $targets; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz "$t" &
  running=$((running + 1))
done
wait

# A failing input ends libFuzzer with an artifact: make the run fail too.
failed=0
for t in $targets; do
  cat "$build/fuzz-logs/$t.log"
  if ls "$build/fuzz-artifacts/$t-"* >/dev/null 2>&1; then
    echo "fuzz target $t failed: see $build/fuzz-artifacts/" >&2
    failed=1
  fi
done
exit "$failed"
