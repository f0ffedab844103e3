#!/usr/bin/env bash
# Puts the data files (and, once they exist, the help file and shipped note sets)
# into the user's data folder. Existing note sets are never overwritten.
#   scripts/install-user.sh BUILD_DIR
set -euo pipefail
build=$1
folder=$(scripts/data-folder.sh)
for f in "$build"/data/_av*.dat; do
  cmp -s "$f" "$folder/$(basename "$f")" || cp "$f" "$folder/"
done
if [ -f "$build/data/quill97.hlp" ]; then
  cp "$build/data/quill97.hlp" "$folder/"
fi
