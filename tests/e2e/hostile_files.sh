#!/usr/bin/env bash
# Started with FIFOs where it reads files (the settings file, a set's notes file and
# another set's devotional table), the program shows its window instead of waiting
# for a writer for ever: the set and the table are reported, the other set loads,
# the settings are the defaults, and at the end every FIFO is still a FIFO.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
INI="$XDG_CONFIG_HOME/quillmere/Quillmere.INI"
mkdir -p "$(dirname "$INI")"
mkfifo "$INI" || e2e_fail "no FIFO could be made"
python3 - "$E2E_WORK" <<'PY'
import os, struct, sys
os.chdir(sys.argv[1])
index = b''.join(struct.pack('<I', v) for v in range(31102))
for name in ('Held', 'Study'):
    open(name + '.nmi', 'wb').write(index)
open('Study.nmd', 'wb').write(b'\0' * 31102)
PY
mkfifo "$E2E_WORK/Held.nmd" "$E2E_WORK/Study.dti"
cd "$E2E_WORK" || e2e_fail "no working folder"
gui_session_app "$QUILL_BUILD/quillmere"
E2E_PROGRAM_PID=$GUI_SESSION_APP_PID

e2e_check "the unloaded set is reported" "$ATSPI" wait alert Error 15
e2e_expect_contains "the report names the file" 'Held.nmd: not a regular file' \
  "$("$ATSPI" dialog 2>/dev/null)"
e2e_check "OK is pressed" "$ATSPI" click button OK
box=""
for _ in $(seq 50); do
  box=$("$ATSPI" dialog 2>/dev/null || true)
  case "$box" in *Study.dti*) break ;; esac
  sleep 0.2
done
e2e_expect_contains "the unread devotional table is reported" \
  'Study.dti: not a regular file' "$box"
e2e_check "OK is pressed" "$ATSPI" click button OK
e2e_check "the main window appears" "$ATSPI" wait frame Quillmere97 15
e2e_check "the other set has its tab" "$ATSPI" find "page tab" Study
"$ATSPI" menu 'File>Exit' --click >/dev/null 2>&1
e2e_wait_ended "File > Exit"
for fifo in "$INI" "$E2E_WORK/Held.nmd" "$E2E_WORK/Study.dti"; do
  [ -p "$fifo" ] || e2e_fail "$fifo is no longer a FIFO"
done
e2e_expect_contains "the settings file is named with the reason" \
  "the settings could not be read from $INI: not a regular file" "$(cat "$GUI_SESSION_DIR/app.log")"
