#!/usr/bin/env bash
# Sets up and runs every test stage; each stage is bounded in time.
# Stages, in the order of a full run: format (clang-format 14), tidy (clang-tidy 14), cppcheck,
# tests (g++), browser (the pages in headless Chromium), release (g++ and clang 14 Release
# builds, as packagers build, and the benchmarks), package (the Debian package, its checks,
# and its install into a minimal Debian 12), clang (build and tests with clang 14),
# sanitizers (AddressSanitizer and UndefinedBehaviorSanitizer), fuzz (libFuzzer).
# Run some stages: scripts/test.sh STAGE...
# Each stage runs in this script started again, `scripts/test.sh --stage NAME`, under timeout:
# the same way for a full run, for CI and for a stage named alone.
set -euo pipefail
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
cd "$(dirname "$self")/.."

# JOBS: how many compilers and checkers at once (all processors unless told).
jobs=${JOBS:-$(nproc)}

build_and_test() {
  local preset=$1
  cmake --preset "$preset" -DBUILD_TESTING=ON >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  QT_QPA_PLATFORM=offscreen ctest --preset "$preset" -j"$jobs" --timeout 300
}

# The files of the repository that a check reads; none is a failure, never a pass.
checked_files() {
  local list
  list=$(git ls-files "$@") || return 1
  if [ -z "$list" ]; then
    echo "no files to check for $*" >&2
    return 1
  fi
  printf '%s\n' "$list"
}

stage_tests() { build_and_test default; }
stage_clang() { build_and_test clang; }
stage_sanitizers() {
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp build_and_test asan
}
# Each libFuzzer target runs about a minute from its seed corpus (copied, so the
# repository's corpus stays as committed); any crash, leak or sanitizer report fails.
stage_fuzz() {
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j"$jobs"
  local seconds=${FUZZ_SECONDS:-60}
  for target in build/fuzz/tests/fuzz/*_fuzz; do
    local name
    name=$(basename "$target" _fuzz)
    local work
    work=$(mktemp -d)
    cp -r "tests/fuzz/corpus/$name/." "$work/"
    echo "--- fuzzing $name for ${seconds}s"
    "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      "$work" >"$work.log" 2>&1 || { tail -n 60 "$work.log"; return 1; }
    tail -n 3 "$work.log"
    rm -rf "$work" "$work.log"
  done
}
# clang-tidy with the checked-in .clang-tidy, and cppcheck, on the program's own code.
# Tidy reads the compile commands of a clang configuration of its own, the Qt view included
# (nothing is built), so that it never flips the options of the clang stage's build folder.
stage_tidy() {
  cmake -S . -B build/tidy -DCMAKE_CXX_COMPILER=clang++-14 -DECOFEE_GUI=ON \
    -DBUILD_TESTING=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
  local list
  list=$(checked_files 'src/*.cpp' 'tools/*.cpp') || return 1
  xargs -P "$jobs" -n 4 clang-tidy-14 -p build/tidy --quiet <<<"$list"
}
stage_cppcheck() {
  local list
  list=$(checked_files 'src/*.cpp' 'tools/*.cpp') || return 1
  # shellcheck disable=SC2086 # one file name a word
  cppcheck --std=c++20 --language=c++ --enable=warning,performance,portability \
    --error-exitcode=1 --inline-suppr --quiet -j "$jobs" -I src -I tools \
    --suppress=missingIncludeSystem $list
}
# One page of each kind opened in headless Chromium.
stage_browser() {
  cmake --preset default -DBUILD_TESTING=ON >/dev/null
  cmake --build --preset default -j"$jobs" --target ecofee-script ecofee-data
  tests/browser/check_pages.sh build/default
}
stage_format() {
  local list
  list=$(checked_files '*.h' '*.cpp') || return 1
  xargs clang-format-14 --dry-run --Werror <<<"$list"
}
# Release builds with warnings as errors: g++ with Debian's build flags, as the package is
# built (the package stage reuses this build), its tests run too; and clang 14.
configure_release() {
  export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
  cmake --preset release -DBUILD_TESTING=ON \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
}
stage_release() {
  configure_release
  cmake --build --preset release -j"$jobs"
  QT_QPA_PLATFORM=offscreen ctest --preset release -j"$jobs" --timeout 300
  cmake --preset release-clang -DBUILD_TESTING=ON >/dev/null
  cmake --build --preset release-clang -j"$jobs"
  # The benchmarks are built, never run: a figure is measured by hand, but the code that
  # measures it must keep up with the program.
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j"$jobs"
}
# The Debian package from the release build: its files, lintian, the desktop entry and the
# AppStream metainfo, then installed with apt into a minimal Debian 12 and used there.
stage_package() {
  [ -f build/release/CMakeCache.txt ] || configure_release
  cmake --build --preset release -j"$jobs"
  rm -f build/release/ecofee_*.deb
  (cd build/release && cpack -G DEB) >/dev/null
  local deb
  deb=$(ls build/release/ecofee_*_amd64.deb)
  dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' |
    sort >build/release/package-files.txt
  diff -u tests/install/package-files.txt build/release/package-files.txt
  lintian --fail-on error,warning "$deb"
  desktop-file-validate dist/ecofee.desktop
  appstreamcli validate --no-net dist/ecofee.metainfo.xml
  tests/install/in_debian_root.sh "$deb"
}

# The stages with their limits in seconds, in the order of a full run.
stages=(
  format:120
  tidy:1200
  cppcheck:600
  tests:1200
  browser:600
  release:1800
  package:900
  clang:1200
  sanitizers:1500
  fuzz:1200
)

if [ "${1:-}" = "--stage" ]; then
  if [ $# -ne 2 ] || ! declare -F "stage_$2" >/dev/null; then
    echo "usage: $0 --stage STAGE" >&2
    exit 2
  fi
  "stage_$2"
  exit
fi

scripts/setup.sh
selected=("$@")
if [ ${#selected[@]} -eq 0 ]; then
  for row in "${stages[@]}"; do selected+=("${row%%:*}"); done
fi
for name in "${selected[@]}"; do
  limit=
  for row in "${stages[@]}"; do
    if [ "${row%%:*}" = "$name" ]; then limit=${row#*:}; fi
  done
  if [ -z "$limit" ]; then
    echo "unknown stage $name (stages: ${stages[*]%%:*})"
    exit 2
  fi
  echo "=== stage $name (at most ${limit}s)"
  start=$SECONDS
  if ! timeout --kill-after=30 "$limit" "$self" --stage "$name"; then
    echo "=== stage $name FAILED"
    exit 1
  fi
  echo "=== stage $name passed in $((SECONDS - start))s"
done
echo "=== all stages passed"
