#!/usr/bin/env bash
# The program starts on a real X server, shows its main window with the passage from
# Genesis 1:1, and a screen reader hears the passage's text.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program

text=$("$ATSPI" text text Passage 2>/dev/null || true)
e2e_expect_contains "the passage's text on the bus" "In the beginning God created" "$text"
e2e_check "File > Exit is in the menu" "$ATSPI" menu 'File>Exit'
