#!/usr/bin/env bash
# The devotional months show their days in two columns on a real X server, day 16
# at the top of the second: resting the mouse there opens that day's pop-up beside
# it, and choosing its Morning closes every pop-up and shows that reading; the
# keyboard walks the days and opens and chooses as in a menu.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin

# A start from a folder without data files puts the shipped readings in place.
e2e_start_program_in "$E2E_WORK/elsewhere"

# popup_geometry N: "x y width height" of the N-th open pop-up menu, outermost first.
popup_geometry() {
  "$ATSPI" dump --geom --showing 2>/dev/null | grep 'popup menu' | sed -n "$1p" |
    sed -n 's/.*@\([0-9-]*\),\([0-9-]*\),\([0-9]*\)x\([0-9]*\).*/\1 \2 \3 \4/p'
}

# wait_popups N: waits until N pop-up menus are open.
wait_popups() {
  for _ in $(seq 25); do
    [ -n "$(popup_geometry "$1")" ] && return 0
    sleep 0.2
  done
  e2e_fail "pop-up $1 did not open"
}

# Alt+D highlights This Morning; two steps down (past the separator) are January.
"$ATSPI" key alt+d >/dev/null 2>&1
wait_popups 1
xdotool key Down Down Right
wait_popups 2
# The Devotional menu has 14 rows; one column of 31 days would be over twice as tall.
read -r _ _ _ dh <<<"$(popup_geometry 1)"
read -r mx my mw mh <<<"$(popup_geometry 2)"
[ "$mh" -lt $((dh * 2)) ] || e2e_fail "January stands in one column (${mw}x$mh)"

# wait_closed: waits until no pop-up is open.
wait_closed() {
  for _ in $(seq 25); do
    [ -z "$(popup_geometry 1)" ] && return 0
    sleep 0.2
  done
  e2e_fail "a pop-up stayed open after the choice"
}

# The day's pop-up opens at the right edge of its cell, Morning on its first row.
xdotool mousemove $((mx + mw * 3 / 4)) $((my + 6))
sleep 1
xdotool mousemove $((mx + mw + 30)) $((my + 10))
sleep 0.3
xdotool click 1
wait_closed
sleep 0.5
e2e_expect_contains "the mouse chose the reading of the day atop the second column" \
  "January 16, morning: " "$("$ATSPI" text text Note 2>/dev/null)"

# From the keyboard: the month opens with no day highlighted, the first Down
# highlights day 1 and each next one the day after; Right opens a day with Morning
# highlighted; Down, Enter takes the evening.
"$ATSPI" key alt+d >/dev/null 2>&1
wait_popups 1
xdotool key Down Down Right
wait_popups 2
for _ in $(seq 17); do xdotool key Down; done
xdotool key Right
sleep 0.5
xdotool key Down Return
wait_closed
sleep 0.5
e2e_expect_contains "the keyboard chose the evening of day 17" "January 17, evening: " \
  "$("$ATSPI" text text Note 2>/dev/null)"
