# Shared steps of the end-to-end tests: a private desktop on a free Xvfb display with
# the accessibility bus, a working folder holding the data files, the program started
# in it, and checks that end the test with a message naming what was wrong.
# Source it from a test script run by ctest (see quill_e2e_test in CMakeLists.txt),
# which sets QUILL_BUILD (the build folder) and QUILL_DATA (its data files).
set -uo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ATSPI="$E2E_DIR/atspi.py"
export GUI_SESSION_QUIET=1
# shellcheck source=gui_session.sh
. "$E2E_DIR/gui_session.sh"

E2E_FAILED=0
E2E_NAME=$(basename "$0" .sh)

# e2e_fail MESSAGE: reports a failed check, keeps a screenshot, and ends the test.
e2e_fail() {
  echo "FAIL [$E2E_NAME]: $*" >&2
  if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
    import -window root "${E2E_WORK:-.}/failure.png" 2>/dev/null &&
      echo "  screenshot: ${E2E_WORK:-.}/failure.png" >&2
  fi
  if [ -n "${GUI_SESSION_DIR:-}" ] && [ -s "$GUI_SESSION_DIR/app.log" ]; then
    echo "  program output:" >&2
    sed 's/^/    /' "$GUI_SESSION_DIR/app.log" | tail -20 >&2
  fi
  E2E_FAILED=1
  exit 1
}

# e2e_check DESCRIPTION COMMAND...: runs the command and fails the test when it fails.
e2e_check() {
  local what=$1
  shift
  "$@" >/dev/null 2>&1 || e2e_fail "$what (command: $*)"
}

# e2e_expect_eq DESCRIPTION EXPECTED ACTUAL
e2e_expect_eq() {
  [ "$2" = "$3" ] || e2e_fail "$1: expected [$2], got [$3]"
}

# e2e_expect_contains DESCRIPTION NEEDLE HAYSTACK
e2e_expect_contains() {
  case "$3" in
    *"$2"*) ;;
    *) e2e_fail "$1: [$2] not found in [$3]" ;;
  esac
}

# e2e_start_desktop: starts Xvfb and the accessibility bus on the first free display
# from a range of its own, so that tests running in parallel never share one.
e2e_start_desktop() {
  local n tries
  n=$((300 + ($$ % 300)))
  for tries in $(seq 40); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
      gui_session_start "$n" 1280x1024x24 2>/dev/null && return 0
    fi
    n=$((n + 1))
  done
  e2e_fail "no free display for Xvfb"
}

# e2e_make_work: a temporary working folder with the data files and the help file, and
# private settings and data folders, so a test never touches the user's own.
e2e_make_work() {
  E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/quill-e2e.XXXXXX")
  local f
  for f in "$QUILL_DATA"/_av*.dat "$QUILL_DATA"/quill97.hlp; do
    [ -e "$f" ] && ln -s "$f" "$E2E_WORK/"
  done
  mkdir -p "$E2E_WORK/config" "$E2E_WORK/share"
  export XDG_CONFIG_HOME="$E2E_WORK/config" XDG_DATA_HOME="$E2E_WORK/share"
}

# e2e_start_program [ARGS...]: starts the program in the working folder and waits for
# its main window to reach the accessibility bus.
e2e_start_program() {
  e2e_start_program_in "$E2E_WORK" "$@"
}

# e2e_start_program_in FOLDER [ARGS...]: as e2e_start_program, started in FOLDER
# (made if missing), such as one without data files.
e2e_start_program_in() {
  local here=$PWD
  mkdir -p "$1" && cd "$1" || e2e_fail "no folder to start in"
  shift
  gui_session_app "$QUILL_BUILD/quillmere" "$@"
  E2E_PROGRAM_PID=$GUI_SESSION_APP_PID
  cd "$here" || true
  "$ATSPI" wait frame Quillmere97 20 >/dev/null 2>&1 || e2e_fail "the main window never appeared"
}

# e2e_wait_ended WHAT [CODE]: waits for the program to end by itself after WHAT and
# checks that its exit code is CODE (0 unless told).
e2e_wait_ended() {
  local i
  for i in $(seq 100); do
    [ -d "/proc/$E2E_PROGRAM_PID" ] || break
    grep -q '^State:[[:space:]]*Z' "/proc/$E2E_PROGRAM_PID/status" 2>/dev/null && break
    sleep 0.1
  done
  if [ -d "/proc/$E2E_PROGRAM_PID" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$E2E_PROGRAM_PID/status"; then
    e2e_fail "the program did not end after $1"
  fi
  wait "$E2E_PROGRAM_PID"
  e2e_expect_eq "exit code after $1" "${2:-0}" "$?"
}

# e2e_finish: ends everything the test started and removes the working folder.
e2e_finish() {
  gui_session_stop
  if [ "$E2E_FAILED" = 0 ] && [ -n "${E2E_WORK:-}" ]; then rm -rf "$E2E_WORK"; fi
}
trap e2e_finish EXIT

# e2e_begin: the usual start of a test: desktop, working folder, program.
e2e_begin() {
  [ -n "${QUILL_BUILD:-}" ] && [ -n "${QUILL_DATA:-}" ] || {
    echo "run through ctest: QUILL_BUILD and QUILL_DATA are not set" >&2
    exit 2
  }
  e2e_start_desktop
  e2e_make_work
}

# e2e_box WINDOW NODE: "x y width height" on the screen of the window's first showing
# node whose line in the dump holds NODE ('push button "Close"').
e2e_box() {
  "$ATSPI" dump --geom --showing --window "$1" 2>/dev/null | grep -F -- "$2" | head -1 |
    sed -n 's/.*@\(-\?[0-9]*\),\(-\?[0-9]*\),\([0-9]*\)x\([0-9]*\).*/\1 \2 \3 \4/p'
}

# e2e_overlaps WINDOW: a line for each pair of the window's showing labels, fields,
# lists and buttons that overlap on the screen; nothing when none does.
e2e_overlaps() {
  "$ATSPI" dump --geom --showing --window "$1" 2>/dev/null |
    sed -n 's/^ *\(label\|text\|list\|push button\) \("[^"]*"\).* @\(-\?[0-9]*\),\(-\?[0-9]*\),\([0-9]*\)x\([0-9]*\).*/\3 \4 \5 \6 \1 \2/p' |
    awk '{ x[NR] = $1; y[NR] = $2; w[NR] = $3; h[NR] = $4; $1 = $2 = $3 = $4 = ""; n[NR] = $0 }
      END {
        for (i = 1; i <= NR; i++)
          for (j = i + 1; j <= NR; j++)
            if (w[i] > 0 && h[i] > 0 && w[j] > 0 && h[j] > 0 && x[i] < x[j] + w[j] &&
                x[j] < x[i] + w[i] && y[i] < y[j] + h[j] && y[j] < y[i] + h[i])
              print n[i] " and " n[j]
      }'
}
