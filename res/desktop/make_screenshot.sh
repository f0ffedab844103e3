#!/usr/bin/env bash
# Makes the AppStream screenshot, res/desktop/screenshot-search.png: the program at
# its default size on a private Xvfb desktop, the passage with the results of a
# word search for "faith". Needs the test tools (scripts/install-deps.sh test).
#   res/desktop/make_screenshot.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'gui_session_stop 2>/dev/null; rm -rf "$work"' EXIT
export GUI_SESSION_QUIET=1
. "$here/../../tests/e2e/gui_session.sh"
atspi="$here/../../tests/e2e/atspi.py"
for f in "$build"/data/*; do ln -s "$f" "$work/"; done
mkdir -p "$work/config" "$work/share"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share" HOME="$work"
gui_session_start 898 1024x768x24
cd "$work"
gui_session_app "$build/quillmere"
"$atspi" wait frame Quillmere97 20 > /dev/null
"$atspi" key alt+w > /dev/null
"$atspi" wait dialog "Word Search" 10 > /dev/null
"$atspi" type "faith" > /dev/null
"$atspi" key Return > /dev/null
"$atspi" wait dialog "Word Search" 10 --gone > /dev/null
sleep 1
window=$(xdotool search --name '^Quillmere97' | head -1)
import -window "$window" "$here/screenshot-search.png"
identify "$here/screenshot-search.png"
