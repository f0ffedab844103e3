#!/usr/bin/env bash
# Prints the user's data folder, making it first.
set -euo pipefail
folder="${XDG_DATA_HOME:-$HOME/.local/share}/quillmere"
mkdir -p "$folder"
printf '%s\n' "$folder"
