#!/usr/bin/env python3
"""Fails when a file under src/ includes a folder that its CMakeLists.txt does not stand on."""

import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parent.parent / "src"


def read_folders():
    """Maps each target's name to its folder and the targets that it uses directly."""
    folders = {}
    for lists in SRC.rglob("CMakeLists.txt"):
        uses = re.search(r"vaultrix_library\(\s*USES([^)]*?)(?:WRAPS|\))", lists.read_text())
        name = "_".join(lists.parent.relative_to(SRC).parts)
        folders[name] = (lists.parent, uses.group(1).split() if uses else [])
    return folders


def reachable(folders, name):
    """The folders of a target and of everything under it."""
    if name not in folders:
        return set()
    folder, uses = folders[name]
    return {folder}.union(*(reachable(folders, used) for used in uses))


def main():
    folders = read_folders()
    faults = []
    for name, (folder, _) in folders.items():
        allowed = reachable(folders, name)
        for source in [*folder.rglob("*.h"), *folder.rglob("*.cpp")]:
            for include in re.findall(r'^#include "(.+)"', source.read_text(), re.MULTILINE):
                if not allowed.intersection((SRC / include).parents):
                    faults.append(f"{source.relative_to(SRC)}: {name} may not include {include}")
    print("\n".join(faults) or f"{len(folders)} folders include only what they stand on")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
