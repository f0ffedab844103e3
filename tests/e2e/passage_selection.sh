#!/usr/bin/env bash
# Selecting with the mouse on a real X server, where the window system makes the
# double clicks: a drag that goes on from the second press of a double click
# selects word by word, a Shift+click extends the selection, the Menu key opens the
# passage's context menu, and a double click on a verse-list entry reads its context.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program

# place NAME: "x y" of the pane's text on the screen.
place() {
  "$ATSPI" dump --geom --showing 2>/dev/null |
    sed -n "s/.* text \"$1\" .*@\([0-9]*\),\([0-9]*\),.*/\1 \2/p" | head -1
}
copied() {
  "$ATSPI" key ctrl+c >/dev/null 2>&1
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null
}

"$ATSPI" key alt+2 >/dev/null 2>&1
read -r px py <<<"$(place Passage)"
[ -n "$px" ] || e2e_fail "the passage's place on the screen"
xdotool mousemove $((px + 85)) $((py + 8)) click 1 sleep 0.05 mousedown 1 \
  mousemove $((px + 130)) $((py + 10)) mousemove $((px + 200)) $((py + 10)) mouseup 1
sleep 0.3
text=$(copied)
words=$(echo "$text" | wc -w)
[ "$words" -ge 3 ] || e2e_fail "a drag after a double click selected [$text]"

xdotool mousemove $((px + 85)) $((py + 8)) click 1
sleep 0.3
one=$(copied)
xdotool keydown shift mousemove $((px + 220)) $((py + 28)) click 1 keyup shift
sleep 0.3
more=$(copied)
case "$more" in
  "$one"?*) ;;
  *) e2e_fail "Shift+click did not extend [$one] but gave [$more]" ;;
esac

xdotool key Menu
e2e_check "the Menu key opens the context menu" "$ATSPI" wait menuitem 'Copy Selected Text' 5
xdotool key Escape
sleep 0.3

"$ATSPI" key alt+w >/dev/null 2>&1
e2e_check "Word Search opens" "$ATSPI" wait dialog "Word Search" 5
"$ATSPI" type "propitiation" >/dev/null 2>&1
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "the search ends" "$ATSPI" wait dialog "Word Search" 10 --gone
sleep 0.5
read -r lx ly <<<"$(place "Verse List")"
[ -n "$lx" ] || e2e_fail "the verse list's place on the screen"
"$ATSPI" key Down >/dev/null 2>&1
sleep 0.3
xdotool mousemove $((lx + 120)) $((ly + 8)) click --repeat 2 --delay 80 1
sleep 0.5
e2e_expect_eq "a double click reads the entry's context" "1 John 2:2" \
  "$("$ATSPI" statusbar 2>/dev/null | sed -n 4p)"
