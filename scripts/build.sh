#!/usr/bin/env bash
# Configures and builds one build folder.
#   scripts/build.sh DIR [cmake options...]
set -euo pipefail
dir=$1; shift
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" -j "$jobs"
