#!/usr/bin/env bash
# Sets up everything that is missing, builds, and runs every test: once in the
# normal build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
top=$(pwd)
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

scripts/install-deps.sh test
scripts/build.sh build -DQUILL_TESTS=ON -DQUILL_BENCH=ON
(cd build && ctest --output-on-failure -j "$jobs")

# The sanitizer build reuses the data files of the normal build.
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DQUILL_SANITIZE=ON -DQUILL_BENCH=OFF \
  -DQUILL_DATA_FROM="$top/build/data"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j "$jobs")

# The fuzz targets: the engines built by clang with libFuzzer and both sanitizers,
# each target run for a short time over its committed seeds.
CC=clang CXX=clang++ scripts/build.sh build-fuzz -DQUILL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILL_DATA_FROM="$top/build/data"
(cd build-fuzz && ctest --output-on-failure -j "$jobs")
