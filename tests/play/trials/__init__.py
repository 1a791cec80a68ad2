"""Rough treatment for the whole game. faults.py runs it at full size, test_faults.py briefly.

Each trial is a function of an empty folder and some settings. It raises at the first fault, and
otherwise returns its figures.
"""

LARGEST_INT = 2**31 - 1


def expect(holds, complaint):
    """Fails the trial unless that holds."""
    if not holds:
        raise AssertionError(complaint)


def expect_a_paid_run(player):
    """From wherever the game is, a plain player can fly and be paid for it."""
    player.settle()
    distance = player.run()
    expect(distance > 0, f"the run ended at {distance} m")
    gold = player.game["gold"]
    player.settle()
    paid = player.game["gold"]
    expect(paid > gold >= 0 or paid == LARGEST_INT, f"{distance} m took {gold} gold to {paid}")
