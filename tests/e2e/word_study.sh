#!/usr/bin/env bash
# The word study window on a real X server, as a user and a screen reader use it:
# a word of the passage clicked, Ctrl+J, the entry of its Strong's number read over
# the bus (the original word, its transliteration, the definition), a link followed
# and Back, Find All and a rendering filling the verse list, Copy giving UTF-8, and
# Escape closing it; then a Greek word from the verse list's context menu.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program "Ge 1:1"

# place NAME: "x y" of a node's top left corner on the screen.
place() {
  "$ATSPI" dump --geom --showing 2>/dev/null |
    sed -n "s/.* $1 .*@\([0-9]*\),\([0-9]*\),.*/\1 \2/p" | head -1
}
copied() {
  "$ATSPI" key ctrl+c >/dev/null 2>&1
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null
}
# click_word NODE WORD: clicks along the node's first line until a click selects WORD.
click_word() {
  local x y dx c
  read -r x y <<<"$(place "$1")"
  [ -n "$x" ] || e2e_fail "the place of $1 on the screen"
  for dx in $(seq 20 6 400); do
    xdotool mousemove $((x + dx)) $((y + 8)) click 1
    sleep 0.15
    c=$(copied)
    [ "${c%% *}" = "$2" ] && return 0
  done
  e2e_fail "no click on the first line of $1 selected \"$2\""
}
summary() {
  "$ATSPI" statusbar 2>/dev/null | sed -n 1p
}
study="Strong's Number H7225"

"$ATSPI" key alt+2 >/dev/null 2>&1
sleep 0.3
click_word 'text "Passage"' beginning
"$ATSPI" key ctrl+j >/dev/null 2>&1
e2e_check "Ctrl+J opens the word study of \"beginning\"" "$ATSPI" wait dialog "$study" 10
e2e_check "the original word is read" "$ATSPI" find label "ראשׁית" --window "$study"
e2e_check "the transliteration and pronunciation are read" \
  "$ATSPI" find label "H7225  rê'shîyth  ray-sheeth'" --window "$study"
entry=$("$ATSPI" text text Entry --window "$study" 2>/dev/null || true)
e2e_expect_contains "the entry's text on the bus" "From the same as H7218; the first in place" "$entry"
e2e_expect_contains "the usage line on the bus" "KJV: beginning chief" "$entry"
e2e_expect_contains "the entry has the keyboard" 'text "Entry:" [focused' \
  "$("$ATSPI" dump --window "$study" 2>/dev/null)"
for node in 'list "Renderings"' 'list "See also"' 'push button "Back"' 'push button "Find All"' \
  'push button "Copy"' 'push button "Close"'; do
  role=${node%% \"*}
  name=${node#*\"}
  e2e_check "the window's $node is named" "$ATSPI" find "$role" "${name%\"}" --window "$study"
done
# Dragged larger, the entry and the lists take the room; Close keeps its size at
# the bottom right corner, Back at the bottom left, and no control overlaps another.
read -r ox oy _ <<<"$(e2e_box "$study" 'dialog')"
read -r _ _ ew eh <<<"$(e2e_box "$study" 'text "Entry:"')"
read -r _ _ rw rh <<<"$(e2e_box "$study" 'list "Renderings"')"
win=$(xdotool search --name "^$study\$" | head -1)
[ -n "$win" ] && [ -n "$ew" ] || e2e_fail "the word study window and its entry on the screen"
xdotool windowsize "$win" 900 760
sleep 0.8
read -r _ _ ew2 eh2 <<<"$(e2e_box "$study" 'text "Entry:"')"
read -r _ _ rw2 rh2 <<<"$(e2e_box "$study" 'list "Renderings"')"
read -r cx cy cw ch <<<"$(e2e_box "$study" 'push button "Close"')"
e2e_expect_eq "the entry grows with the window" "yes yes" \
  "$([ "$ew2" -gt $((ew + 300)) ] && echo yes) $([ "$eh2" -gt $((eh + 100)) ] && echo yes)"
e2e_expect_eq "the renderings grow with it" "yes yes" \
  "$([ "$rw2" -gt $((rw + 100)) ] && echo yes) $([ "$rh2" -gt $((rh + 50)) ] && echo yes)"
e2e_expect_eq "Close keeps its size at the bottom right" "yes yes" \
  "$([ $((cx + cw)) -gt $((ox + 860)) ] && [ $((cx + cw)) -le $((ox + 900)) ] && echo yes) $([ $((cy + ch)) -gt $((oy + 720)) ] && [ $((cy + ch)) -le $((oy + 760)) ] && echo yes)"
e2e_expect_eq "no control overlaps another" "" "$(e2e_overlaps "$study")"

items=$("$ATSPI" items list Renderings --window "$study" 2>/dev/null || true)
e2e_expect_contains "the renderings with their counts" "beginning (18)" "$items"
e2e_expect_contains "the second rendering" "firstfruits (10)" "$items"
e2e_expect_contains "the link with its transliteration" "H7218  rô'sh" \
  "$("$ATSPI" items list "See also" --window "$study" 2>/dev/null)"

# Tab goes from the entry to the renderings, then to the links.
"$ATSPI" key Tab >/dev/null 2>&1
sleep 0.2
e2e_expect_contains "Tab from the entry reaches the renderings" 'list "Renderings" [focused' \
  "$("$ATSPI" dump --window "$study" 2>/dev/null)"
"$ATSPI" key Tab >/dev/null 2>&1
sleep 0.2
e2e_expect_contains "the next Tab the links" 'list "See also" [focused' \
  "$("$ATSPI" dump --window "$study" 2>/dev/null)"

# A link followed from the keyboard, and Back.
"$ATSPI" key alt+a Return >/dev/null 2>&1
e2e_check "Enter on the link shows H7218" "$ATSPI" wait dialog "Strong's Number H7218" 5
"$ATSPI" key alt+b >/dev/null 2>&1
e2e_check "Back returns to H7225" "$ATSPI" wait dialog "$study" 5
"$ATSPI" key alt+r alt+e >/dev/null 2>&1
sleep 0.3
e2e_expect_contains "Alt+E gives the entry the keyboard" 'text "Entry:" [focused' \
  "$("$ATSPI" dump --window "$study" 2>/dev/null)"

# Find All: the verse list and its summary, as the companion gives them.
want=$("$QUILL_BUILD/quillmere-cli" --data "$QUILL_DATA" strongs H7225 | tail -1)
"$ATSPI" key alt+f >/dev/null 2>&1
sleep 0.8
e2e_expect_eq "Find All's summary" "$want" "$(summary)"
list=$("$ATSPI" text text "Verse List" --window Quillmere97 2>/dev/null || true)
e2e_expect_contains "the verse list holds Genesis 1:1" "Ge 1:1 In the beginning God" "$list"

# The key brings the window back as it was; Enter on the second rendering.
"$ATSPI" key ctrl+j >/dev/null 2>&1
e2e_check "Ctrl+J without a selection brings it back" "$ATSPI" wait dialog "$study" 5
"$ATSPI" key alt+r Down Return >/dev/null 2>&1
sleep 0.8
e2e_expect_eq "the rendering \"firstfruits\" gives its verses" "10 verses, 10 occurrences" "$(summary)"
# A double click on the first rendering.
"$ATSPI" key ctrl+j >/dev/null 2>&1
read -r rx ry <<<"$(place 'list item "beginning (18)"')"
[ -n "$rx" ] || e2e_fail "the place of the first rendering"
xdotool mousemove $((rx + 10)) $((ry + 5)) click --repeat 2 --delay 80 1
sleep 0.8
e2e_expect_eq "a double click on \"beginning\" gives its verses" "18 verses, 18 occurrences" "$(summary)"

# Copy gives the entry in UTF-8; Escape closes the window.
"$ATSPI" key ctrl+j >/dev/null 2>&1
"$ATSPI" key alt+c >/dev/null 2>&1
sleep 0.3
e2e_expect_contains "Copy puts the entry as UTF-8 on the clipboard" "H7225 ראשׁית rê'shîyth ray-sheeth'" \
  "$(xclip -o -selection clipboard 2>/dev/null)"
"$ATSPI" key Escape >/dev/null 2>&1
e2e_check "Escape closes the window" "$ATSPI" wait dialog "$study" 5 --gone

# A Greek word: John 3:16 "loved", from the verse list's context menu.
"$ATSPI" key alt+w >/dev/null 2>&1
e2e_check "Word Search opens" "$ATSPI" wait dialog "Word Search" 5
"$ATSPI" type "loved world only begotten" >/dev/null 2>&1
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "the search ends" "$ATSPI" wait dialog "Word Search" 10 --gone
sleep 0.5
click_word 'text "Verse List"' loved
read -r lx ly <<<"$(place 'text "Verse List"')"
xdotool mousemove $((lx + 20)) $((ly + 8))
"$ATSPI" key Menu >/dev/null 2>&1
e2e_check "the context menu offers Strong's Number..." "$ATSPI" wait menuitem "Strong's Number..." 5
"$ATSPI" click menuitem "Strong's Number..." >/dev/null 2>&1
e2e_check "it opens the word study of G25" "$ATSPI" wait dialog "Strong's Number G25" 10
read -r _ _ gw gh <<<"$(e2e_box "Strong's Number G25" 'dialog')"
e2e_expect_eq "it opens at the size it was given before" "900x760" "${gw}x${gh}"
e2e_check "the Greek word is read" "$ATSPI" find label "ἀγαπάω" --window "Strong's Number G25"
"$ATSPI" key Escape >/dev/null 2>&1
e2e_check "Escape closes it" "$ATSPI" wait dialog "Strong's Number G25" 5 --gone
