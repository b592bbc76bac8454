#!/usr/bin/env bash
# Installs every Debian package the game and its tests need, when any is missing: the last line
# is for the Debian package (dpkg-shlibdeps and file for CPack, the validators of its desktop entry
# and AppStream metadata).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libbox2d-dev libopenal-dev libsndfile1-dev
  nlohmann-json3-dev libfontconfig-dev fonts-noto-cjk fonts-dejavu-core
  libgtest-dev clang libclang-rt-14-dev mono-mcs mono-runtime
  dpkg-dev file desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
