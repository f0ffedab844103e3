#!/usr/bin/env bash
# A user copies, saves and prints on a real X server and a screen reader follows
# it over the accessibility bus: Copy Verse and Copy Range onto the X clipboard in
# UTF-8, the Copy/Save Format dialog, Save Range through the save-file dialog, the
# verse list copied, saved and printed, and a range printed to a PDF file whose
# text sits inside the margins.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
export HOME="$E2E_WORK"  # the print and save dialogs start from the home folder
e2e_start_program

clipboard() { xclip -o -selection clipboard 2>/dev/null; }

# answer_save_as FILE: gives the save-file dialog a file name and saves.
answer_save_as() {
  e2e_check "the save-file dialog opens" "$ATSPI" wait dialog "Save As" 10
  e2e_check "its name field" "$ATSPI" settext text "File name:" "$1" --window "Save As"
  "$ATSPI" key Return >/dev/null 2>&1
  e2e_check "it closes" "$ATSPI" wait dialog "Save As" 10 --gone
}

# answer_print FILE: prints to that PDF file from the print dialog.
answer_print() {
  e2e_check "the print dialog opens" "$ATSPI" wait dialog "Print" 10
  e2e_check "its output file" "$ATSPI" settext text "Output file:" "$1" --window "Print"
  e2e_check "Print" "$ATSPI" click "push button" "Print" --window "Print"
  for _ in $(seq 50); do [ -s "$1" ] && break; sleep 0.2; done
  [ -s "$1" ] || e2e_fail "no PDF was written to $1"
  e2e_check "the main window is usable again" "$ATSPI" wait frame Quillmere97 10
}

"$ATSPI" key F5 >/dev/null 2>&1
e2e_check "F5 opens Copy Verse" "$ATSPI" wait dialog "Copy Verse" 10
field=$("$ATSPI" text text "Reference:" --window "Copy Verse" 2>/dev/null || true)
e2e_expect_eq "the field starts from the current verse" "Ge 1:1" "$field"
e2e_check "the Format... button is there" "$ATSPI" find "push button" "Format..." --window "Copy Verse"
"$ATSPI" settext text "Reference:" "Ge 1:6" --window "Copy Verse" >/dev/null 2>&1
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "OK closes it" "$ATSPI" wait dialog "Copy Verse" 10 --gone
sleep 0.3
printf ' Ge 1:6 \xc2\xb6 And God said, Let there be a firmament in the midst of the waters, and let it divide the waters from the waters.\r\n' >"$E2E_WORK/verse.want"
clipboard >"$E2E_WORK/verse.got"
e2e_check "the verse on the clipboard, byte for byte in UTF-8" cmp "$E2E_WORK/verse.want" "$E2E_WORK/verse.got"

e2e_check "Edit > Format..." "$ATSPI" menu 'Edit>Format...' --click
e2e_check "the Copy/Save Format dialog" "$ATSPI" wait dialog "Copy/Save Format" 10
e2e_check "its label styles are radio buttons" "$ATSPI" find "radio button" "Partial (6:17 And take the helmet...)" --window "Copy/Save Format"
e2e_check "After Verse" "$ATSPI" click "radio button" "After Verse" --window "Copy/Save Format"
e2e_check "Include brackets" "$ATSPI" click "check box" "Include brackets ([])" --window "Copy/Save Format"
e2e_check "OK" "$ATSPI" click "push button" "OK" --window "Copy/Save Format"
e2e_check "it closes" "$ATSPI" wait dialog "Copy/Save Format" 10 --gone

"$ATSPI" key F6 >/dev/null 2>&1
e2e_check "F6 opens Copy Range" "$ATSPI" wait dialog "Copy Range" 10
"$ATSPI" settext text "Range:" "Ge 1:1 - 1:2" --window "Copy Range" >/dev/null 2>&1
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "OK closes it" "$ATSPI" wait dialog "Copy Range" 10 --gone
sleep 0.3
range=$(clipboard)
e2e_expect_contains "labels after the verses" "the earth. Ge 1:1" "$range"
e2e_expect_contains "brackets kept" "darkness [was] upon" "$range"

e2e_check "File > Save Range..." "$ATSPI" menu 'File>Save Range...' --click
e2e_check "the Save Range dialog" "$ATSPI" wait dialog "Save Range" 10
e2e_check "the note sets are named Include notes:" "$ATSPI" find combo "Include notes:" --window "Save Range"
"$ATSPI" settext text "Range:" "Ge 1:6 - 1:7" --window "Save Range" >/dev/null 2>&1
"$ATSPI" key Return >/dev/null 2>&1
answer_save_as "$E2E_WORK/range.txt"
e2e_check "Save Range closes" "$ATSPI" wait dialog "Save Range" 10 --gone
for _ in $(seq 25); do [ -s "$E2E_WORK/range.txt" ] && break; sleep 0.2; done
e2e_check "the saved range is UTF-8" iconv -f UTF-8 -t UTF-8 "$E2E_WORK/range.txt"
e2e_expect_contains "the saved range" "$(printf 'And God said, Let there be a firmament in the midst of the waters, and let it divide the waters from the waters. Ge 1:6\r\n')" "$(tr -d '\0' <"$E2E_WORK/range.txt")"

"$ATSPI" key alt+w >/dev/null 2>&1
e2e_check "Alt+W opens the Word Search dialog" "$ATSPI" wait dialog "Word Search" 10
"$ATSPI" type "faith hope" >/dev/null 2>&1
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "the search ends" "$ATSPI" wait dialog "Word Search" 10 --gone
sleep 0.5
"$ATSPI" key F7 >/dev/null 2>&1
sleep 0.5
list=$(clipboard)
e2e_expect_contains "F7 copies the verse list" " Ro 5:2 By whom also we have access by faith" "$list"
"$ATSPI" key F8 >/dev/null 2>&1
sleep 0.5
e2e_expect_eq "F8 copies the references" "# Ro 5:2 1Co 13:13 2Co 10:15 Ga 5:5 Col 1:23 1Th 1:3 5:8 1Pe 1:21" "$(clipboard)"

e2e_check "File > Save Verse List..." "$ATSPI" menu 'File>Save Verse List...' --click
answer_save_as "$E2E_WORK/list.txt"
for _ in $(seq 25); do [ -s "$E2E_WORK/list.txt" ] && break; sleep 0.2; done
e2e_expect_contains "the saved verse list" "1Co 13:13 And now abideth faith, hope, charity" "$(tr -d '\0' <"$E2E_WORK/list.txt")"

e2e_check "File > Print Verse List..." "$ATSPI" menu 'File>Print Verse List...' --click
answer_print "$E2E_WORK/list.pdf"
e2e_expect_contains "the printed verse list" "Ro 5:2 By whom also we have access by faith" "$(pdftotext "$E2E_WORK/list.pdf" - | tr '\n' ' ')"

e2e_check "File > Print Range..." "$ATSPI" menu 'File>Print Range...' --click
e2e_check "the Print Range dialog" "$ATSPI" wait dialog "Print Range" 10
e2e_check "its note sets are named Include notes:" "$ATSPI" find combo "Include notes:" --window "Print Range"
"$ATSPI" settext text "Range:" "Ge 1:1 - 1:3" --window "Print Range" >/dev/null 2>&1
"$ATSPI" key Return >/dev/null 2>&1
answer_print "$E2E_WORK/range.pdf"
pdftotext -bbox "$E2E_WORK/range.pdf" "$E2E_WORK/range.html" || e2e_fail "pdftotext"
first=$(grep -o 'xMin="[0-9.]*" yMin="[0-9.]*"[^>]*>Ge<' "$E2E_WORK/range.html" | head -1)
e2e_expect_contains "the first label one inch and a space from the left" 'xMin="75.' "$first"
e2e_expect_contains "the first line one inch from the top" 'yMin="71.' "$first"
e2e_expect_contains "the printed range" "In the beginning God created the heaven and the earth." "$(pdftotext "$E2E_WORK/range.pdf" - | tr '\n' ' ')"
e2e_check "the main window is enabled after printing" "$ATSPI" find frame Quillmere97
