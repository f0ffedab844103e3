#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate, the generated AppStream file
# passes appstreamcli validate --no-net, and the version of the top CMakeLists.txt
# is the one the man pages, the AppStream release and the Debian changelog name.
#   validate_desktop_files.sh SOURCE_DIR BUILD_DIR VERSION APP_ID
set -euo pipefail
src=$1 build=$2 version=$3 id=$4
fail() { echo "FAIL: $*"; exit 1; }
metainfo="$build/generated/$id.metainfo.xml"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$src/res/desktop/quillmere.desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate is not installed: skipped"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$metainfo" > "$build/generated/appstream.log" 2>&1 ||
    { cat "$build/generated/appstream.log"; fail "appstreamcli validate"; }
else
  echo "appstreamcli is not installed: skipped"
fi
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream release is not $version"
for page in quillmere quillmere-cli; do
  grep -q "\"Quillmere $version\"" "$build/generated/$page.1" || fail "$page.1 is not of $version"
done
changelog=$(sed -n '1s/^quillmere (\([^)]*\)).*/\1/p' "$src/debian/changelog")
[ "${changelog%%-*}" = "$version" ] || fail "debian/changelog says $changelog, CMakeLists.txt $version"
echo ok
