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

echo "my own note" > "$folder/$name.nmd"
for ext in nmd nmi dti; do echo "newer $ext" > "$home/build/data/$name.$ext"; done
install
[ "$(cat "$folder/$name.nmd")" = "my own note" ] || fail "the user's notes were replaced"
[ "$(cat "$folder/$name.nmi")" = "shipped nmi" ] || fail "a file of the user's set was replaced"

rm "$folder/$name.nmd" "$folder/$name.nmi"
install
[ "$(cat "$folder/$name.dti")" = "shipped dti" ] || fail "a leftover table was replaced"
[ ! -e "$folder/$name.nmd" ] || fail "installed beside a leftover table"
echo ok
