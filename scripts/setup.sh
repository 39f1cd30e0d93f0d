#!/usr/bin/env bash
# Installs the Debian packages that ecofee builds, tests and runs with, where missing.
set -euo pipefail

packages=(
  build-essential cmake g++ clang-14 libclang-rt-14-dev clang-format clang-tidy clang-tidy-14 cppcheck
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev
  fonts-dejavu-core fonts-liberation
  xvfb xauth
  chromium
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
