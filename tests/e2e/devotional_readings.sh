#!/usr/bin/env bash
# A first start from a folder without data files: the program reads the data beside
# it, and the user's data folder gets "My Notes" and the shipped "Readings Through
# the Year"; This Morning opens today's reading with its commentary, and a double
# click on its "#" line lists the reading's verses.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin

folder="$XDG_DATA_HOME/quillmere"
e2e_start_program_in "$E2E_WORK/elsewhere"
[ -e "$folder/Readings Through the Year.dti" ] || e2e_fail "the readings were not put in place"
[ -e "$folder/My Notes.nmi" ] || e2e_fail "no My Notes"
[ ! -e "$folder/_avtext.dat" ] || e2e_fail "the data files were copied"

tabs=$("$ATSPI" items tabs 'My Notes' 2>/dev/null | sed 's/^[ *]*//' | tr '\n' '|')
e2e_expect_contains "My Notes, then the readings" "My Notes|Readings Through the Year" "$tabs"

e2e_check "Devotional > This Morning" "$ATSPI" menu 'Devotional>This Morning' --click
sleep 0.5
note=$("$ATSPI" text text Note 2>/dev/null)
e2e_expect_contains "today's reading" "$(date '+%B %-d'), morning: " "$note"
e2e_expect_contains "its source" "From Matthew Henry's Concise Commentary on the Whole Bible" "$note"
reading=$(sed -n 's/^# \(.*\)$/\1/p' <<<"$note")
[ -n "$reading" ] || e2e_fail "no # line in [$note]"

geom=$("$ATSPI" dump --geom --showing | sed -n 's/.*text "Note" .*@\([0-9]*\),\([0-9]*\),.*/\1 \2/p' | head -1)
[ -n "$geom" ] || e2e_fail "the note view's place on the screen"
read -r nx ny <<<"$geom"
xdotool mousemove $((nx + 40)) $((ny + 26)) click --repeat 2 --delay 80 1
sleep 0.5
first=${reading%%-*}
e2e_expect_contains "the reading's first verse in the verse list" "$first " \
  "$("$ATSPI" text text 'Verse List')"
e2e_expect_contains "the heading of the list" "x-refs for" "$("$ATSPI" statusbar)"
echo ok
