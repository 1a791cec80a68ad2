"""Consent, the account, and starting whatever state the backend is in."""

import json
from urllib.request import urlopen

from backend import Backend, query
from driver import ROOT, PlayTest
from player import Player

CONSENT, PROFILE = "privacy_policy_accepted", "PlayfabProfile"
LOGIN_TIMEOUT = 5


def wait_for_consent(driver):
    driver.step_until(lambda: (driver.control("Decline") or {}).get("enabled"))
    driver("step", 30)


def player_id(driver):
    return json.loads(driver("pref", PROFILE))["info"]["PlayerProfile"]["PlayerId"]


def read_page(url):
    """The content type and the text that a browser would get."""
    with urlopen(url) as page:
        return page.headers["Content-Type"], page.read().decode()


class AccountTest(PlayTest):
    def backend(self, mode="up"):
        return self.enterContext(Backend(self.folder / "server", mode))

    def test_consent_is_asked_above_the_splash_and_declining_quits(self):
        backend = self.backend()
        driver = self.launch(backend=backend.url)
        wait_for_consent(driver)
        driver("key", "Escape")
        driver("step", 60 * 15)

        self.assertFalse(driver("game")["ready"])
        reachable = {control["name"]: control["enabled"] for control in driver("controls")}
        self.assertEqual(
            reachable, {"Text": True, "Agreement": True, "Accept": False, "Decline": True})
        self.assertEqual(driver.errors(), [])

        driver("click", "Decline")
        self.assertEqual(driver.process.wait(timeout=120), 0)
        self.assertEqual(backend.calls, [])
        wait_for_consent(self.launch(backend=backend.url))

    def test_accepting_creates_one_account_and_is_never_asked_again(self):
        driver = Player(self.launch()).start().driver
        account = player_id(driver)
        self.assertEqual(driver("pref", CONSENT), 1)
        self.assertEqual(driver.errors(), [])
        driver.close()

        driver = self.launch()
        driver.step_until(lambda: driver("game")["ready"])
        self.assertEqual(player_id(driver), account)
        self.assertEqual(query(self.folder / "data", "SELECT id, referrer FROM players"),
                         [(account, "utm_source=development&utm_medium=organic")])

    def test_both_documents_open_in_the_players_language_without_a_network(self):
        headings = {"English": ("Privacy Policy", "Terms of Service"),
                    "Russian": ("Политика конфиденциальности", "Условия использования")}
        for language, expected in headings.items():
            driver = self.launch(data=language, language=language, backend="off")
            wait_for_consent(driver)
            for y in range(driver.control("Text")["y"], driver.control("Agreement")["y"] - 40, 8):
                driver("press", 270, y)
                driver("step")
                driver("release")
                driver("step")

            urls = list(dict.fromkeys(driver("outbox")["urls"]))
            self.assertEqual(len(urls), 2, urls)
            for url, heading in zip(urls, expected):
                content_type, page = read_page(url)
                self.assertIn("text/html", content_type)
                self.assertIn(f"<h1>{heading}</h1>", page)
                self.assertEqual(url.endswith("#ru"), language == "Russian")

    def assert_playable(self, within_seconds, **options):
        """Starts with consent given, in so many seconds of game time, and plays a run."""
        driver = self.launch(**options)
        driver("pref", CONSENT, "int", 1)
        driver.step_until(lambda: driver("game")["ready"], within_seconds)
        player = Player(driver).start()
        self.assertGreater(player.run(), 50)
        self.assertGreater(player.claim(), 0)
        return driver

    def test_the_game_plays_with_no_network(self):
        driver = self.assert_playable(1, backend="off")
        self.assertIsNone(driver("pref", PROFILE))

    def test_the_game_plays_with_a_server_that_never_answers(self):
        backend = self.backend("silent")
        # The progress tracker tries a second login for its settings.
        driver = self.assert_playable(2 * LOGIN_TIMEOUT + 1, backend=backend.url)
        self.assertEqual(backend.calls[0][0], "LoginWithCustomID")
        self.assertIsNone(driver("pref", PROFILE))

    def test_the_game_plays_with_a_server_that_answers_rubbish_and_logs_in_when_it_is_back(self):
        backend = self.backend("rubbish")
        driver = self.assert_playable(1, backend=backend.url)
        self.assertEqual(backend.calls[0][0], "LoginWithCustomID")
        self.assertIsNone(driver("pref", PROFILE))
        driver.close()

        backend.mode = "up"
        driver = Player(self.launch(backend=backend.url)).start().driver
        self.assertEqual(query(backend.data_dir, "SELECT id FROM players"), [(player_id(driver),)])

    def test_no_secret_is_logged_or_stored_in_the_profile(self):
        manifest = json.loads((ROOT / "assets/Configs/GameModules.json").read_text("utf-8"))
        manifest["cloudScript"] = {
            "implementationType": "PlayfabCloudScriptManager", "configLink": "Verbose"}
        manifest["auth"]["configLink"] = "VerboseAccount"
        verbose = self.overlay({
            "Configs/ModuleManifest.json": manifest,
            "Verbose.json": {"class": "ModuleConfig", "enableDebugLog": True},
            "VerboseAccount.json": {"template": "Configs/PlayfabConfig", "enableDebugLog": True}})
        backend = self.backend()
        driver = Player(self.launch(backend=backend.url, assets=[verbose])).start().driver

        log = "\n".join(line["text"] for line in driver("log"))
        self.assertIn("PLAYFAB: Logged in using custom device id: new account: True", log)
        self.assertIn("Cloud Script Call Response", log)
        self.assertTrue(backend.tickets)
        for secret in (backend.calls[0][1]["CustomId"], *backend.tickets):
            self.assertNotIn(secret, log)
            self.assertNotIn(secret, driver("pref", PROFILE))
