#!/usr/bin/env bash
# A screen reader or magnifier asks the note view where each character is: a
# character of a later line lies below one of the first, and the character under
# that place is the one asked about.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program_in "$E2E_WORK/elsewhere"
e2e_check "Devotional > This Morning" "$ATSPI" menu 'Devotional>This Morning' --click
sleep 1
result=$(/usr/bin/python3 - <<'PY' 2>&1
import gi
gi.require_version('Atspi', '2.0')
from gi.repository import Atspi

def find(node):
    try:
        if node.get_name() == "Note" and node.get_role_name() == "text":
            return node
        for i in range(node.get_child_count()):
            found = find(node.get_child_at_index(i))
            if found:
                return found
    except Exception:
        return None
    return None

desk = Atspi.get_desktop(0)
note = None
for i in range(desk.get_child_count()):
    note = note or find(desk.get_child_at_index(i))
text = Atspi.Text.get_text(note, 0, Atspi.Text.get_character_count(note))
second = text.index("\n") + 1          # the first character of line 2
places = {}
for offset in (0, second):
    e = Atspi.Text.get_character_extents(note, offset, Atspi.CoordType.SCREEN)
    at = Atspi.Text.get_offset_at_point(note, e.x + 1, e.y + e.height // 2, Atspi.CoordType.SCREEN)
    places[offset] = (e.y, e.height, at)
(y1, h1, at1), (y2, h2, at2) = places[0], places[second]
print("ok" if y2 >= y1 + h1 and at1 == 0 and at2 == second else "bad %r" % places)
PY
)
e2e_expect_eq "the note view's character places" "ok" "$result"
