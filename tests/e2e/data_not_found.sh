#!/usr/bin/env bash
# Installed where no folder holds the data, the program's start-up failure box names
# every folder it looked in, and nothing is written to the user's data folder.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
mkdir -p "$E2E_WORK/prefix/bin" "$E2E_WORK/empty" "$E2E_WORK/none"
cp "$QUILL_BUILD/quillmere" "$E2E_WORK/prefix/bin/" || e2e_fail "no copy of the program"
export XDG_DATA_DIRS="$E2E_WORK/none"
cd "$E2E_WORK/empty" || e2e_fail "no empty folder"
gui_session_app "$E2E_WORK/prefix/bin/quillmere"
E2E_PROGRAM_PID=$GUI_SESSION_APP_PID

e2e_check "the failure box appears" "$ATSPI" wait alert "Initialization failure" 15
box=$("$ATSPI" dialog 2>/dev/null || true)
e2e_expect_contains "the missing file" "_avwrds.dat is missing." "$box"
# The bus gives the box's text with its line ends written as \n.
e2e_expect_contains "the folders looked in" "Looked for the data files in:\\n$E2E_WORK/empty (the current folder)\\n$E2E_WORK/prefix/share/quillmere\\n$E2E_WORK/prefix/bin/data\\n$E2E_WORK/none/quillmere\\n$XDG_DATA_HOME/quillmere" "$box"
e2e_check "OK is pressed" "$ATSPI" click button OK
e2e_wait_ended OK 1
[ ! -e "$XDG_DATA_HOME/quillmere" ] || e2e_fail "the user's data folder was made"
