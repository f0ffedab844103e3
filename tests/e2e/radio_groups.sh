#!/usr/bin/env bash
# Tab into a group of radio buttons lands on its checked button, as a screen reader
# user expects, and the arrows move and check inside the group (the Format dialog).
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program

focused() { "$ATSPI" focus 2>/dev/null; }

"$ATSPI" menu 'Edit>Format' --click >/dev/null 2>&1
e2e_check "the Format dialog opens" "$ATSPI" wait dialog "Copy/Save Format" 10
sleep 0.3
e2e_expect_contains "the first group's checked button has the focus" \
  'radio button "Full (Eph 6:17' "$(focused)"
"$ATSPI" key Tab >/dev/null 2>&1
e2e_expect_contains "Tab reaches the second group's checked button" \
  'radio button "Partial (17' "$(focused)"
"$ATSPI" key Down >/dev/null 2>&1
e2e_expect_contains "Down checks the next button of the group" \
  'radio button "None (And take the helmet...)" [focused checked]' "$(focused)"
"$ATSPI" key Tab >/dev/null 2>&1
e2e_expect_contains "Tab goes on to the next group" 'radio button "Before Verse"' "$(focused)"
"$ATSPI" key shift+Tab >/dev/null 2>&1
e2e_expect_contains "Shift+Tab comes back to the button now checked" \
  'radio button "None (And take the helmet...)"' "$(focused)"
"$ATSPI" key Escape >/dev/null 2>&1
e2e_check "Escape closes the dialog" "$ATSPI" wait dialog "Copy/Save Format" 5 --gone
