"""Rewarded advertisements: what they pay, where they are reported, and how they can go wrong."""

import json

from backend import query
from driver import ROOT, PlayTest
from player import Player
from saves import CHESTS, INCOME_ROW, RUNS, SESSIONS

VIP_MULTIPLIER = 2
MULTIPLIERS = {"DOUBLE": 2, "TRIPLE": 3}
MINUTES_AWAY = 32  # A whole number of the 128 s steps in which the minute stamp moves.
OFFLINE_GOLD = 5 * MINUTES_AWAY
AD_FRAMES = 3 * 60 + 5  # The countdown, and also the least time between two loads.
SETTLING_FRAMES = 60


class AdsTest(PlayTest):
    def start(self, saved=None):
        """Starts a returning player who has no chest within reach, and these values `saved`."""
        self.driver = self.launch()
        for key, value in {SESSIONS: 1, RUNS: 1, CHESTS: 10, **(saved or {})}.items():
            self.driver("pref", key, "int", value)
        self.player = Player(self.driver).start()
        self.driver("step", AD_FRAMES)

    def tearDown(self):
        self.assertEqual(self.driver.errors(), [])

    def gold(self):
        return self.driver("game")["gold"]

    def earn(self):
        """Plays a run up to its reward window, and returns what a plain claim would pay."""
        distance = self.player.run()
        self.player.reach("Claim")
        self.driver("step", SETTLING_FRAMES)
        return VIP_MULTIPLIER * round(distance)

    def earn_offline(self):
        """Stays away until the offline window shows, and returns what a plain claim would pay."""
        self.driver("pause")
        self.driver("sleep", MINUTES_AWAY * 60)
        self.driver("resume")
        self.driver("step", SETTLING_FRAMES)
        self.assertIn(str(OFFLINE_GOLD), self.driver("texts"))
        return OFFLINE_GOLD

    def offered_multiplier(self):
        return MULTIPLIERS[self.driver.control("WatchAd")["text"]]

    def watch(self, button="WatchAd", frames=AD_FRAMES, linger=0):
        """Watches that many frames, lingers that many seconds, and returns the gold paid."""
        before = self.gold()
        self.driver.click(button)
        self.driver.step_until(lambda: self.driver.control("CloseAd"), frames=1)
        self.driver("step", frames)
        self.driver("sleep", linger)
        self.driver("click", "CloseAd")
        self.driver("step", SETTLING_FRAMES)
        return self.gold() - before

    def tap(self, *controls):
        """Taps where each of these controls was, whatever is there now."""
        for control in controls:
            self.driver("press", control["x"], control["y"])
            self.driver("step")
            self.driver("release")
            self.driver("step")

    def reported_views(self):
        return query(self.folder / "data", "SELECT placement, views FROM ad_views")

    def quest_progress(self):
        self.driver("pause")  # Which saves it.
        self.driver("resume")
        quests = json.loads(self.driver("pref", "ProgressData"))["quests"]
        return next(quest["progress"] for quest in quests if quest["id"] == "jumps_quest")

    def test_all_eighteen_modules_start_and_a_first_run_logs_no_error(self):
        manifest = json.loads((ROOT / "assets/Configs/GameModules.json").read_text("utf-8"))
        del manifest["class"]

        # The kernel passes over a link whose class it does not know, so ask it what it started.
        boot = json.loads((ROOT / "assets/Templates/Game/Boot.json").read_text("utf-8"))
        boot["components"]["PlayfabBoot"]["debugMode"] = True
        self.driver = self.launch(assets=[self.overlay({"Templates/Game/Boot.json": boot})])
        Player(self.driver).start().play()

        log = self.driver("log")
        self.assertEqual([line for line in log if line["level"] == "error"], [])
        texts = [line["text"] for line in log]
        started = {text.split()[0].rpartition(".")[2]
                   for text in texts if text.endswith(" initialized")}
        self.assertEqual(len(manifest), 18)
        for link in manifest.values():
            self.assertIn(link if isinstance(link, str) else link["implementationType"], started)
        self.assertLessEqual({"AppLovinMaxManager", "Appsflyer"}, started)
        self.assertIn("Connected to Tenjin", texts)
        self.assertFalse([text for text in texts if "debugger" in text])

    def test_a_watched_advertisement_pays_the_multiple_on_its_button_and_is_reported(self):
        self.start()
        plain = self.earn()
        self.assertEqual(self.offered_multiplier(), 3)
        self.assertEqual(self.watch(), 3 * plain)

        plain = self.earn()
        self.assertEqual(self.player.claim(), plain)
        plain = self.earn()
        self.assertEqual(self.offered_multiplier(), 2)
        self.assertEqual(self.watch(), 2 * plain)

        self.assertEqual(self.reported_views(), [("test-rewarded", 2)])
        self.assertEqual(self.quest_progress(), 2)
        lines = (self.folder / "data/analytics.jsonl").read_text("utf-8").splitlines()
        events = [json.loads(line) for line in lines]
        self.assertEqual(self.driver("outbox")["events"], events)
        self.assertEqual([(event["service"], event["name"]) for event in events], 2 * [
            ("AppsFlyer", "af_ad_view"), ("Tenjin", "rewarded_ad_success"),
            ("AppMetrica", "rewarded_ad_success")])

    def test_offline_gold_is_tripled_as_shown_however_long_the_advertisement_stays(self):
        self.start()
        for linger in (0, 128, 3600):
            plain = self.earn_offline()
            self.assertEqual(self.offered_multiplier(), 3)
            self.assertEqual(self.watch(linger=linger), 3 * plain, linger)
            self.assertIsNone(self.driver.control("Claim"))
        self.assertEqual(self.quest_progress(), 0)

    def test_an_unaffordable_upgrade_is_had_for_a_whole_advertisement(self):
        self.start({INCOME_ROW: 100})
        self.assertFalse(self.driver.control("UpgradeGold")["enabled"])
        self.player.play()

        self.assertEqual(self.watch("UpgradeGold", frames=60), 0)
        self.assertEqual(self.driver("pref", INCOME_ROW), 100)
        for row in (101, 102):
            self.driver("step", AD_FRAMES)
            self.assertEqual(self.watch("UpgradeGold"), 0)
            self.assertEqual(self.driver("pref", INCOME_ROW), row)

    def test_an_advertisement_that_is_not_watched_pays_nothing_and_leaves_the_claim(self):
        def ask_in_vain():
            before = self.gold()
            self.driver("click", "WatchAd")
            self.driver("step", SETTLING_FRAMES)
            self.assertIsNone(self.driver.control("CloseAd"))
            return self.gold() - before

        self.start()
        attempts = {"normal": lambda: self.watch(frames=170),
                    "fail": ask_in_vain, "none": ask_in_vain}
        for supply, attempt in attempts.items():
            self.driver("ad", supply)
            for earn in (self.earn, self.earn_offline):
                self.driver("step", AD_FRAMES)
                plain = earn()
                self.assertEqual(attempt(), 0, supply)
                self.assertTrue(self.driver.control("Claim")["enabled"], supply)
                self.assertEqual(self.player.claim(), plain, supply)

        self.assertEqual((self.reported_views(), self.quest_progress()), ([], 0))
        self.assertEqual(self.driver("outbox")["events"], [])

    def test_no_tapping_before_during_or_after_the_advertisement_pays_twice(self):
        self.start()
        for earn in (self.earn_offline, self.earn):
            for first_taps in (["WatchAd"] * 3, ["WatchAd", "Claim"], ["Claim", "WatchAd"]):
                plain, before = earn(), self.gold()
                buttons = {name: self.driver.control(name) for name in ("WatchAd", "Claim")}
                multiplier = 1 if first_taps[0] == "Claim" else self.offered_multiplier()

                self.tap(*(buttons[name] for name in first_taps))
                self.tap_through_advertisement(buttons.values())
                self.assertEqual(self.gold() - before, multiplier * plain, first_taps)
                self.assertIsNone(self.driver.control("CloseAd"))
                self.finish_stray_run()
        self.assertEqual(self.reported_views(), [("test-rewarded", 4)])

    def tap_through_advertisement(self, buttons):
        """Taps the window's buttons all through an advertisement, and beyond its closing."""
        for _ in range(AD_FRAMES // 3):
            self.tap(*buttons)
        if close := self.driver.control("CloseAd"):
            self.tap(close, *buttons)
        for _ in range(10):
            self.tap(*buttons)

    def finish_stray_run(self):
        """Taps that outlast a window start a run."""
        self.player.step()
        if self.player.state != "Idle":
            self.player.finish_run()
            self.player.claim()
        self.player.reach("Settings")
