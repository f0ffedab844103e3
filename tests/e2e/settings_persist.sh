#!/usr/bin/env bash
# Preferences outlive the program however it is ended: changed through the menus and
# dialogs, then the program closed by File > Exit, by the window's close button (the
# window manager's close request, as for Alt+F4) and by SIGTERM; each restart finds
# what the run before it changed.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
INI="$XDG_CONFIG_HOME/quillmere/Quillmere.INI"

# ini_has LINE...: each line is in the settings file.
ini_has() {
  local line
  for line in "$@"; do
    grep -qxF "$line" "$INI" || e2e_fail "the settings file lacks [$line]: $(tr '\n' ' ' <"$INI")"
  done
}

go_to_verse() {
  "$ATSPI" menu 'Read>Go to Verse...' --click >/dev/null 2>&1
  e2e_check "the Go To Verse dialog" "$ATSPI" wait any 'Go To Verse' 10
  e2e_check "typing the reference" "$ATSPI" settext edit '*' "$1"
  e2e_check "OK in Go To Verse" "$ATSPI" click button OK
  e2e_check "the dialog closes" "$ATSPI" wait any 'Go To Verse' 10 --gone
}

checked() {
  "$ATSPI" menu "$1" 2>/dev/null | grep -o 'checked=[a-z]*'
}

main_window_geometry() {
  xwininfo -name Quillmere97 | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /Width:/{w=$NF} /Height:/{h=$NF} END{print x","y" "w"x"h}'
}

# Run 1: a search with its mode and the search range, options, a verse and a
# bookmark, a font, the colour and the placement; Exit.
e2e_start_program
"$ATSPI" key alt+w >/dev/null 2>&1
e2e_check "the Word Search dialog" "$ATSPI" wait any "Word Search" 10
e2e_check "typing the words" "$ATSPI" type "faith hope"
e2e_check "the mode at least one" "$ATSPI" click "radio button" "at least one"
e2e_check "OK in Word Search" "$ATSPI" click button OK --window "Word Search"
e2e_check "the search dialog closes" "$ATSPI" wait any "Word Search" 10 --gone
"$ATSPI" menu 'Search>Set Range...' --click >/dev/null 2>&1
e2e_check "the Set Search Range dialog" "$ATSPI" wait any "Set Search Range" 10
e2e_check "typing the range" "$ATSPI" settext text "Range:" "Mt - Re"
e2e_check "OK in Set Search Range" "$ATSPI" click button OK --window "Set Search Range"
e2e_check "the range dialog closes" "$ATSPI" wait any "Set Search Range" 10 --gone
"$ATSPI" menu 'Options>Paragraph Format' --click >/dev/null
"$ATSPI" menu 'Options>Italicized words in Brackets' --click >/dev/null
go_to_verse "Rom 8:28"
"$ATSPI" menu 'Bookmarks>Set 10' --click >/dev/null
"$ATSPI" menu 'Options>Fonts>Passage Window...' --click >/dev/null 2>&1
e2e_check "the font dialog" "$ATSPI" wait dialog 'Select Font' 10
e2e_check "its face field is named for a screen reader" "$ATSPI" find text Font --window 'Select Font'
e2e_check "its style list is named too" "$ATSPI" find list 'Font style' --window 'Select Font'
e2e_check "typing a face" "$ATSPI" key ctrl+a
e2e_check "typing a face" "$ATSPI" type 'DejaVu Serif'
e2e_check "typing a size" "$ATSPI" settext text Size 15
e2e_check "OK in the font dialog" "$ATSPI" click button OK
e2e_check "the font dialog closes" "$ATSPI" wait dialog 'Select Font' 10 --gone
"$ATSPI" menu 'Options>Key Highlight Color...' --click >/dev/null 2>&1
e2e_check "the colour dialog" "$ATSPI" wait dialog 'Select Color' 10
e2e_check "the colour's field" "$ATSPI" click text 'HTML:' --action SetFocus
e2e_check "typing a colour" "$ATSPI" key ctrl+a
e2e_check "typing a colour" "$ATSPI" type '#ff0000'
e2e_check "typing a colour" "$ATSPI" key Tab
e2e_check "OK in the colour dialog" "$ATSPI" click button OK
e2e_check "the colour dialog closes" "$ATSPI" wait dialog 'Select Color' 10 --gone
xdotool search --name '^Quillmere97$' windowmove 100 80 windowsize 900 700 >/dev/null
sleep 0.5
"$ATSPI" menu 'File>Exit' --click >/dev/null 2>&1
e2e_wait_ended "File > Exit"
ini_has "BooleanType=1" "PreviousSearch0=faith hope" "StartVerse=23145" "EndVerse=31101" \
  "Paragraph Format=1" "Italics=1" "ReadVerse=28144" "10=28144" \
  "ReadWindowFontName=DejaVu Serif" "ReadWindowFontHeight=20" "KeyHighlightColor=255" \
  "XPos=100" "YPos=80" "Width=900" "Height=700"

# Run 2: all of it is back; hide the toolbar, italics as normal text; the close button.
e2e_start_program
text=$("$ATSPI" text text Passage 2>/dev/null || true)
e2e_expect_contains "the passage at Romans 8:28" "Ro 8:28 And we know that all things" "$text"
e2e_expect_eq "Paragraph Format after a restart" "checked=yes" "$(checked 'Options>Paragraph Format')"
e2e_expect_eq "italics in brackets after a restart" "checked=yes" \
  "$(checked 'Options>Italicized words in Brackets')"
e2e_expect_contains "bookmark 10 in its menu" "Romans 8:28" "$("$ATSPI" menu Bookmarks 2>/dev/null)"
e2e_expect_eq "the window's placement" "100,80 900x700" "$(main_window_geometry)"
e2e_expect_contains "the search range in the status bar" "Mt 1:1 - Re 22:21" \
  "$("$ATSPI" statusbar 2>/dev/null)"
"$ATSPI" key alt+w >/dev/null 2>&1
e2e_check "the Word Search dialog again" "$ATSPI" wait any "Word Search" 10
dialog=$("$ATSPI" dump --window "Word Search" 2>/dev/null)
e2e_expect_contains "the history offered" 'list item "faith hope"' "$dialog"
e2e_expect_contains "the mode kept" 'radio button "at least one" [checked]' "$dialog"
e2e_check "Cancel in Word Search" "$ATSPI" click button Cancel --window "Word Search"
e2e_check "the search dialog closes" "$ATSPI" wait any "Word Search" 10 --gone
"$ATSPI" menu 'View>Toolbar' --click >/dev/null
"$ATSPI" menu 'Options>Italicized words in Normal text' --click >/dev/null
e2e_check "asking the window to close" "$E2E_DIR/wm_close.py" Quillmere97
e2e_wait_ended "the close button"
ini_has "ToolBar=0" "Italics=2" "ReadVerse=28144" "XPos=100"

# Run 3: the toolbar stays hidden; a new verse; SIGTERM while the colour dialog is
# open, which cancels it.
e2e_start_program
e2e_expect_eq "the toolbar after a restart" "checked=no" "$(checked 'View>Toolbar')"
go_to_verse "John 3:16"
"$ATSPI" menu 'Options>Key Highlight Color...' --click >/dev/null 2>&1
e2e_check "the colour dialog" "$ATSPI" wait dialog 'Select Color' 10
kill -TERM "$E2E_PROGRAM_PID"
e2e_wait_ended "SIGTERM over the colour dialog"
ini_has "ReadVerse=26136" "ToolBar=0" "ReadWindowFontName=DejaVu Serif" "KeyHighlightColor=255"

# Run 4: the verse of the run that was terminated; Ctrl+C in the terminal (SIGINT)
# while the program's own Go To Verse dialog is open.
e2e_start_program
text=$("$ATSPI" text text Passage 2>/dev/null || true)
e2e_expect_contains "the passage at John 3:16" "For God so loved the world" "$text"
"$ATSPI" menu 'Read>Go to Verse...' --click >/dev/null 2>&1
e2e_check "the Go To Verse dialog" "$ATSPI" wait any 'Go To Verse' 10
kill -INT "$E2E_PROGRAM_PID"
e2e_wait_ended "SIGINT over Go To Verse"
ini_has "ReadVerse=26136"

# Run 5: SIGTERM while a message box waits for its OK: the box goes, the search that
# showed it is in the history.
e2e_start_program
"$ATSPI" key alt+w >/dev/null 2>&1
e2e_check "the Word Search dialog" "$ATSPI" wait any "Word Search" 10
e2e_check "typing a word the text lacks" "$ATSPI" type "zzyzx"
e2e_check "OK in Word Search" "$ATSPI" click button OK --window "Word Search"
e2e_check "the no-match box" "$ATSPI" wait any "Search Results" 10
kill -TERM "$E2E_PROGRAM_PID"
e2e_wait_ended "SIGTERM over a message box"
ini_has "PreviousSearch0=zzyzx" "PreviousSearch1=faith hope"
