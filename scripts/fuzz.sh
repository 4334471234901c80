#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang, ASan and UBSan in build-fuzz/, then runs each
# from its seed corpus for FUZZ_SECONDS (default 60) seconds, FUZZ_JOBS (default: the cores) at
# a time. Any crash, leak, hang, out-of-memory or sanitizer report fails; the input that caused
# it is kept in build-fuzz/findings/.
# Usage: scripts/fuzz.sh [target...]   (default: every target, e.g. calculation latex)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-$(nproc)}
build=build-fuzz

# The dictionary and the longest input of each target.
declare -A dict=([calculation]=calculation [batch_line]=json [clean_latex]=latex [latex]=latex
  [property_list]=property_list [store_journal]=store_journal [remote_config]=json)
declare -A maxLen=([calculation]=256 [batch_line]=1024 [clean_latex]=1024 [latex]=512
  [property_list]=4096 [store_journal]=4096 [remote_config]=4096)
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(calculation batch_line clean_latex latex property_list store_journal remote_config)
fi

started=$SECONDS
bash scripts/configure-asan.sh
cmake --build $build --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"
echo "fuzz: built in $((SECONDS - started)) s"

# run NAME: one target for the set time; its log in build-fuzz/logs/NAME.log.
run() {
  local name=$1 work=$build/work/$1
  rm -rf "$work"
  mkdir -p "$work" $build/logs $build/findings
  # New inputs go to the scratch corpus first; the committed seeds are only read.
  if ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=scripts/lsan-suppressions.txt QT_QPA_PLATFORM=offscreen \
    "$build/fuzz/fuzz_$name" "$work" "fuzz/corpus/$name" -dict="fuzz/dict/${dict[$name]}.dict" \
    -max_total_time="$seconds" -max_len="${maxLen[$name]}" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/findings/$name-" -print_final_stats=1 >"$build/logs/$name.log" 2>&1; then
    echo "fuzz $name: $(grep -m1 stat::number_of_executed_units "$build/logs/$name.log" | awk '{print $2}') runs, no finding"
  else
    echo "fuzz $name: FINDING (input kept in $build/findings/)"
    grep -A40 -m1 -E '==ERROR|runtime error|deadly signal|Timeout|out-of-memory|leak' "$build/logs/$name.log" || tail -40 "$build/logs/$name.log"
    return 1
  fi
}

ran=$SECONDS
failed=0
running=0
for name in "${targets[@]}"; do
  run "$name" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
echo "fuzz: ran ${#targets[@]} targets in $((SECONDS - ran)) s"
exit $failed
