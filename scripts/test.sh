#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer and runs the whole suite offscreen, then builds the fuzz
# targets with clang and gives each a short run (KOG_FUZZ_SECONDS, 20 s).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build/asan"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKOG_SANITIZE=ON -DKOG_BUILD_TESTS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd "$build" && ctest --output-on-failure --timeout 300)

# Fuzz targets: a short run each on a scratch corpus seeded from fuzz/corpus.
fuzz="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -DCMAKE_BUILD_TYPE=Debug -DKOG_FUZZ=ON -DKOG_BUILD_TESTS=OFF >/dev/null
cmake --build "$fuzz" --parallel "$(nproc)"
mkdir -p "$fuzz/artifacts"
for target in fuzz_ini_file fuzz_color_names fuzz_filter fuzz_table_file fuzz_name_texts; do
  work="$(mktemp -d)"
  if ! "$fuzz/fuzz/$target" -max_total_time="${KOG_FUZZ_SECONDS:-20}" -max_len=65536 -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$fuzz/artifacts/$target-" \
      "$work" "$root/fuzz/corpus/$target" >"$fuzz/$target.log" 2>&1; then
    tail -n 60 "$fuzz/$target.log"
    echo "$target: FAILED (input kept in $fuzz/artifacts)"
    rm -rf "$work"
    exit 1
  fi
  echo "$target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$fuzz/$target.log" | grep -o '[0-9]*$') runs, no finding"
  rm -rf "$work"
done

# The Debian package and the desktop files pass their validators.
bash "$root/scripts/check_package.sh"
