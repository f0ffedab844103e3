#!/usr/bin/env bash
# Puts the data files (and, once they exist, the help file and shipped note sets)
# into the user's data folder. Existing note sets are never overwritten.
#   scripts/install-user.sh BUILD_DIR
set -euo pipefail
build=$1
folder=$(scripts/data-folder.sh)
for f in "$build"/data/_av*.dat; do
  cmp -s "$f" "$folder/$(basename "$f")" || cp "$f" "$folder/"
done
if [ -f "$build/data/quill97.hlp" ]; then
  cp "$build/data/quill97.hlp" "$folder/"
fi
# The devotional set goes in beside "My Notes" only when no file of that set is
# there yet: the user's own notes in it are never replaced. On a first install
# (no note set at all) the empty "My Notes" is made too, as the program would make
# it: were the devotional set the only one, the program would make none, and the
# user's own notes would land in the readings. 31,102 NULs and the offsets
# 0..31101.
set_name="Readings Through the Year"
if [ -f "$build/data/$set_name.nmd" ] && [ ! -e "$folder/$set_name.nmd" ] &&
   [ ! -e "$folder/$set_name.nmi" ] && [ ! -e "$folder/$set_name.dti" ]; then
  if ! compgen -G "$folder/*.nmi" > /dev/null && [ ! -e "$folder/My Notes.nmd" ]; then
    head -c 31102 /dev/zero > "$folder/My Notes.nmd.temp"
    perl -e 'print pack("V*", 0 .. 31101)' > "$folder/My Notes.nmi.temp"
    mv "$folder/My Notes.nmd.temp" "$folder/My Notes.nmd"
    mv "$folder/My Notes.nmi.temp" "$folder/My Notes.nmi"
  fi
  for ext in nmd nmi dti; do
    cp "$build/data/$set_name.$ext" "$folder/$set_name.$ext.temp"
  done
  for ext in nmd nmi dti; do
    mv "$folder/$set_name.$ext.temp" "$folder/$set_name.$ext"
  done
fi
