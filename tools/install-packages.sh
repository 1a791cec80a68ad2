#!/usr/bin/env bash
# Installs whatever is missing from the named sections of packages.txt.
# Usage: tools/install-packages.sh SECTION...
set -euo pipefail
list="$(dirname "$0")/../packages.txt"

missing=()
for section in "$@"; do
    for package in $(awk -v want="[$section]" '/^\[/ { on = ($0 == want); next } on && /^[a-z]/' "$list"); do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
