#!/bin/sh
# Remakes the pictures of the user manual, doc/manual/images/*.png, from the program
# itself: builds ecofee-manual-pictures in the build folder (default: build/default) and
# runs it under Xvfb. So that no path or folder of the machine shows in them (the
# report-folder dialog shows the folder tree), it runs in a root of its own, seen only by
# this run (a mount namespace): the system's /usr and /etc, and a home folder
# /home/ecolog whose ecofee/ is the program's folder.
#
#   doc/pictures/make-pictures.sh [BUILD_FOLDER]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/default}" && pwd)
cmake --build "$build" --target ecofee-manual-pictures ecofee-data ecofee-manual

if [ "$(id -u)" = 0 ]; then
  isolate="unshare --mount --propagation private"
else
  isolate="unshare --user --map-root-user --mount --propagation private"
fi
top=$(mktemp -d)
trap 'rmdir "$top" 2>/dev/null || true' EXIT
# shellcheck disable=SC2016 # the variables are the inner shell's
$isolate env BUILD="$build" TOP="$top" IMAGES="$root/doc/manual/images" sh -eu -c '
  mount -t tmpfs tmpfs "$TOP"
  cd "$TOP"
  mkdir -p dev etc home proc tmp usr var
  for link in bin lib lib32 lib64 sbin; do
    if [ -L "/$link" ]; then ln -s "$(readlink "/$link")" "$link"; fi
  done
  for shared in usr etc var; do mount --rbind "/$shared" "$shared"; done
  mount --rbind /dev dev
  mount -t proc proc proc
  chmod 1777 tmp
  folder=home/ecolog/ecofee
  mkdir -p "$folder" tmp/pictures tmp/runtime
  chmod 700 tmp/runtime
  cp "$BUILD/data/cena.dat" "$BUILD/data/rasch.dat" "$folder/"
  cp -r "$BUILD/manual" "$folder/manual"
  cp "$BUILD/doc/ecofee-manual-pictures" tmp/
  chroot . env -i PATH=/usr/bin:/bin HOME=/home/ecolog LANG=C.UTF-8 \
    XDG_RUNTIME_DIR=/tmp/runtime XDG_CONFIG_HOME=/home/ecolog/.config \
    XDG_STATE_HOME=/home/ecolog/.local/state \
    xvfb-run -a -s "-screen 0 1600x1200x24" \
    /tmp/ecofee-manual-pictures /home/ecolog/ecofee /tmp/pictures
  mkdir -p "$IMAGES"
  cp tmp/pictures/*.png "$IMAGES/"
'
ls "$root/doc/manual/images"
