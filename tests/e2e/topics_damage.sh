#!/usr/bin/env bash
# A topic file damaged only inside a topic's subtopics, which the load does not
# read: choosing that topic in the Topics window brings its Error box at once,
# heard on the accessibility bus and naming the file; after OK the window shows
# the topic with the keyboard in its subtopics.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
cd "$E2E_WORK" || e2e_fail "no working folder"
# The working folder links to the build's data files: the damaged topic file is a
# file of its own in place of the link, so the build's stays whole.
python3 - <<'PY' || e2e_fail "could not damage the topic file"
import os, struct
data = bytearray(open("_avtopic.dat", "rb").read())
topics, subtopics, ranges, links, citations, _ = struct.unpack_from("<6I", data, 8)
texts = 32 + 12 * topics + 16 * subtopics + 4 * (ranges + links + 31102 + 1 + citations)
for t in range(topics):
    name, length, first = struct.unpack_from("<3I", data, 32 + 12 * t)
    if bytes(data[texts + name:texts + name + length]) == b"FAITH":
        data[32 + 12 * topics + 16 * (first + 1) + 6] = 9  # its second subtopic's level
os.remove("_avtopic.dat")
open("_avtopic.dat", "wb").write(data)
PY
e2e_start_program "Heb 11:1"

"$ATSPI" key alt+s t >/dev/null 2>&1
e2e_check "Search > Topics... opens the window" "$ATSPI" wait dialog Topics 10
"$ATSPI" type faith >/dev/null 2>&1
sleep 0.3
"$ATSPI" key Down Return >/dev/null 2>&1
e2e_check "choosing FAITH brings the damage box" "$ATSPI" wait alert "Error" 10
box=$("$ATSPI" dialog 2>/dev/null || true)
e2e_expect_contains "the box names the file and its problem" \
  "_avtopic.dat has a bad subtopic level" "$box"
e2e_check "OK is pressed" "$ATSPI" click button OK
e2e_check "the window shows FAITH" "$ATSPI" wait dialog "Topics - FAITH" 5
sleep 0.3
e2e_expect_contains "the subtopics have the keyboard" 'list "Subtopics of FAITH:"' \
  "$("$ATSPI" focus 2>/dev/null || true)"
