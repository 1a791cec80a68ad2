"""A scripted player, who plays through a Driver with nothing but the pointer."""

TAP_FRAMES = 3  # Long enough for a physics step to see the press, and the next the release.
SPLASH_FRAMES = 70
LONGEST_RUN_FRAMES = 60 * 240
IDLE_STATES = ("Idle", "Tutor_Idle")
UPGRADES = ("UpgradeJump", "UpgradeBoost", "UpgradeGold")
WAYS_OUT = ("CloseAd", "Close", "Claim")
WINDOW_FRAMES = 30  # Longer than any window takes to open or close.


class Player:
    """Plays with well-timed taps.

        player = Player(self.launch()).start()
        distance = player.run()
        player.claim()

    `states` lists every state that he has seen, in order. `watch`, if given, is called with the
    driver's `game` after each frame that he plays.
    """

    def __init__(self, driver, watch=None):
        self.driver = driver
        self.watch = watch
        self.states = []
        self.game = driver("game")

    @property
    def state(self):
        return self.game["state"]

    def step(self, frames=1):
        """Plays frames one by one, so that no state goes unseen."""
        for _ in range(frames):
            self.driver("step")
            self.game = self.driver("game")
            if self.states[-1:] != [self.state]:
                self.states.append(self.state)
            if self.watch:
                self.watch(self.game)

    def wait(self, done):
        """Plays frames until `done()`."""
        for _ in range(LONGEST_RUN_FRAMES):
            if done():
                return
            self.step()
        raise AssertionError(f"stuck at {self.game}; the screen shows {self.driver('texts')}")

    def tap(self):
        self.driver("press")
        self.step(TAP_FRAMES)
        self.driver("release")
        self.step(TAP_FRAMES)

    def start(self):
        """Gets through start-up, accepting the consent window if one is up. Returns himself."""
        def ready():
            if self.driver.control("Agreement"):
                self.driver.click("Agreement")
                self.driver.click("Accept")
                self.driver.step_until(lambda: not self.driver.control("Agreement"))
            return self.driver("game")["ready"]

        self.driver.step_until(ready, seconds=60)
        self.step(SPLASH_FRAMES)
        return self

    def run(self):
        """Plays a whole run, the tutorial's too, up to its reward. Returns the distance."""
        self.begin_run()
        self.take_off()
        self.jump_on_landing()
        self.boost()
        return self.finish_run()

    def begin_run(self):
        """Taps to start, and through the tutorial's instructions."""
        self.tap()
        if self.state == "Tutor_Run":
            self.tap()
            self.tap()

    def take_off(self):
        """Jumps just before the start line."""
        self.wait(lambda: self.game["z"] > self.game["start_z"] - 0.7)
        self.press_until_airborne()
        self.driver("release")

    def jump_on_landing(self):
        self.wait_for_landing()
        self.press_until_airborne()
        self.driver("release")

    def boost(self):
        """Presses at the next landing, and holds until he is down again."""
        self.wait_for_landing()
        self.press_until_airborne()
        if self.state == "Tutor_Boost":  # It freezes the flight until he presses anew.
            self.step(30)
            self.driver("release")
            self.step(TAP_FRAMES)
            self.driver("press")
        self.wait_for_landing()
        self.driver("release")

    def press_until_airborne(self):
        self.driver("press")
        self.wait(lambda: not self.game["grounded"])

    def wait_for_landing(self):
        self.wait(lambda: self.game["grounded"])

    def finish_run(self):
        """Watches the run to its end, and returns the distance."""
        self.wait(lambda: self.state in IDLE_STATES)
        return self.game["distance"]

    def claim(self):
        """Closes any window that comes before the reward, claims it, and returns the gold paid."""
        before = self.driver("game")["gold"]
        self.reach("Claim")
        self.driver.click("Claim")
        self.step(2)
        return self.game["gold"] - before

    def reach(self, name):
        """Closes windows, such as a new hat's or the rating prompt, until that control shows."""
        def shown():
            if self.driver.control(name):
                return True
            if self.driver.control("Close"):
                self.driver("click", "Close")
            return False

        self.driver.step_until(shown)

    def play(self):
        """A run and its claim, leaving the game ready for the next. Returns the distance."""
        distance = self.run()
        self.claim()
        self.reach("Settings")
        return distance

    def settle(self):
        """From wherever the game is, gets back to the main screen with no window open."""
        def at_rest():
            return self.state in IDLE_STATES and self.driver.control("Settings")

        for _ in range(LONGEST_RUN_FRAMES // WINDOW_FRAMES):
            was_at_rest = at_rest()
            self.driver("step", WINDOW_FRAMES)
            self.step()
            if not at_rest():
                self.move_on()
            elif was_at_rest:
                return
        raise AssertionError(f"stuck at {self.game}; the screen shows {self.driver('texts')}")

    def move_on(self):
        """Leaves the window on top, or gives a waiting tutorial its tap."""
        usable = [c["name"] for c in self.driver("controls") if c["enabled"]]
        if way_out := next((name for name in WAYS_OUT if name in usable), None):
            self.driver("click", way_out)
        elif usable:
            self.driver("key", "Escape")
        elif self.state not in IDLE_STATES:
            self.tap()

    def visit(self, button):
        """Taps a button of the main screen, and leaves whatever it opens."""
        self.driver("click", button)
        self.settle()

    def leave_for(self, seconds):
        """Puts the game in the background for that long."""
        self.driver("pause")
        self.driver("sleep", seconds)
        self.driver("resume")
