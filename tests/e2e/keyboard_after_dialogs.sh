#!/usr/bin/env bash
# After any dialog or message box opened over the main window closes, the pane that
# had the keyboard has it again, on a desktop without a window manager: its keys
# work at once, and the next press in the passage starts a selection instead of only
# giving the passage the focus back.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program

focused() { "$ATSPI" focus 2>/dev/null | cut -c1-40; }
passage_verse() { "$ATSPI" statusbar 2>/dev/null | sed -n 4p; }
copy_state() { "$ATSPI" menu 'Edit>Copy' 2>/dev/null | sed -n 's/.*enabled=\([a-z]*\).*/\1/p'; }

"$ATSPI" key alt+2 >/dev/null 2>&1
e2e_expect_contains "Alt+2 focuses the passage" 'text "Passage"' "$(focused)"

# open_and_escape KEYS TITLE: opens a dialog by its keys and closes it with Escape.
open_and_escape() {
  "$ATSPI" key "$1" >/dev/null 2>&1
  e2e_check "$1 opens $2" "$ATSPI" wait dialog "$2" 5
  sleep 0.3
  xdotool key Escape
  e2e_check "Escape closes $2" "$ATSPI" wait dialog "$2" 5 --gone
  sleep 0.3
  e2e_expect_contains "the passage has the keyboard after $2" 'text "Passage"' "$(focused)"
}

open_and_escape alt+w "Word Search"
xdotool key Next
sleep 0.3
e2e_expect_eq "PgDn after Word Search moves the passage" "Genesis 1:7" "$(passage_verse)"
open_and_escape F5 "Copy Verse"
open_and_escape alt+p "Phrase Search"
open_and_escape alt+g "Go To Verse"

"$ATSPI" key alt+h a >/dev/null 2>&1
e2e_check "the About box opens" "$ATSPI" wait dialog "About Quillmere97" 5
sleep 0.3
xdotool key Return
e2e_check "the About box closes" "$ATSPI" wait dialog "About Quillmere97" 5 --gone
sleep 0.3
e2e_expect_contains "the passage has the keyboard after About" 'text "Passage"' "$(focused)"

# A message box after the dialog closed: a search that finds nothing.
"$ATSPI" key alt+w >/dev/null 2>&1
e2e_check "Word Search opens" "$ATSPI" wait dialog "Word Search" 5
"$ATSPI" type "xyzzy" >/dev/null 2>&1
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "nothing is found" "$ATSPI" wait alert "Search Results" 5
sleep 0.3
xdotool key Return
e2e_check "the box closes" "$ATSPI" wait alert "Search Results" 5 --gone
sleep 0.3
e2e_expect_contains "the passage has the keyboard after the box" 'text "Passage"' "$(focused)"

# The context menu's search with the selected text, cancelled: the next drag selects.
geom=$("$ATSPI" dump --geom --showing 2>/dev/null |
  sed -n 's/.* text "Passage" .*@\([0-9]*\),\([0-9]*\),.*/\1 \2/p' | head -1)
[ -n "$geom" ] || e2e_fail "the passage's place on the screen"
read -r px py <<<"$geom"
xdotool mousemove $((px + 80)) $((py + 8)) click 1
sleep 0.3
e2e_expect_eq "a click on a word selects it" yes "$(copy_state)"
xdotool click 3
e2e_check "the context menu opens" "$ATSPI" wait menuitem 'Word Search with Selected Text*' 5
"$ATSPI" click menuitem 'Word Search with Selected Text*' >/dev/null 2>&1
e2e_check "Word Search opens with the selection" "$ATSPI" wait dialog "Word Search" 5
"$ATSPI" click button Cancel >/dev/null 2>&1
e2e_check "Cancel closes it" "$ATSPI" wait dialog "Word Search" 5 --gone
sleep 0.3
e2e_expect_contains "the passage has the keyboard after Cancel" 'text "Passage"' "$(focused)"
e2e_expect_eq "the selection went with the dialog" no "$(copy_state)"
xdotool mousemove $((px + 40)) $((py + 8)) mousedown 1 mousemove $((px + 90)) $((py + 30)) \
  mousemove $((px + 140)) $((py + 30)) mouseup 1
sleep 0.3
e2e_expect_eq "the first drag after Cancel selects" yes "$(copy_state)"
