"""The game from the first tap to the next upgrade."""

from itertools import pairwise

from driver import PlayTest
from player import Player
from saves import BALANCE, BEST, BOOST_ROW, HAT, JUMP_ROW, RUNS, SOUND

START_GOLD = 150


class GameTest(PlayTest):
    def player(self, saved=None, watch=None, **options):
        """A player at the start, on a device that has these whole numbers `saved`."""
        driver = self.launch(**options)
        for key, value in (saved or {}).items():
            driver("pref", key, "int", value)
        return Player(driver, watch).start()

    def assert_no_errors(self, player):
        self.assertEqual(player.driver.errors(), [])

    def test_a_new_player_earns_upgrades_and_keeps_it_all(self):
        player = self.player()
        self.assertEqual((player.state, player.game["gold"]), ("Tutor_Idle", START_GOLD))
        distance = player.run()
        self.assertTrue(100 <= distance <= 300, distance)
        chest_gold = int(BALANCE[0]["ChestGold"]) if "Chest" in player.states else 0
        self.assertEqual(player.claim(), 2 * round(distance) + 2 * chest_gold)

        gold = player.game["gold"] - int(BALANCE[0]["JumpCost"])
        player.driver.click("UpgradeJump")
        self.assertEqual(player.driver("game")["gold"], gold)
        self.assert_no_errors(player)
        player.driver.kill()

        player = self.player()
        self.assertEqual((player.state, player.game["gold"]), ("Idle", gold))
        self.assertEqual(player.driver("pref", JUMP_ROW), 1)
        self.assertAlmostEqual(player.driver("pref", BEST), distance, places=2)
        self.assertIn(f"{distance:.1f} m", player.driver("texts"))

    def test_every_state_is_reached_with_one_ram_a_run(self):
        player = self.player({JUMP_ROW: 10, BOOST_ROW: 10})
        distance = player.run()
        self.assertEqual(player.claim(), 2 * round(distance) + 2 * int(BALANCE[0]["ChestGold"]))
        self.assertEqual(player.driver("pref", HAT), BALANCE[0]["Hat"])
        player.driver("outbox")
        player.run()

        flight = ["Fall", "FinalSlide", "Pet", "AfterPetImpact", "FinalSlide", "Chest", "OnReward"]
        self.assertEqual(player.states, [
            "Tutor_Idle", "Tutor_Run", "Tutor_FirstJump", "Tutor_Jump", "Tutor_Boost", *flight,
            "Idle", "Run", "FirstJump", "Jump", "Boost", *flight, "Idle"])
        sounds = [sound.rpartition("/")[2] for sound in player.driver("outbox")["sounds"]]
        self.assertEqual((sounds.count("Ram"), sounds.count("JumpPerfect")), (1, 3))
        self.assert_no_errors(player)

    def test_a_player_who_never_taps_again_is_rammed_to_a_reward(self):
        player = self.player({RUNS: 1})
        player.tap()
        distance = player.finish_run()
        self.assertEqual(player.states, ["Idle", "Run", "FinalSlide", "Pet", "AfterPetImpact",
                                         "FinalSlide", "OnReward", "Idle"])
        self.assertGreater(distance, 50)
        self.assertEqual(player.claim(), 2 * round(distance))
        self.assert_no_errors(player)

    def test_the_top_level_crosses_shifts_of_the_origin_smoothly(self):
        frames = []
        top = len(BALANCE) - 1
        player = self.player({RUNS: 1, JUMP_ROW: top, BOOST_ROW: top}, frames.append)
        objects = player.driver("stats")["objects"]
        self.assertGreater(player.run(), 10_000)

        shifts = 0
        for before, after in pairwise(frame for frame in frames if frame["distance"] > 0):
            shifted = 5000 if after["z"] < before["z"] - 1000 else 0
            shifts += shifted > 0
            gained = after["distance"] - before["distance"]
            self.assertTrue(-0.1 < gained <= max(before["vz"], after["vz"]) / 50 + 0.1, after)
            if shifted:
                self.assertAlmostEqual(gained, after["vz"] / 60, delta=0.2)
                for key in ("camera_behind", "camera_above"):
                    self.assertAlmostEqual(after[key], before[key], delta=0.3)
                self.assertIn(before["chunks"][1] - shifted, after["chunks"])
            self.assert_on_unbroken_ground(after)
        self.assertEqual(shifts, 2)

        player.claim()
        self.assertLessEqual(player.driver("stats")["objects"], objects + 5)
        self.assert_no_errors(player)

    def assert_on_unbroken_ground(self, game):
        """Chunks of 200 m lie end to end, from behind the camera to beyond the fog."""
        chunks = game["chunks"]
        self.assertEqual([b - a for a, b in pairwise(chunks)], [200] * 3)
        self.assertLess(chunks[0] - 100, game["z"] - game["camera_behind"])
        self.assertGreater(chunks[-1] + 100, game["z"] + 520)
        self.assertGreater(game["y"], -0.1)

    def test_the_same_script_gives_the_same_answers(self):
        def answers(data):
            frames = []
            self.player(watch=frames.append, data=data).play()
            return frames

        self.assertTrue(answers("first") == answers("second"))

    def test_the_gift_comes_once_and_time_away_pays(self):
        player = self.player({RUNS: 1})
        player.driver("pref", SOUND, "int", 0)
        player.driver.close()

        player = self.player()
        self.assertEqual((player.game["gold"], player.driver("pref", SOUND)), (START_GOLD, 0))
        player.driver("pause")
        player.driver("sleep", 3 * 3600)
        player.driver("resume")
        self.assertEqual(player.claim(), 120 * 5)
        self.assert_no_errors(player)
