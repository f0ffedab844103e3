#!/usr/bin/env bash
# install-user.sh puts the shipped devotional set into the data folder beside the
# user's sets, and never over a set of that name that is already there.
#   install_devotional_test.sh SOURCE_DIR
set -euo pipefail
src=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
name="Readings Through the Year"
mkdir -p "$home/build/data"
for f in _avvidx _avtext _avwrds _avwptr _avwidx; do echo "$f" > "$home/build/data/$f.dat"; done
for ext in nmd nmi dti; do echo "shipped $ext" > "$home/build/data/$name.$ext"; done
install() { (cd "$src" && XDG_DATA_HOME="$home/share" scripts/install-user.sh "$home/build"); }
folder="$home/share/quillmere"
fail() { echo "FAIL: $1"; ls -la "$folder"; exit 1; }

install
for ext in nmd nmi dti; do
  [ "$(cat "$folder/$name.$ext")" = "shipped $ext" ] || fail "$ext not installed"
done
[ -z "$(ls "$folder" | grep temp || true)" ] || fail "temporary files left"
# The first install makes "My Notes" as the program makes it, so the user's own
# notes have their set before the readings.
cmp -s "$folder/My Notes.nmd" <(head -c 31102 /dev/zero) || fail "My Notes.nmd"
[ "$(stat -c %s "$folder/My Notes.nmi")" = 124408 ] || fail "My Notes.nmi size"
[ "$(od -An -tu4 -j 124404 "$folder/My Notes.nmi" | tr -d ' ')" = 31101 ] || fail "My Notes.nmi"

echo "my own note" > "$folder/$name.nmd"
for ext in nmd nmi dti; do echo "newer $ext" > "$home/build/data/$name.$ext"; done
install
[ "$(cat "$folder/$name.nmd")" = "my own note" ] || fail "the user's notes were replaced"
[ "$(cat "$folder/$name.nmi")" = "shipped nmi" ] || fail "a file of the user's set was replaced"

rm "$folder/$name.nmd" "$folder/$name.nmi"
echo "my notes" > "$folder/My Notes.nmd"
install
[ "$(cat "$folder/My Notes.nmd")" = "my notes" ] || fail "the user's My Notes were replaced"
[ "$(cat "$folder/$name.dti")" = "shipped dti" ] || fail "a leftover table was replaced"
[ ! -e "$folder/$name.nmd" ] || fail "installed beside a leftover table"
# A user who has sets of their own gets the readings and no "My Notes".
rm -rf "$folder"
mkdir -p "$folder"
echo "own" > "$folder/Sermons.nmi"
install
[ -e "$folder/$name.nmi" ] || fail "not installed beside the user's own set"
[ ! -e "$folder/My Notes.nmi" ] || fail "My Notes made beside the user's own set"
echo ok
