#!/usr/bin/env bash
# Installs the Debian packages that ecofee builds, tests and runs with, where missing.
set -euo pipefail

# Also what a minimal Debian 12 (debootstrap's minbase) lacks: git lists the files that
# the checks read, file and dpkg-dev let CPack work out the package's dependencies.
packages=(
  git build-essential dpkg-dev file cmake ninja-build g++ clang-14 libclang-rt-14-dev
  clang-format clang-format-14 clang-tidy clang-tidy-14 cppcheck
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev qt6-qpa-plugins qt6-translations-l10n
  qt6-charts-dev libqt6opengl6-dev
  libxlsxwriter-dev pkg-config python3-openpyxl poppler-utils libreoffice-calc-nogui
  fonts-dejavu-core fonts-liberation
  xvfb xauth openbox xdotool x11-utils
  dbus-daemon at-spi2-core python3-pyatspi
  chromium
  lintian appstream desktop-file-utils
  debootstrap debian-archive-keyring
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
