#!/usr/bin/env bash
# At a scale of 2 the 1280 x 1024 desktop offers 640 x 512 points: the main window,
# 800 x 600 at a first start, opens within the screen instead of running off it.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
export QT_SCALE_FACTOR=2
e2e_start_program
id=$(xdotool search --name '^Quillmere97$' 2>/dev/null | head -1)
[ -n "$id" ] || e2e_fail "no X window for the main window"
info=$(xwininfo -id "$id")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
w=$(sed -n 's/.*Width: *//p' <<<"$info")
h=$(sed -n 's/.*Height: *//p' <<<"$info")
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 1024 ] ||
  e2e_fail "the main window (${w}x$h at $x,$y) runs off the 1280x1024 screen"
