#!/usr/bin/env bash
# View > Strong's Numbers on a real desktop, as a screen reader meets it: the item is
# clear at a first start, chosen through the bus it is checked and the passage's text
# on the bus carries each number after its words; a restart finds it on again, and
# with the span file gone the restart tells which file in an Error box the bus hears
# and clears the item, while the text is still read.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
INI="$XDG_CONFIG_HOME/quillmere/Quillmere.INI"

checked() {
  "$ATSPI" menu "View>Strong's Numbers" 2>/dev/null | grep -o 'checked=[a-z]*'
}
passage() {
  "$ATSPI" text text Passage 2>/dev/null || true
}

# Run 1: off at a first start, then on through the bus; Exit.
e2e_start_program
e2e_expect_eq "the item at a first start" "checked=no" "$(checked)"
e2e_expect_contains "the text without numbers" "In the beginning God created" "$(passage)"
"$ATSPI" menu "View>Strong's Numbers" --click >/dev/null 2>&1
sleep 0.5
e2e_expect_eq "the item once chosen" "checked=yes" "$(checked)"
text=$(passage)
e2e_expect_contains "the numbers on the bus" "In the beginning H7225 God H430 created H1254" "$text"
e2e_expect_contains "a number before the punctuation" "the earth H776." "$text"
"$ATSPI" menu 'File>Exit' --click >/dev/null 2>&1
e2e_wait_ended "File > Exit"
grep -qxF "StrongsNumbers=1" "$INI" || e2e_fail "the settings file lacks StrongsNumbers=1"

# Run 2: the setting came back, and the numbers with it.
e2e_start_program
sleep 0.5
e2e_expect_eq "the item after a restart" "checked=yes" "$(checked)"
e2e_expect_contains "the numbers after a restart" "beginning H7225 God H430" "$(passage)"
"$ATSPI" menu 'File>Exit' --click >/dev/null 2>&1
e2e_wait_ended "File > Exit"

# Run 3: the span file is gone; the first layout finds it missing.
rm -f "$E2E_WORK/_avspan.dat"
e2e_start_program
e2e_check "the box appears" "$ATSPI" wait alert "Error" 15
box=$("$ATSPI" dialog 2>/dev/null || true)
e2e_expect_contains "the box names the file" "_avspan.dat is missing" "$box"
e2e_check "OK is pressed" "$ATSPI" click button OK
e2e_check "the box closes" "$ATSPI" wait alert "Error" 10 --gone
e2e_expect_eq "the item after the box" "checked=no" "$(checked)"
e2e_expect_contains "the text without numbers" "In the beginning God created" "$(passage)"
"$ATSPI" menu "View>Strong's Numbers" --click >/dev/null 2>&1
e2e_check "asked again, the box again" "$ATSPI" wait alert "Error" 15
e2e_check "OK is pressed" "$ATSPI" click button OK
e2e_check "the box closes" "$ATSPI" wait alert "Error" 10 --gone
e2e_expect_eq "the item stays clear" "checked=no" "$(checked)"
"$ATSPI" menu 'File>Exit' --click >/dev/null 2>&1
e2e_wait_ended "File > Exit"
grep -qxF "StrongsNumbers=0" "$INI" || e2e_fail "the settings file lacks StrongsNumbers=0"
