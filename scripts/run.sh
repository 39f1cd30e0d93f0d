#!/usr/bin/env bash
# Sets up, builds and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default -DBUILD_TESTING=OFF
cmake --build --preset default -j"$(nproc)"
exec build/default/src/gui/ecofee "$@"
