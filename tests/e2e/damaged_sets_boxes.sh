#!/usr/bin/env bash
# Started beside note sets that cannot be loaded (an index that is a folder, a note
# longer than a note can hold) and more sets than a start loads, the program tells
# each in an Error box a screen reader hears, naming the file and the reason, then
# shows its window with the sets it could load.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
python3 - "$E2E_WORK" <<'PY'
import os, struct, sys
os.chdir(sys.argv[1])
def index(offsets):
    return b''.join(struct.pack('<I', v) for v in offsets)
for n in range(1, 34):
    name = 'Set %02d' % n
    open(name + '.nmd', 'wb').write(b'\0' * 31102)
    open(name + '.nmi', 'wb').write(index(range(31102)))
os.mkdir('Folder.nmi')
open('Folder.nmd', 'wb').write(b'\0' * 31102)
note = b'a' * 70003
open('Long.nmd', 'wb').write(b'\0' + note + b'\0' * 31101)
open('Long.nmi', 'wb').write(index([0, 1] + [1 + len(note) + 1 + k for k in range(31100)]))
PY
cd "$E2E_WORK" || e2e_fail "no working folder"
gui_session_app "$QUILL_BUILD/quillmere"
E2E_PROGRAM_PID=$GUI_SESSION_APP_PID

# Each box is answered as it comes; their texts are kept to be checked together.
boxes=""
for _ in $(seq 12); do
  "$ATSPI" wait alert Error 10 >/dev/null 2>&1 || break
  boxes="$boxes
$("$ATSPI" dialog 2>/dev/null)"
  e2e_check "OK is pressed" "$ATSPI" click button OK
  sleep 0.3
done
e2e_expect_contains "the folder index is named with its reason" 'Folder.nmi: Is a directory' "$boxes"
e2e_expect_contains "the over-long note is named with its verse" \
  'Long.nmd: its note on Genesis 1:2 is 70,003 characters long' "$boxes"
e2e_expect_contains "the sets past the limit are reported" 'Only 31 note sets are loaded at start-up' "$boxes"
e2e_check "the main window appears" "$ATSPI" wait frame Quillmere97 15
e2e_check "a loaded set has its tab" "$ATSPI" find "page tab" "Set 01"
"$ATSPI" menu 'File>Exit' --click >/dev/null 2>&1
e2e_wait_ended "File > Exit"
[ -d "$E2E_WORK/Folder.nmi" ] || e2e_fail "the folder index was touched"
[ "$(stat -c %s "$E2E_WORK/Long.nmd")" = 101105 ] || e2e_fail "the set with the long note was rewritten"
[ ! -e "$E2E_WORK/My Notes.nmd" ] || e2e_fail "My Notes was made beside the user's sets"
