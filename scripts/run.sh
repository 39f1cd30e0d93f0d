#!/usr/bin/env bash
# Sets up, builds and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default -DBUILD_TESTING=OFF
cmake --build --preset default -j"$(nproc)"
# The program reads cena.dat and rasch.dat from its own folder.
cp build/default/data/cena.dat build/default/data/rasch.dat build/default/src/gui/
exec build/default/src/gui/ecofee "$@"
