"""The showcase's promotion, and the game's own quests and achievements."""

from urllib.request import ProxyHandler, build_opener

from backend import Backend, query
from driver import ROOT, START_TIME, PlayTest
from player import Player
from saves import (ADS_WATCHED, BEST, CHESTS, CLAIMED, GOLD, JUMP_ROW, NICKNAME, PROMOTED_AT,
                   QUESTS_END, QUEST_RUNS, RAZEZOZ, RUNS, SESSIONS, STARS, write_save)

SHOWCASE = ROOT / "examples/showcase"
AWKWARD_MEMBER = "a&game=9 #ü"
NEEDED_ADS, COOLDOWN, DAY = 3, 8 * 3600, 24 * 3600
AD_FRAMES = 3 * 60 + 5
SETTLING_FRAMES = 45


class PromoTest(PlayTest):
    def start(self, saved=None, assets=(), **options):
        """Starts the showcase for a returning player whom no chest or prompt interrupts."""
        self.driver = self.launch(assets=[SHOWCASE, *assets], **options)
        write_save(self.driver, {SESSIONS: 1, RUNS: 1, STARS: 5, CHESTS: 10, **(saved or {})})
        self.player = Player(self.driver).start()
        if self.driver.control("Claim"):  # The gold earned since the last start.
            self.click("Claim")

    def restart(self, seconds_since_first_start):
        self.assertEqual(self.driver.errors(), [])
        self.driver.close()
        self.start(clock=START_TIME + seconds_since_first_start)

    def click(self, *names):
        for name in names:
            self.driver.click(name)
            self.driver("step", SETTLING_FRAMES)

    def pref(self, key):
        return self.driver("pref", key)

    def shows(self, text):
        return text in self.driver("texts")

    def watch_ads(self, count):
        self.click("Showcase", "ShowEarnRobux")
        for _ in range(count):
            self.driver("step", AD_FRAMES)
            self.click("WatchAd")
            self.driver("step", AD_FRAMES)
            self.click("CloseAd")
        self.click("Close")

    def run_offers_robux(self):
        """Plays a run and claims it. Returns whether the nickname window has opened."""
        self.player.run()
        self.player.claim()
        self.driver("step", SETTLING_FRAMES)
        return bool(self.driver.control("Register"))

    def register(self, nickname):
        self.click("Nickname")
        for _ in self.pref(NICKNAME) or "":
            self.driver("key", "Backspace")
        self.driver("type", nickname)
        self.click("Register")

    def registrations(self, data="data"):
        rows = query(self.folder / data, "SELECT * FROM promo_registrations")
        return [(login, int(game)) for login, game, _ in rows]

    def assert_refused(self, reason, data="data"):
        self.assertIn(reason, self.driver("texts"))
        self.assertTrue(self.driver.control("Register")["enabled"])
        self.assertEqual(self.registrations(data), [])
        self.assertEqual((self.pref(ADS_WATCHED), self.pref(PROMOTED_AT)), (2, None))

    def test_advertisements_lead_to_a_registration_and_then_a_cooldown(self):
        self.start({BEST: 600.0})
        gold = self.driver("game")["gold"]
        self.watch_ads(NEEDED_ADS - 1)
        self.assertEqual(self.driver("game")["gold"], gold)
        self.assertFalse(self.run_offers_robux())
        self.watch_ads(1)
        self.assertTrue(self.run_offers_robux())

        self.register("TestPlayer")
        self.assertTrue(self.shows("Your nickname is registered!"))
        self.assertEqual(self.registrations(), [("TestPlayer", 2)])
        self.assertEqual(self.pref(ADS_WATCHED), 0)

        self.restart(COOLDOWN - 3600)
        self.watch_ads(NEEDED_ADS)
        self.assertFalse(self.run_offers_robux())
        self.restart(COOLDOWN + 3600)
        self.watch_ads(1)
        self.assertTrue(self.run_offers_robux())
        self.assertTrue(self.shows("TestPlayer"))

    def test_the_first_long_flight_earns_a_reward_without_advertisements(self):
        self.start({JUMP_ROW: 80})
        self.assertTrue(self.run_offers_robux())
        self.assertGreater(self.pref(BEST), 500)
        self.click("JoinGroup")
        address = self.driver("outbox")["urls"][-1]
        with build_opener(ProxyHandler({})).open(address) as page:
            self.assertIn(b"TestPlayer", page.read())

    def test_a_stranger_is_refused_and_an_awkward_nickname_arrives_intact(self):
        self.start({ADS_WATCHED: 2})
        self.click("Showcase", "ShowNickname", "Register")
        self.assert_refused("Enter your nickname first")
        self.register("TestPlayer&x=")
        self.assert_refused("That nickname is not in the group")

        self.click("Agree")
        self.assertFalse(self.driver.control("Register")["enabled"])
        self.click("Agree")
        self.register(AWKWARD_MEMBER)
        self.assertEqual(self.registrations(), [(AWKWARD_MEMBER, 2)])
        self.assertEqual(self.pref(NICKNAME), AWKWARD_MEMBER)
        self.assertEqual(self.driver.errors(), [])

    def test_a_wrong_token_leaves_the_form_usable(self):
        other_key = self.overlay({"Server/Settings.json": {
            "titleId": "DEV00", "promo": {"key": "another", "groupMembers": ["TestPlayer"]}}})
        self.start({ADS_WATCHED: 2}, assets=[other_key])
        self.click("Showcase", "ShowNickname")
        self.register("TestPlayer")
        self.assert_refused("Not registered. Try again later")

    def test_only_an_exact_ok_is_a_registration(self):
        shouting = self.overlay({
            "Server/Content/reply": "OK",
            "Configs/RobloxConfig.json": {
                "class": "RobloxConfig",
                "_configUrl": "{backend}/rbx2/get_tundle_params.php",
                "_isInGroupUrl": "{backend}/rbx2/isingroup.php?login=",
                "_addLoginUrl": "{backend}/content/reply?login="}})
        self.start({ADS_WATCHED: 2}, assets=[shouting])
        self.click("Showcase", "ShowNickname")
        self.register("TestPlayer")
        self.assert_refused("Not registered. Try again later")

        self.overlay({"Server/Content/reply": "ok"})
        self.click("Register")
        self.assertTrue(self.shows("Your nickname is registered!"))

    def test_a_failing_server_leaves_the_form_usable(self):
        backend = self.enterContext(Backend(self.folder / "server"))
        self.start({ADS_WATCHED: 2}, backend=backend.url)
        self.click("Showcase", "ShowNickname")
        backend.mode = "rubbish"
        self.register("TestPlayer")
        self.assert_refused("The server does not answer", "server")

        backend.mode = "silent"
        self.click("Register", "Agree", "Agree")
        self.assertFalse(self.driver.control("Register")["enabled"])
        self.driver.step_until(lambda: self.driver.control("Register")["enabled"], frames=60)
        self.assert_refused("The server does not answer", "server")

        self.click("Register", "Close")  # This request's end must not reach the next showing.
        backend.mode = "up"
        self.click("Showcase", "ShowNickname")
        self.driver("step", 30 * 60)
        self.assertFalse(self.shows("The server does not answer"))
        self.click("Register")
        self.assertEqual(self.registrations("server"), [("TestPlayer", 2)])

    def test_a_dead_server_leaves_the_form_usable(self):
        with Backend(self.folder / "server") as backend:
            self.start({ADS_WATCHED: 2}, backend=backend.url)
        self.click("Showcase", "ShowNickname")
        self.register("TestPlayer")
        self.assert_refused("The server does not answer", "server")

    def open_quests(self):
        self.click("Showcase", "ShowGoals", "Quests")

    def test_a_quest_pays_once_across_a_restart_and_renews_with_the_period(self):
        self.start({CLAIMED: ";Fly250"})
        end = self.pref(QUESTS_END)
        self.assertAlmostEqual(end, START_TIME + DAY, delta=60)
        self.player.play()
        self.open_quests()
        self.click("Claim")
        self.assertEqual((self.pref(RAZEZOZ), self.pref(CLAIMED)), (2, f";Fly250;WarmUp@{end}"))

        self.restart(3600)
        self.open_quests()
        self.assertTrue(self.shows("1/5"))
        self.assertIsNone(self.driver.control("Claim"))

        self.driver("sleep", DAY)
        self.driver("step", 2 * 60)
        self.assertEqual(self.pref(QUESTS_END), end + DAY)
        self.assertTrue(self.shows("0/1") and self.shows("0/5"))
        self.click("Close")
        self.player.play()
        self.click("Showcase", "ShowGoals", "Claim")
        self.assertEqual(self.pref(RAZEZOZ), 4)
        self.assertEqual(self.pref(CLAIMED), f";Fly250;WarmUp@{end + DAY}")

        self.restart(3 * DAY + 3600)
        self.assertEqual((self.pref(QUESTS_END), self.pref(QUEST_RUNS)), (end + 3 * DAY, 0))
        self.assertEqual(self.pref(CLAIMED), ";Fly250")

    def test_a_run_after_an_unseen_end_counts_for_the_new_period(self):
        self.start({QUESTS_END: START_TIME + 600, QUEST_RUNS: 3})
        self.driver("sleep", 700)
        self.player.play()
        self.open_quests()
        self.assertTrue(self.shows("1/5"))

    def test_achievements_come_grade_by_grade_and_stay_claimed(self):
        self.start({BEST: 1200.0, JUMP_ROW: 3, GOLD: 100_000})
        self.click("Showcase", "ShowGoals")
        for title, total in ("Fly 250 m", 10), ("Fly 1000 m", 40):
            self.assertTrue(self.shows(title))
            self.click("Claim")
            self.assertTrue(self.shows(str(total)))
        self.assertIsNone(self.driver.control("Claim"))

        self.click("Close", "UpgradeJump", "Showcase", "ShowGoals")
        self.driver.click("Claim")
        self.click("Close", "Showcase", "ShowGoals")  # Closed before its rows were made anew.
        self.assertTrue(self.shows("5/25"))

        self.restart(60)
        self.click("Showcase", "ShowGoals")
        self.assertTrue(self.shows("1200/5000"))
        self.assertIsNone(self.driver.control("Claim"))
        self.assertEqual(self.pref(RAZEZOZ), 45)

    def test_the_packaged_game_starts_none_of_it(self):
        self.driver = self.launch()
        for key, value in (RUNS, "int 1"), (BEST, "float 600"), (ADS_WATCHED, f"int {NEEDED_ADS}"):
            self.driver("pref", key, value)
        self.player = Player(self.driver).start()
        self.assertIsNone(self.driver.control("Showcase"))
        self.assertFalse(self.run_offers_robux())
        self.assertEqual((self.pref(PROMOTED_AT), self.pref(QUESTS_END)), (None, None))
