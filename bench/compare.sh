#!/usr/bin/env bash
# Measures, in one run, what a user waits for: the companion's whole process against
# a static no-op, against the least work of the same search (bench_search_floor:
# the files mapped, nothing checked) and against two other Bible programs (Debian's
# `bible` and the SWORD tools' `diatheke`) on the same queries, the search by Strong's
# number against the word search and `diatheke`'s indexed search, the verses of a
# topic against the word search; and the program's
# start to its mapped main window on Xvfb against a minimal Qt window and against
# plain Qt making the same windows (bench_widget_floor), with the memory each holds
# then, and the program's start with a big note set against an empty one. Prints a
# Markdown table of medians and the ratios, with the load average.
#
#   bench/compare.sh [--build DIR] [--runs N] [--window-runs N] [--display N] [--steps]
#
# The commands take turns run by run, so a change of the machine's load meets them
# all; compare ratios of one run, not absolute times of different runs. --steps
# adds the program's start-up steps (median ms from its start) after the table.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
runs=300
window_runs=20
display=
steps=
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --window-runs) window_runs=$2; shift 2 ;;
    --display) display=$2; shift 2 ;;
    --steps) steps=--steps; shift ;;
    *) echo "usage: bench/compare.sh [--build DIR] [--runs N] [--window-runs N] [--display N] [--steps]" >&2
       exit 2 ;;
  esac
done

"$top/scripts/install-deps.sh" test
"$top/scripts/build.sh" "$build" >/dev/null
bench=$build/bench
cli="$build/quillmere-cli --data $build/data"
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

load() { cut -d' ' -f1-3 /proc/loadavg; }
# ratio A B: A / B with two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# pick NAME FILE COLUMN: that column of the line of the timer's output that ends
# with NAME; median NAME FILE, lowest NAME FILE: its median or its lowest time.
pick() { awk -v n="$1" -v c="$3" 'substr($0, length($0) - length(n) + 1) == n { print $c; exit }' "$2"; }
median() { pick "$1" "$2" 1; }
lowest() { pick "$1" "$2" 2; }
# row WHAT OURS-NAME OURS-FILE OTHER-NAME OTHER-FILE AGAINST SLOWER: a table row with
# the medians and, in brackets, the lowest times; SLOWER says which side is divided
# by which (ours: ours / other; other: other / ours, "faster").
row() {
  local a b la lb
  a=$(median "$2" "$3"); la=$(lowest "$2" "$3")
  b=$(median "$4" "$5"); lb=$(lowest "$4" "$5")
  if [ "$7" = ours ]; then
    echo "| $1 | $a ms ($la) | $6: $b ms ($lb) | $(ratio "$a" "$b")× ($(ratio "$la" "$lb")×) |"
  else
    echo "| $1 | $a ms ($la) | $6: $b ms ($lb) | $(ratio "$b" "$a")× ($(ratio "$lb" "$la")×) faster |"
  fi
}

printf '??faith\n?l\n' >"$work/faith"
printf '??the\n?l\n' >"$work/the"
kjv=engKJV2006eb
echo "Load average before: $(load)"
echo

# The companion, the no-op, the search floor and `bible` take turns; `diatheke`
# scans the whole text for each query and gets fewer runs of its own.
"$bench/bench_spawn_timer" "$runs" "$bench/bench_noop" \
  "$cli search faith" "$bench/bench_search_floor $build/data faith" "bible <$work/faith" \
  "$cli search the" "bible <$work/the" "$cli strongs G26" "$cli search love" \
  "$cli topic --verses FAITH" >"$work/cli"
diatheke_runs=$((runs / 30 > 3 ? runs / 30 : 3))
"$bench/bench_spawn_timer" "$diatheke_runs" "$bench/bench_noop" "$cli search faith" \
  "diatheke -b $kjv -s multiword -k faith" "diatheke -b $kjv -s multiword -k the" \
  >"$work/diatheke"

echo "Medians, and in brackets the lowest times, of one run; ratios of each."
echo
echo "| what | ours | against | ratio |"
echo "|---|---|---|---|"
row "\`quillmere-cli search faith\`, whole process" "search faith" "$work/cli" \
  bench_noop "$work/cli" "static no-op" ours
row "the same against the same search with nothing checked" "search faith" "$work/cli" \
  "data faith" "$work/cli" "\`bench_search_floor\`" ours
row "the floor itself against the no-op" "data faith" "$work/cli" bench_noop "$work/cli" \
  "static no-op" ours
row "the same against \`bible\` (\`??faith\`, \`?l\` on standard input)" "search faith" \
  "$work/cli" "$work/faith" "$work/cli" "\`bible\`" other
row "\`search the\` against \`bible\`" "search the" "$work/cli" "$work/the" "$work/cli" \
  "\`bible\`" other
row "\`search faith\` against \`diatheke -s multiword\`" "search faith" "$work/diatheke" \
  "-k faith" "$work/diatheke" "\`diatheke\`" other
row "\`search the\` against \`diatheke -s multiword\`" "search the" "$work/cli" \
  "-k the" "$work/diatheke" "\`diatheke\`" other
row "\`strongs G26\` against \`search love\`" "strongs G26" "$work/cli" "search love" \
  "$work/cli" "\`search love\`" ours
row "\`topic --verses FAITH\` (1,485 verses) against \`search faith\` (231)" \
  "topic --verses FAITH" "$work/cli" "search faith" "$work/cli" "\`search faith\`" ours

# The Strong's search of `diatheke` needs its index, built by `mkfastmod` into a
# private copy of the module so that the system's stays as it is.
if command -v mkfastmod >/dev/null && command -v diatheke >/dev/null; then
  sword=$work/sword
  mkdir -p "$sword/mods.d" "$sword/modules/texts/ztext"
  cp "/usr/share/sword/mods.d/$kjv.conf" "$sword/mods.d/"
  cp -r "/usr/share/sword/modules/texts/ztext/$kjv" "$sword/modules/texts/ztext/"
  started=$(date +%s%N)
  SWORD_PATH=$sword mkfastmod "$kjv" >/dev/null 2>&1
  index_ms=$((($(date +%s%N) - started) / 1000000))
  "$bench/bench_spawn_timer" "$diatheke_runs" "$cli strongs G26" \
    "env SWORD_PATH=$sword diatheke -b $kjv -s lucene -k lemma:G0026" >"$work/lucene"
  row "\`strongs G26\` against \`diatheke -s lucene -k lemma:G0026\` (its index built in $index_ms ms)" \
    "strongs G26" "$work/lucene" "lemma:G0026" "$work/lucene" "\`diatheke\`" other
else
  echo "| \`strongs G26\` against \`diatheke -s lucene\` | skipped: mkfastmod or diatheke is not installed | | |"
fi

# The program and the minimal window take turns on a display of their own, each in
# a fresh folder holding the data files, with settings kept apart from the user's.
if [ -z "$display" ]; then
  display=$((600 + $$ % 300))
  while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
    display=$((display + 1))
  done
fi
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.05
done
# The program starts twice by turns: in a folder whose one set it makes empty at its
# first start, and in one with a note of 2 KB on every verse (63.7 MB).
mkdir -p "$work/run" "$work/big" "$work/config" "$work/data"
for f in "$build"/data/*; do ln -s "$f" "$work/run/"; ln -s "$f" "$work/big/"; done
(cd "$work/big" && "$bench/bench_make_note_set" "My Notes")
(
  cd "$work/run"
  export DISPLAY=":$display" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
  export QT_QPA_PLATFORM=xcb
  "$bench/bench_window_timer" $steps "$window_runs" "Minimal window" "$bench/bench_minimal_window" \
    -- "Widget floor" "$bench/bench_widget_floor" -- Quillmere97 "$build/quillmere" \
    -- "Quillmere97 with 63.7 MB of notes=Quillmere97" env -C "$work/big" "$build/quillmere"
) >"$work/window"
# The window timer's lines hold the median and the lowest time first, and end with
# the title, as the spawn timer's do, so the same rows read them.
row "program start to its main window mapped, on Xvfb" " Quillmere97" "$work/window" \
  "Minimal window" "$work/window" "minimal Qt window" ours
row "the same against plain Qt making the same windows" " Quillmere97" "$work/window" \
  "Widget floor" "$work/window" "\`bench_widget_floor\`" ours
row "the widget floor itself against the minimal window" "Widget floor" "$work/window" \
  "Minimal window" "$work/window" "minimal Qt window" ours
row "the program's start with a note of 2 KB on every verse" "63.7 MB of notes" "$work/window" \
  " Quillmere97" "$work/window" "with an empty set" ours
floor_mb=$(pick "Minimal window" "$work/window" 3)
ours_mb=$(pick " Quillmere97" "$work/window" 3)
echo "| resident memory after start | $ours_mb MB | the same minimal window: $floor_mb MB | +$(awk -v a="$ours_mb" -v b="$floor_mb" 'BEGIN { printf "%.1f", a - b }') MB |"
echo
echo "Load average after: $(load); $runs runs each ($diatheke_runs of diatheke), $window_runs window starts each."
sed -n '/^Steps of/,$p' "$work/window"

# hyperfine, where it is there, as a second opinion on the companion's own times.
if command -v hyperfine >/dev/null; then
  echo
  hyperfine -N --style basic --warmup 20 --runs "$runs" "$bench/bench_noop" \
    "$cli search faith" "$cli search the" 2>/dev/null | grep -E "Benchmark|Time"
fi
