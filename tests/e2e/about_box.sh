#!/usr/bin/env bash
# Help > About opens the About box on a real X server, by the keyboard and through
# the menu on the accessibility bus, as a dialog named by its title; OK and Escape
# close it and the main window takes the keyboard again.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program

"$ATSPI" key alt+h a >/dev/null 2>&1
e2e_check "Alt+H A opens the About box" "$ATSPI" wait dialog "About Quillmere97" 10
e2e_check "it shows the version" "$ATSPI" find label "Quillmere97 v3.2"
roles=$("$ATSPI" dialog 2>/dev/null | sed 's/^ *\([^"]*\) ".*/\1/' | paste -sd,)
e2e_expect_eq "a reader hears its parts, the etched lines as separators" \
  "dialog,filler,image,label,separator,separator,push button" "$roles"
e2e_check "OK closes it" "$ATSPI" click button OK
e2e_check "the box is gone" "$ATSPI" wait dialog "About Quillmere97" 5 --gone

e2e_check "Help > About through the bus" "$ATSPI" menu 'Help>About*' --click
e2e_check "the About box opens again" "$ATSPI" wait dialog "About Quillmere97" 10
"$ATSPI" key Escape >/dev/null 2>&1
e2e_check "Escape closes it" "$ATSPI" wait dialog "About Quillmere97" 5 --gone
"$ATSPI" key ctrl+c >/dev/null 2>&1
e2e_check "the main window is active again" "$ATSPI" wait frame Quillmere97 5
