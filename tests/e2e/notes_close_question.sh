#!/usr/bin/env bash
# Closing the program while a note is being written asks whether to save it: the
# window manager's close request (as for Alt+F4) answered Cancel keeps the program
# and the typed text; File > Exit answered Yes stores the note, which the next start
# shows. A screen reader hears the question as an alert.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program

question='Save changes to the note for Genesis 1:1?'
"$ATSPI" key alt+e
e2e_check "the note editor opens" "$ATSPI" wait text 'Note editor' 5
"$ATSPI" type 'Written before closing'

e2e_check "asking the window to close" "$E2E_DIR/wm_close.py" Quillmere97
e2e_check "the question" "$ATSPI" wait alert Quillmere97 5
e2e_expect_contains "the question's text" "$question" "$("$ATSPI" dialog)"
e2e_check "Cancel" "$ATSPI" click button Cancel --window Quillmere97
"$ATSPI" wait alert Quillmere97 5 --gone >/dev/null 2>&1
e2e_check "the program stays after Cancel" kill -0 "$E2E_PROGRAM_PID"
e2e_expect_eq "the typed text after Cancel" 'Written before closing' \
  "$("$ATSPI" text text 'Note text')"

"$ATSPI" menu 'File>Exit' --click >/dev/null 2>&1
e2e_check "the question again" "$ATSPI" wait alert Quillmere97 5
e2e_check "Yes" "$ATSPI" click button Yes --window Quillmere97
e2e_wait_ended "Yes to the question"

e2e_start_program
e2e_expect_eq "the note stored by Yes" 'Written before closing' \
  "$("$ATSPI" text text Note 2>/dev/null)"
