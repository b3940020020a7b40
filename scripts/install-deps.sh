#!/usr/bin/env bash
# Installs what building, testing and running the editor need on Debian 12.
set -euo pipefail

packages=(
    cmake g++ make pkg-config clang libclang-rt-14-dev
    juce-modules-source juce-tools
    googletest libgtest-dev libgmock-dev
    libasound2-dev libfreetype-dev libfontconfig1-dev libpng-dev libjpeg-dev zlib1g-dev
    libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev libxtst-dev
    fonts-dejavu-core fonts-dejavu-extra
    xvfb xauth openbox
    xdotool imagemagick x11-utils wmctrl procps
    desktop-file-utils shared-mime-info xdg-utils libglib2.0-bin
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
