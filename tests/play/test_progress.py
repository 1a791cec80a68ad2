"""Achievements and quests: from the game's reports to the window, the wallet and the cloud."""

import shutil

from backend import Backend
from driver import PlayTest
from player import Player
from saves import GOLD, RUNS

SYNC_PERIOD = 60
WINDOW_FRAMES = 20  # A window's animation, and a round trip to the server.
CREDITS, BARS = "credits", "bars"


def tap(driver, name):
    driver.click(name)
    driver("step", WINDOW_FRAMES)


def read_window(driver):
    """What the open progress window shows: the credits, and the text on each row's bar."""
    texts = driver("texts")
    credits, *rest = texts[texts.index("Achievements") - 1:]
    return {CREDITS: int(credits), BARS: [text for text in rest if "/" in text]}


def look(driver):
    """Opens the progress window, reads it and closes it."""
    tap(driver, "Progress")
    shown = read_window(driver)
    tap(driver, "Close")
    return shown


def claim(driver):
    """Taps the one Claim button of the open window that is enabled."""
    [button] = [c for c in driver("controls") if c["name"] == "Claim" and c["enabled"]]
    driver("press", button["x"], button["y"])
    driver("step")
    driver("release")
    driver("step", WINDOW_FRAMES)


def buy(driver, upgrade, times):
    for _ in range(times):
        tap(driver, upgrade)


def wait_for_sync(driver):
    """Lets a whole periodic sync pass, after any that is under way."""
    driver("step", WINDOW_FRAMES)
    driver("sleep", SYNC_PERIOD + 1)
    driver("step", WINDOW_FRAMES)


class ProgressTest(PlayTest):
    def player(self, **options):
        """A player past the tutorial, with gold for many upgrades."""
        driver = self.launch(**options)
        driver("pref", GOLD, "int", 10_000)
        driver("pref", RUNS, "int", 1)
        return Player(driver).start()

    def on_second_device(self, backend):
        """What the window shows in a new data folder that has the first one's identifier."""
        (self.folder / "second").mkdir()
        shutil.copy(self.folder / "data/advertising-id.txt", self.folder / "second")
        return look(self.player(data="second", backend=backend.url).driver)

    def test_upgrades_and_distance_fill_the_window_and_claims_raise_the_credits(self):
        player = self.player()
        driver = player.driver
        self.assertEqual(look(driver), {CREDITS: 0, BARS: ["0/150", "0/3", "0/3", "0/3"]})

        buy(driver, "UpgradeBoost", 2)
        buy(driver, "UpgradeGold", 1)
        self.assertGreater(player.play(), 150)
        tap(driver, "Progress")
        self.assertEqual(read_window(driver), {CREDITS: 0, BARS: ["150/150", "0/3", "2/3", "1/3"]})
        claim(driver)
        claimed = {CREDITS: 10, BARS: ["0/300", "0/3", "2/3", "1/3"]}
        self.assertEqual(read_window(driver), claimed)
        self.assertEqual(driver("game")["state"], "Idle", "a tap on the window began a run")
        self.assertEqual(driver.errors(), [])
        driver.close()

        self.assertEqual(look(self.player(backend="off").driver), claimed)

    def test_multiplied_rewards_complete_the_quest_which_returns_the_next_day(self):
        player = self.player()
        driver = player.driver
        for _ in range(3):
            player.run()
            player.reach("WatchAd")
            tap(driver, "WatchAd")
            driver("sleep", 5)
            tap(driver, "CloseAd")
            player.reach("Progress")

        tap(driver, "Progress")
        tap(driver, "Quests")
        claim(driver)
        self.assertEqual(read_window(driver), {CREDITS: 20, BARS: []})
        self.assertIn("Back in", driver("texts"))
        driver("sleep", 24 * 60 * 60 + 1)
        driver("step", WINDOW_FRAMES)
        self.assertEqual(read_window(driver), {CREDITS: 20, BARS: ["0/3"]})

    def test_a_second_device_gets_the_progress_and_the_credits_from_the_server(self):
        backend = self.enterContext(Backend(self.folder / "server"))
        driver = self.player(backend=backend.url).driver
        buy(driver, "UpgradeJump", 3)
        buy(driver, "UpgradeBoost", 2)
        wait_for_sync(driver)
        tap(driver, "Progress")
        claim(driver)
        driver.close()

        self.assertEqual(self.on_second_device(backend),
                         {CREDITS: 5, BARS: ["0/150", "0/10", "2/3", "0/3"]})

    def assert_caught_up(self, backend):
        """Plays while the server is away, and then brings it back under the running game."""
        driver = self.player(backend=backend.url).driver
        backend.mode = "rubbish"
        buy(driver, "UpgradeJump", 3)
        wait_for_sync(driver)
        tap(driver, "Progress")
        claim(driver)
        tap(driver, "Okay")
        self.assertEqual(read_window(driver)[CREDITS], 0)

        backend.mode = "up"
        wait_for_sync(driver)
        self.assertEqual(self.on_second_device(backend)[BARS], ["0/150", "3/3", "0/3", "0/3"])
        claim(driver)
        self.assertEqual(read_window(driver)[CREDITS], 5)

    def test_progress_is_caught_up_after_the_server_was_away_for_a_while(self):
        self.assert_caught_up(self.enterContext(Backend(self.folder / "server")))

    def test_progress_is_caught_up_when_the_server_was_away_from_the_first_start(self):
        self.assert_caught_up(self.enterContext(Backend(self.folder / "server", "rubbish")))
