#!/usr/bin/env bash
# Go To Verse on a real X server: the field opens with its reference selected, so
# typing a new one replaces it; its Help opens the help window beside the dialog,
# usable while the dialog is open (Contents, Back with Alt+Left, the topic's links
# reached by Tab and followed by Enter, Escape closes it).
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program

# geometry TITLE: "x y width height" of a top-level window on the bus
geometry() {
  "$ATSPI" dump --window "$1" --geom 2>/dev/null | head -1 | sed -n 's/.*@\([0-9-]*\),\([0-9-]*\),\([0-9]*\)x\([0-9]*\).*/\1 \2 \3 \4/p'
}

"$ATSPI" key alt+g >/dev/null 2>&1
e2e_check "Alt+G opens Go To Verse" "$ATSPI" wait dialog "Go To Verse" 10
e2e_check "the Help button is pressed" "$ATSPI" click button Help
topic="Going to a Verse - Quillmere97 Help"
e2e_check "the help window shows the dialog's topic" "$ATSPI" wait frame "$topic" 10
read -r dx dy dw dh <<<"$(geometry "Go To Verse")"
read -r hx hy hw hh <<<"$(geometry "$topic")"
[ -n "$dx" ] && [ -n "$hx" ] || e2e_fail "no geometry for the dialog or the help window"
if [ $((hx + hw)) -gt "$dx" ] && [ "$hx" -lt $((dx + dw)) ] &&
  [ $((hy + hh)) -gt "$dy" ] && [ "$hy" -lt $((dy + dh)) ]; then
  e2e_fail "the help window ($hx,$hy ${hw}x$hh) covers the dialog ($dx,$dy ${dw}x$dh)"
fi

e2e_check "Contents works beside the dialog" "$ATSPI" click button Contents --window "$topic"
e2e_check "the contents are shown" "$ATSPI" wait frame "Quillmere97 Help" 5
"$ATSPI" key alt+Left >/dev/null 2>&1
e2e_check "Alt+Left goes back" "$ATSPI" wait frame "$topic" 5

# The topic's links: Tab reaches one, a reader hears its name, Enter follows it.
link=""
for _ in 1 2 3 4 5; do
  "$ATSPI" key Tab >/dev/null 2>&1
  sleep 0.3
  link=$("$ATSPI" focus 2>/dev/null)
  case "$link" in link*) break ;; esac
done
e2e_expect_eq "Tab reaches the topic's link" 'link "Specifying a Range of Verses" [focused]' "$link"
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "Enter follows the link" "$ATSPI" wait frame "Specifying a Range of Verses - Quillmere97 Help" 5
"$ATSPI" key alt+Left >/dev/null 2>&1
e2e_check "Alt+Left comes back from the link" "$ATSPI" wait frame "$topic" 5
"$ATSPI" key Escape >/dev/null 2>&1
e2e_check "Escape closes the help window" "$ATSPI" wait frame "$topic" 5 --gone
e2e_check "Go To Verse is still open" "$ATSPI" find dialog "Go To Verse"

"$ATSPI" type "Ps 23" >/dev/null 2>&1
e2e_expect_eq "the typed reference replaced the old one" "Ps 23" \
  "$("$ATSPI" text edit Reference 2>/dev/null)"
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "the dialog closes" "$ATSPI" wait dialog "Go To Verse" 5 --gone
text=$("$ATSPI" text text Passage 2>/dev/null || true)
e2e_expect_contains "the passage moved to Psalm 23" "Ps 23:1 A Psalm of David." "$text"
