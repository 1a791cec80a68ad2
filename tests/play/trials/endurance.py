"""Run after run in one process, in which nothing may pile up."""

import re
from pathlib import Path

from driver import Driver
from player import UPGRADES, Player
from saves import BALANCE, CHESTS, MID_GAME, write_save
from trials import expect

# With every hat already won, so that no late prize has to be loaded.
SAVE = {**MID_GAME, CHESTS: len(BALANCE)}
# How far a figure may still rise once the game has warmed up. Memory comes in steps of about a MiB.
ALLOWANCES = {"objects": 0, "routines": 0, "memory_kib": 2048}


def measure(driver):
    """The figures of ALLOWANCES. Memory is what the process has in use that no file backs."""
    status = Path(f"/proc/{driver.process.pid}/status").read_text("utf-8")
    return {**driver("stats"), "memory_kib": int(re.search(r"RssAnon:\s*(\d+)", status)[1])}


def play_a_round(player, number):
    """A run with what goes with it: an advertisement or an absence, a purchase and the windows."""
    driver = player.driver
    player.run()
    driver("draw", 1)
    player.reach("Claim")
    if number % 2 == 0 and driver.control("WatchAd"):
        driver("click", "WatchAd")
        driver("step", 300)
    else:
        player.leave_for(600)
    player.settle()
    for button in (UPGRADES[number % len(UPGRADES)], "Hat", "Settings", "Progress"):
        player.visit(button)

    driver("outbox")  # The driver keeps this and the log until they are read.
    exceptions = driver.exceptions()
    expect(not exceptions, f"in run {number}: {exceptions}")


def endurance_trial(folder, runs, assets=()):
    """Plays that many runs, and returns the figures after each."""
    with Driver(folder, assets) as driver:
        write_save(driver, SAVE)
        player = Player(driver).start()
        history = []
        for number in range(runs):
            play_a_round(player, number)
            history.append(measure(driver))
    return history


def expect_to_level_off(history, figures=tuple(ALLOWANCES)):
    """The second half of the runs needs no more of those figures than the first did."""
    middle = len(history) // 2
    for figure in figures:
        early, late = (max(after[figure] for after in half)
                       for half in (history[:middle], history[middle:]))
        expect(late <= early + ALLOWANCES[figure], f"{figure} rose from {early} to {late}")
