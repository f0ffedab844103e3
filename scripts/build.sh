#!/usr/bin/env bash
# Configures and builds one build folder: every target, or only those named in
# QUILL_TARGETS (separated by spaces).
#   [QUILL_TARGETS="a b"] scripts/build.sh DIR [cmake options...]
set -euo pipefail
dir=$1; shift
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
targets=()
for t in ${QUILL_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$dir" -j "$jobs" "${targets[@]}"
