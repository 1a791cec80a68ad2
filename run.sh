#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Options go to the game: try --help.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"

"$root/tools/install-packages.sh" play
[ -f "$root/build/release/build.ninja" ] || cmake -S "$root" --preset release
cmake --build "$root/build/release" --target vaultrix
exec "$root/build/release/bin/vaultrix" "$@"
