#!/usr/bin/env bash
# Installs every Debian package Quillmere needs to build, test and run.
# Skips what is already installed, so a second run takes about a second.
set -euo pipefail

PACKAGES=(
  build-essential g++ cmake ninja-build pkg-config clang-format clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsword-dev sword-text-kjv sword-comm-mhcc
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
  libxkbcommon-dev libfontconfig-dev libxcb1-dev fonts-liberation fonts-dejavu-core
  xvfb xauth x11-utils poppler-utils imagemagick
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 xdotool xclip
  libx11-dev hyperfine bible-kjv diatheke
)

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
