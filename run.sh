#!/usr/bin/env bash
# Sets up everything that is missing, builds, and starts Quillmere in the user's data folder.
set -euo pipefail
cd "$(dirname "$0")"
top=$(pwd)

# Only what the program needs: no test or benchmark tools, no test programs.
scripts/install-deps.sh run
QUILL_TARGETS="quillmere quillmere-cli quill_data quill_help" \
  scripts/build.sh build -DQUILL_TESTS=OFF -DQUILL_BENCH=OFF
scripts/install-user.sh "$top/build"
folder=$(scripts/data-folder.sh)
scripts/install-desktop.sh "$top/build/quillmere" "$folder"

cd "$folder"
# Without a display the program says so in one line and ends with a non-zero code.
exec "$top/build/quillmere"
