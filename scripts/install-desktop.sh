#!/usr/bin/env bash
# Puts a desktop entry and the program's icon into the user's XDG folders, so that
# Quillmere appears in the desktop's application menu and starts in its data folder.
#   scripts/install-desktop.sh PROGRAM DATA_FOLDER
set -euo pipefail
program=$(realpath "$1")
folder=$(realpath "$2")
here=$(cd "$(dirname "$0")/.." && pwd)
share="${XDG_DATA_HOME:-$HOME/.local/share}"

# Quoting of one argument of an Exec line: inside double quotes, a backslash goes
# before each of " ` $ and \.
exec_quote() {
  local s=$1
  s=${s//\\/\\\\}
  s=${s//\"/\\\"}
  s=${s//\`/\\\`}
  s=${s//\$/\\\$}
  printf '"%s"' "$s"
}

icons="$share/icons/hicolor/64x64/apps"
mkdir -p "$icons" "$share/applications"
cp "$here/res/quillmere.png" "$icons/quillmere.png"

entry="$share/applications/quillmere.desktop"
tmp="$entry.tmp.$$"
cat > "$tmp" <<ENTRY
[Desktop Entry]
Type=Application
Version=1.5
Name=Quillmere
GenericName=Bible Reader
Comment=Read, search and annotate the King James Bible
Exec=$(exec_quote "$program")
Path=$folder
Icon=quillmere
Terminal=false
Categories=Education;Spirituality;
Keywords=Bible;KJV;concordance;scripture;
ENTRY
mv "$tmp" "$entry"

if command -v update-desktop-database > /dev/null 2>&1; then
  update-desktop-database -q "$share/applications" || true
fi
if command -v gtk-update-icon-cache > /dev/null 2>&1; then
  gtk-update-icon-cache -q -t "$share/icons/hicolor" 2> /dev/null || true
fi
