#!/usr/bin/env bash
# Search > Strong's Search... on a real X server as a user and a screen reader meet
# it: the labelled number field, OK filling the verse list with the summary in the
# status bar, a bad number refused in an Error box the bus hears as an alert with the
# dialog left open, and the passage's hover tip over a tagged word, heard as a tool
# tip, gone at a key and never over an untagged word.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
[ -e "$QUILL_DATA/_avspan.dat" ] || e2e_fail "the build has no Strong's files"
e2e_start_program

e2e_check "Search > Strong's Search... through the bus" "$ATSPI" menu "Search>Strong's Search..." --click
e2e_check "the Strong's Search dialog opens" "$ATSPI" wait dialog "Strong's Search" 10
e2e_check "its field is labelled Number:" "$ATSPI" find combo "Number:" --window "Strong's Search"
e2e_check "its hint is read" "$ATSPI" find label "G or H and its digits, as G26 or H7225" --window "Strong's Search"
e2e_check "its Range... button" "$ATSPI" find button "Range..." --window "Strong's Search"
"$ATSPI" type "g0026" >/dev/null 2>&1
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "OK closes the dialog" "$ATSPI" wait dialog "Strong's Search" 10 --gone
status=$("$ATSPI" statusbar 2>/dev/null || true)
e2e_expect_contains "the status bar's summary" "106 verses, 117 occurrences" "$status"
e2e_expect_contains "the status bar's current entry" "Matthew 24:12" "$status"
text=$("$ATSPI" text text "Verse List" 2>/dev/null || true)
e2e_expect_contains "the verse list's text on the bus" "Mt 24:12 And because iniquity shall abound, the love of many" "$text"

e2e_check "the dialog again" "$ATSPI" menu "Search>Strong's Search..." --click
e2e_check "it opens" "$ATSPI" wait dialog "Strong's Search" 10
field=$("$ATSPI" text combo "Number:" --window "Strong's Search" 2>/dev/null || true)
e2e_expect_eq "the field holds the last number as the lexicon writes it" "G26" "$field"
"$ATSPI" key ctrl+a >/dev/null 2>&1
"$ATSPI" type "X26" >/dev/null 2>&1
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "a bad number's box is heard as an alert" "$ATSPI" wait alert "Error" 10
box=$("$ATSPI" dialog 2>/dev/null || true)
e2e_expect_contains "the box says what is wrong" "Unrecognized Strong's Number" "$box"
e2e_expect_contains "and what to type" "as G26 or H7225" "$box"
e2e_check "OK closes the box" "$ATSPI" click button OK
e2e_check "the box goes" "$ATSPI" wait alert "Error" 5 --gone
e2e_check "the dialog stays open" "$ATSPI" find dialog "Strong's Search"
"$ATSPI" key Escape >/dev/null 2>&1
e2e_check "Escape closes it" "$ATSPI" wait dialog "Strong's Search" 10 --gone

# The hover tip: the mouse walks along the first line of Genesis 1:1 until a tip
# appears; the label and "In the" before "beginning" give none.
geom=$("$ATSPI" dump --window Quillmere97 --geom 2>/dev/null | grep -m1 '^ *text "Passage"' | sed 's/.*@//')
IFS=',x' read -r px py _ _ <<<"$geom"
[ -n "$px" ] && [ -n "$py" ] || e2e_fail "no place for the passage on the bus: [$geom]"
tip=""
for dx in $(seq 8 14 400); do
  xdotool mousemove $((px + dx)) $((py + 8))
  sleep 1.1
  tip=$("$ATSPI" dump --timeout 0.5 2>/dev/null | grep -v hidden |
    sed -n 's/^ *tool tip "\(.*\)".*/\1/p' | head -1)
  [ -n "$tip" ] && break
done
e2e_expect_eq "the first tip along the line is over beginning" "H7225 rê'shîyth: beginning" "$tip"
"$ATSPI" key Escape >/dev/null 2>&1
sleep 0.5
left=$("$ATSPI" dump --timeout 0.5 2>/dev/null | grep '^ *tool tip "' || true)
e2e_expect_eq "a key takes the tip away" "" "$(grep -v hidden <<<"$left")"
xdotool mousemove $((px + dx)) $((py + 30))
sleep 0.2
xdotool mousemove $((px + dx)) $((py + 8))
sleep 1.1
shown=$("$ATSPI" dump --timeout 0.5 2>/dev/null | grep '^ *tool tip "' | grep -v hidden || true)
e2e_expect_contains "the tip comes back over the word" "H7225" "$shown"
xdotool mousemove $((px + 8)) $((py + 8))
sleep 1.5
left=$("$ATSPI" dump --timeout 0.5 2>/dev/null | grep '^ *tool tip "' || true)
e2e_expect_eq "off the word, over the label, no tip" "" "$(grep -v hidden <<<"$left")"
