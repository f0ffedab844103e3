#!/usr/bin/env bash
# Sets up everything that is missing, builds, and starts Quillmere. The program reads
# the data files of build/data and keeps the note sets in the user's data folder,
# ~/.local/share/quillmere, which its first start fills with "My Notes" and the
# devotional set.
set -euo pipefail
cd "$(dirname "$0")"
top=$(pwd)

# Only what the program needs: no test or benchmark tools, no test programs.
scripts/install-deps.sh run
QUILL_TARGETS="quillmere quillmere-cli quill_data quill_help" \
  scripts/build.sh build -DQUILL_TESTS=OFF -DQUILL_BENCH=OFF
scripts/install-desktop.sh "$top/build/quillmere"

# Without a display the program says so in one line and ends with a non-zero code.
exec "$top/build/quillmere" "$@"
