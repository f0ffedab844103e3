#!/usr/bin/env bash
# Started with a verse text that has lost its end, the program opens its window and
# tells, once and before any command, which data file is damaged; the box is heard
# on the accessibility bus and closes with OK, leaving the program running.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
cd "$E2E_WORK" || e2e_fail "no working folder"
# The working folder links to the build's data files: the damaged text is a file of
# its own in place of the link, so the build's stays whole.
python3 - <<'PY' || e2e_fail "could not damage the text"
import os
text = bytearray(open("_avtext.dat", "rb").read())
text[text.index(0)] = 0x20  # Genesis 1:1 runs into 1:2
os.remove("_avtext.dat")
open("_avtext.dat", "wb").write(text)
PY
gui_session_app "$QUILL_BUILD/quillmere"
pid=$GUI_SESSION_APP_PID

e2e_check "the damage box appears" "$ATSPI" wait alert "Error" 15
box=$("$ATSPI" dialog 2>/dev/null || true)
e2e_expect_contains "the box names the file" "_avtext.dat has a verse that does not end" "$box"
e2e_check "OK is pressed" "$ATSPI" click button OK
sleep 1
e2e_check "the program goes on" kill -0 "$pid"
[ "$(python3 -c 'import sys; print(open(sys.argv[1], "rb").read().count(0))' "$QUILL_DATA/_avtext.dat")" = 31102 ] ||
  e2e_fail "the build's own text was changed"
