#!/usr/bin/python3
"""Synthesises assets/Sounds and checks the decoded files; art/sounds/README.md lists them."""

import sys
from pathlib import Path

from art.sounds import effects, mastering, music, synth

SOUNDS = Path(__file__).resolve().parent.parent / "assets" / "Sounds"


def make(name, sound, loudness, loops):
    """Writes one file, prints its figures and tells whether they are within the limits."""
    path = SOUNDS / f"{name}.ogg"
    mastering.encode(mastering.levelled(sound, loudness), path)
    heard = mastering.decode(path, sound.ndim)
    peak, seam = mastering.peak(heard), mastering.seam(heard)
    good = peak <= mastering.PEAK_LIMIT and len(heard) == len(sound)
    good = good and (not loops or seam <= mastering.SEAM_LIMIT)
    print(
        f"{name:12}{len(heard) / synth.RATE:6.2f} s{path.stat().st_size / 1024:6.0f} KB"
        f"  peak {peak:5.1f}  loudness {mastering.loudness(heard):5.1f} dBFS"
        + (f"  seam {seam:.2f}" if loops else "") + ("" if good else "  OUT OF LIMITS")
    )
    return good


def main():
    """Makes every sound; fails if one clips or a loop clicks."""
    SOUNDS.mkdir(parents=True, exist_ok=True)
    results = [
        make(play.__name__.title().replace("_", ""), play(), loudness, play in effects.LOOPS)
        for play, loudness in (effects.ONE_SHOTS | effects.LOOPS).items()
    ]
    results.append(make("Music", music.tune(), music.LOUDNESS, loops=True))
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
