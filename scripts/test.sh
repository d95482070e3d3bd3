#!/usr/bin/env bash
# The test command. Stages, each printing its elapsed time:
#   packages   installs what packages.txt lists and is missing
#   build      the game and its tests with AddressSanitizer,
#              UndefinedBehaviorSanitizer and LeakSanitizer
#   tests      the whole suite offscreen under CTest
#   fuzz       the fuzz targets built with clang, a short run each
#              (KOG_FUZZ_SECONDS, 20 s)
#   package    the Debian package (Release) and its validators
#   benchmarks every benchmark compiled in the package's Release build, not run
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
started=$SECONDS

stage() {
  local name="$1"
  shift
  local t0=$SECONDS
  echo "== stage $name"
  "$@"
  local took=$((SECONDS - t0))
  printf '== stage %s: %d min %02d s (total %d min)\n' "$name" $((took / 60)) $((took % 60)) $(((SECONDS - started) / 60))
}

asan="$root/build/asan"

sanitizer_build() {
  cmake -S "$root" -B "$asan" -DCMAKE_BUILD_TYPE=Debug -DKOG_SANITIZE=ON -DKOG_BUILD_TESTS=ON >/dev/null
  cmake --build "$asan" --parallel "$(nproc)"
}

run_tests() {
  export QT_QPA_PLATFORM=offscreen
  # intercept_tls_get_addr=0: the leak checker's own record of dynamic
  # thread-local blocks can hold a stale range once a worker thread of the
  # toolkit has ended; walking it crashed the checker itself ("Tracer caught
  # signal 11") after every test had passed. The blocks stay ordinary heap
  # memory, reachable and checked like any other.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  (cd "$asan" && ctest --output-on-failure --timeout 300)
}

# Fuzz targets: a short run each on a scratch corpus seeded from fuzz/corpus.
fuzz() {
  local build="$root/build/fuzz"
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKOG_FUZZ=ON -DKOG_BUILD_TESTS=OFF >/dev/null
  cmake --build "$build" --parallel "$(nproc)"
  mkdir -p "$build/artifacts"
  local target work
  for target in fuzz_ini_file fuzz_color_names fuzz_filter fuzz_table_file fuzz_name_texts fuzz_bar_chart; do
    work="$(mktemp -d)"
    if ! "$build/fuzz/$target" -max_total_time="${KOG_FUZZ_SECONDS:-20}" -max_len=65536 -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
        "$work" "$root/fuzz/corpus/$target" >"$build/$target.log" 2>&1; then
      tail -n 60 "$build/$target.log"
      echo "$target: FAILED (input kept in $build/artifacts)"
      rm -rf "$work"
      exit 1
    fi
    echo "$target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$target.log" | grep -o '[0-9]*$') runs, no finding"
    rm -rf "$work"
  done
}

# The package's Release build (build/deb) already holds every library.
benchmarks() {
  cmake --build "$root/build/deb" --parallel "$(nproc)" --target benchmarks
}

stage packages bash "$root/scripts/setup.sh"
stage build sanitizer_build
stage tests run_tests
stage fuzz fuzz
stage package bash "$root/scripts/check_package.sh"
stage benchmarks benchmarks
echo "test command passed in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
