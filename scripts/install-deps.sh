#!/usr/bin/env bash
# Installs the Debian packages the build, the tests (clang-14 and its
# libFuzzer runtime for the fuzz targets) and the desktop need, only when one
# of them is missing.
set -euo pipefail
packages=(cmake g++ make libgtest-dev qt6-base-dev xvfb xauth fonts-liberation2 fonts-dejavu-core
  clang-14 libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
