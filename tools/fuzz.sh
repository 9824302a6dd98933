#!/usr/bin/env bash
# Builds the fuzz targets (clang 14, libFuzzer, ASan + UBSan) and runs each for a bounded time.
#   ./tools/fuzz.sh              every target for 10 s
#   ./tools/fuzz.sh 300          every target for 300 s
#   ./tools/fuzz.sh cookie [N]   one target (profile, prefs, texttable, cookie)
# Each target first replays every input in fuzz/<target>/regressions (faults found before), then
# fuzzes from a scratch copy of fuzz/<target>/corpus, so nothing found is written into the
# repository. Exits non-zero when any target crashes, after the others have run; the input that
# did it is kept and its path printed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

targets=(profile prefs texttable cookie)
seconds=10
chosen=()
for arg in "$@"; do
  if [[ "$arg" =~ ^[0-9]+$ ]]; then
    seconds=$arg
  elif [[ " ${targets[*]} " == *" $arg "* ]]; then
    chosen+=("$arg")
  else
    echo "usage: $0 [target] [seconds-per-target]; targets: ${targets[*]}" >&2
    exit 2
  fi
done
[ ${#chosen[@]} -gt 0 ] || chosen=("${targets[@]}")

bash tools/setup.sh clang-14 libclang-rt-14-dev

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

# Shared memory when there is some: the prefs target writes the file back on every input, and
# that flush costs little there.
scratch_parent=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch_parent=/dev/shm
scratch=$(mktemp -d "$scratch_parent/hc-fuzz.XXXXXX")
keep="$root/build/fuzz/findings"
trap 'rm -rf "$scratch"' EXIT

failed=()
for t in "${chosen[@]}"; do
  work="$scratch/$t"
  mkdir -p "$work/corpus" "$work/tmp" "$keep/$t"
  cp -r "fuzz/$t/corpus/." "$work/corpus/"
  cat fuzz/support/common.dict "fuzz/$t/$t.dict" >"$work/dict"
  # Replayed apart from the corpus: one of them is a 300 KB file that would slow every mutation.
  regressions=()
  [ -d "fuzz/$t/regressions" ] && regressions=("$root/fuzz/$t/regressions"/*)
  echo "== fuzz_$t: ${#regressions[@]} regression inputs, then ${seconds}s of fuzzing"
  # -timeout: a single input running for seconds is a hang worth reporting, not a slow machine.
  common=(-rss_limit_mb=2048 -timeout=10 -artifact_prefix="$keep/$t/")
  if (cd "$work" && export TMPDIR="$work/tmp" UBSAN_OPTIONS=print_stacktrace=1 &&
      { [ ${#regressions[@]} -eq 0 ] || "$root/build/fuzz/fuzz/fuzz_$t" "${common[@]}" "${regressions[@]}"; } &&
      "$root/build/fuzz/fuzz/fuzz_$t" "${common[@]}" -dict=dict -max_total_time="$seconds" \
        -print_final_stats=1 corpus) >"$work/log" 2>&1; then
    grep -E '^Done|stat::number_of_executed_units' "$work/log" || true
  else
    cp "$work/log" "$keep/$t/log.txt"
    grep -E 'ERROR|runtime error|fuzz check failed|SUMMARY' "$work/log" | head -5 || true
    echo "fuzz_$t FAILED; log: $keep/$t/log.txt"
    # A fuzzed input is written out by libFuzzer; a replayed regression is its own reproducer.
    if grep -q 'Test unit written to' "$work/log"; then
      grep 'Test unit written to' "$work/log" | sed 's/^.*written to /reproducer: /'
    else
      grep '^Running: ' "$work/log" | tail -1 | sed 's/^Running: /reproducer: /'
    fi
    failed+=("$t")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found crashes in: ${failed[*]} (replay one: build/fuzz/fuzz/fuzz_<target> <reproducer>)"
  exit 1
fi
echo "fuzzing: no crashes in ${chosen[*]}"
