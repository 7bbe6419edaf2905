#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, only those that are missing.
set -euo pipefail

packages=(g++ clang cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev libepoxy-dev libgl-dev
  libstb-dev libgtest-dev googletest libbenchmark-dev libclang-rt-14-dev xvfb xdotool imagemagick
  libgl1-mesa-dri x11-utils python3 lame)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
