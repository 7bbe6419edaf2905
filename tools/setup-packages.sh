#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, only those that are missing.
set -euo pipefail

packages=(g++ clang cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev libepoxy-dev libgl-dev
  libstb-dev libgtest-dev googletest libbenchmark-dev xvfb xdotool imagemagick libgl1-mesa-dri
  x11-utils python3 lame ccache)

sudo=""
if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null; then
  sudo="sudo"
fi
lists_updated=false

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

update_lists() {
  if ! $lists_updated; then
    $sudo apt-get update -qq
    lists_updated=true
  fi
}

# apt-get install of every named package that is not installed yet.
install_missing() {
  local missing=()
  for package in "$@"; do
    installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ] && [ -z "$sudo" ]; then
    echo "Need root or sudo to install: ${missing[*]}" >&2
    exit 1
  fi
  update_lists
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

install_missing "${packages[@]}"

# The fuzzers link clang's own runtime (libFuzzer and the sanitizers), which comes in a package per
# clang version: take the one of the clang installed. Older packaging keeps it in libclang-common.
clang_major=$(clang --version | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)
runtime="libclang-rt-$clang_major-dev"
if ! installed "$runtime"; then
  if [ "$(id -u)" -eq 0 ] || [ -n "$sudo" ]; then
    update_lists
  fi
  if ! apt-cache show "$runtime" >/dev/null 2>&1; then
    runtime="libclang-common-$clang_major-dev"
  fi
  install_missing "$runtime"
fi
