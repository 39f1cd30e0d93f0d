#!/usr/bin/env bash
# Run under an X server (bench/run.sh uses xvfb-run): the instructions PROGRAM executes
# from its start to its first turn of the event loop, where its window has been asked to
# be shown, under callgrind (which, unlike a time, does not move with the machine's load).
# Prints the count; the profile is left as OUT (callgrind_annotate reads it).
#   bench/window_callgrind.sh PROGRAM OUT
set -euo pipefail
program=$1
out=$2
work=$(mktemp -d)
XDG_STATE_HOME=$work/state
export XDG_STATE_HOME
trap 'rm -rf "$work"' EXIT
valgrind --tool=callgrind --dump-before='QCoreApplication::exec*' \
  --callgrind-out-file="$work/callgrind.out" "$program" >/dev/null 2>&1 &
pid=$!
# The first dump is written as the event loop is entered; the program is then ended.
until ls "$work"/callgrind.out.1 >/dev/null 2>&1; do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended before its event loop" >&2
    exit 1
  fi
  sleep 0.2
done
sleep 1
kill "$pid"
wait "$pid" 2>/dev/null || true
cp "$work/callgrind.out.1" "$out"
awk '/^summary:/ { print $2 }' "$out"
