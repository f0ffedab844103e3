#!/usr/bin/env bash
# Runs one fuzz target for a bounded time over its committed seed corpus, keeping what
# it finds in a temporary folder, so the source tree never changes.
#   run_fuzz.sh PROGRAM SEED_FOLDER SECONDS [more libFuzzer options]
set -euo pipefail
program=$1 seeds=$2 seconds=$3
shift 3
found=$(mktemp -d "${TMPDIR:-/tmp}/quill-fuzz.XXXXXX")
trap 'rm -rf "$found"' EXIT
cd "$found"
exec "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  -print_final_stats=1 "$@" "$found" "$seeds"
