#!/bin/sh
# Runs every fuzz target of a fuzz build for a while, starting from the committed seed
# corpus: fuzz/run.sh BUILD_DIR SECONDS_EACH [TARGET...]
# New inputs go to BUILD_DIR/fuzz-corpus/TARGET (the committed seeds stay as they are);
# a failing input is kept as BUILD_DIR/fuzz-artifacts/TARGET-crash-... and ends the run
# with a failure.
set -eu
build=$(cd "$1" && pwd)
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
targets=${*:-"puzzle_text saved_game records run_script"}
rm -rf "$build/fuzz-artifacts"
mkdir -p "$build/fuzz-artifacts"
for t in $targets; do
  work="$build/fuzz-corpus/$t"
  mkdir -p "$work"
  echo "== $t: $seconds s"
  "$build/fuzz/${t}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$t-" \
    "$work" "$here/corpus/$t" 2>&1 | grep -E "^(stat::number_of_executed_units|stat::new_units_added|==|SUMMARY|oracle failed)|ERROR" || true
  # A failing input ends libFuzzer with an artifact: make the run fail too.
  if ls "$build/fuzz-artifacts/$t-"* >/dev/null 2>&1; then
    echo "fuzz target $t failed: see $build/fuzz-artifacts/" >&2
    exit 1
  fi
done
