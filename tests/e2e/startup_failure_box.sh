#!/usr/bin/env bash
# Started in a folder without its data files, the program shows the start-up failure
# box on a real X server, waits for OK, and only then ends, with exit code 1.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
rm -f "$E2E_WORK/_avtext.dat"
cd "$E2E_WORK" || e2e_fail "no working folder"
gui_session_app "$QUILL_BUILD/quillmere"
E2E_PROGRAM_PID=$GUI_SESSION_APP_PID

e2e_check "the failure box appears" "$ATSPI" wait alert "Initialization failure" 15
box=$("$ATSPI" dialog 2>/dev/null || true)
e2e_expect_contains "the box's text" "Initialization of Quillmere97 incomplete." "$box"
sleep 1
e2e_check "the program waits for OK" kill -0 "$E2E_PROGRAM_PID"
e2e_check "OK is pressed" "$ATSPI" click button OK
e2e_wait_ended OK 1
