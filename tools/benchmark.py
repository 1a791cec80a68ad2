#!/usr/bin/python3
"""Measures the game's speed and memory beside those of a bare window that draws one triangle.

It builds the release preset's programs, unless VAULTRIX_BIN names a folder that has them, and runs
them at 540x960 on a display of its own with the software renderer. A first start has no saved data
and an empty shader cache; a later one has both. Each figure is the best of several rounds.
"""

import argparse
import os
import sqlite3
import statistics
import subprocess
import tempfile
import time
from collections import defaultdict
from contextlib import closing
from dataclasses import dataclass
from pathlib import Path

from playing import BIN, BIN_WAS_GIVEN, ROOT, Desktop, Driver, Player, wait_until
from saves import BOOST_ROW, JUMP_ROW, RUNS, SESSIONS

TARGETS = ("vaultrix", "vaultrix-drive", "bare-window", "frame-probe")
WIDTH, HEIGHT = 540, 960
STARTS = ("first", "later")

# His next run crosses several chunks, and brings the rating prompt.
REGULAR = {SESSIONS: 1, RUNS: 9, JUMP_ROW: 8, BOOST_ROW: 8}
CHAMPION = {SESSIONS: 1, RUNS: 1, JUMP_ROW: 199, BOOST_ROW: 199}

FLIGHT, CHUNK_CHANGE, SHIFT = "in flight", "a chunk changes", "the origin shifts"

SETTLING_FRAMES = 120
OPENING_FRAMES = 30
STEP_BATCH = 30
NEAR_THE_SHIFT = 4700  # metres
MINIMISED_SECONDS = 3


@dataclass(frozen=True)
class Figure:
    """A line of the report, with one of three kinds of target."""

    title: str
    unit: str
    times_bare: float = None
    at_most: float = None
    at_least: float = None

    def best(self, values):
        return max(values) if self.at_least else min(values)

    def target(self):
        if self.times_bare:
            return f"<= {self.times_bare} x"
        return f">= {self.at_least}" if self.at_least else f"<= {self.at_most}"

    def is_met(self, game, bare):
        if self.times_bare:
            return game <= self.times_bare * bare
        return game >= self.at_least if self.at_least else game <= self.at_most


def longest(when):
    return Figure(f"longest frame: {when}", "ms", at_most=50)


FIRST_FRAME = Figure("time to the first frame", "ms", times_bare=3)
MEMORY = Figure("peak memory after a run", "MiB", times_bare=1.6)
WINDOW_FRAME = Figure("frame in the window, over a run", "ms", times_bare=7)
MINIMISED = Figure("processor time while minimised", "%", at_most=1)
FLIGHT_FRAME = Figure("drawn frame in flight, off screen", "ms", times_bare=7)
STEPS = Figure("undrawn frames in flight", "/s", at_least=6000)


class Results:
    """Every round's values, by figure, start and program."""

    def __init__(self):
        self.values = defaultdict(lambda: defaultdict(list))

    def add(self, start, program, figures):
        for figure, value in figures.items():
            self.values[start, figure][program].append(value)

    def print(self):
        for start in STARTS:
            print(f"\n{start.capitalize() + ' start':48}{'game':>8}{'bare':>8}{'ratio':>7}  target")
            for (when, figure), programs in self.values.items():
                if when == start and "game" in programs:
                    print(self.line(figure, programs))

    @staticmethod
    def line(figure, programs):
        game = figure.best(programs["game"])
        bare = figure.best(programs["bare"]) if "bare" in programs else None
        return (f"  {figure.title:41}{figure.unit:5}{game:8.1f}"
                + (f"{bare:8.1f}" if bare is not None else " " * 8)
                + (f"{game / bare:7.2f}" if figure.times_bare else " " * 7)
                + f"  {figure.target():10}{'met' if figure.is_met(game, bare) else 'MISSED'}")


class Window:
    """A program on the display, whose frames the preloaded probe times."""

    def __init__(self, desktop, folder, title, *command):
        self.desktop, self.title = desktop, title
        self.log = folder / "frames.txt"
        self.log.write_text("")
        self.started = time.monotonic()
        self.process = desktop.start(
            *command, stderr=subprocess.DEVNULL, LD_PRELOAD=BIN / "frame-probe.so",
            FRAME_LOG=self.log, MESA_SHADER_CACHE_DIR=folder / "shaders")
        self.status = Path(f"/proc/{self.process.pid}")

    def frames(self):
        """When each frame so far began and ended."""
        if self.process.poll() is not None:
            raise RuntimeError(f"{self.title} ended with code {self.process.returncode}")
        return [tuple(map(float, line.split())) for line in self.log.read_text().split("\n")[:-1]]

    def show(self, frames):
        """Waits for that many more frames."""
        goal = len(self.frames()) + frames
        wait_until(lambda: len(self.frames()) >= goal, f"the frames of {self.title}")

    def peak_memory(self):
        lines = (self.status / "status").read_text().splitlines()
        return next(int(line.split()[1]) for line in lines if line.startswith("VmHWM")) / 1024

    def processor_seconds(self):
        user, system = (self.status / "stat").read_text().rpartition(")")[2].split()[11:13]
        return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")

    def load_while_minimised(self):
        """In percent of one core."""
        self.desktop.xdotool("search", "--name", f"^{self.title}$", "windowunmap")
        time.sleep(1)
        before = self.processor_seconds()
        time.sleep(MINIMISED_SECONDS)
        return 100 * (self.processor_seconds() - before) / MINIMISED_SECONDS

    def measure(self, play):
        """Lets it start, calls `play`, minimises and ends it, and returns its figures."""
        self.show(SETTLING_FRAMES)
        play()
        frames = self.frames()
        durations = [end - start for start, end in frames[SETTLING_FRAMES:]]
        figures = {FIRST_FRAME: 1000 * (frames[0][1] - self.started),
                   MEMORY: self.peak_memory(),
                   MINIMISED: self.load_while_minimised(),
                   WINDOW_FRAME: 1000 * statistics.median(durations)}
        self.process.terminate()
        self.process.wait()
        return figures


def measure_bare_window(desktop, folder):
    window = Window(desktop, folder, "Triangle", BIN / "bare-window")
    figures = window.measure(lambda: window.show(SETTLING_FRAMES))
    return {**figures, FLIGHT_FRAME: figures[WINDOW_FRAME]}


def find_consent():
    """The points that a new player clicks to accept the terms, from the window's centre."""
    with tempfile.TemporaryDirectory() as data, Driver(data) as driver:
        driver.step_until(lambda: driver.control("Agreement"))
        driver("step", OPENING_FRAMES)
        controls = [driver.control(name) for name in ("Agreement", "Accept")]
    return [(control["x"] - WIDTH // 2, control["y"] - HEIGHT // 2) for control in controls]


def saved_runs(data):
    with closing(sqlite3.connect(data / "preferences.db")) as database:
        return database.execute("SELECT value FROM preferences WHERE key = ?", [RUNS]).fetchone()


def measure_game_window(desktop, folder):
    """Plays with steady taps until the game has counted another run, and shows its reward."""
    data = folder / "data"
    consent = [] if data.exists() else find_consent()
    window = Window(desktop, folder, "Vaultrix", BIN / "vaultrix", "--data-dir", data)

    def tap(x, y):
        desktop.xdotool("mousemove", desktop.width // 2 + x, desktop.height // 2 + y,
                        "mousedown", 1, "sleep", 0.4, "mouseup", 1, "sleep", 0.05)

    def play():
        for point in consent:
            tap(*point)
            window.show(OPENING_FRAMES)
        before = saved_runs(data)
        wait_until(lambda: tap(0, -HEIGHT // 4) or saved_runs(data) != before, "the end of a run")
        window.show(SETTLING_FRAMES)

    return window.measure(play)


class TimedPlayer(Player):
    """Draws every frame that he plays, and files its time under what happened in it."""

    def __init__(self, driver, saved):
        for key, value in saved.items():
            driver("pref", key, "int", value)
        super().__init__(driver)
        self.times = defaultdict(list)
        self.opening = None

    def step(self, frames=1):
        for _ in range(frames):
            before = self.game
            milliseconds = self.driver("draw", 1)["max_ms"]
            self.game = self.driver("game")
            self.times[self.opening or self.occasion(before)].append(milliseconds)

    def occasion(self, before):
        if self.state in ("OnReward", "Idle") and self.game["distance"] > 0:
            return "the reward opens"
        if self.state in ("None", "Idle"):
            return None
        if self.game["z"] < before["z"] - 1000:
            return SHIFT
        if self.game["chunks"] != before["chunks"]:
            return CHUNK_CHANGE
        return "on the ground" if self.game["grounded"] else FLIGHT

    def use(self, name, opening=None):
        """Clicks a control with drawn frames, and watches what that opens."""
        control = self.driver.step_until(lambda: self.driver.control(name))
        self.opening = opening
        self.driver("press", control["x"], control["y"])
        self.step()
        self.driver("release")
        self.step(OPENING_FRAMES)
        self.opening = None

    def visit_windows(self):
        self.use("Settings", "the settings open")
        self.use("Close")
        self.use("Progress", "the achievements open")
        self.use("Quests", "the quests open")
        self.use("Close")

    def claim_and_rate(self):
        self.step(OPENING_FRAMES)
        while not self.driver.control("Claim"):
            self.use("Close", "the reward opens")
        self.use("Claim", "the rating prompt opens")
        self.use("Close", "the rating prompt opens")

    def come_back_later(self):
        for command in ("pause", "sleep 3600", "resume"):
            self.driver(command)
        self.opening = "the offline reward opens"
        self.step(OPENING_FRAMES)


class Champion(TimedPlayer):
    """Flies far enough to shift the origin. He draws only the frames around that."""

    def __init__(self, driver):
        super().__init__(driver, CHAMPION)
        self.step_rates = []

    def step(self, frames=1):
        if self.game["z"] > NEAR_THE_SHIFT:
            super().step(frames)
        elif self.stays_clear():
            started = time.perf_counter()
            self.driver("step", STEP_BATCH)
            self.step_rates.append(STEP_BATCH / (time.perf_counter() - started))
            self.game = self.driver("game")
        else:
            Player.step(self, frames)

    def stays_clear(self):
        """Whether the next second brings neither a landing nor the shift."""
        y, z, vy, vz = (self.game[name] for name in ("y", "z", "vy", "vz"))
        return min(y, y + vy) > 6 and z + vz < NEAR_THE_SHIFT


def measure_frames(folder):
    """Plays through the driver, which draws off screen and knows what each frame holds."""
    os.environ["MESA_SHADER_CACHE_DIR"] = str(folder / "shaders")
    with tempfile.TemporaryDirectory() as data, Driver(data) as driver:
        regular = TimedPlayer(driver, REGULAR).start()
        regular.visit_windows()
        regular.run()
        regular.claim_and_rate()
        regular.come_back_later()
    with tempfile.TemporaryDirectory() as data, Driver(data) as driver:
        champion = Champion(driver).start()
        champion.run()

    times = {**regular.times, SHIFT: champion.times[SHIFT]}
    if not (times.get(CHUNK_CHANGE) and times[SHIFT]):
        raise RuntimeError("the runs were too short to change a chunk and to shift the origin")
    return {FLIGHT_FRAME: statistics.median(times[FLIGHT]),
            STEPS: statistics.harmonic_mean(champion.step_rates),
            **{longest(when): max(each) for when, each in times.items() if when}}


def run_round(results):
    with tempfile.TemporaryDirectory(prefix="vaultrix-") as name, Desktop(Path(name)) as desktop:
        bare, game, driven = folders = [Path(name, each) for each in ("bare", "game", "driven")]
        for folder in folders:
            folder.mkdir()
        for start in STARTS:
            results.add(start, "bare", measure_bare_window(desktop, bare))
            results.add(start, "game", measure_game_window(desktop, game))
            results.add(start, "game", measure_frames(driven))


def build():
    subprocess.run(["cmake", "--preset", "release"], cwd=ROOT, check=True)
    subprocess.run(["cmake", "--build", BIN.parent, "--target", *TARGETS], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--rounds", type=int, default=3, help="some two minutes each (default: 3)")
    arguments = parser.parse_args()
    if not BIN_WAS_GIVEN:
        build()

    os.environ["LIBGL_ALWAYS_SOFTWARE"] = "1"
    results = Results()
    for number in range(arguments.rounds):
        print(f"Round {number + 1}: load {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores",
              flush=True)
        run_round(results)
    results.print()


if __name__ == "__main__":
    main()
