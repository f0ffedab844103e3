#!/usr/bin/env bash
# A user keeps notes: writes one with a cross-reference line, edits it, finds it with
# Search Notes, steps through the notes of two sets, follows the "#" line into the
# verse list and opens today's devotional reading with its commentary; a screen
# reader hears each step.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin

# "My Notes" with one note, and the shipped devotional set beside it, as run.sh
# installs them (a copy: the program may write to it).
python3 - "$E2E_WORK" <<'PY'
import os, struct, sys
os.chdir(sys.argv[1])
data, index = bytearray(), bytearray()
for v in range(31102):
    index += struct.pack('<I', len(data))
    data += (b'Light was made on the first day' if v == 5 else b'') + b'\0'
open('My Notes.nmd', 'wb').write(data)
open('My Notes.nmi', 'wb').write(index)
PY
for ext in nmd nmi dti; do
  cp "$QUILL_DATA/Readings Through the Year.$ext" "$E2E_WORK/" || e2e_fail "no shipped devotional set"
done
e2e_start_program

note() { "$ATSPI" text text Note 2>/dev/null; }
e2e_expect_eq "the note of Genesis 1:1" "No note for Ge 1:1." "$(note)"

# Write a note with a cross-reference line.
"$ATSPI" key alt+e
e2e_check "the note editor opens" "$ATSPI" wait text 'Note editor' 5
e2e_expect_eq "the editor's caption" 'Editing note "My Notes" for Genesis 1:1' \
  "$("$ATSPI" text text 'Note editor')"
"$ATSPI" type 'Love one another'
"$ATSPI" key Return
"$ATSPI" type '# Joh 13:34,35 1Jo 4:7'
e2e_check "Save" "$ATSPI" click button Save
e2e_expect_eq "the saved note" $'Love one another\n# Joh 13:34,35 1Jo 4:7' "$(note)"

# Edit it: the editor starts from the note.
"$ATSPI" key alt+e
e2e_expect_eq "the editor holds the note" $'Love one another\n# Joh 13:34,35 1Jo 4:7' \
  "$("$ATSPI" text text 'Note text')"
"$ATSPI" key ctrl+Home
"$ATSPI" type 'Beloved, '
e2e_check "Save the edit" "$ATSPI" click button Save
e2e_expect_eq "the edited note" $'Beloved, Love one another\n# Joh 13:34,35 1Jo 4:7' "$(note)"

# Search the set's notes: the first match, then "Text not found".
"$ATSPI" key alt+t
e2e_check "Search Notes opens" "$ATSPI" wait dialog 'Search Note Set My Notes' 5
"$ATSPI" settext text 'Find What' 'first'
"$ATSPI" click button 'Find First'
sleep 0.5
e2e_expect_eq "the found note" "Light was made on the first day" "$(note)"
"$ATSPI" click button 'Find Next'
e2e_check "nothing more is found" "$ATSPI" wait alert 'Search Notes' 5
e2e_expect_contains "the alert's text" "Text not found" "$("$ATSPI" dialog)"
"$ATSPI" key Return
"$ATSPI" wait alert 'Search Notes' 5 --gone >/dev/null 2>&1
"$ATSPI" click button Cancel
"$ATSPI" wait dialog 'Search Note Set My Notes' 5 --gone >/dev/null 2>&1

# Step through the notes of both sets.
"$ATSPI" key alt+Down
sleep 0.3
e2e_expect_eq "Next Note wraps to Genesis 1:1" $'Beloved, Love one another\n# Joh 13:34,35 1Jo 4:7' \
  "$(note)"
"$ATSPI" key alt+Right
"$ATSPI" key alt+Down
sleep 0.3
e2e_expect_contains "the next reading of the year" "January 5, morning and evening: Genesis 1:4" \
  "$(note)"
"$ATSPI" key alt+Left
"$ATSPI" key alt+Down
sleep 0.3
e2e_expect_eq "back in My Notes" "Light was made on the first day" "$(note)"
"$ATSPI" key alt+Up
sleep 0.3
e2e_expect_contains "the note with the # line" "# Joh 13:34,35" "$(note)"

# Follow the "#" line: a double click on it lists its verses.
geom=$("$ATSPI" dump --geom --showing | sed -n 's/.*text "Note" .*@\([0-9]*\),\([0-9]*\),.*/\1 \2/p' | head -1)
[ -n "$geom" ] || e2e_fail "the note view's place on the screen"
read -r nx ny <<<"$geom"
xdotool mousemove $((nx + 60)) $((ny + 26)) click --repeat 2 --delay 80 1
sleep 0.5
list=$("$ATSPI" text text 'Verse List')
e2e_expect_contains "John 13:34 in the verse list" "Joh 13:34 A new commandment" "$list"
e2e_expect_contains "1 John 4:7 in the verse list" "1Jo 4:7 Beloved, let us love" "$list"

# Today's devotional reading: its note names the day and holds the commentary.
today=$(LC_ALL=C date +'%B %-d')
e2e_check "Devotional > This Morning" "$ATSPI" menu 'Devotional>This Morning' --click
sleep 0.5
reading=$(note)
e2e_expect_contains "today's reading" "$today, morning" "$reading"
e2e_expect_contains "its source" "Concise" "$reading"
reference=$(printf '%s\n' "$reading" | sed -n 's/^# \([^ ]* [0-9]*:[0-9]*\).*/\1/p' | head -1)
[ -n "$reference" ] || e2e_fail "the reading's # line: [$reading]"
e2e_expect_contains "the passage at the reading" "$reference" "$("$ATSPI" text text Passage | head -3)"

# A day's reading from the Devotional menu, whose months are filled as they open:
# January, 1 (the first arrow in the month highlights it), Morning.
"$ATSPI" key alt+d
sleep 0.4
for k in Down Down Right Right Right; do
  "$ATSPI" key "$k"
  sleep 0.4
done
"$ATSPI" key Return
sleep 0.5
e2e_expect_contains "January 1's morning reading" "January 1, morning: Joshua 5:12" "$(note)"
e2e_expect_contains "the passage at Joshua 5:12" "Jos 5:12" "$("$ATSPI" text text Passage | head -3)"
