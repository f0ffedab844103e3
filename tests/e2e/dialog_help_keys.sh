#!/usr/bin/env bash
# F1 in a dialog opens its topic, as its Help button does, and leaves the dialog
# open; without a help file, F1 and Help say which file cannot be read.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program

# open_dialog HOW TITLE: opens a dialog by a key (key:K) or a menu path (menu:P).
open_dialog() {
  case "$1" in
    key:*) "$ATSPI" key "${1#key:}" >/dev/null 2>&1 ;;
    menu:*) "$ATSPI" menu "${1#menu:}" --click >/dev/null 2>&1 ;;
  esac
  e2e_check "$2 opens" "$ATSPI" wait dialog "$2" 10
}

# how | dialog | the topic's title
while IFS='|' read -r how title topic; do
  open_dialog "$how" "$title"
  "$ATSPI" key F1 >/dev/null 2>&1
  e2e_check "F1 in $title opens its topic" "$ATSPI" wait frame "$topic - Quillmere97 Help" 10
  e2e_check "$title stays open" "$ATSPI" find dialog "$title"
  "$ATSPI" key Escape >/dev/null 2>&1
  e2e_check "Escape closes the help window" "$ATSPI" wait frame "$topic - Quillmere97 Help" 5 --gone
  "$ATSPI" key Escape >/dev/null 2>&1
  e2e_check "Escape closes $title" "$ATSPI" wait dialog "$title" 5 --gone
done <<'ROWS'
key:alt+g|Go To Verse|Going to a Verse
key:alt+w|Word Search|Searching for Words
key:alt+l|Word Search|Searching with the Word List
key:alt+p|Phrase Search|Searching for a Phrase
menu:Search>Set Range...|Set Search Range|Setting the Search Range
ROWS

# Without the help file: F1 in the main window and in a dialog name it.
"$ATSPI" menu 'File>Exit' --click >/dev/null 2>&1
e2e_wait_ended "File > Exit"
rm -f "$E2E_WORK/quill97.hlp"
e2e_start_program
"$ATSPI" key F1 >/dev/null 2>&1
e2e_check "F1 without a help file tells it" "$ATSPI" wait alert Help 10
e2e_expect_contains "the message names the file" "quill97.hlp cannot be read: No such file or directory." \
  "$("$ATSPI" dialog 2>/dev/null)"
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "the message closes" "$ATSPI" wait alert Help 5 --gone
open_dialog key:alt+g "Go To Verse"
"$ATSPI" key F1 >/dev/null 2>&1
e2e_check "F1 in a dialog without a help file tells it" "$ATSPI" wait alert Help 10
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "the message closes" "$ATSPI" wait alert Help 5 --gone
e2e_check "Go To Verse stays open" "$ATSPI" find dialog "Go To Verse"
