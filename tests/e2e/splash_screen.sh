#!/usr/bin/env bash
# The splash window on a real X server: while start-up loads the data files and the
# note sets it is on the screen, painted, centred on the screen. The test holds the
# working folder's lock, which the making of the first note set waits for, so that
# loading waits until the test has looked.
. "$(dirname "$0")/e2e_lib.sh"
e2e_begin
command -v import >/dev/null && command -v convert >/dev/null || e2e_fail "imagemagick missing"
cd "$E2E_WORK" || e2e_fail "no working folder"
python3 -c 'import fcntl, os, sys, time
fcntl.flock(os.open(".", os.O_RDONLY), fcntl.LOCK_EX)
open(sys.argv[1], "w").close()
time.sleep(20)' "$E2E_WORK/config/held" &
holder=$!
for _ in $(seq 50); do [ -e "$E2E_WORK/config/held" ] && break; sleep 0.1; done
gui_session_app "$QUILL_BUILD/quillmere"

# The drawn part of the screen (the rest is the bare black root): "w h x y".
drawn=""
for _ in $(seq 50); do
  import -window root "$E2E_WORK/splash.png" 2>/dev/null &&
    drawn=$(convert "$E2E_WORK/splash.png" -trim -format '%w %h %X %Y' info: 2>/dev/null)
  case "$drawn" in 1\ 1\ *|"") sleep 0.2 ;; *) break ;; esac
done
# Let the program go on.
kill "$holder"
wait "$holder" 2>/dev/null
read -r w h x y <<<"$drawn"
x=${x#+}; y=${y#+}
[ -n "$w" ] && [ "$w" -gt 400 ] && [ "$h" -gt 90 ] || e2e_fail "no splash painted while loading ($drawn)"
read -r sw sh <<<"$(xdpyinfo 2>/dev/null | sed -n 's/.*dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')"
[ -n "$sw" ] || { sw=1280; sh=1024; }
dx=$((x + w / 2 - sw / 2)); dy=$((y + h / 2 - sh / 2))
[ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || e2e_fail "splash at $x,$y ${w}x$h is not centred on ${sw}x$sh"
e2e_check "the start-up goes on once the lock is free" "$ATSPI" wait frame Quillmere97 15
