#!/usr/bin/env bash
# The batch outputs as a user meets them on the command line: `ecofee --pdf` and
# `ecofee-script --xlsx` with their usage errors, Qt's options before --pdf, the targets
# they refuse, nothing of Qt's or a library's own on standard error, one SHA-256 for six
# PDFs made at different seconds under different hash seeds; and both on a full disk (a
# small tmpfs in a mount namespace of their own, as root): exit 1, a Russian message,
# the old file byte for byte and nothing else left, at every 4 KiB of room.
# Usage: tests/hardening/outputs.sh ECOFEE ECOFEE_SCRIPT DOCUMENT
set -euo pipefail
ecofee=$1
runner=$2
doc=$3
work=$(mktemp -d)
trap 'umount "$work/full" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}
# Runs the command, its standard error into $work/err, and checks its exit status.
expect_exit() {
  local want=$1 got=0
  shift
  "$@" >"$work/out" 2>"$work/err" || got=$?
  [ "$got" -eq "$want" ] || fail "$* exited $got, not $want: $(cat "$work/err")"
}
expect_err() {
  grep -qxF -- "$1" "$work/err" || fail "standard error: $(cat "$work/err"), not: $1"
}
# No English of Qt or of libxlsxwriter.
expect_no_library_text() {
  if grep -qE 'ERROR|error|Usually|QPainter|Zip|QStandardPaths|XDG_' "$work/err"; then
    fail "a library's own text: $(cat "$work/err")"
  fi
}

if [ "${1:-}" != --full-disk ]; then
  cp "$doc" "$work/doc.ecofee"
  doc=$work/doc.ecofee
  expect_exit 2 "$runner" --reports "$work/pages" --xlsx "" "$doc"
  expect_exit 2 "$runner" --reports "$work/pages" --xlsx "$work/a.xlsx" --xlsx "$work/b.xlsx" "$doc"
  expect_exit 2 "$ecofee" --pdf "" "$doc"
  expect_exit 2 "$ecofee" --pdf "$work/a.pdf"
  # Qt takes its own options; --pdf=FILE is --pdf FILE; Qt says nothing of its own: the
  # program's line of the substances without a rate alone.
  expect_exit 0 env -u XDG_RUNTIME_DIR "$ecofee" -style fusion --pdf="$work/a.pdf" "$doc"
  others=$(grep -vF "$doc: не начислено (нет ставки): " "$work/err" || true)
  [ -s "$work/a.pdf" ] && [ -z "$others" ] || fail "--pdf=FILE: $(cat "$work/err")"
  expect_exit 1 "$ecofee" --pdf /dev/null "$doc"
  expect_err "$doc: Не удалось записать «/dev/null»: это не обычный файл"
  [ -c /dev/null ] || fail "/dev/null was replaced"
  # The document itself, by another name: refused before it is read.
  ln -s doc.ecofee "$work/link.ecofee"
  cp "$doc" "$work/before"
  expect_exit 1 "$ecofee" --pdf "$work/link.ecofee" "$doc"
  expect_err "ecofee: «$work/link.ecofee» — это документ предприятия"
  expect_exit 1 "$runner" --reports "$work/pages" --xlsx "$work/link.ecofee" "$doc"
  expect_err "ecofee-script: «$work/link.ecofee» — это документ предприятия"
  cmp -s "$doc" "$work/before" || fail "the document was written over"
  # The same bytes whatever the second and Qt's hash seed (Qt 6.4 takes only 0 and tells
  # that it ignores any other value).
  for seed in 0 1 2 3 4 5; do
    [ "$seed" = 0 ] || sleep 1
    SOURCE_DATE_EPOCH=1767225600 QT_HASH_SEED=$seed "$ecofee" --pdf "$work/same-$seed.pdf" "$doc" \
      2>/dev/null || fail "the PDF of seed $seed"
  done
  sums=$(sha256sum "$work"/same-*.pdf | cut -d' ' -f1 | sort -u | wc -l)
  [ "$sums" -eq 1 ] || fail "six PDFs, $sums sums"

  if [ "$(id -u)" -ne 0 ]; then
    # Only a run by hand without root skips it; CI runs as root, where it never skips.
    [ -z "${CI:-}" ] || fail "the full disk needs root"
    echo "skipped: the full disk needs root"
    exit 77
  fi
  unshare -m true || fail "root, but no mount namespace for the full disk"
  exec unshare -m --propagation private "$0" --full-disk "$ecofee" "$runner" "$doc" "$work"
fi

# Inside the mount namespace: $2 ecofee, $3 runner, $4 document, $5 the folder.
ecofee=$2 runner=$3 doc=$4 work=$5
mkdir -p "$work/full"
mount -t tmpfs -o size=192k tmpfs "$work/full"
full=$work/full
# The old files made at another time than the new: never the same bytes.
SOURCE_DATE_EPOCH=1 "$ecofee" --pdf "$work/old.pdf" "$doc" 2>/dev/null
SOURCE_DATE_EPOCH=1 "$runner" --reports "$work/pages" --xlsx "$work/old.xlsx" "$doc" 2>/dev/null
export SOURCE_DATE_EPOCH=1767225600
cp "$work/old.pdf" "$full/fee.pdf"
cp "$work/old.xlsx" "$full/fee.xlsx"
for kind in pdf xlsx; do
  failed=0
  for room in 0 4 8 12 16 20 24 28 32 36 40 44 48 52 56 60 64; do
    cp "$work/old.$kind" "$full/fee.$kind"
    rm -f "$full/filler"
    dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || true
    truncate -s "-${room}K" "$full/filler"
    status=0
    if [ "$kind" = pdf ]; then
      "$ecofee" --pdf "$full/fee.pdf" "$doc" >/dev/null 2>"$work/err" || status=$?
    else
      "$runner" --reports "$work/pages" --xlsx "$full/fee.xlsx" "$doc" >/dev/null \
        2>"$work/err" || status=$?
    fi
    left=$(cd "$full" && ls -A | sort | tr '\n' ' ')
    [ "$left" = "fee.pdf fee.xlsx filler " ] || fail "$kind, $room KiB of room: left $left"
    expect_no_library_text
    if [ "$status" -eq 0 ]; then
      ! cmp -s "$full/fee.$kind" "$work/old.$kind" || fail "$kind: exit 0 with the old file"
      continue
    fi
    [ "$status" -eq 1 ] || fail "$kind, $room KiB of room: exit $status"
    failed=$((failed + 1))
    expect_err "$doc: Не удалось записать «$full/fee.$kind»: на диске нет места"
    cmp -s "$full/fee.$kind" "$work/old.$kind" || fail "$kind, $room KiB: the old file changed"
  done
  [ "$failed" -gt 0 ] || fail "$kind: never short of room"
done
echo "full disk: every output failed whole"
