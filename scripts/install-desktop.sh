#!/usr/bin/env bash
# Puts the desktop entry and the program's icons into the user's XDG folders, so that
# Quillmere of this tree appears in the desktop's application menu: the installed
# entry, with this tree's program in its Exec line.
#   scripts/install-desktop.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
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

mkdir -p "$share/applications"
for icon in "$here"/res/icons/hicolor/*/apps/quillmere.*; do
  size=$(basename "$(dirname "$(dirname "$icon")")")
  mkdir -p "$share/icons/hicolor/$size/apps"
  cp "$icon" "$share/icons/hicolor/$size/apps/"
done

# The installed entry, with the program of this tree.
entry="$share/applications/quillmere.desktop"
tmp="$entry.tmp.$$"
exec_line="Exec=$(exec_quote "$program")"
while IFS= read -r line; do
  case "$line" in
    Exec=*) printf '%s\n' "$exec_line" ;;
    *) printf '%s\n' "$line" ;;
  esac
done < "$here/res/desktop/quillmere.desktop" > "$tmp"
mv "$tmp" "$entry"

if command -v update-desktop-database > /dev/null 2>&1; then
  update-desktop-database -q "$share/applications" || true
fi
if command -v gtk-update-icon-cache > /dev/null 2>&1; then
  gtk-update-icon-cache -q -t "$share/icons/hicolor" 2> /dev/null || true
fi
