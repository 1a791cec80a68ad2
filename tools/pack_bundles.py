#!/usr/bin/python3
"""Packs each subfolder of SOURCES as a bundle, and adds their manifest and their index.

SOURCES/dependencies.json may map a bundle's name to the names of the bundles that it needs. The
same sources always give the same bytes, so devices download only what has changed.
"""

import argparse
import io
import json
import sys
import zipfile
import zlib
from pathlib import Path

MANIFEST_BUNDLE = "Bundles"
INDEX_FILE = "storage-index.json"
RESERVED_NAMES = (MANIFEST_BUNDLE.lower(), INDEX_FILE)


def archive(files):
    """A zip of {asset path: bytes}. Nothing is compressed: compressors differ between machines."""
    packed = io.BytesIO()
    with zipfile.ZipFile(packed, "w") as bundle:
        for path, content in sorted(files.items()):
            entry = zipfile.ZipInfo(f"assets/{path}")
            entry.create_system = 3
            entry.external_attr = 0o100644 << 16
            bundle.writestr(entry, content)
    return packed.getvalue()


def read_assets(folder):
    """Every file below the folder, by its path in lower case."""
    files = {}
    for file in filter(Path.is_file, folder.rglob("*")):
        path = file.relative_to(folder).as_posix().encode().lower().decode()
        if path in files:
            sys.exit(f"{folder}: several files are named {path}")
        files[path] = file.read_bytes()
    return files


def manifest(sources, names):
    """The bundle that says which bundles need which."""
    listing = sources / "dependencies.json"
    dependencies = json.loads(listing.read_text()) if listing.exists() else {}
    unknown = set(dependencies).union(*dependencies.values()).difference(names)
    if unknown:
        sys.exit(f"{listing}: there is no bundle {', '.join(sorted(unknown))}")
    asset = {"class": "AssetBundleManifest", "dependencies": dependencies}
    return archive({"manifest.json": json.dumps(asset, sort_keys=True).encode()})


def pack(sources):
    """Every bundle's bytes by name. The manifest is last, as it should be downloaded."""
    bundles = {}
    for folder in sorted(filter(Path.is_dir, sources.iterdir())):
        if folder.name != folder.name.lower() or folder.name in RESERVED_NAMES:
            sys.exit(f"{folder}: a bundle's name must be in lower case, and not a reserved one")
        bundles[folder.name] = archive(read_assets(folder))
    return {**bundles, MANIFEST_BUNDLE: manifest(sources, bundles)}


def index(bundles):
    """What a device compares with its own index."""
    entries = [
        {"version": 1, "size": len(content), "name": name, "CRC": zlib.crc32(content)}
        for name, content in bundles.items()
    ]
    return json.dumps({"version": 1, "bundles": entries}, separators=(",", ":")).encode()


def main():
    """Writes the index last, so that it never names a bundle that is not there yet."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", type=Path, metavar="SOURCES")
    parser.add_argument("output", type=Path, metavar="OUTPUT", help="Server/Content/<build number>")
    options = parser.parse_args()
    bundles = pack(options.sources)
    options.output.mkdir(parents=True, exist_ok=True)
    for name, content in {**bundles, INDEX_FILE: index(bundles)}.items():
        (options.output / name).write_bytes(content)


if __name__ == "__main__":
    main()
