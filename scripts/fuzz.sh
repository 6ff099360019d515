#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer, libFuzzer) and runs each from its committed
# seed corpus for a fixed time. Fails on any crash, leak, sanitizer report or
# broken property; the input that caused it is kept in the run's folder.
# Usage: scripts/fuzz.sh [seconds per target, default 25] [build-dir] [target...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-25}
build=${2:-"$here/build-fuzz"}
shift $(( $# > 2 ? 2 : $# ))
mkdir -p "$build"
build=$(cd "$build" && pwd)
bash "$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DCADRE_SANITIZE=address >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=()
  for dir in "$here"/fuzz/corpus/*/; do targets+=("$(basename "$dir")_fuzz"); done
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

runs="$build/fuzz-runs"
mkdir -p "$runs"
failed=0
for target in "${targets[@]}"; do
  corpus="$here/fuzz/corpus/${target%_fuzz}"
  work="$runs/$target"
  rm -rf "$work" && mkdir -p "$work/new"
  # New inputs go to a folder of the run; the committed seeds stay as they are.
  if (cd "$work" && ASAN_OPTIONS=detect_leaks=1 "$build/fuzz/$target" -max_total_time="$seconds" \
        -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" \
        "$work/new" "$corpus" >"$work/log.txt" 2>&1); then
    echo "fuzz: $target: $(grep -m1 '^Done' "$work/log.txt" || echo done)"
  else
    echo "fuzz: $target FAILED (log and input in $work):"
    grep -E 'ERROR|SUMMARY|broken|runtime error' "$work/log.txt" | head -20 || true
    failed=1
  fi
done
exit $failed
