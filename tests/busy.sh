#!/usr/bin/env bash
# Runs the whole test suite of a build several times on a busy machine:
#   tests/busy.sh BUILD_DIR [RUNS]
# BUSY_LOAD processes (2 by default) keep the processors busy beside the suite for as
# long as the runs last; they are stopped however the script ends. Each run's ctest
# output goes to BUILD_DIR/busy/run-N.log; each failing test is named per run, and a
# summary closes. The exit status is 1 when any run had a failing test.
# CTEST_JOBS (the number of processors by default) tests run at a time; further ctest
# arguments can be given in CTEST_ARGS (e.g. CTEST_ARGS="-R Answers").
set -u
build=$(cd "${1:?usage: tests/busy.sh BUILD_DIR [RUNS]}" && pwd)
runs=${2:-${RUNS:-5}}
load=${BUSY_LOAD:-2}
jobs=${CTEST_JOBS:-$(nproc)}
logs="$build/busy"
mkdir -p "$logs"

busy=()
stop_load() {
  local pid
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null || true; done
  busy=()
}
trap stop_load EXIT
trap 'stop_load; exit 130' INT
trap 'stop_load; exit 143' TERM

for ((i = 0; i < load; i++)); do
  yes >/dev/null &
  busy+=("$!")
done
echo "busy: $runs runs of the suite in $build, $jobs tests at a time, $load busy processes beside it"

failed_runs=0
summary=()
for ((run = 1; run <= runs; run++)); do
  log="$logs/run-$run.log"
  start=$(date +%s)
  # shellcheck disable=SC2086  # CTEST_ARGS is a list of arguments
  (cd "$build" && ctest --output-on-failure -j "$jobs" ${CTEST_ARGS:-}) >"$log" 2>&1
  status=$?
  seconds=$(($(date +%s) - start))
  # ctest lists the failing tests after "The following tests FAILED:", one a line:
  # "<tab>  42 - Suite.Name (Failed)".
  mapfile -t failing < <(sed -n '/^The following tests FAILED:/,$p' "$log" |
    sed -n 's/^[[:space:]]*[0-9][0-9]* - \(.*\)$/\1/p')
  total=$(sed -n 's/.* tests passed, [0-9]* tests failed out of \([0-9]*\)$/\1/p' "$log" | tail -1)
  if [ "$status" -eq 0 ]; then
    line="run $run: ${total:-?} tests, all passed, ${seconds} s"
  else
    failed_runs=$((failed_runs + 1))
    line="run $run: ${total:-?} tests, ${#failing[@]} failed, ${seconds} s (log: $log)"
  fi
  echo "$line"
  for name in "${failing[@]}"; do echo "  FAILED $name"; done
  if [ "$status" -ne 0 ] && [ "${#failing[@]}" -eq 0 ]; then
    echo "  ctest ended with status $status without naming a test; see $log"
  fi
  summary+=("$line")
  for name in "${failing[@]}"; do summary+=("  FAILED $name"); done
done

echo "== summary: $runs runs, $((runs - failed_runs)) green, $failed_runs with failures"
printf '%s\n' "${summary[@]}"
[ "$failed_runs" -eq 0 ]
