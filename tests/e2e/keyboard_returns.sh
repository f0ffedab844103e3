#!/usr/bin/env bash
# The keyboard comes back where it was, on a desktop without a window manager: after
# a book chosen from the keyboard in the columns of Go to Book, after a message box
# over a dialog, after a dialog over a dialog, and after printing. Keys are typed
# with xdotool as they come, without giving any window the focus first.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program

focused() { "$ATSPI" focus 2>/dev/null | cut -c1-40; }
passage_verse() { "$ATSPI" statusbar 2>/dev/null | sed -n 4p; }

"$ATSPI" key alt+2 >/dev/null 2>&1
e2e_expect_contains "Alt+2 focuses the passage" 'text "Passage"' "$(focused)"

# Read, Go to Book, the second book, all from the keyboard: the first Down
# highlights Genesis, the second Exodus.
"$ATSPI" key alt+r >/dev/null 2>&1
"$ATSPI" wait menuitem 'Go to Book' 5 >/dev/null 2>&1
"$ATSPI" key b >/dev/null 2>&1
sleep 0.3
"$ATSPI" key Down Down Return >/dev/null 2>&1
sleep 0.3
e2e_expect_eq "the chosen book" "Exodus 1:1" "$(passage_verse)"
e2e_expect_contains "the passage has the keyboard again" 'text "Passage"' "$(focused)"
"$ATSPI" key ctrl+Next >/dev/null 2>&1
sleep 0.3
e2e_expect_eq "Ctrl+PgDn reaches the passage" "Exodus 2:1" "$(passage_verse)"

# An error box over Go To Verse: once it is answered, typing goes on in the field.
"$ATSPI" key alt+g >/dev/null 2>&1
e2e_check "Go To Verse opens" "$ATSPI" wait dialog "Go To Verse" 5
"$ATSPI" type "Xyz" >/dev/null 2>&1
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "the reference is refused" "$ATSPI" wait alert Error 5
sleep 0.3
xdotool key Return
e2e_check "the box closes" "$ATSPI" wait alert Error 5 --gone
sleep 0.3
xdotool type "Ps 1"
sleep 0.3
e2e_expect_eq "typing after the box" "XyzPs 1" "$("$ATSPI" text edit Reference 2>/dev/null)"
xdotool key Escape
e2e_check "Escape closes Go To Verse" "$ATSPI" wait dialog "Go To Verse" 5 --gone

# Set Search Range over Phrase Search: closed, the phrase field takes the keys again.
"$ATSPI" key alt+p >/dev/null 2>&1
e2e_check "Phrase Search opens" "$ATSPI" wait dialog "Phrase Search" 5
"$ATSPI" click button "Range..." >/dev/null 2>&1
e2e_check "Set Search Range opens" "$ATSPI" wait dialog "Set Search Range" 5
sleep 0.3
xdotool key Escape
e2e_check "Set Search Range closes" "$ATSPI" wait dialog "Set Search Range" 5 --gone
sleep 0.3
xdotool type "love one another"
sleep 0.3
e2e_check "typing after Set Search Range reaches the phrase" \
  "$ATSPI" find combo "love one another"
xdotool key Return
e2e_check "the search runs" "$ATSPI" wait dialog "Phrase Search" 5 --gone
sleep 0.5
e2e_expect_contains "the verse list has the keyboard" 'text "Verse List"' "$(focused)"

# Print Verse List to a PDF file: the verse list has the keyboard afterwards.
"$ATSPI" menu 'File>Print Verse List' --click >/dev/null 2>&1
e2e_check "the print dialog opens" "$ATSPI" wait dialog Print 10
"$ATSPI" settext text 'Output file:' "$E2E_WORK/list.pdf" >/dev/null 2>&1
"$ATSPI" click button Print >/dev/null 2>&1
for _ in $(seq 50); do [ -s "$E2E_WORK/list.pdf" ] && break; sleep 0.2; done
e2e_check "the print dialog closes" "$ATSPI" wait dialog Print 10 --gone
sleep 0.5
e2e_expect_contains "the verse list has the keyboard after printing" 'text "Verse List"' "$(focused)"
