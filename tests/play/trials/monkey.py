"""A monkey, who does at random whatever a player or a phone can do to the game."""

import random
from collections import Counter

from driver import START_TIME, Driver, DriverEnded
from player import Player
from saves import MID_GAME, NEW_PLAYER, TOP_LEVEL, write_save
from trials import expect, expect_a_paid_run

SAVES = (NEW_PLAYER, MID_GAME, TOP_LEVEL)
SCREENS = ((540, 960), (360, 800), (768, 1024), (960, 540))
LANGUAGES = ("English", "Russian", "Japanese")
ABSENCES = (1, 30, 200, 3600, 3 * 3600, 86_400, 40 * 86_400)
TEXTS = ("Ann", "player_one", " ", "<b>{0}</b> %s", "'; --&a=/../", "Привет 🙂", "W" * 300)
MOOD_ACTS = 100


class Monkey:
    """Plays one device, which like all that he does is chosen by the seed."""

    def __init__(self, folder, seed, assets):
        self.random = random.Random(seed)
        self.screen = self.random.choice(SCREENS)
        self.folder = folder
        self.options = {"assets": assets, "seed": seed, "size": "{}x{}".format(*self.screen),
                        "language": self.random.choice(LANGUAGES)}
        self.clock = START_TIME
        self.frames = 0
        self.seen = Counter()
        self.launch()
        write_save(self.driver, SAVES[seed % len(SAVES)])

    def launch(self):
        self.driver = Driver(self.folder, clock=self.clock, **self.options)

    def play(self, frames):
        """Acts until that many frames have passed, and looks for harm after each act."""
        acts = self.acts()
        while self.frames < frames:
            act = next(acts)
            try:
                act()
                self.look_for_harm()
            except DriverEnded as end:
                if end.code != 0:
                    raise
                self.restart()  # The game closes itself when consent is declined.

    def acts(self):
        """An endless row of acts, in moods that each leave out some of his habits.

        Any stray tap starts a run, so only a mood without them gets deep into the windows.
        """
        touches = {self.tap: 250, self.hold: 50, self.drag: 50, self.stray_pointer: 40}
        others = {self.press_key: 40, self.type_text: 30, self.leave: 40, self.change_focus: 20,
                  self.sleep: 15, self.change_ads: 20, self.draw: 8, self.restart: 1}
        while True:
            habits = {self.wait: 150, self.use_control: 300}
            habits |= self.random.choice((touches, {}))
            habits |= {act: weight for act, weight in others.items() if self.random.random() < 0.6}
            yield from self.random.choices(list(habits), list(habits.values()), k=MOOD_ACTS)

    def look_for_harm(self):
        game = self.driver("game")
        self.seen[f"state {game['state']}"] += 1
        expect(game["gold"] >= 0, f"negative gold at frame {self.frames}: {game}")
        expect(None not in game.values(), f"not a number at frame {self.frames}: {game}")
        exceptions = self.driver.exceptions()
        expect(not exceptions, f"at frame {self.frames}: {exceptions}")

    def calm_down(self):
        """Lets go of everything, and returns a plain player who takes over."""
        for command in ("release", "focus on", "ad normal"):
            self.driver(command)
        return Player(self.driver).start()

    def step(self, most, least=0):
        frames = self.random.randint(least, most)
        self.driver("step", frames)
        self.frames += frames

    def point(self):
        """Somewhere on the screen, or just off it."""
        return [self.random.randint(-10, side + 10) for side in self.screen]

    def wait(self):
        self.step(self.random.choice((5, 30, 240)), least=1)

    def tap(self, point=None, longest=4):
        self.driver("press", *(point or self.point()))
        self.step(longest)
        self.driver("release")
        self.step(4)

    def hold(self):
        self.tap(longest=120)

    def use_control(self):
        """Taps a control, enabled or not, and at times again before it can react."""
        if controls := self.driver("controls"):
            control = self.random.choice(controls)
            self.seen[f"control {control['name']}"] += 1
            for _ in range(self.random.choice((1, 1, 1, 2, 3))):
                self.tap((control["x"], control["y"]), longest=2)

    def drag(self):
        self.driver("press", *self.point())
        for _ in range(self.random.randint(1, 5)):
            self.step(3)
            self.driver("move", *self.point())
        self.driver("release")

    def stray_pointer(self):
        """Half of a gesture, left for the next act to meet."""
        x, y = self.point()
        notches = self.random.randint(-20, 20)
        self.driver(self.random.choice(
            (f"press {x} {y}", f"move {x} {y}", "release", f"wheel {notches}")))

    def press_key(self):
        self.driver("key", self.random.choice(("Escape", "Escape", "Return", "Backspace")))

    def type_text(self):
        self.driver("type", self.random.choice(TEXTS))

    def leave(self):
        """Goes to the background, where input and frames may still arrive. They are not counted."""
        frames = self.frames
        self.driver("pause")
        self.random.choice((self.sleep, self.sleep, self.stray_pointer, self.use_control))()
        self.driver("resume")
        self.frames = frames

    def change_focus(self):
        self.driver("focus", self.random.choice(("on", "on", "off")))

    def sleep(self):
        seconds = self.random.choice(ABSENCES)
        self.driver("sleep", seconds)
        self.clock += seconds

    def change_ads(self):
        self.driver("ad", self.random.choice(("normal", "normal", "none", "fail")))

    def draw(self):
        self.driver("draw", 1)
        self.frames += 1

    def restart(self):
        """`clock` leaves out the frames played, so it is a little behind at the next start."""
        self.driver.close()
        self.launch()


def monkey_trial(folder, seed, frames, assets=()):
    """The monkey does no harm, and a plain player can go on from wherever he stops.

    Returns how often he met each state and tapped each control.
    """
    monkey = Monkey(folder, seed, assets)
    try:
        monkey.play(frames)
        expect_a_paid_run(monkey.calm_down())
        monkey.look_for_harm()
    finally:
        monkey.driver.close()
    return monkey.seen
