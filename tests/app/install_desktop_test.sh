#!/usr/bin/env bash
# The desktop entry names the program (quoted for the Exec rules) and passes desktop-file-validate, and the icons land in the user's icon
# theme folder.
#   install_desktop_test.sh SOURCE_DIR
set -euo pipefail
src=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/the \$odd \"bin\"" "$home/data folder"
program="$home/the \$odd \"bin\"/quillmere"
printf '#!/bin/sh\n' > "$program"
chmod +x "$program"
XDG_DATA_HOME="$home/share" "$src/scripts/install-desktop.sh" "$program"
entry="$home/share/applications/quillmere.desktop"
fail() { echo "FAIL: $1"; cat "$entry"; exit 1; }
[ -f "$home/share/icons/hicolor/64x64/apps/quillmere.png" ] || fail "no icon"
grep -qx 'Exec="'"$home"'/the \\$odd \\"bin\\"/quillmere"' "$entry" || fail "Exec line"
grep -qx 'Icon=quillmere' "$entry" || fail "Icon line"
grep -qx 'Type=Application' "$entry" || fail "Type line"
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
  [ -f "$home/share/icons/hicolor/$size/apps/quillmere.png" ] || fail "no $size icon"
done
[ -f "$home/share/icons/hicolor/scalable/apps/quillmere.svg" ] || fail "no scalable icon"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate"
fi
echo ok
