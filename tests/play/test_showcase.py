"""Walks the showcase's menu: every window of the framework, and the modules the game leaves off."""

import os
from pathlib import Path

from backend import query
from driver import ROOT, PlayTest
from player import Player
from saves import BEST, GOLD, RUNS, SESSIONS

SHOWCASE = ROOT / "examples/showcase"
AD_FRAMES = 3 * 60 + 5
SETTLING_FRAMES = 40

# For each row that opens a window: a text that it then shows, and the controls that lead back.
WINDOW_ROWS = {
    "ShowGoals": ("Goals", ["Close", "Showcase"]),
    "ShowEarnRobux": ("Earn Robux", ["Close", "Showcase"]),
    "ShowNickname": ("Get Robux", ["Close", "Showcase"]),
    "ShowLanguages": ("English", ["Close"]),
    "ShowPromo": ("Watch 3 videos to earn Robux", ["Close"]),
    "ShowPlayground": ("Tap the chest", ["Back"]),
    "ShowPostcard": ("This picture came from the server in a bundle.", ["Close"]),
    "ShowLeaderboards": ("321", ["Close"]),
    "ShowAccount": ("Cloud save", ["Close"]),
    "UploadSave": ("Saved! Fetch it under Account.", []),
    "ShowConnection": ("Account page", ["Close"]),
    "ShowProgress": ("Achievements", ["Close"]),
    "ShowAdvertisement": ("Test advertisement", ["CloseAd"]),
    "ShowConsent": ("I agree to both", ["Accept"]),
    "ShowMessage": ("This message stays until you close it.", ["Okay"]),
    "ShowNotice": ("This one leaves by itself.", []),
    "AskQuestion": ("Are you sure?", ["Yes"]),
    "AskForText": ("Type here", ["Close"]),
}


class ShowcaseTest(PlayTest):
    def start(self, ads="normal", **options):
        """Starts a returning player with 777 gold and a best of 321 m, and opens the menu."""
        self.driver = self.launch(assets=[SHOWCASE], **options)
        self.driver("ad", ads)
        for key, value in {SESSIONS: 1, RUNS: 1, GOLD: 777, BEST: 321.0}.items():
            self.driver("pref", key, type(value).__name__, value)
        Player(self.driver).start()
        self.click("Showcase")

    def tearDown(self):
        self.assertEqual(self.driver.errors(), [])

    def click(self, *names):
        for name in names:
            self.driver.click(name)
            self.driver("step", SETTLING_FRAMES)

    def visible_rows(self):
        return [control["name"] for control in self.driver("controls")
                if control["path"].endswith("/Items/" + control["name"])
                and "ShowcaseMenu" in control["path"]]

    def scroll_through(self):
        """Yields the rows in sight, from the top of the menu down."""
        self.driver.step_until(self.visible_rows)
        middle = self.driver.control(self.visible_rows()[2])
        self.driver("move", middle["x"], middle["y"])
        for notches in [100] + [-2] * 15:
            self.driver("wheel", notches)
            self.driver("step", 5)
            yield self.visible_rows()

    def choose(self, row):
        self.assertTrue(any(row in rows for rows in self.scroll_through()), row)
        self.click(row)

    def expect(self, text, picture):
        """Waits for a text, and keeps the screen when VAULTRIX_SHOTS names a folder."""
        self.driver.step_until(lambda: text in self.driver("texts"), seconds=2)
        if folder := os.environ.get("VAULTRIX_SHOTS"):
            self.driver("shot", Path(folder) / f"{picture}.png")

    def test_every_row_opens_its_window_and_leads_back(self):
        self.start()
        self.expect("Showcase", "Menu")
        listed = {row for rows in self.scroll_through() for row in rows}
        self.assertEqual(listed, set(WINDOW_ROWS))
        for row, (text, way_back) in WINDOW_ROWS.items():
            self.choose(row)
            self.expect(text, row)
            self.click(*way_back)
            self.assertEqual(self.driver.errors(), [], row)

    def test_a_tap_on_the_chest_sounds_and_lends_a_text_but_starts_no_run(self):
        def tap(x, y):
            self.driver("press", x, y)
            self.driver("step", 3)
            self.driver("release")
            self.driver("step", 15)
            return [sound for sound in self.driver("outbox")["sounds"] if "Coins" in sound]

        self.start()
        self.choose("ShowPlayground")
        self.assertEqual(tap(60, 500), [])
        objects = self.driver("stats")["objects"]
        self.assertEqual(len(tap(270, 500)), 1)
        self.expect("Tap the chest", "Cheer")
        for _ in range(120):  # More than the pool holds.
            tap(270, 500)
        self.assertEqual(self.driver("stats")["objects"], objects)
        self.assertEqual(self.driver("game")["state"], "Idle")

        self.click("Back", "Close")
        Player(self.driver).begin_run()

    def test_the_promo_module_counts_real_advertisements_and_registers_the_nickname(self):
        self.start()
        self.choose("ShowPromo")
        for _ in range(3):
            self.click("WatchAd")
            self.driver("step", 2 * AD_FRAMES)
            self.click("CloseAd")
        self.click("Claim", "Agreement", "Nickname")
        self.driver("type", "a&game=9 #ü")
        self.click("Send", "Done")
        registrations = query(self.folder / "data", "SELECT login, game FROM promo_registrations")
        self.assertEqual(registrations, [("a&game=9 #ü", 1)])

        self.choose("ShowPromo")
        self.expect("You can earn the next reward when the time is up", "PromoCooldown")

    def test_the_promo_module_says_when_no_advertisement_comes(self):
        self.start(ads="none")
        self.choose("ShowPromo")
        self.click("WatchAd")
        self.expect("Looking for a video…", "AdLoading")
        self.driver("step", 10 * 60)
        self.expect("There is no video right now. Please try again later.", "NoVideo")
        self.click("Okay")
        self.expect("0/3", "NoVideoCounted")

    def test_a_save_in_the_cloud_brings_spent_gold_back(self):
        self.start()
        self.choose("UploadSave")
        self.driver.step_until(self.visible_rows)
        self.click("Close", "UpgradeJump", "Showcase")
        self.assertLess(self.driver("game")["gold"], 777)

        self.choose("ShowAccount")
        self.click("LinkFacebookButton", "DownloadSave")
        self.expect("777", "CloudSave")
        self.click("Sync")
        self.assertEqual(self.driver("game")["gold"], 777)

    def test_without_a_network_the_rows_say_so(self):
        self.start(backend="off")
        for row, text in {
            "ShowPostcard": "The bundle has not been downloaded. Start again with a connection.",
            "UploadSave": "Something went wrong. Please try again later.",
            "ShowLeaderboards": "Leaderboards",
            "ShowPromo": "0/30",
        }.items():
            self.choose(row)
            self.expect(text, "Offline" + row)
            self.click("Close")
