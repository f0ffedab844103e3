#!/usr/bin/env bash
# The keys a desktop user expects, on a real X server: the note editor keeps Ctrl+End
# and Ctrl+Home for itself, Ctrl+L and Ctrl+F open their dialogs, Back and Forward
# (Alt+Shift+Left and Right, the Read menu, the mouse's back and forward buttons) walk
# the passage's jumps, and the passage's context menu edits the note of its verse.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin

python3 - "$E2E_WORK" <<'PY'
import os, struct, sys
os.chdir(sys.argv[1])
data, index = bytearray(), bytearray()
for v in range(31102):
    index += struct.pack('<I', len(data))
    data += (b'first line\r\nsecond line' if v == 0 else b'') + b'\0'
open('My Notes.nmd', 'wb').write(data)
open('My Notes.nmi', 'wb').write(index)
PY
e2e_start_program

passage_verse() { "$ATSPI" statusbar 2>/dev/null | sed -n 4p; }
editor() { "$ATSPI" text text 'Note text' 2>/dev/null; }

# The editor's own Ctrl+End and Ctrl+Home.
"$ATSPI" key alt+e
e2e_check "the note editor opens" "$ATSPI" wait text 'Note editor' 5
"$ATSPI" key ctrl+End
"$ATSPI" type '!'
"$ATSPI" key ctrl+Home
"$ATSPI" type '>'
sleep 0.3
e2e_expect_eq "Ctrl+End and Ctrl+Home in the editor" $'>first line\nsecond line!' "$(editor)"
e2e_expect_eq "the passage stayed" "Genesis 1:1" "$(passage_verse)"
e2e_check "Cancel" "$ATSPI" click button Cancel

# Ctrl+L goes to a verse; Ctrl+F opens Word Search.
"$ATSPI" key ctrl+l
e2e_check "Ctrl+L opens Go To Verse" "$ATSPI" wait dialog "Go To Verse" 10
"$ATSPI" type "Joh 3:16"
"$ATSPI" key Return
e2e_check "Go To Verse closes" "$ATSPI" wait dialog "Go To Verse" 5 --gone
sleep 0.3
e2e_expect_eq "the passage at John 3:16" "John 3:16" "$(passage_verse)"
"$ATSPI" key ctrl+f
e2e_check "Ctrl+F opens Word Search" "$ATSPI" wait dialog "Word Search" 10
"$ATSPI" key Escape
e2e_check "Word Search closes" "$ATSPI" wait dialog "Word Search" 5 --gone

# Back and Forward: the keys, the menu and the mouse's buttons.
e2e_expect_contains "Read > Back shows its key" "Alt+Shift+Left" "$("$ATSPI" menu 'Read' 2>/dev/null)"
"$ATSPI" key alt+shift+Left
sleep 0.3
e2e_expect_eq "Alt+Shift+Left goes back" "Genesis 1:1" "$(passage_verse)"
"$ATSPI" key alt+shift+Right
sleep 0.3
e2e_expect_eq "Alt+Shift+Right goes forward" "John 3:16" "$(passage_verse)"
e2e_check "Read > Back" "$ATSPI" menu 'Read>Back' --click
sleep 0.3
e2e_expect_eq "Read > Back goes back" "Genesis 1:1" "$(passage_verse)"
geom=$("$ATSPI" dump --geom --showing | sed -n 's/.*text "Passage" .*@\([0-9]*\),\([0-9]*\),.*/\1 \2/p' | head -1)
[ -n "$geom" ] || e2e_fail "the passage's place on the screen"
read -r px py <<<"$geom"
xdotool mousemove $((px + 80)) $((py + 60)) click 9
sleep 0.3
e2e_expect_eq "the mouse's forward button" "John 3:16" "$(passage_verse)"
xdotool click 8
sleep 0.3
e2e_expect_eq "the mouse's back button" "Genesis 1:1" "$(passage_verse)"
xdotool click 9
sleep 0.3

# The context menu edits the note of John 3:16.
xdotool click 3
e2e_check "the context menu offers Edit Note" "$ATSPI" wait menuitem 'Edit Note for Joh 3:16' 5
e2e_check "Edit Note for Joh 3:16" "$ATSPI" click menuitem 'Edit Note for Joh 3:16'
e2e_check "the note editor opens" "$ATSPI" wait text 'Note editor' 5
e2e_expect_eq "the editor's caption" 'Editing note "My Notes" for John 3:16' \
  "$("$ATSPI" text text 'Note editor')"
"$ATSPI" type 'For God so loved'
e2e_check "Save" "$ATSPI" click button Save
sleep 0.3
e2e_expect_eq "the saved note" "For God so loved" "$("$ATSPI" text text Note 2>/dev/null)"
