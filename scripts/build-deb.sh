#!/usr/bin/env bash
# Installs the Debian package's build dependencies and builds the package from a
# copy of this tree into build-deb/: quillmere_VERSION_ARCH.deb and its .changes,
# .buildinfo and build log; then runs lintian on it when lintian is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
out="$top/build-deb"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# At most eight compile jobs, unless the caller chose.
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=8}

need=()
for p in dpkg-dev debhelper; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ] || ! dpkg-checkbuilddeps >/dev/null 2>&1; then
  $SUDO apt-get update -qq
  [ ${#need[@]} -eq 0 ] || $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
  $SUDO apt-get build-dep -y -qq --no-install-recommends "$top"
fi

# The package is built in a copy, so that the tree's own build folders and files
# stay as they are and a half-finished build never leaves debian/ dirty.
version=$(dpkg-parsechangelog -S Version)
rm -rf "$out"
mkdir -p "$out/src/quillmere-$version"
tar -C "$top" --exclude=./.git --exclude='./build' --exclude='./build-*' -cf - . |
  tar -C "$out/src/quillmere-$version" -xf -
if ! (cd "$out/src/quillmere-$version" && dpkg-buildpackage -us -uc -b) > "$out/build.log" 2>&1; then
  tail -30 "$out/build.log" >&2
  echo "the package build failed; the whole log is build-deb/build.log" >&2
  exit 1
fi
mv "$out"/src/*.deb "$out"/src/*.changes "$out"/src/*.buildinfo "$out/"
rm -rf "$out/src"
ls -l "$out"/*.deb
if command -v lintian > /dev/null; then
  lintian --info "$out"/*.changes
fi
