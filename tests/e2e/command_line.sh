#!/usr/bin/env bash
# The program opened at a reference given on its command line, and a reference it
# cannot read reported as Go To Verse reports it.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program "Joh 3:16"
e2e_expect_contains "the passage opens at John 3:16" "For God so loved the world" \
  "$("$ATSPI" text text Passage 2>/dev/null | head -c 400)"
"$ATSPI" menu 'File>Exit' --click >/dev/null 2>&1
e2e_wait_ended "File > Exit"

cd "$E2E_WORK" || e2e_fail "no working folder"
gui_session_app "$QUILL_BUILD/quillmere" "Nowhere 9:9"
e2e_check "the error box" "$ATSPI" wait alert "Error" 20
e2e_expect_contains "its text" "Unrecognized Refrence" "$("$ATSPI" dialog 2>/dev/null)"
