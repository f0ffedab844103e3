#!/usr/bin/env bash
# The search floor does the companion's work: for each word, both end with the same
# count of verses and occurrences.
#   bench/search_floor_test.sh FLOOR COMPANION DATA_FOLDER
set -euo pipefail
floor=$1 companion=$2 data=$3
for word in faith the begat charity; do
  ours=$("$companion" --data "$data" search "$word" | tail -n 1)
  least=$("$floor" "$data" "$word" | tail -n 1)
  if [ "$ours" != "$least" ]; then
    echo "search $word: the companion gives '$ours', the floor '$least'" >&2
    exit 1
  fi
done
