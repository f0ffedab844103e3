#!/usr/bin/env bash
# Installs the Debian packages of one list, with apt-get (through sudo when not
# root), skipping what is already installed, so a second run takes about a second.
#   scripts/install-deps.sh run    what building and running the program needs
#   scripts/install-deps.sh test   that, and the test, benchmark and packaging tools
set -euo pipefail

# Building the program, the companion and the data files, and running them.
RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsword-dev sword-text-kjv sword-comm-mhcc sword-dict-strongs-hebrew sword-dict-strongs-greek
  sword-dict-naves
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
  libxkbcommon-dev libfontconfig-dev libxcb1-dev fonts-liberation fonts-dejavu-core
  fonts-sil-ezra fonts-sil-gentiumplus
)

# The tests, the sanitizer and fuzz builds, the benchmarks and their peers, the
# end-to-end runs on Xvfb, and the checks of the desktop files and the package.
TEST_PACKAGES=(
  clang-format clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils poppler-utils imagemagick
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 xdotool xclip openbox
  libx11-dev hyperfine bible-kjv diatheke libsword-utils
  desktop-file-utils appstream lintian debhelper dpkg-dev fakeroot debootstrap
)

case "${1:-}" in
  run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  test) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *)
    echo "usage: scripts/install-deps.sh run|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
