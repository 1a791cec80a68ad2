#!/usr/bin/env bash
# Installs what is missing, builds everything under the sanitizers and runs the tests.
# Options go to ctest: ./test.sh -R Promise runs the tests whose names match.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh play test
cmake --preset check
cmake --build --preset check
ctest --preset check -j "$(nproc)" "$@"

cmake --preset threads
cmake --build --preset threads
# ThreadSanitizer cannot start under the wide address randomisation of recent kernels, so that is
# switched off wherever the system allows it.
fixed_addresses=(setarch -R)
"${fixed_addresses[@]}" true 2>/dev/null || fixed_addresses=()
"${fixed_addresses[@]}" build/threads/bin/test_threads --gtest_brief=1
