#!/usr/bin/env bash
# Sets up everything that is missing, builds, and starts Quillmere in the user's data folder.
set -euo pipefail
cd "$(dirname "$0")"
top=$(pwd)

scripts/install-deps.sh
scripts/build.sh build
scripts/install-user.sh "$top/build"
folder=$(scripts/data-folder.sh)
scripts/install-desktop.sh "$top/build/quillmere" "$folder"

cd "$folder"
# Without a display the program says so in one line and ends with a non-zero code.
exec "$top/build/quillmere"
