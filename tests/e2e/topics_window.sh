#!/usr/bin/env bash
# The Topics window on a real X server, from the keyboard alone, as a user and a
# screen reader use it: Search > Topics..., "fai" narrowing the topic list, FAITH
# chosen and its subtopics read with their references, a "See" link followed and
# Back, Find All and a subtopic's Enter filling the verse list, Escape putting the
# window away; then "Topics for this verse..." on Hebrews 11:1 listing its topics.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program "Heb 11:1"

summary() {
  "$ATSPI" statusbar 2>/dev/null | sed -n 1p
}
faith="Topics - FAITH"

"$ATSPI" key alt+s t >/dev/null 2>&1
e2e_check "Search > Topics... opens the window" "$ATSPI" wait dialog Topics 10
e2e_expect_contains "the name field has the keyboard" 'text "Name:" [focused' \
  "$("$ATSPI" dump --window Topics 2>/dev/null)"
for node in 'text "Name"' 'list "Topics"' 'list "Subtopics"' 'text "References"' \
  'list "See also"' 'push button "Back"' 'push button "Find All"' 'push button "Close"'; do
  role=${node%% \"*}
  name=${node#*\"}
  e2e_check "the window's $node is named" "$ATSPI" find "$role" "${name%\"}" --window Topics
done
"$ATSPI" type fai >/dev/null 2>&1
sleep 0.3
items=$("$ATSPI" items list Topics --window Topics 2>/dev/null || true)
e2e_expect_eq "typing narrows the topic list" "$(printf '%s\n' '* FAINTING' 'FAIR HAVENS' FAITH FAITHFULNESS)" \
  "$(sed 's/^ *//' <<<"$items")"

# Down into the list, down twice to FAITH, Enter: its subtopics are heard.
"$ATSPI" key Down Down Down Return >/dev/null 2>&1
e2e_check "Enter shows FAITH" "$ATSPI" wait dialog "$faith" 5
cli() {
  "$QUILL_BUILD/quillmere-cli" --data "$QUILL_DATA" "$@"
}
heading="FAITH: $(($(cli topic FAITH | wc -l) - 1)) subtopics, $(cli topic --verses FAITH | tail -1)"
e2e_check "its heading is read: $heading" "$ATSPI" find label "$heading" --window "$faith"
focus=$("$ATSPI" focus 2>/dev/null || true)
e2e_expect_contains "the subtopics have the keyboard, named for the topic" 'list "Subtopics of FAITH:"' "$focus"
subtopics=$("$ATSPI" items list "Subtopics of FAITH" --window "$faith" 2>/dev/null || true)
e2e_expect_contains "the first subtopic with its references" \
  "General scriptures concerning  # 2Sa 22:31 Ps 2:12" "$subtopics"
e2e_expect_contains "a subtopic under a line, indented" \
  "    Noah, in building the ark  # Ge 6:14,15,16,17,18,19,20,21,22 Heb 11:7" "$subtopics"
"$ATSPI" key Down >/dev/null 2>&1
sleep 0.3
e2e_expect_eq "the chosen subtopic is read in full" "See FAITH IN CHRIST" \
  "$("$ATSPI" text text References --window "$faith" 2>/dev/null)"

# A "See" link followed and Back.
"$ATSPI" key alt+e >/dev/null 2>&1
e2e_expect_contains "Alt+E reaches the links" '"MIRACLES" [focused' \
  "$("$ATSPI" dump --window "$faith" 2>/dev/null)"
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "Enter on the link shows MIRACLES" "$ATSPI" wait dialog "Topics - MIRACLES" 5
"$ATSPI" key alt+b >/dev/null 2>&1
e2e_check "Back returns to FAITH" "$ATSPI" wait dialog "$faith" 5

# Find All: the verse list and its summary, as the companion counts them.
verses=$(cli topic --verses FAITH)
want=$(tail -1 <<<"$verses")
"$ATSPI" key alt+a >/dev/null 2>&1
sleep 0.8
e2e_expect_eq "Find All's summary" "$want" "$(summary)"
list=$("$ATSPI" text text "Verse List" --window Quillmere97 2>/dev/null || true)
e2e_expect_eq "the topic's first verse" "Genesis 6:14" "$(sed -n 1p <<<"$verses")"
e2e_expect_contains "the verse list shows it first" "Ge 6:14 ¶ Make thee an ark" "$list"

# A subtopic's Enter: Noah's ten verses; the window keeps the keyboard.
"$ATSPI" key alt+s Down Down Down Down Down Down Return >/dev/null 2>&1
sleep 0.8
e2e_expect_eq "Noah's subtopic gives its verses" "10 verses" "$(summary)"
e2e_expect_contains "the window still has the keyboard" '"Subtopics of FAITH:" [focused' \
  "$("$ATSPI" focus 2>/dev/null)"

# Dragged larger, the lists take the room, Close keeps its size at the bottom
# right corner and no control overlaps another; put away and shown again, the
# window keeps the size.
read -r ox oy _ <<<"$(e2e_box "$faith" 'dialog')"
read -r _ _ sw sh <<<"$(e2e_box "$faith" 'list "Subtopics')"
win=$(xdotool search --name "^$faith\$" | head -1)
[ -n "$win" ] && [ -n "$sw" ] || e2e_fail "the Topics window and its subtopics on the screen"
xdotool windowsize "$win" 1000 800
sleep 0.8
read -r _ _ sw2 sh2 <<<"$(e2e_box "$faith" 'list "Subtopics')"
read -r cx cy cw ch <<<"$(e2e_box "$faith" 'push button "Close"')"
e2e_expect_eq "the subtopics grow with the window" "yes yes" \
  "$([ "$sw2" -gt $((sw + 200)) ] && echo yes) $([ "$sh2" -gt $((sh + 100)) ] && echo yes)"
e2e_expect_eq "Close keeps its size at the bottom right" "yes yes" \
  "$([ $((cx + cw)) -gt $((ox + 960)) ] && [ $((cx + cw)) -le $((ox + 1000)) ] && echo yes) $([ $((cy + ch)) -gt $((oy + 760)) ] && [ $((cy + ch)) -le $((oy + 800)) ] && echo yes)"
e2e_expect_eq "no control overlaps another" "" "$(e2e_overlaps "$faith")"

"$ATSPI" key Escape >/dev/null 2>&1
e2e_check "Escape puts the window away" "$ATSPI" wait dialog "$faith" 5 --gone
"$ATSPI" key alt+s t >/dev/null 2>&1
e2e_check "the next opening finds FAITH" "$ATSPI" wait dialog "$faith" 5
read -r _ _ fw fh <<<"$(e2e_box "$faith" 'dialog')"
e2e_expect_eq "it has the size it was given" "1000x800" "${fw}x${fh}"
"$ATSPI" key Escape >/dev/null 2>&1
e2e_check "Escape again" "$ATSPI" wait dialog "$faith" 5 --gone

# The passage's context menu from the keyboard: the topics of Hebrews 11:1.
"$ATSPI" key alt+2 >/dev/null 2>&1
sleep 0.3
"$ATSPI" key shift+F10 >/dev/null 2>&1
e2e_check "the context menu offers Topics for this verse..." \
  "$ATSPI" wait menuitem "Topics for this verse..." 5
"$ATSPI" click menuitem "Topics for this verse..." >/dev/null 2>&1
verse="Topics for Hebrews 11:1"
e2e_check "it lists the topics of Hebrews 11:1" "$ATSPI" wait dialog "$verse" 10
rows=$("$ATSPI" items list "Topics citing Hebrews 11:1" --window "$verse" 2>/dev/null || true)
e2e_expect_contains "FAITH's subtopic cites it" "FAITH: General scriptures concerning" "$rows"
first=$(sed -n 1p <<<"$rows" | sed 's/^ *\* *//')
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "Enter shows the first row's topic" "$ATSPI" wait dialog "Topics - ${first%%:*}" 10
"$ATSPI" key Escape >/dev/null 2>&1
e2e_check "Escape puts it away" "$ATSPI" wait dialog "Topics - ${first%%:*}" 5 --gone
