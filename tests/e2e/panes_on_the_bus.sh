#!/usr/bin/env bash
# What a screen reader finds of the main window's parts on a real X server: Go to
# Book opened from the keyboard holds its 66 books as named menu items, none
# highlighted, so Enter chooses nothing; the first arrow highlights Genesis, each
# next one its book, heard as focused, and Enter goes to the highlighted book; the
# tab rows mark their current tab selected and none focused while a pane has the
# keyboard; the panes' scroll bars and the toolbar's overflow button have names; a
# search summary too wide for its status part is whole in the part's name and
# tooltip.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
e2e_start_program

# open_books: Alt+R, B from the passage, and waits for the books to show.
open_books() {
  "$ATSPI" key alt+2 >/dev/null 2>&1
  "$ATSPI" key alt+r >/dev/null 2>&1
  "$ATSPI" wait menuitem 'Go to Book' 5 >/dev/null 2>&1
  "$ATSPI" key b >/dev/null 2>&1
  e2e_check "Go to Book opens" "$ATSPI" wait menuitem Revelation 5
  sleep 0.3
}

# grid_items [focused]: the menu items below the grid that holds the columns (up to
# the next line that is not deeper), or only the focused ones, one name a line.
grid_items() {
  "$ATSPI" dump --showing 2>/dev/null | awk -v only="${1:-}" '
    /^ *panel ""/ && !n { d = match($0, /[^ ]/); n = 1; next }
    n == 1 { if (match($0, /[^ ]/) <= d) n = 2
             else if ($0 ~ /menu item "[^"]+"/ && (only == "" || $0 ~ /\[focused/)) {
               sub(/^[^"]*"/, ""); sub(/".*/, ""); print } }'
}

# press KEY...: keys to the open pop-up, then a moment for the bus to follow.
press() {
  "$ATSPI" key "$@" >/dev/null 2>&1
  sleep 0.3
}

# chosen_book WHAT VERSE: waits until the pop-ups close and the status bar names VERSE.
chosen_book() {
  e2e_check "$1 closes the books" "$ATSPI" wait menuitem Revelation 5 --gone
  sleep 0.3
  e2e_expect_contains "$1 goes to $2" "$2" "$("$ATSPI" statusbar 2>/dev/null)"
}

open_books
e2e_expect_eq "books heard as menu items" 66 "$(grid_items | wc -l)"
e2e_expect_eq "no book highlighted as they open" "" "$(grid_items focused)"
press Return
e2e_expect_eq "Enter with no book highlighted keeps the books open" 66 "$(grid_items | wc -l)"
press Down
e2e_expect_eq "the first Down highlights Genesis" "Genesis" "$(grid_items focused)"
press Down
e2e_expect_eq "the next Down highlights Exodus" "Exodus" "$(grid_items focused)"
press Return
chosen_book "Down, Down, Enter" "Exodus 1:1"

open_books
press Right
e2e_expect_eq "the first Right highlights Genesis" "Genesis" "$(grid_items focused)"
press Return
chosen_book "Right, Enter" "Genesis 1:1"

open_books
press Right Right
e2e_expect_eq "the next Right highlights Ecclesiastes" "Ecclesiastes" "$(grid_items focused)"
press Return
chosen_book "Right, Right, Enter" "Ecclesiastes 1:1"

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
