#!/usr/bin/env bash
# Runs one fuzz target for a bounded time over its committed seed corpus, keeping what
# it finds in a temporary folder, so the source tree never changes. An input that
# crashes it is kept in QUILL_FUZZ_ARTIFACTS, else in the folder it was started in.
#   run_fuzz.sh PROGRAM SEED_FOLDER SECONDS [more libFuzzer options]
set -euo pipefail
program=$1 seeds=$2 seconds=$3
shift 3
# The targets that write files write them to memory where the system offers it: a
# disk's flushes would otherwise take most of each run.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
artifacts=${QUILL_FUZZ_ARTIFACTS:-$PWD}
found=$(mktemp -d "${TMPDIR:-/tmp}/quill-fuzz.XXXXXX")
trap 'rm -rf "$found"' EXIT
cd "$found"
"$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  -print_final_stats=1 -artifact_prefix="$artifacts/" "$@" "$found" "$seeds"
