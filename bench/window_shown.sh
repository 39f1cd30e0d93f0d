#!/usr/bin/env bash
# Run under an X server (bench/run.sh uses xvfb-run): starts PROGRAM RUNS times and
# prints, one line per start, the milliseconds from the start of the process to its main
# window (titled TITLE, the desktop program's new document unless given) being mapped and
# viewable. The window is looked for every few milliseconds, which bounds the resolution.
#   bench/window_shown.sh PROGRAM [RUNS [TITLE]]
set -euo pipefail
program=$1
runs=${2:-10}
# A new document's title: its name before the application's.
title=${3:-'Новое предприятие — ООО "Зотрил" --- расчет платы'}
# The recovery journals of the killed programs go to a folder of this run's.
XDG_STATE_HOME=$(mktemp -d)
export XDG_STATE_HOME
trap 'rm -rf "$XDG_STATE_HOME"' EXIT

viewable() {
  local id
  id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$title\"" | awk '{print $1; exit}') || true
  [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'
}

for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$program" >/dev/null 2>&1 &
  pid=$!
  until viewable; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "the program ended before its window was shown" >&2
      exit 1
    fi
    if [ $(( ($(date +%s%N) - start) / 1000000 )) -gt 20000 ]; then
      echo "no window within 20 s" >&2
      kill "$pid"
      exit 1
    fi
  done
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
