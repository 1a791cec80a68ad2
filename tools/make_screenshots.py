#!/usr/bin/python3
"""Plays the game to make the README's pictures in docs/images/: a strip of screens, and a run.

It needs the release build of vaultrix-drive, or another that VAULTRIX_BIN points to.
"""

import itertools
import tempfile
from contextlib import contextmanager
from pathlib import Path

from PIL import Image, ImageDraw

from playing import ROOT, Driver, Player
from saves import BEST, BOOST_ROW, CHESTS, GOLD, JUMP_ROW, RUNS, SESSIONS

IMAGES = ROOT / "docs/images"

SCREEN_SIZE = (405, 720)
SCREEN_GAP = 18
CORNER_RADIUS = 28

FILM_SIZE = (234, 416)
FILM_STRIDE = 4  # game frames to a picture
FILM_DELAY_MS = 60  # the format counts in hundredths of a second
FILM_COLOURS = 192


class Photographer(Player):
    """A player who can take a picture of the present moment."""

    def __init__(self, driver, folder):
        super().__init__(driver)
        self.file = Path(folder) / "shot.png"

    def picture(self, size):
        """What the screen shows, scaled to `size`."""
        self.driver("shot", self.file)
        with Image.open(self.file) as shot:
            return shot.convert("RGB").resize(size, Image.LANCZOS)


@contextmanager
def returning_player(saved):
    """A photographer at the start of a game that has those values saved."""
    with tempfile.TemporaryDirectory() as folder, Driver(folder, size="1080x1920") as driver:
        for key, value in {SESSIONS: 1, RUNS: 2, **saved}.items():
            driver("pref", key, type(value).__name__, value)
        yield Photographer(driver, folder).start()


def take_screens():
    """The start, a perfect jump, the boost and a chest."""
    saved = {GOLD: 1840, BEST: 912.4, JUMP_ROW: 13, BOOST_ROW: 13, CHESTS: 2}
    with returning_player(saved) as player:
        player.step(200)
        screens = [player.picture(SCREEN_SIZE)]

        player.begin_run()
        player.take_off()
        player.step(14)
        screens.append(player.picture(SCREEN_SIZE))

        player.jump_on_landing()
        player.wait_for_landing()
        player.press_until_airborne()
        player.step(105)
        screens.append(player.picture(SCREEN_SIZE))

        player.wait(lambda: player.state == "Chest")
        player.step(125)
        return [*screens, player.picture(SCREEN_SIZE)]


def strip(screens):
    """The screens side by side, with round corners, on nothing."""
    width, height = SCREEN_SIZE
    large = Image.new("L", (width * 4, height * 4))
    ImageDraw.Draw(large).rounded_rectangle((0, 0, *large.size), CORNER_RADIUS * 4, fill=255)
    mask = large.resize(SCREEN_SIZE, Image.LANCZOS)
    sheet = Image.new("RGBA", ((width + SCREEN_GAP) * len(screens) - SCREEN_GAP, height))
    for index, screen in enumerate(screens):
        screen.putalpha(mask)
        sheet.paste(screen, (index * (width + SCREEN_GAP), 0))
    return sheet


def film_run():
    """The pictures of a run, from the run-up to the top of the boost."""
    pictures, frames = [], itertools.count()
    with returning_player({JUMP_ROW: 1, BOOST_ROW: 15}) as player:
        def film(_):
            if next(frames) % FILM_STRIDE == 0:
                pictures.append(player.picture(FILM_SIZE))

        player.begin_run()
        player.wait(lambda: player.game["z"] > player.game["start_z"] - 7)
        player.watch = film
        player.take_off()
        player.jump_on_landing()
        player.wait_for_landing()
        player.press_until_airborne()
        player.step(170)
    return pictures


def save_film(pictures, path):
    """As a looping GIF. Without dithering, flat colours stay flat and the file stays small."""
    first, *rest = (picture.quantize(FILM_COLOURS, Image.MAXCOVERAGE, kmeans=1)
                    for picture in pictures)
    first.save(path, save_all=True, append_images=rest, duration=FILM_DELAY_MS, loop=0)


def main():
    """Writes both pictures, and prints their sizes."""
    IMAGES.mkdir(exist_ok=True)
    strip(take_screens()).save(IMAGES / "screens.png", optimize=True)
    save_film(film_run(), IMAGES / "run.gif")
    for name in ("screens.png", "run.gif"):
        print(f"{name:14}{(IMAGES / name).stat().st_size / 1024:6.0f} KB")


if __name__ == "__main__":
    main()
