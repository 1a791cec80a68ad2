#!/usr/bin/python3
"""Plays the game as a steady player who watches no advertisements, and prints the pacing.

It needs the release build of vaultrix-drive, or another that VAULTRIX_BIN points to.
"""

import argparse
import random
import tempfile
from dataclasses import dataclass

from make_balance import read_rows
from playing import IDLE_STATES, Driver, Player
from saves import BOOST_ROW, INCOME_ROW, JUMP_ROW

CHESTS_KEY = "Chest"
MILESTONES = (500, 1000, 2500, 5000, 10_000)
STRETCHES = ((1, 10), (11, 25), (26, 75), (76, 150))
MISSED_LANDINGS = 0.04
EARLY_RELEASES = 0.15


@dataclass(frozen=True)
class Upgrade:
    """A button, the key of its saved row and its column of prices."""

    button: str
    key: str
    price: str
    interest: float  # the level that he wants of it, as a share of the others'


UPGRADES = (Upgrade("UpgradeJump", JUMP_ROW, "JumpCost", 1),
            Upgrade("UpgradeBoost", BOOST_ROW, "BoostCost", 1),
            Upgrade("UpgradeGold", INCOME_ROW, "Gold", 0.5))


@dataclass(frozen=True)
class Run:
    """How a run went, and where the purchases after it left the player."""

    number: int
    seconds: float
    distance: float
    earned: int
    bought: int
    gold: int
    levels: tuple
    chests: int

    HEADING = " run  seconds  metres  earned  bought    gold  jump boost income  chests"

    def __str__(self):
        jump, boost, income = self.levels
        return (f"{self.number:4}{self.seconds:9.0f}{self.distance:8.0f}{self.earned:8}"
                f"{self.bought:8}{self.gold:8}{jump:6}{boost:6}{income:7}{self.chests:8}")


class SteadyPlayer(Player):
    """Taps a little early or late, now and then misses a landing, and spends what he earns."""

    def __init__(self, driver, seed):
        super().__init__(driver)
        self.chance = random.Random(seed)
        self.table = read_rows()
        self.frames = 0

    def step(self, frames=1):
        """Plays the frames at once, which is much quicker."""
        self.driver("step", frames)
        self.frames += frames
        self.game = self.driver("game")

    def skip(self, done, frames=10):
        """Waits for something that needs no exact timing."""
        self.wait(lambda: done() or self.step(frames))

    def take_off(self):
        early = self.chance.gauss(1, 1)
        self.wait(lambda: self.game["z"] > self.game["start_z"] - early)
        self.tap()

    def meet_landing(self):
        """Waits for the ground, and a human's delay more. False if he is too late to jump."""
        self.skip(lambda: self.game["y"] < 15 and self.game["vy"] <= 0 or self.game["grounded"])
        self.wait_for_landing()
        if self.state in ("Jump", "Tutor_Jump") and self.chance.random() > MISSED_LANDINGS:
            self.step(1 + round(abs(self.chance.gauss(8, 8))))
            return True
        self.skip(lambda: self.state not in ("Jump", "Tutor_Jump"))
        return False

    def jump_on_landing(self):
        if self.meet_landing():
            self.tap()

    def boost(self):
        if not self.meet_landing():
            return
        self.driver("press")
        self.step(45)
        if self.state == "Tutor_Boost":
            self.driver("release")
            self.step(10)
            self.driver("press")
        if self.chance.random() > EARLY_RELEASES:
            self.skip(lambda: self.state not in ("Boost", "Tutor_Boost", "Fall"))
        self.driver("release")

    def finish_run(self):
        self.skip(lambda: self.state in IDLE_STATES)
        return self.game["distance"]

    def row(self, upgrade):
        """The row of the table that he has reached in that upgrade."""
        return self.driver("pref", upgrade.key) or 0

    def shop(self):
        """Buys whichever upgrade lags most for as long as he can pay. Returns how many."""
        bought = 0
        while True:
            wanted = min(UPGRADES, key=lambda upgrade: (self.row(upgrade) + 1) / upgrade.interest)
            if not 0 < self.table[self.row(wanted)][wanted.price] <= self.game["gold"]:
                return bought
            self.reach(wanted.button)
            self.driver.click(wanted.button)
            self.step(10)
            bought += 1

    def play_run(self, number):
        """A run, its claim and the purchases that it pays for."""
        began = self.frames
        distance = self.run()
        seconds = (self.frames - began) / 60
        earned = self.claim()
        self.reach("Settings")
        bought = self.shop()
        return Run(number, seconds, distance, earned, bought, self.game["gold"],
                   tuple(self.row(upgrade) + 1 for upgrade in UPGRADES),
                   self.driver("pref", CHESTS_KEY) or 0)


def print_pacing(runs):
    """The figures that the table is tuned by."""
    def first(reached):
        return next((f"run {run.number}" for run in runs if reached(run)), "not reached")

    print(f"\nFirst run: {runs[0].distance:.0f} m")
    print(f"First chest: {first(lambda run: run.chests > 0)}")
    for metres in MILESTONES:
        print(f"{metres:,} m: {first(lambda run: run.distance >= metres)}")
    for begin, end in STRETCHES:
        if stretch := runs[begin - 1:end]:
            print(f"Runs {begin} to {stretch[-1].number}: "
                  f"{sum(run.bought for run in stretch) / len(stretch):.1f} upgrades a run, "
                  f"none after {sum(run.bought == 0 for run in stretch)} of them")


def main():
    """Plays from a fresh start."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--runs", type=int, default=150)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder, Driver(folder, seed=arguments.seed) as driver:
        driver("ad", "none")
        player = SteadyPlayer(driver, arguments.seed).start()
        print(f"The starting gold buys {player.shop()} upgrades.\n\n{Run.HEADING}")
        runs = []
        for number in range(1, arguments.runs + 1):
            runs.append(player.play_run(number))
            print(runs[-1], flush=True)
    print_pacing(runs)


if __name__ == "__main__":
    main()
