#!/usr/bin/env bash
# Checks an installed ecofee the way a user meets it: the three programs on PATH as links
# into lib/ecofee/, answering --help and --version without a display; the runner finding
# the installed data with no --program-folder and writing a whole payment run into a folder
# of the user's; a write refused by a file-size limit shown as the input/output error,
# with no temporary page left; the documents' MIME type; the desktop program still running
# offscreen after 3 s.
# Usage: tests/install/check_install.sh PREFIX SCENARIO_FOLDER [BUILD_FOLDER]
# With BUILD_FOLDER, that build is first installed into PREFIX, made anew.
set -euo pipefail
if [ $# -ge 3 ]; then
  rm -rf "$1"
  cmake --install "$3" --prefix "$1" >/dev/null
fi
prefix=$(cd "$1" && pwd)
scenarios=$(cd "$2" && pwd)
work=$(mktemp -d)
desktop=
cleanup() {
  [ -z "$desktop" ] || kill "$desktop" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}
export PATH="$prefix/bin:$PATH"

for program in ecofee ecofee-script ecofee-rates; do
  link="$prefix/bin/$program"
  [ -L "$link" ] || fail "$link is not a link"
  [ "$(readlink "$link")" = "../lib/ecofee/$program" ] || fail "$link points to $(readlink "$link")"
  [ -x "$prefix/lib/ecofee/$program" ] || fail "$prefix/lib/ecofee/$program is missing"
  # No display for any of them: the desktop program must answer before it needs one.
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) ||
    fail "$program --version failed"
  [[ $version =~ ^$program\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$program --version: $version"
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help) ||
    fail "$program --help failed"
  grep -q "$program" <<<"$help" || fail "$program --help does not name the program"
  [ -s "$prefix/share/man/man1/$program.1.gz" ] || fail "no man page $program(1)"
  gzip -t "$prefix/share/man/man1/$program.1.gz" || fail "$program.1.gz is not gzip"
done
for data in cena.dat rasch.dat; do
  [ -s "$prefix/lib/ecofee/$data" ] || fail "$prefix/lib/ecofee/$data is missing"
done
# The manual with its pictures and the sample enterprise under share/ecofee, where the
# program finds them from its folder, and the documentation folder's link to them.
manual="$prefix/share/ecofee/manual"
[ -s "$manual/index.html" ] || fail "$manual/index.html is missing"
grep -o 'src="images/[^"]*"' "$manual/index.html" | sed 's/^src="//; s/"$//' | while read -r picture; do
  [ -s "$manual/$picture" ] || fail "$manual/$picture is missing"
done
[ -L "$prefix/share/doc/ecofee/manual" ] || fail "share/doc/ecofee/manual is not a link"
[ -s "$prefix/share/doc/ecofee/manual/index.html" ] || fail "share/doc/ecofee/manual leads nowhere"
# The installed sample gives the totals of the scenario kept beside its source
# (SAMPLE_EXPECTED, where the source tree is not at hand).
printf 'open %s\ndump totals\n' "$manual/example.ecofee" | ecofee-script >"$work/sample.txt" 2>&1 ||
  fail "ecofee-script could not open the installed sample"
grep '^Totals' "${SAMPLE_EXPECTED:-$scenarios/../../doc/manual/example.expected}" |
  diff -u - "$work/sample.txt" || fail "the installed sample's totals differ"

ecofee-rates table "$prefix/lib/ecofee/cena.dat" >"$work/rates.tsv" || fail "ecofee-rates table"
[ -s "$work/rates.tsv" ] || fail "ecofee-rates printed no rates"

# The whole road into a folder of the user's, with the installed data.
mkdir "$work/reports"
run() { sed "s|^dialog ok \\.\$|dialog ok $work/reports|" "$scenarios/report_run.script"; }
(cd "$work" && run | ecofee-script >"$work/out.txt" 2>&1) || {
  cat "$work/out.txt"
  fail "ecofee-script failed on report_run.script"
}
diff -u "$scenarios/report_run.expected" "$work/out.txt" || fail "report_run: output differs"
pages=$(find "$work/reports" -name '*.html' | wc -l)
[ "$pages" -eq 6 ] || fail "$pages pages written, not 6"

# A file-size limit of 1 KiB: each page fails as a write and the run goes on.
rm -f "$work/reports"/*
status=0
(cd "$work" && ulimit -f 2 && run | ecofee-script >"$work/out.txt" 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "under a file-size limit ecofee-script ended with $status"
grep -q '^message "Ошибка ввода-вывода: ' "$work/out.txt" || fail "no input/output error shown"
leftovers=$(find "$work/reports" -name '*.tmp')
[ -z "$leftovers" ] || fail "temporary pages left: $leftovers"

# The documents' type: defined for the system's mime database and opened by the entry.
types="$prefix/share/mime/packages/ecofee.xml"
[ -s "$types" ] || fail "no MIME type of the documents"
grep -qx 'MimeType=application/x-ecofee;' "$prefix/share/applications/invalid.ecofee.Ecofee.desktop" ||
  fail "the desktop entry opens no documents"
if command -v update-mime-database >/dev/null; then
  mkdir -p "$work/mime/packages"
  cp "$types" "$work/mime/packages/"
  update-mime-database "$work/mime" || fail "update-mime-database refused the type"
  grep -q '^[0-9]*:application/x-ecofee:\*\.ecofee$' "$work/mime/globs2" ||
    fail "*.ecofee is not application/x-ecofee"
fi

# The desktop program starts offscreen and keeps running.
QT_QPA_PLATFORM=offscreen HOME="$work" ecofee >"$work/desktop.txt" 2>&1 &
desktop=$!
sleep 3
kill -0 "$desktop" 2>/dev/null || {
  cat "$work/desktop.txt"
  fail "ecofee ended within 3 s"
}
echo "ok: the installed programs under $prefix"
