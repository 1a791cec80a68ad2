"""The game's screen and its windows, as a player meets them."""

import re
import unittest

from driver import START_TIME, PlayTest
from player import Player
from saves import BEST, BOOST_ROW, GOLD, INCOME_ROW, MUSIC, RUNS, SOUND, STARS

MAIN_CONTROLS = {"UpgradeJump", "UpgradeBoost", "UpgradeGold", "Hat", "Settings", "Progress"}
STAR_CONTROLS = {f"Star{stars}" for stars in range(1, 6)}
OPENING_FRAMES = 40


class HudTest(PlayTest):
    def start(self, saved=None, **options):
        """Starts a returning player's game with those saved values, and returns its player."""
        self.driver = self.launch(**options)
        for key, value in {"8": 1, RUNS: 1, SOUND: 1, MUSIC: 1, **(saved or {})}.items():
            self.driver("pref", key, type(value).__name__, value)
        return Player(self.driver).start()

    def controls(self):
        self.driver("step", OPENING_FRAMES)
        return {control["name"] for control in self.driver("controls")}

    def sounds(self):
        return [sound.rpartition("/")[2] for sound in self.driver("outbox")["sounds"]]

    def leave_for(self, minutes):
        self.driver("pause")
        self.driver("sleep", minutes * 60)
        self.driver("resume")

    def test_an_upgrade_is_counted_off_the_gold_and_a_maxed_one_is_not_for_sale(self):
        self.start({GOLD: 1000, BEST: 12.34, BOOST_ROW: 199})
        self.assertEqual(self.controls(), MAIN_CONTROLS)
        self.assertLessEqual({"1000", "12.3 m", "Level 1", "Level 200", "MAX"},
                             set(self.driver("texts")))
        self.assertFalse(self.driver.control("UpgradeBoost")["enabled"])

        self.driver("click", "UpgradeJump")
        left = str(self.driver("game")["gold"])
        self.assertNotIn(left, self.driver("texts"))
        self.driver("step", 40)
        self.assertLessEqual({left, "Level 2"}, set(self.driver("texts")))
        self.assertEqual(self.driver("game")["state"], "Idle", "the click also started a run")

    def test_gold_that_arrives_during_a_count_down_stays_shown(self):
        self.start({GOLD: 1000})
        self.driver("click", "UpgradeJump")
        self.leave_for(minutes=60)
        self.driver.click("Claim")
        self.driver("step", 60)
        self.assertGreater(self.driver("game")["gold"], 1000)
        self.assertIn(str(self.driver("game")["gold"]), self.driver("texts"))

    def test_the_switches_take_effect_at_once_and_are_saved(self):
        self.start()
        self.driver("click", "Settings")
        self.assertEqual(self.controls(), {"Sound", "Music", "Close"})
        self.driver("click", "Music")
        self.assertIn("Click", self.sounds())
        self.driver("click", "Sound")
        self.assertEqual([self.driver("pref", key) for key in (SOUND, MUSIC)], [0, 0])
        self.assertEqual(self.driver.control("Sound")["text"], "OFF")

        self.driver("click", "Music")
        self.driver("click", "Close")
        self.assertEqual(self.sounds(), ["Music"])
        self.assertEqual(self.controls(), MAIN_CONTROLS)

    def test_windows_wait_their_turn_and_keep_taps_from_the_game(self):
        player = self.start()
        self.driver("click", "Settings")
        self.leave_for(minutes=10)
        self.leave_for(minutes=10)
        self.driver("press", 10, 10)
        player.step(5)
        self.driver("release")
        self.assertIn("Sound", self.controls())

        self.driver("click", "Close")
        self.assertEqual(self.controls(), {"WatchAd", "Claim"})
        self.assertIn("TRIPLE", self.driver("texts"))
        self.driver("click", "Claim")
        self.assertEqual(self.controls(), MAIN_CONTROLS, "each absence queued a window")
        self.assertEqual(player.states, ["Idle"])

    def test_a_run_is_called_out_and_its_reward_counted_up(self):
        player = self.start({BEST: 60.0, "Chest": 199})
        seen = set()
        player.watch = lambda _: seen.update(self.driver("texts"))
        distance = round(player.run())
        self.assertLessEqual({"Ready?", "Go!", "Perfect", "NEW BEST!", f"{distance} m"}, seen)
        self.assertLessEqual({str(distance), "x2", "TRIPLE", "x3"}, set(self.driver("texts")))
        self.driver("step", 70)
        self.assertIn(str(2 * distance), self.driver("texts"))

    def test_the_rating_prompt_follows_the_tenth_run_and_a_good_rating_opens_the_store(self):
        player = self.start({RUNS: 8})
        for controls in (MAIN_CONTROLS, STAR_CONTROLS | {"Close"}):
            player.run()
            player.claim()
            self.assertEqual(self.controls(), controls)
        self.driver("click", "Star4")
        self.assertEqual(self.driver("outbox")["urls"], ["market://details?id=com.corvex.vaultrix"])
        self.assertEqual(self.driver("pref", STARS), 4)
        self.assertEqual(self.controls(), MAIN_CONTROLS)

    def test_a_poor_rating_opens_nothing(self):
        player = self.start({RUNS: 9})
        player.run()
        player.claim()
        self.driver.click("Star3")
        self.assertEqual(self.driver("outbox")["urls"], [])
        self.assertEqual(self.driver("pref", STARS), 3)

    def test_leaving_schedules_a_reminder_of_the_most_that_time_away_can_earn(self):
        self.start({INCOME_ROW: 2}, language="Russian")
        self.driver("pause")
        reminders = [(sent["text"], round((sent["fireTime"] - START_TIME) / 60))
                     for sent in self.driver("outbox")["notifications"] if sent["title"] == "Эй!"]
        self.assertEqual(reminders, [("Тебя ждут монеты: 840!", 120)])

    def test_every_text_of_the_first_run_is_translated(self):
        self.driver = self.launch(language="Russian")
        seen = set()
        player = Player(self.driver).start()
        player.watch = lambda _: seen.update(self.driver("texts"))
        player.play()
        self.driver.click("Settings")
        player.step(OPENING_FRAMES)
        self.assertIn("Удерживай, чтобы лететь", seen)
        self.assertEqual([text for text in seen if re.search("[A-Za-wyz]", text)], [])


if __name__ == "__main__":
    unittest.main()
