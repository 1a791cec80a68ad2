"""SIGKILL at random moments, which must never cost a player anything that he has been shown."""

import random
import signal
import threading
import time
from collections import Counter
from dataclasses import dataclass

from driver import START_TIME, Driver, DriverEnded
from player import UPGRADES, Player
from saves import BALANCE, SOUND
from trials import expect

COST_COLUMNS = ("JumpCost", "BoostCost", "Gold")
PHASES = ("start", "run", "claim", "shop", "leave", "quit")
HOUR = 3600


@dataclass(frozen=True)
class Belongings:
    """The gold, and the level of each upgrade."""

    gold: int = 0
    levels: tuple = (1, 1, 1)

    @staticmethod
    def shown_by(driver):
        """What the main screen shows."""
        labels = [text for text in driver("texts") if text.startswith("Level ")]
        return Belongings(driver("game")["gold"], tuple(int(text.split()[1]) for text in labels))

    @property
    def worth(self):
        """The gold and all that the levels cost, which a purchase leaves as it was."""
        return self.gold + sum(int(row[column]) for column, level in zip(COST_COLUMNS, self.levels)
                               for row in BALANCE[:level - 1])

    def include(self, earlier):
        """Whether nothing of `earlier` is lost, though a purchase or a claim may have followed."""
        return self.worth >= earlier.worth and all(
            now >= before for now, before in zip(self.levels, earlier.levels, strict=True))


class Session:
    """One start of the game, with a method for each of the PHASES. It notes what is `shown`."""

    def __init__(self, folder, clock, shown):
        self.driver = Driver(folder, clock=clock)
        self.player = None
        self.shown = shown

    def look(self):
        self.shown = Belongings.shown_by(self.driver)

    def start(self):
        self.player = Player(self.driver).start()
        self.look()

    def run(self):
        self.player.settle()
        self.look()
        self.player.run()
        self.player.reach("Claim")

    def claim(self):
        self.player.claim()
        self.look()

    def shop(self):
        self.player.settle()
        for upgrade in UPGRADES * 2:
            if self.driver.control(upgrade):
                self.driver("click", upgrade)
                self.look()

    def leave(self):
        self.player.leave_for(HOUR)
        self.player.settle()
        self.look()

    def quit(self):
        self.driver.close()

    def time_phases(self):
        """Plays unharmed, and returns the seconds that each phase takes on this machine."""
        seconds = {}
        for phase in PHASES:
            began = time.monotonic()
            getattr(self, phase)()
            seconds[phase] = time.monotonic() - began
        return seconds

    def play_until_killed(self, phase, delay):
        """The kill comes from another thread, so also in the middle of a command.

        Returns the phase that it met, or None if the program had ended by then.
        """
        killer = threading.Timer(delay, self.driver.process.kill)
        try:
            for current in PHASES:
                if current == phase:
                    killer.start()
                getattr(self, current)()
        except DriverEnded as end:
            if end.code != -signal.SIGKILL:
                raise
            return current
        finally:
            killer.cancel()
            self.driver.kill()
        return None


def expect_a_whole_save(folder, clock, shown):
    """The next start succeeds with no error, and with all that was shown. Returns what it shows."""
    with Driver(folder, clock=clock) as driver:
        Player(driver).start()
        found = Belongings.shown_by(driver)
        expect(found.include(shown), f"{shown} had been shown, but the next start has {found}")
        expect(driver("pref", SOUND) == 1, "the first start was left half done")
        errors = driver.errors()
        expect(not errors, f"the next start logs {errors}")
    return found


def kill_trial(folder, seed, kills):
    """Kills the game on one device that many times; with an even seed, first in its first start.

    Returns how many kills met each phase.
    """
    chance = random.Random(seed)
    seconds = Session(folder / "rehearsal", START_TIME, None).time_phases()
    phase = "start" if seed % 2 == 0 else chance.choice(PHASES)
    clock, shown, met = START_TIME, Belongings(), Counter()
    while met.total() < kills:
        session = Session(folder / "data", clock, shown)
        if killed_in := session.play_until_killed(phase, chance.uniform(0, seconds[phase])):
            met[killed_in] += 1
        clock += 2 * HOUR
        shown = expect_a_whole_save(folder / "data", clock, session.shown)
        phase = chance.choice(PHASES)
    return met
