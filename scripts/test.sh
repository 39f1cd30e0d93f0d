#!/usr/bin/env bash
# Sets up and runs every test stage; each stage is bounded in time.
# Stages: format (clang-format), tidy (clang-tidy), cppcheck, tests (g++), clang (build and tests with clang 14),
# browser (the pages in headless Chromium), sanitizers (AddressSanitizer and UndefinedBehaviorSanitizer), fuzz (libFuzzer).
# Run one stage: scripts/test.sh STAGE...
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
stage() {
  local name=$1 limit=$2
  shift 2
  echo "=== stage $name (at most ${limit}s)"
  local start=$SECONDS
  if ! timeout --kill-after=30 "$limit" "$@"; then
    echo "=== stage $name FAILED"
    exit 1
  fi
  echo "=== stage $name passed in $((SECONDS - start))s"
}

build_and_test() {
  local preset=$1
  cmake --preset "$preset" -DBUILD_TESTING=ON >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  QT_QPA_PLATFORM=offscreen ctest --preset "$preset" -j"$jobs" --timeout 300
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
# Tidy reads the compile commands of a clang configuration of its own (nothing is built),
# so that it never flips the options of the clang stage's build folder.
stage_tidy() {
  cmake -S . -B build/tidy -DCMAKE_CXX_COMPILER=clang++-14 -DECOFEE_GUI=OFF \
    -DBUILD_TESTING=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
  git ls-files 'src/*.cpp' 'tools/*.cpp' | grep -v '^src/gui/' |
    xargs -P "$jobs" -n 4 clang-tidy-14 -p build/tidy --quiet
}
stage_cppcheck() {
  cppcheck --std=c++20 --language=c++ --enable=warning,performance,portability \
    --error-exitcode=1 --inline-suppr --quiet -j "$jobs" -I src -I tools \
    --suppress=missingIncludeSystem \
    $(git ls-files 'src/*.cpp' 'tools/*.cpp')
}
# One page of each kind opened in headless Chromium.
stage_browser() {
  cmake --preset default -DBUILD_TESTING=ON >/dev/null
  cmake --build --preset default -j"$jobs" --target ecofee-script ecofee-data
  tests/browser/check_pages.sh build/default
}
stage_format() {
  git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror
}

all=(format tidy cppcheck tests browser clang sanitizers fuzz)
selected=("$@")
[ ${#selected[@]} -eq 0 ] && selected=("${all[@]}")
for s in "${selected[@]}"; do
  case "$s" in
    format) stage format 120 bash -c "$(declare -f stage_format); stage_format" ;;
    tests) stage tests 1200 bash -c "jobs=$jobs; $(declare -f build_and_test stage_tests); stage_tests" ;;
    clang) stage clang 1200 bash -c "jobs=$jobs; $(declare -f build_and_test stage_clang); stage_clang" ;;
    sanitizers) stage sanitizers 1500 bash -c "jobs=$jobs; $(declare -f build_and_test stage_sanitizers); stage_sanitizers" ;;
    tidy) stage tidy 1200 bash -c "jobs=$jobs; $(declare -f stage_tidy); stage_tidy" ;;
    cppcheck) stage cppcheck 600 bash -c "jobs=$jobs; $(declare -f stage_cppcheck); stage_cppcheck" ;;
    browser) stage browser 600 bash -c "jobs=$jobs; $(declare -f stage_browser); stage_browser" ;;
    fuzz) stage fuzz 1200 bash -c "jobs=$jobs; $(declare -f stage_fuzz); stage_fuzz" ;;
    *) echo "unknown stage $s (stages: ${all[*]})"; exit 2 ;;
  esac
done
echo "=== all stages passed"
