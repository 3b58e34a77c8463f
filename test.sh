#!/usr/bin/env bash
# Installs what is missing, builds under the sanitizers, checks the formatting and runs every test. It needs no display,
# sound card or network. Options go to ctest: ./test.sh -L shop
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh

install_packages packages.txt
build sanitize

say "Checking the formatting"
find src tools tests bench -name '*.cpp' -o -name '*.h' | xargs -P "$(nproc)" -n 40 clang-format --dry-run --Werror

say "Running the tests"
ctest --preset sanitize --parallel "$(nproc)" --no-tests=error "$@"
