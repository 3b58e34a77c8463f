#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) on the given sources, or on all of src, tools and bench, which takes some minutes.
# JOBS limits the number of processes: JOBS=2 tools/lint.sh src/shop/*.cpp
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh

install_packages packages.txt
install_packages <(echo clang-tidy)
build sanitize baking  # Writes the compile commands and the one generated file that a source includes.

say "Linting"
(($#)) || set -- $(find src tools bench -name '*.cpp')
# The compile commands are GCC's and name a warning that Clang doesn't have.
tidy=(clang-tidy -p build/sanitize --quiet --extra-arg=-Wno-unknown-warning-option)
printf '%s\n' "$@" | xargs -P "${JOBS:-$(nproc)}" -n 1 "${tidy[@]}" 2> >(grep -v ' generated\.$' >&2)
