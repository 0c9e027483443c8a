#!/usr/bin/env bash
# Builds the fuzz build (build-fuzz: clang 14, libFuzzer, ASan, UBSan) and runs its targets.
#   tools/fuzz.sh TARGET|all SECONDS [WORKERS]  fuzzes each target for SECONDS with WORKERS processes (default
#                                               1) on its corpus and dictionary under build-fuzz/campaign/,
#                                               made by tools/fuzz-seeds.sh when missing; what fails is kept
#                                               in build-fuzz/campaign/findings/<target>/
#   tools/fuzz.sh --ci                          each target over its seeds and the kept findings
#                                               (fuzz/findings/<target>/), then a fixed run (-seed=1 -runs=N,
#                                               no timed corpus reloads, no address randomisation) that
#                                               repeats exactly
# Each run reports its executions, coverage (cov, ft) and corpus; the first crash, sanitizer report, leak,
# out-of-memory stop, timeout or broken property fails the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
targets=(save history apps comments console script scene products settings)
# Executions of the fixed CI run: at most 5 minutes for all targets together on 2 cores.
declare -A ci_runs=([save]=150000 [history]=300000 [apps]=300000 [comments]=200000 [console]=100000 [script]=1500 [scene]=1000 [products]=50000 [settings]=300000)
declare -A timeout_seconds=([script]=60 [scene]=60)

command -v clang++-14 >/dev/null || { echo "fuzz: clang++-14 is missing (tools/setup.sh installs it)"; exit 1; }
jobs=$(nproc)
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUPNEST_FUZZ=ON \
  -DUPNEST_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"

# Files go to memory where there is some; the targets work in a fresh folder of their own under it.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$root/fuzz/ubsan.supp

# What runs a target: as it is, except in the fixed run (below).
launch=()
# The targets change their working folder: every path given to them is absolute.
run_target() {  # TARGET OUTPUT LIBFUZZER-ARGUMENTS...
  local t=$1 log=$2
  shift 2
  local status=0
  "${launch[@]}" "$root/build-fuzz/fuzz/fuzz_$t" -timeout="${timeout_seconds[$t]:-10}" -max_len=65536 -print_final_stats=1 "$@" \
    >"$log" 2>&1 || status=$?
  local last
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  printf '%-9s %s\n' "$t" "${last:-no progress line}"
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" | tr '\n' ' ' | sed 's/^/          /'
  echo
  if [ $status -ne 0 ]; then
    grep -E 'ERROR|runtime error|fuzz target|SUMMARY|Test unit written' "$log" | head -20 || true
    return 1
  fi
}

if [ "${1:-}" = "--ci" ]; then
  work=$root/build-fuzz/ci
  rm -rf "$work"
  tools/fuzz-seeds.sh build-fuzz "$work" --quick >/dev/null
  failed=0
  ci_one() {
    local t=$1 corpus=$work/corpus/$1 kept=()
    [ -d "$root/fuzz/findings/$t" ] && kept=("$root/fuzz/findings/$t")
    mkdir -p "$work/artifacts/$t"
    local common=(-dict="$work/dict/$t.dict" -artifact_prefix="$work/artifacts/$t/")
    run_target "$t" "$work/$t-replay.log" "${common[@]}" -runs=0 "$corpus" "${kept[@]}" || return 1
    # Addresses reach the comparisons libFuzzer learns from, so the fixed run goes without address
    # randomisation (where the system allows it) to repeat exactly.
    setarch "$(uname -m)" -R true 2>/dev/null && launch=(setarch "$(uname -m)" -R)
    run_target "$t" "$work/$t-fixed.log" "${common[@]}" -seed=1 -runs="${ci_runs[$t]}" -reload=0 "$corpus"
  }
  # Two at a time: CI has two cores.
  for ((i = 0; i < ${#targets[@]}; i += 2)); do
    ci_one "${targets[$i]}" > "$work/${targets[$i]}.out" 2>&1 &
    first=$!
    second=""
    if [ $((i + 1)) -lt ${#targets[@]} ]; then
      ci_one "${targets[$((i + 1))]}" > "$work/${targets[$((i + 1))]}.out" 2>&1 &
      second=$!
    fi
    wait $first || failed=1
    [ -z "$second" ] || wait $second || failed=1
    cat "$work/${targets[$i]}.out"
    [ -z "$second" ] || cat "$work/${targets[$((i + 1))]}.out"
  done
  [ $failed -eq 0 ] || { echo "fuzz: a target failed (inputs in $work/artifacts/)"; exit 1; }
  echo "fuzz: all targets ran clean"
  exit 0
fi

which=${1:?usage: tools/fuzz.sh TARGET|all SECONDS [WORKERS] | --ci}
seconds=${2:?usage: tools/fuzz.sh TARGET|all SECONDS [WORKERS] | --ci}
workers=${3:-1}
campaign=$root/build-fuzz/campaign
[ -d "$campaign/corpus" ] || tools/fuzz-seeds.sh build-fuzz "$campaign"
[ "$which" = all ] && chosen=("${targets[@]}") || chosen=("$which")
failed=0
for t in "${chosen[@]}"; do
  mkdir -p "$campaign/findings/$t"
  parallel=()
  [ "$workers" -gt 1 ] && parallel=(-fork="$workers")
  run_target "$t" "$campaign/$t.log" -dict="$campaign/dict/$t.dict" -artifact_prefix="$campaign/findings/$t/" \
    -max_total_time="$seconds" "${parallel[@]}" "$campaign/corpus/$t" || failed=1
  echo "          corpus: $(find "$campaign/corpus/$t" -type f | wc -l) files, $(du -sh "$campaign/corpus/$t" | cut -f1)"
done
exit $failed
