#!/usr/bin/env bash
# A user searches from the program on a real X server and a screen reader follows it
# over the accessibility bus: the Word Search dialog with its labelled field, the
# summary in the status bar, the results with their key words, the Reference List,
# a phrase search, Read Context, and every toolbar button named by its tooltip.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program

"$ATSPI" key alt+w >/dev/null 2>&1
e2e_check "Alt+W opens the Word Search dialog" "$ATSPI" wait dialog "Word Search" 10
e2e_check "its text field is labelled Word(s):" "$ATSPI" find combo "Word(s):" --window "Word Search"
e2e_check "its modes are there" "$ATSPI" find "radio button" "at least one" --window "Word Search"
"$ATSPI" type "faith hope" >/dev/null 2>&1
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "OK closes the dialog" "$ATSPI" wait dialog "Word Search" 10 --gone

status=$("$ATSPI" statusbar 2>/dev/null || true)
e2e_expect_contains "the status bar's summary" "8 verses, 16 occurrences" "$status"
e2e_expect_contains "the status bar's current entry" "Romans 5:2" "$status"
text=$("$ATSPI" text text "Verse List" 2>/dev/null || true)
e2e_expect_contains "the verse list's text on the bus" "Ro 5:2 By whom also we have access by faith" "$text"
e2e_expect_contains "the second entry on its own line" "1Co 13:13 And now abideth faith, hope" "$text"

e2e_check "the Reference List tab" "$ATSPI" click "page tab" "Reference List"
items=$("$ATSPI" items list "Reference List" 2>/dev/null || true)
e2e_expect_contains "the Reference List's lines" "1 Corinthians 13:13" "$items"
e2e_check "back to the Verse List tab" "$ATSPI" click "page tab" "Verse List"

"$ATSPI" key alt+l >/dev/null 2>&1
e2e_check "Alt+L opens the Word List Search dialog" "$ATSPI" wait dialog "Word Search" 10
e2e_check "its word list is named" "$ATSPI" find filler "Word list" --window "Word Search"
e2e_check "its word field is named" "$ATSPI" find text "Word list" --window "Word Search"
e2e_check "its list is named" "$ATSPI" find list "Word list" --window "Word Search"
"$ATSPI" key ctrl+a >/dev/null 2>&1
"$ATSPI" type "hope" >/dev/null 2>&1
"$ATSPI" key Tab Tab >/dev/null 2>&1
"$ATSPI" type "charity" >/dev/null 2>&1
"$ATSPI" key shift+Tab space >/dev/null 2>&1
field=$("$ATSPI" text combo "Word(s):" --window "Word Search" 2>/dev/null || true)
e2e_expect_eq "<< Add appends the word" "hope charity" "$field"
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "OK closes it" "$ATSPI" wait dialog "Word Search" 10 --gone
status=$("$ATSPI" statusbar 2>/dev/null || true)
e2e_expect_contains "the word list search's summary" "1 verse, 3 occurrences" "$status"

"$ATSPI" key alt+p >/dev/null 2>&1
e2e_check "Alt+P opens the Phrase Search dialog" "$ATSPI" wait dialog "Phrase Search" 10
e2e_check "its text field is labelled Phrase:" "$ATSPI" find combo "Phrase:" --window "Phrase Search"
"$ATSPI" key ctrl+a >/dev/null 2>&1
"$ATSPI" type "the lord is my shepherd" >/dev/null 2>&1
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "OK closes it" "$ATSPI" wait dialog "Phrase Search" 10 --gone
status=$("$ATSPI" statusbar 2>/dev/null || true)
e2e_expect_contains "one verse found" "1 verse, 1 occurance" "$status"
"$ATSPI" key Return >/dev/null 2>&1
sleep 0.5
passage=$("$ATSPI" text text Passage 2>/dev/null || true)
e2e_expect_contains "Read Context shows the verse in the passage" "Ps 23:1" "$passage"

e2e_check "Search > Set Range... through the bus" "$ATSPI" menu 'Search>Set Range...' --click
e2e_check "the Set Search Range dialog opens" "$ATSPI" wait dialog "Set Search Range" 10
e2e_check "its field is labelled Range:" "$ATSPI" find text "Range:" --window "Set Search Range"
"$ATSPI" type "Mt - Re" >/dev/null 2>&1
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "OK closes it" "$ATSPI" wait dialog "Set Search Range" 10 --gone
status=$("$ATSPI" statusbar 2>/dev/null || true)
e2e_expect_contains "the new range in the status bar" "Mt 1:1 - Re 22:21" "$status"

# The buttons shown in the main window are the toolbar's 22 (the toolbar's own hidden
# overflow button and the pages' hidden buttons aside).
names=$("$ATSPI" dump --window Quillmere97 2>/dev/null | grep -E '^ *(push button|check box) "' |
  grep -v hidden || true)
e2e_expect_contains "the Word Search button's name" 'push button "Word(s) Search (Alt+W, Ctrl+F)"' "$names"
e2e_expect_contains "the Context button names its verse" 'push button "Read Context of Ps 23:1 (F12)"' "$names"
e2e_expect_eq "toolbar buttons: $names" 22 "$(echo "$names" | grep -c .)"
e2e_expect_eq "toolbar buttons without a name" 0 "$(echo "$names" | grep -c '""' || true)"
