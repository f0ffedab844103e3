#!/usr/bin/env bash
# A user pastes 78,000 characters into the note editor and presses Save: an Error box
# the screen reader hears says how much too long the note is, the editor stays open
# with the whole text, and the stored note is unchanged.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program

note() { "$ATSPI" text text Note 2>/dev/null; }
e2e_expect_eq "no note yet" "No note for Ge 1:1." "$(note)"
"$ATSPI" key alt+e
e2e_check "the note editor opens" "$ATSPI" wait text 'Note editor' 5
python3 -c "print('a' * 78000, end='')" | xclip -selection clipboard -i 2>/dev/null &
sleep 0.5
"$ATSPI" key ctrl+v
sleep 0.5
e2e_check "Save" "$ATSPI" click button Save
e2e_check "the note is refused" "$ATSPI" wait alert Error 10
e2e_expect_contains "the box says how much to shorten" \
  "This note is 78,000 characters long, more than a note can hold (65,533; a line break counts as two). Shorten it by 12,467 characters" \
  "$("$ATSPI" dialog 2>/dev/null)"
e2e_check "OK is pressed" "$ATSPI" click button OK
"$ATSPI" wait alert Error 5 --gone >/dev/null 2>&1
held=$("$ATSPI" text text 'Note text' 2>/dev/null)
e2e_expect_eq "the editor keeps the whole text" 78000 "${#held}"
e2e_check "Cancel" "$ATSPI" click button Cancel
sleep 0.5
e2e_expect_eq "the stored note is unchanged" "No note for Ge 1:1." "$(note)"
