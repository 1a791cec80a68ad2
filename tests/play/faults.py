#!/usr/bin/python3 -B
"""Runs one of the trials at full size; docs/driver.md says what each proves.

The programs come from the folder that VAULTRIX_BIN names, by default the sanitizer build's.
"""

import argparse
import re
import signal
import sys
import tempfile
from collections import Counter
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

from trials.damage import RECORDS, all_damages, damage_trial, make_sound_save
from trials.endurance import endurance_trial, expect_to_level_off
from trials.kills import kill_trial
from trials.monkey import monkey_trial

FRAMES_A_SEED = 20_000
KILLS_A_SEED = 10
LONGEST_CASE_SECONDS = 600


def give_up(*_):
    raise TimeoutError("the game hangs")


def run_case(case):
    """Runs a trial in a folder of its own. Returns its figures and its fault, if any."""
    signal.signal(signal.SIGALRM, give_up)
    signal.alarm(LONGEST_CASE_SECONDS)
    try:
        with tempfile.TemporaryDirectory(prefix="vaultrix-") as folder:
            return case(Path(folder)), None
    except Exception as fault:  # Whatever it is, the other cases are still worth running.
        return None, f"{type(fault).__name__}: {fault}"
    finally:
        signal.alarm(0)


def run_cases(cases, options):
    """Runs those of {name: trial} that were asked for, and prints the faults and the totals."""
    cases = {name: case for name, case in cases.items() if re.search(options.only, name)}
    totals, faults = Counter(), 0
    with ProcessPoolExecutor(options.jobs) as pool:
        for name, (figures, fault) in zip(cases, pool.map(run_case, cases.values())):
            totals.update(figures)
            if fault:
                faults += 1
                print(f"{name}: {fault}", flush=True)
    for name, count in sorted(totals.items()):
        print(f"{count:8} {name}")
    print(f"{len(cases)} cases, {faults} with a fault")
    return faults == 0 and len(cases) > 0


def monkey(options):
    return run_cases({
        f"seed {seed}":
            partial(monkey_trial, seed=seed, frames=FRAMES_A_SEED, assets=options.assets)
        for seed in range(options.count or 50)}, options)


def kills(options):
    return run_cases({f"seed {seed}": partial(kill_trial, seed=seed, kills=KILLS_A_SEED)
                      for seed in range(options.count or 20)}, options)


def damage(options):
    """A record is also tried offline, where no server can put a sound one in its place."""
    with tempfile.TemporaryDirectory(prefix="vaultrix-") as folder:
        sound_save = Path(folder)
        make_sound_save(sound_save, options.assets)
        return run_cases({
            f"{harm}, backend {backend}": partial(damage_trial, sound_save=sound_save,
                                                  damages=[harm], backend=backend,
                                                  assets=options.assets)
            for harm in all_damages(sound_save)
            for backend in (("local", "off") if harm.target in RECORDS else ("local",))}, options)


def endurance(options):
    runs = options.count or 500
    with tempfile.TemporaryDirectory(prefix="vaultrix-") as folder:
        history = endurance_trial(Path(folder), runs, options.assets)
    for number in (*range(1, runs, max(runs // 10, 1)), runs):
        print(f"after run {number}: {history[number - 1]}")
    expect_to_level_off(history)
    return True


def main():
    trials = {trial.__name__: trial for trial in (monkey, kills, damage, endurance)}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("trial", choices=trials)
    parser.add_argument("--count", type=int, help="of seeds, or of runs for endurance")
    parser.add_argument("--only", default="", metavar="PATTERN", help="the cases to run, by name")
    parser.add_argument("--jobs", type=int, default=3, help="cases at a time (default: 3)")
    parser.add_argument("--assets", action="append", default=[], metavar="DIR",
                        help="a folder to lay over the packaged assets")
    options = parser.parse_args()
    return 0 if trials[options.trial](options) else 1


if __name__ == "__main__":
    sys.exit(main())
