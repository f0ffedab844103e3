#!/usr/bin/env bash
# The passage's note marks follow the current note set: This Morning shows the
# reading with its mark from the shipped readings; once that set is deleted while
# current, "My Notes" (which has no note there) is current and the mark is gone.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin

e2e_start_program_in "$E2E_WORK/elsewhere"

e2e_check "Devotional > This Morning" "$ATSPI" menu 'Devotional>This Morning' --click
sleep 0.5
reference=$("$ATSPI" text text Note 2>/dev/null | sed -n 's/^# \([^ ]* [0-9]*:[0-9]*\).*/\1/p' |
  head -1)
[ -n "$reference" ] || e2e_fail "no # line in today's reading"
passage=$("$ATSPI" text text Passage 2>/dev/null)
e2e_expect_contains "the reading's mark in the passage" "*$reference" "$passage"

e2e_check "Notes > Delete Current Note Set" "$ATSPI" menu 'Notes>Delete Current Note Set' --click
e2e_check "the question" "$ATSPI" wait alert 'Delete Note Set' 5
e2e_check "Yes" "$ATSPI" click button Yes --window 'Delete Note Set'
"$ATSPI" wait alert 'Delete Note Set' 5 --gone >/dev/null 2>&1
sleep 0.5
tabs=$("$ATSPI" items tabs 'My Notes' 2>/dev/null | sed 's/^[ *]*//' | tr '\n' '|')
e2e_expect_eq "the sets left" "My Notes|" "$tabs"
passage=$("$ATSPI" text text Passage 2>/dev/null)
case "$passage" in
  *"*"*) e2e_fail "a note mark stayed in the passage: [$(head -3 <<<"$passage")]" ;;
esac
e2e_expect_contains "the passage still at the reading" "$reference" "$passage"
echo ok
