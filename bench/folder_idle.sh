#!/bin/sh
# The idle desktop program's processor time before and after the report-folder dialog has
# been opened and closed, under Xvfb and openbox at 1366×768, with the load average before
# and after.
#
#   bench/folder_idle.sh [BUILD_FOLDER] [SECONDS]    (build/bench, 60 s each wait)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/bench}
seconds=${2:-60}
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" \
  "$here/../tests/gui/under_openbox.sh" "$build/bench/ecofee-folder-idle" "$seconds"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
