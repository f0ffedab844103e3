#!/usr/bin/env bash
# What a screen reader finds of the main window's parts on a real X server: Go to
# Book opened from the keyboard holds its 66 books as named menu items, Genesis
# highlighted and then each arrow's book; the tab rows mark their current tab
# selected and none focused while a pane has the keyboard; the panes' scroll bars
# and the toolbar's overflow button have names; a search summary too wide for its
# status part is whole in the part's name and tooltip.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program

"$ATSPI" key alt+2 >/dev/null 2>&1
"$ATSPI" key alt+r >/dev/null 2>&1
"$ATSPI" wait menuitem 'Go to Book' 5 >/dev/null 2>&1
"$ATSPI" key b >/dev/null 2>&1
e2e_check "Go to Book opens" "$ATSPI" wait menuitem Revelation 5
sleep 0.3
tree=$("$ATSPI" dump --showing 2>/dev/null)
# The items below the grid that holds the columns, up to the next line that is not deeper.
books=$(echo "$tree" | awk '/^ *panel ""/ && !n { d = match($0, /[^ ]/); n = 1; next }
  n == 1 { if (match($0, /[^ ]/) <= d) n = 2; else if ($0 ~ /menu item "[^"]+"/) c++ }
  END { print c + 0 }')
e2e_expect_eq "books heard as menu items" 66 "$books"
e2e_expect_contains "Genesis is highlighted" 'menu item "Genesis" [focused' "$tree"
"$ATSPI" key Right >/dev/null 2>&1
sleep 0.3
e2e_expect_contains "Right goes to Ecclesiastes" 'menu item "Ecclesiastes" [focused' \
  "$("$ATSPI" dump --showing 2>/dev/null)"
"$ATSPI" key Escape Escape Escape >/dev/null 2>&1
sleep 0.3

tree=$("$ATSPI" dump 2>/dev/null)
e2e_expect_eq "focused tabs while the passage has the keyboard" 0 \
  "$(echo "$tree" | grep -c 'page tab ".*focused' || true)"
e2e_expect_contains "the passage's tab is selected" 'page tab "Passage" [selected]' "$tree"
e2e_expect_contains "the passage's scroll bar" 'scroll bar "Passage"' "$tree"
e2e_expect_contains "the verse list's scroll bar" 'scroll bar "Verse List"' "$tree"
e2e_expect_contains "the toolbar's overflow button" 'push button "More Buttons"' "$tree"

"$ATSPI" key alt+w >/dev/null 2>&1
e2e_check "Word Search opens" "$ATSPI" wait dialog "Word Search" 5
"$ATSPI" type "the" >/dev/null 2>&1
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "the search ends" "$ATSPI" wait dialog "Word Search" 10 --gone
e2e_check "the whole summary is the part's name" "$ATSPI" wait label "* verses, * occurrences" 10
summary=$("$ATSPI" statusbar 2>/dev/null | head -1)
e2e_expect_eq "the part's tooltip" "$summary" "$("$ATSPI" desc label "$summary" 2>/dev/null)"
