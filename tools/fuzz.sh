#!/usr/bin/env bash
# tools/fuzz.sh [SECONDS]: runs every fuzzer of tests/fuzz side by side, ten minutes by default.
# An input that fails belongs in its corpus, where ./test.sh will replay it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
export VAULTRIX_FUZZ_SECONDS=${1:-600}

tools/install-packages.sh play test
cmake --preset fuzz
cmake --build --preset fuzz

declare -A fuzzers
for corpus in tests/fuzz/corpus/*; do
    name=${corpus##*/}
    env -C build/fuzz nice bin/test_fuzz --gtest_brief=1 --gtest_filter="FuzzTest.$name" &
    fuzzers[$name]=$!
done
trap 'kill "${fuzzers[@]}" 2>/dev/null' INT TERM

status=0
for name in "${!fuzzers[@]}"; do
    if ! wait "${fuzzers[$name]}"; then
        echo "$name stopped at build/fuzz/$name.input; copy that to tests/fuzz/corpus/$name/"
        status=1
    fi
done
exit $status
