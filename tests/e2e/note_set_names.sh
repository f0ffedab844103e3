#!/usr/bin/env bash
# Names of note sets typed into Create New Note Set: one with characters that
# Windows-1252 lacks and an empty one are refused over the dialog, which stays open;
# a name that is taken says so after "Error creating note files"; "Études" is kept,
# on its tab and, in UTF-8, in its files' names.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin

e2e_start_program

create() {
  e2e_check "Notes > Create New Note Set" "$ATSPI" menu 'Notes>Create New Note Set' --click
  e2e_check "the dialog" "$ATSPI" wait dialog 'Create New Note Set' 5
  e2e_check "typing the name" "$ATSPI" settext text 'Name' "$1"
  e2e_check "OK" "$ATSPI" click button OK
}

# refused NAME TEXT: the message over the dialog, which is still there after it.
refused() {
  create "$1"
  e2e_check "the message for [$1]" "$ATSPI" wait alert Error 5
  e2e_expect_contains "the message for [$1]" "$2" "$("$ATSPI" dialog)"
  "$ATSPI" click button OK --window Error >/dev/null 2>&1
  "$ATSPI" wait alert Error 5 --gone >/dev/null 2>&1
  e2e_check "the dialog stays open after [$1]" "$ATSPI" find dialog 'Create New Note Set'
  e2e_check "Cancel" "$ATSPI" click button Cancel --window 'Create New Note Set'
  "$ATSPI" wait dialog 'Create New Note Set' 5 --gone >/dev/null 2>&1
}

refused 'Agape ἀγάπη' "can hold only the letters and signs of Western European languages"
refused '' "A note set needs a name."

create 'My Notes'
e2e_check "the message for a taken name" "$ATSPI" wait alert Error 5
e2e_expect_contains "the message for a taken name" \
  'Error creating note files: a note set called \"My Notes\" exists already' "$("$ATSPI" dialog)"
"$ATSPI" click button OK --window Error >/dev/null 2>&1
"$ATSPI" wait alert Error 5 --gone >/dev/null 2>&1

create 'Études'
sleep 0.5
tabs=$("$ATSPI" items tabs 'My Notes' 2>/dev/null | sed 's/^[ *]*//' | tr '\n' '|')
e2e_expect_eq "the tabs" "My Notes|Études|" "$tabs"
[ -e "$E2E_WORK/Études.nmi" ] && [ -e "$E2E_WORK/Études.nmd" ] ||
  e2e_fail "no set files named Études in UTF-8: $(ls "$E2E_WORK")"
for file in "$E2E_WORK"/*.nm?; do
  case "$(basename "$file")" in
    '.nmd' | '.nmi' | *'?'*) e2e_fail "a file made for a refused name: $file" ;;
  esac
done
echo ok
