#!/usr/bin/env bash
# Printing the whole Bible to a PDF file under a window manager (openbox): the
# "Printing..." box stays above the main window, even when the main window is
# clicked; a click on its Cancel stops the job at once, and the file chosen keeps
# what it held, since a cancelled printout is no whole document.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
export HOME="$E2E_WORK"
command -v openbox >/dev/null || e2e_fail "openbox is missing (scripts/install-deps.sh test)"
here=$PWD
cd "$E2E_WORK" || e2e_fail "no working folder"
gui_session_app openbox --sm-disable
cd "$here" || true
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || e2e_fail "openbox did not start"
# A note of some 300 characters on every verse makes the printout long enough to
# be cancelled by hand.
cli=$QUILL_BUILD/quillmere-cli
note=$(printf 'And the word of the note runs on; %.0s' $(seq 9))
{
  echo "Quillmere notes 1"
  "$cli" --data "$E2E_WORK" list $(seq 0 31101) | awk -v note="$note" '{ print "## " $1 " " $2; print "| " note }'
} >"$E2E_WORK/long.txt"
(cd "$E2E_WORK" && "$cli" --data . notes import "My Notes" long.txt) || e2e_fail "the notes of every verse"
e2e_start_program

# geometry TITLE ROLE NAME: "x y width height" of a node of a window on the bus.
geometry() {
  "$ATSPI" dump --window "$1" --geom 2>/dev/null | grep "$2 \"$3\"" | head -1 |
    sed -n 's/.*@\([0-9-]*\),\([0-9-]*\),\([0-9]*\)x\([0-9]*\).*/\1 \2 \3 \4/p'
}

# click_at X Y: the left button at a point of the screen, once the mouse rests there.
click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.3
  xdotool click 1
}

# stacked_above A B: true when the X window titled A is stacked above the one titled B.
stacked_above() {
  local a b order
  a=$(xdotool search --name "^$1\$" 2>/dev/null | head -1)
  b=$(xdotool search --name "^$2\$" 2>/dev/null | head -1)
  [ -n "$a" ] && [ -n "$b" ] || return 1
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  local i=0 ia=-1 ib=-1 id
  for id in $order; do
    [ $((id)) = $((a)) ] && ia=$i
    [ $((id)) = $((b)) ] && ib=$i
    i=$((i + 1))
  done
  [ "$ia" -gt "$ib" ] && [ "$ib" -ge 0 ]
}

# x_window TITLE: the X window of that title, or nothing. While pages are made the
# program answers the bus only between pages, so the job is watched through X.
x_window() { xdotool search --name "^$1\$" 2>/dev/null | head -1; }

read -r fx fy _ _ <<<"$("$ATSPI" dump --geom 2>/dev/null | grep 'frame "Quillmere97"' | head -1 |
  sed -n 's/.*@\([0-9-]*\),\([0-9-]*\),\([0-9]*\)x\([0-9]*\).*/\1 \2 \3 \4/p')"
[ -n "$fy" ] || e2e_fail "no place for the main window"

out="$E2E_WORK/bible.pdf"
printf 'the old printout' >"$out"
e2e_check "File > Print Range..." "$ATSPI" menu 'File>Print Range...' --click
e2e_check "the Print Range dialog" "$ATSPI" wait dialog "Print Range" 10
e2e_check "the whole Bible" "$ATSPI" settext text "Range:" "Ge 1:1 - Re 22:21" --window "Print Range"
e2e_check "with its notes" "$ATSPI" click "check box" "Include notes:" --window "Print Range"
"$ATSPI" key Return >/dev/null 2>&1
e2e_check "the print dialog opens" "$ATSPI" wait dialog "Print" 10
e2e_check "its output file" "$ATSPI" settext text "Output file:" "$out" --window "Print"
# The mouse presses Print (the print dialog must get it while the program is busy),
# then Yes to the question whether to overwrite the file.
read -r px py pw ph <<<"$(geometry Print "push button" Print)"
[ -n "$ph" ] || e2e_fail "no place for Print"
click_at $((px + pw / 2)) $((py + ph / 2))
"$ATSPI" wait "push button" Yes 10 >/dev/null 2>&1 || e2e_fail "the mouse did not press Print"
read -r yx yy yw yh <<<"$("$ATSPI" dump --geom 2>/dev/null | grep 'push button "Yes"' | head -1 |
  sed -n 's/.*@\([0-9-]*\),\([0-9-]*\),\([0-9]*\)x\([0-9]*\).*/\1 \2 \3 \4/p')"
click_at $((yx + yw / 2)) $((yy + yh / 2))
box=""
for _ in $(seq 50); do
  box=$(x_window "Printing...")
  [ -n "$box" ] && break
  sleep 0.2
done
[ -n "$box" ] || e2e_fail "no Printing... box"

# A click on the main window raises it; the box stays above.
click_at $((fx + 40)) $((fy + 200))
sleep 1
stacked_above "Printing..." Quillmere97 || e2e_fail "the Printing... box went behind the main window"

# Cancel is the box's one button, in its middle.
info=$(xwininfo -id "$box")
bx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
by=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
bw=$(sed -n 's/.*Width: *//p' <<<"$info")
bh=$(sed -n 's/.*Height: *//p' <<<"$info")
click_at $((bx + bw / 2)) $((by + bh / 2))
for _ in $(seq 75); do
  [ -z "$(x_window "Printing...")" ] && break
  sleep 0.2
done
[ -z "$(x_window "Printing...")" ] || e2e_fail "a click on Cancel did not end the job"
e2e_check "the main window is usable again" "$ATSPI" wait frame Quillmere97 30
e2e_expect_eq "the cancelled printout left the file as it was" "the old printout" "$(cat "$out")"
[ ! -e "$out.temp" ] || e2e_fail "the cancelled printout left $out.temp"
