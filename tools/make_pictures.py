#!/usr/bin/python3
"""Draws the sprites in assets/Sprites; art/pictures/README.md lists them."""

from pathlib import Path

from art.pictures import brand, effects, icons, widgets

ROOT = Path(__file__).resolve().parent.parent
SPRITES = ROOT / "assets" / "Sprites"
POSTCARD = ROOT / "examples/showcase/BundleSources/sprite/Showcase/PostcardPicture.png"
FOLDERS = (
    ("Ui", widgets.sprites),
    ("Ui", effects.lights),
    ("Icons", icons.sprites),
    ("Illustrations", brand.illustrations),
    ("Brand", brand.sprites),
    ("Particles", effects.particles),
)


def main():
    """Writes every sprite and prints how much of the atlas they take."""
    areas = []
    for folder, draw in FOLDERS:
        for name, canvas in draw().items():
            canvas.save(SPRITES / folder / f"{name}.png")
            areas.append(canvas.width * canvas.height)
    brand.postcard().save(POSTCARD)
    print(f"{len(areas)} sprites, {sum(areas) / 2048**2:.0%} of a 2048 x 2048 atlas")


if __name__ == "__main__":
    main()
