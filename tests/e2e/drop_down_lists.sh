#!/usr/bin/env bash
# An open drop-down list in a dialog takes Enter and Escape as a user expects: Enter
# chooses the highlighted item and closes the list, Escape closes the list; the
# dialog stays open either way, and only the next Enter presses its OK. The keys go
# straight to the open list, as a keyboard sends them.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
export HOME="$E2E_WORK"
e2e_start_program

# A second note set, so that the list has an item to move to.
e2e_check "Create New Note Set" "$ATSPI" menu 'Notes>Create New Note Set...' --click
e2e_check "its dialog" "$ATSPI" wait dialog "Create New Note Set" 10
e2e_check "a name" "$ATSPI" settext text "Name:" "Apologetics" --window "Create New Note Set"
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "the set is made" "$ATSPI" wait dialog "Create New Note Set" 10 --gone

e2e_check "File > Save Range..." "$ATSPI" menu 'File>Save Range...' --click
e2e_check "the Save Range dialog" "$ATSPI" wait dialog "Save Range" 10
e2e_check "Include notes:" "$ATSPI" click "check box" "Include notes:" --window "Save Range"
for _ in 1 2 3 4 5 6; do
  "$ATSPI" key Tab >/dev/null 2>&1
  sleep 0.2
  case "$("$ATSPI" focus 2>/dev/null)" in combo*) break ;; esac
done
first=$("$ATSPI" text combo "Include notes:" --window "Save Range" 2>/dev/null)

# list_open: true while the list is open, as the bus tells it.
list_open() {
  local tree
  tree=$("$ATSPI" dump --window "Save Range" 2>/dev/null)
  case "$tree" in *'combo box '*'[expanded]'*) return 0 ;; esac
  return 1
}

# open_list: Alt+Down opens the focused list.
open_list() {
  "$ATSPI" key alt+Down >/dev/null 2>&1
  for _ in $(seq 20); do
    list_open && return 0
    sleep 0.2
  done
  e2e_fail "Alt+Down did not open the list"
}

open_list
xdotool key Down
sleep 0.3
xdotool key Return
sleep 1
e2e_check "Enter in the open list leaves the dialog open" "$ATSPI" find dialog "Save Range"
"$ATSPI" find dialog "Save As" >/dev/null 2>&1 && e2e_fail "Enter in the open list pressed OK"
list_open && e2e_fail "Enter left the list open"
chosen=$("$ATSPI" text combo "Include notes:" --window "Save Range" 2>/dev/null)
[ -n "$chosen" ] && [ "$chosen" != "$first" ] || e2e_fail "Enter did not choose the next set ($first, then $chosen)"

open_list
xdotool key Escape
sleep 1
e2e_check "Escape in the open list leaves the dialog open" "$ATSPI" find dialog "Save Range"
e2e_expect_eq "Escape keeps the chosen set" "$chosen" \
  "$("$ATSPI" text combo "Include notes:" --window "Save Range" 2>/dev/null)"

xdotool key Return
e2e_check "the next Enter presses OK" "$ATSPI" wait dialog "Save As" 10
