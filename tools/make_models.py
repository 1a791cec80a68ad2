#!/usr/bin/python3
"""Generates the models and the hat icons under assets/, and prints their triangle counts."""

import argparse
from pathlib import Path

from art.models import catalogue, gltf, preview, raster

ASSETS = Path(__file__).resolve().parent.parent / "assets"


def prepared(path):
    """`path`, with its folder made."""
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def write_assets(models):
    """Writes every model, and an icon for every hat."""
    for name, model in models.items():
        prepared(ASSETS / f"{name}.glb").write_bytes(gltf.encode(Path(name).name, model))
        print(f"{name:28}{len(model.mesh):6} triangles")
    for name, mesh in catalogue.meshes_in(models, catalogue.HAT_FOLDER).items():
        raster.icon(mesh).save(prepared(ASSETS / catalogue.ICON_FOLDER / f"{name}.png"))


def write_previews(models, folder):
    """Writes the contact sheets."""
    for sheet in preview.SHEETS:
        sheet(models).save(prepared(folder / f"{sheet.__name__}.png"))


def main():
    """Writes the assets or, when asked, only the previews."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--preview", type=Path, metavar="FOLDER",
                        help="draw contact sheets into FOLDER instead")
    arguments = parser.parse_args()
    if arguments.preview:
        write_previews(catalogue.build(), arguments.preview)
    else:
        write_assets(catalogue.build())


if __name__ == "__main__":
    main()
