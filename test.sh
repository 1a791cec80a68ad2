#!/usr/bin/env bash
# Installs what is missing, builds everything under the sanitizers and runs the tests.
# Options go to ctest: ./test.sh -R Promise runs the tests whose names match.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh play test
cmake --preset check
cmake --build --preset check
ctest --preset check -j "$(nproc)" "$@"
