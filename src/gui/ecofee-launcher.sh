#!/bin/sh
# Starts the installed program from its own folder, which holds its data files.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/ecofee/ecofee" "$@"
