#!/usr/bin/env bash
# A desktop whose settings name a 16 point font: the menus follow it, and so must the
# dialogs (their text and their size) and the status bar's parts, whose references
# and range must not be cut. The same checks on a desktop without such settings
# give the sizes to compare with.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin

# geometry ROLE NAME: "width height" of the first showing node of that role and name
geometry() {
  "$ATSPI" dump --geom --showing 2>/dev/null |
    sed -n "s/.*$1 \"$2\" .*@[0-9-]*,[0-9-]*,\([0-9]*\)x\([0-9]*\).*/\1 \2/p" | head -1
}

# measure: the Go To Verse dialog's size (DW, DH) and the width of the search
# range's label (RW), from a fresh start of the program
measure() {
  e2e_start_program
  "$ATSPI" key alt+g >/dev/null 2>&1
  "$ATSPI" wait dialog "Go To Verse" 10 >/dev/null 2>&1 || e2e_fail "Go To Verse did not open"
  read -r DW DH <<<"$(geometry dialog 'Go To Verse')"
  "$ATSPI" key Escape >/dev/null 2>&1
  "$ATSPI" wait dialog "Go To Verse" 5 --gone >/dev/null 2>&1
  read -r RW _ <<<"$(geometry label 'Ge 1:1 - Re 22:21')"
  [ -n "$DW" ] && [ -n "$RW" ] || e2e_fail "no geometry for the dialog or the range"
  kill "$E2E_PROGRAM_PID" 2>/dev/null
  wait "$E2E_PROGRAM_PID" 2>/dev/null
  "$ATSPI" wait frame Quillmere97 5 --gone >/dev/null 2>&1
}

measure
plainW=$DW plainH=$DH plainRange=$RW

# The desktop's settings, as its own settings tool writes them.
printf '[General]\nfont=DejaVu Sans,16,-1,5,50,0,0,0,0,0\nmenuFont=DejaVu Sans,16,-1,5,50,0,0,0,0,0\n' \
  >"$XDG_CONFIG_HOME/kdeglobals"
export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true
measure
largeW=$DW largeH=$DH largeRange=$RW

[ "$largeW" -gt $((plainW * 3 / 2)) ] && [ "$largeH" -gt $((plainH * 3 / 2)) ] ||
  e2e_fail "Go To Verse at 16 points is ${largeW}x$largeH, without the setting ${plainW}x$plainH"
# At the default size the range's part just holds the text at 9 points; at 16 points
# the fractions alone would cut it, so it grows.
[ "$largeRange" -gt "$plainRange" ] ||
  e2e_fail "the range's part is $largeRange pixels at 16 points, $plainRange without the setting"
