#!/usr/bin/env bash
# Installs the package with apt into a minimal Debian 12 (debootstrap's minbase) and uses
# it there with tests/install/check_install.sh, so that a dependency the package does not
# declare shows as a failure. Recommends are left out: what the package needs must be in
# Depends. The root is cached as a tarball (and apt's downloads beside it) under
# ${XDG_CACHE_HOME:-$HOME/.cache}/ecofee/, and is removed afterwards whatever happens.
# Needs root, debootstrap and Debian's package mirror.
# Usage: tests/install/in_debian_root.sh PACKAGE.deb
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
mirror=${ECOFEE_DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache=${XDG_CACHE_HOME:-${HOME:-/var/tmp}/.cache}/ecofee
tarball=$cache/bookworm-minbase.tar.gz
archives=$cache/bookworm-archives
mkdir -p "$cache" "$archives"

root=$(mktemp -d "${TMPDIR:-/tmp}/ecofee-root.XXXXXX")
cleanup() {
  # Unmounted first: removing the root must never reach into what is mounted there.
  for mounted in "$root/proc" "$root/dev/pts"; do
    if mountpoint -q "$mounted"; then umount -l "$mounted" || true; fi
  done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT

if [ -s "$tarball" ]; then
  tar -xzf "$tarball" -C "$root"
else
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 || {
    tail -n 30 "$root.log"
    rm -f "$root.log"
    exit 1
  }
  rm -f "$root.log"
  tar -czf "$tarball.tmp" -C "$root" . && mv "$tarball.tmp" "$tarball"
fi

chmod 755 "$root"  # apt downloads as a user of its own
cat >"$root/etc/apt/sources.list" <<LIST
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb ${mirror%/debian}/debian-security bookworm-security main
LIST
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mkdir -p "$root/check"
cp "$deb" "$root/check/"
cp "$here/check_install.sh" "$root/check/"
cp -r "$here/../scenarios" "$root/check/scenarios"
cp "$here/../../doc/manual/example.expected" "$root/check/"
find "$archives" -name '*.deb' -exec cp {} "$root/var/cache/apt/archives/" \;

inside() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
inside apt-get update -q >/dev/null
inside sh -c "cd /check && apt-get install -y -q --no-install-recommends ./$(basename "$deb")" \
  >"$root/check/apt.log" 2>&1 || {
  tail -n 40 "$root/check/apt.log"
  exit 1
}
find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -n {} "$archives/" \;
inside dpkg -s ecofee | grep '^Version:'
inside env SAMPLE_EXPECTED=/check/example.expected /check/check_install.sh /usr /check/scenarios
