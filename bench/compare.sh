#!/usr/bin/env bash
# Measures, in one run, what a user waits for: the companion's whole process against
# a static no-op and against two other Bible programs (Debian's `bible` and the
# SWORD tools' `diatheke`) on the same queries, and the program's start to its
# mapped main window on Xvfb against a minimal Qt window, with the memory each holds
# then. Prints a Markdown table of medians and the ratios, with the load average.
#
#   bench/compare.sh [--build DIR] [--runs N] [--window-runs N] [--display N]
#
# The commands take turns run by run, so a change of the machine's load meets them
# all; compare ratios of one run, not absolute times of different runs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
runs=300
window_runs=20
display=
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --window-runs) window_runs=$2; shift 2 ;;
    --display) display=$2; shift 2 ;;
    *) echo "usage: bench/compare.sh [--build DIR] [--runs N] [--window-runs N] [--display N]" >&2
       exit 2 ;;
  esac
done

"$top/scripts/install-deps.sh"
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
# median NAME: the median of the line of the timer output that ends with NAME.
median() { awk -v n="$1" 'substr($0, length($0) - length(n) + 1) == n { print $1; exit }' "$2"; }

printf '??faith\n?l\n' >"$work/faith"
printf '??the\n?l\n' >"$work/the"
kjv=engKJV2006eb
echo "Load average before: $(load)"
echo

# The companion, the no-op and `bible` take turns; `diatheke` scans the whole text
# for each query and gets fewer runs of its own.
"$bench/bench_spawn_timer" "$runs" "$bench/bench_noop" \
  "$cli search faith" "bible <$work/faith" "$cli search the" "bible <$work/the" \
  >"$work/cli"
diatheke_runs=$((runs / 30 > 3 ? runs / 30 : 3))
"$bench/bench_spawn_timer" "$diatheke_runs" "$bench/bench_noop" "$cli search faith" \
  "diatheke -b $kjv -s multiword -k faith" "diatheke -b $kjv -s multiword -k the" \
  >"$work/diatheke"

noop=$(median bench_noop "$work/cli")
faith=$(median "search faith" "$work/cli")
the=$(median "search the" "$work/cli")
bible_faith=$(median "$work/faith" "$work/cli")
bible_the=$(median "$work/the" "$work/cli")
noop2=$(median bench_noop "$work/diatheke")
faith2=$(median "search faith" "$work/diatheke")
dia_faith=$(median "-k faith" "$work/diatheke")
dia_the=$(median "-k the" "$work/diatheke")

echo "| what | median | against | ratio |"
echo "|---|---|---|---|"
echo "| \`quillmere-cli search faith\`, whole process | $faith ms | static no-op: $noop ms | $(ratio "$faith" "$noop")× |"
echo "| the same against \`bible\` (\`??faith\`, \`?l\` on standard input) | $faith ms | $bible_faith ms | $(ratio "$bible_faith" "$faith")× faster |"
echo "| \`search the\` against \`bible\` | $the ms | $bible_the ms | $(ratio "$bible_the" "$the")× faster |"
echo "| \`search faith\` against \`diatheke -s multiword\` | $faith2 ms (no-op $noop2 ms) | $dia_faith ms | $(ratio "$dia_faith" "$faith2")× faster |"
echo "| \`search the\` against \`diatheke -s multiword\` | $the ms | $dia_the ms | $(ratio "$dia_the" "$the")× faster |"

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
mkdir -p "$work/run" "$work/config" "$work/data"
for f in "$build"/data/*; do ln -s "$f" "$work/run/"; done
(
  cd "$work/run"
  export DISPLAY=":$display" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
  export QT_QPA_PLATFORM=xcb
  "$bench/bench_window_timer" "$window_runs" "Minimal window" "$bench/bench_minimal_window" \
    -- Quillmere97 "$build/quillmere"
) >"$work/window"
read -r floor_ms _ floor_mb _ < <(grep "Minimal window" "$work/window")
read -r ours_ms _ ours_mb _ < <(grep "Quillmere97" "$work/window")
echo "| program start to its main window mapped, on Xvfb | $ours_ms ms | minimal Qt window: $floor_ms ms | $(ratio "$ours_ms" "$floor_ms")× |"
echo "| resident memory after start | $ours_mb MB | the same minimal window: $floor_mb MB | +$(awk -v a="$ours_mb" -v b="$floor_mb" 'BEGIN { printf "%.1f", a - b }') MB |"
echo
echo "Load average after: $(load); $runs runs each ($diatheke_runs of diatheke), $window_runs window starts each."

# hyperfine, where it is there, as a second opinion on the companion's own times.
if command -v hyperfine >/dev/null; then
  echo
  hyperfine -N --style basic --warmup 20 --runs "$runs" "$bench/bench_noop" \
    "$cli search faith" "$cli search the" 2>/dev/null | grep -E "Benchmark|Time"
fi
