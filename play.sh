#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
    cd "$root"
    source tools/setup.sh
    install_packages packages.txt
    build release devoradadavad devoradadavad-server java_library drive bench assets
)
exec "$root/build/release/devoradadavad" "$@"
