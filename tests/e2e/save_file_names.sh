#!/usr/bin/env bash
# Files the user names: Save Range writes a name outside Windows-1252 under exactly
# that name; the save and print dialogs start in the documents folder of the
# user's XDG user dirs, then in the folder last chosen, never in the data folder.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
export HOME="$E2E_WORK/home"
docs="$HOME/Docs"
mkdir -p "$docs" "$E2E_WORK/other"
printf 'XDG_DOCUMENTS_DIR="%s"\n' "$docs" > "$XDG_CONFIG_HOME/user-dirs.dirs"
e2e_start_program

# save_range NAME: File > Save Range... of Genesis 1:1, saved under NAME as typed.
save_range() {
  e2e_check "File > Save Range..." "$ATSPI" menu 'File>Save Range...' --click
  e2e_check "the Save Range dialog" "$ATSPI" wait dialog "Save Range" 10
  "$ATSPI" settext text "Range:" "Ge 1:1" --window "Save Range" >/dev/null 2>&1
  "$ATSPI" key Return >/dev/null 2>&1
  e2e_check "the save-file dialog opens" "$ATSPI" wait dialog "Save As" 10
  e2e_check "its name field" "$ATSPI" settext text "File name:" "$1" --window "Save As"
  "$ATSPI" key Return >/dev/null 2>&1
  e2e_check "it closes" "$ATSPI" wait dialog "Save As" 10 --gone
}
# saved PATH: waits for the file and checks it holds Genesis 1:1.
saved() {
  for _ in $(seq 25); do [ -s "$1" ] && break; sleep 0.2; done
  [ -s "$1" ] || e2e_fail "nothing was saved as $1 (the folder holds: $(ls "$(dirname "$1")"))"
  e2e_expect_contains "the saved text of $1" "In the beginning God created" "$(tr -d '\0' <"$1")"
}

save_range "qcafé.txt"
saved "$docs/qcafé.txt"
save_range "$E2E_WORK/other/qБиблия.txt"
saved "$E2E_WORK/other/qБиблия.txt"
save_range "last.txt"
saved "$E2E_WORK/other/last.txt"
for f in "$E2E_WORK"/*.txt "$E2E_WORK"/*.pdf; do
  [ -e "$f" ] && e2e_fail "a file landed in the data folder: $f"
done

e2e_check "File > Print Range..." "$ATSPI" menu 'File>Print Range...' --click
e2e_check "the Print Range dialog" "$ATSPI" wait dialog "Print Range" 10
"$ATSPI" settext text "Range:" "Ge 1:1" --window "Print Range" >/dev/null 2>&1
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "the print dialog opens" "$ATSPI" wait dialog "Print" 10
e2e_expect_eq "the print dialog's output file" "$E2E_WORK/other/Quillmere.pdf" \
  "$("$ATSPI" text text "Output file:" --window "Print" 2>/dev/null)"
e2e_check "Print" "$ATSPI" click "push button" "Print" --window "Print"
for _ in $(seq 50); do [ -s "$E2E_WORK/other/Quillmere.pdf" ] && break; sleep 0.2; done
[ -s "$E2E_WORK/other/Quillmere.pdf" ] || e2e_fail "no PDF in the folder last used"
