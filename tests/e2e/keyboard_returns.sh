#!/usr/bin/env bash
# The keyboard comes back where it was: after a book chosen from the keyboard in the
# columns of Go to Book, the passage still takes the keys.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program

focused() { "$ATSPI" focus 2>/dev/null | cut -c1-40; }
passage_verse() { "$ATSPI" statusbar 2>/dev/null | sed -n 4p; }

"$ATSPI" key alt+2 >/dev/null 2>&1
e2e_expect_contains "Alt+2 focuses the passage" 'text "Passage"' "$(focused)"

# Read, Go to Book, the second book, all from the keyboard.
"$ATSPI" key alt+r >/dev/null 2>&1
"$ATSPI" wait menuitem 'Go to Book' 5 >/dev/null 2>&1
"$ATSPI" key b >/dev/null 2>&1
sleep 0.3
"$ATSPI" key Down Return >/dev/null 2>&1
sleep 0.3
e2e_expect_eq "the chosen book" "Exodus 1:1" "$(passage_verse)"
e2e_expect_contains "the passage has the keyboard again" 'text "Passage"' "$(focused)"
"$ATSPI" key ctrl+Next >/dev/null 2>&1
sleep 0.3
e2e_expect_eq "Ctrl+PgDn reaches the passage" "Exodus 2:1" "$(passage_verse)"
