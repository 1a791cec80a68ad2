"""Plays the game from Python through vaultrix-drive; docs/driver.md describes the commands."""

import json
import os
import subprocess
import tempfile
import unittest
from contextlib import suppress
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BIN = Path(os.environ.get("VAULTRIX_BIN", ROOT / "build/check/bin"))
START_TIME = 1_800_000_000


class DriverError(Exception):
    """The driver refused a command, or has ended."""


class DriverEnded(DriverError):
    """The program ended before it answered. `code` is its exit code, or minus the signal."""

    def __init__(self, command, code):
        super().__init__(f"{command}: the driver ended with code {code}")
        self.code = code


class Driver:
    """One run of the program. `driver("step", 60)` sends a command and returns its value."""

    def __init__(self, data_dir, assets=(), **options):
        """`options` are the program's own: backend, size, seed, clock, language."""
        command = [BIN / "vaultrix-drive", "--data-dir", data_dir]
        for folder in assets:
            command += ["--assets", folder]
        for name, value in {"clock": START_TIME, **options}.items():
            command += [f"--{name}", str(value)]
        self.process = subprocess.Popen(
            command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, encoding="utf-8")

    def __call__(self, *words):
        line = " ".join(str(word) for word in words)
        with suppress(BrokenPipeError):
            print(line, file=self.process.stdin, flush=True)
        reply = self.process.stdout.readline()
        if not reply.endswith("\n"):
            raise DriverEnded(line, self.process.wait())
        answer = json.loads(reply)
        if not answer["ok"]:
            raise DriverError(f"{line}: {answer['error']}")
        return answer["value"]

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        """Quits, and raises unless the program ended cleanly, its sanitizers included."""
        if not self.process.stdout.closed:
            try:
                self.process.communicate(timeout=120)
            except subprocess.TimeoutExpired:
                self.kill()
            if self.process.returncode != 0:
                raise DriverEnded("quit", self.process.returncode)

    def kill(self):
        """Ends the program as a crash or an empty battery would."""
        self.process.kill()
        with suppress(BrokenPipeError):
            self.process.stdin.close()
        self.process.stdout.close()
        self.process.wait()

    def control(self, name):
        """The frontmost reachable control of that name or path, or None."""
        return next((c for c in reversed(self("controls")) if name in (c["name"], c["path"])), None)

    def step_until(self, done, seconds=30, frames=5):
        """Steps `frames` at a time until `done()` is true, and returns what it gave."""
        for _ in range(int(seconds * 60 / frames) + 1):
            if result := done():
                return result
            self("step", frames)
        raise DriverError(f"still waiting after {seconds} s; the screen shows {self('texts')}")

    def click(self, name, seconds=30):
        """Waits until that control can be used, and clicks it."""
        self.step_until(lambda: (self.control(name) or {}).get("enabled"), seconds)
        self("click", name)

    def errors(self):
        """The error lines logged since the log was last read."""
        return [line["text"] for line in self("log") if line["level"] == "error"]

    def exceptions(self):
        """Those of `errors()` that report an exception."""
        return [text for text in self.errors() if text.startswith("Exception:")]


class PlayTest(unittest.TestCase):
    """A test with a folder of its own, whose drivers must all end cleanly."""

    maxDiff = None

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="vaultrix-")))

    def launch(self, data="data", **options):
        """Starts the game on a data folder, which a later launch of the same name finds again."""
        return self.enterContext(Driver(self.folder / data, **options))

    def overlay(self, files):
        """Writes {path: text or JSON value} as assets, and returns the folder for `assets=`."""
        for path, content in files.items():
            file = self.folder / "assets" / path
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(content if isinstance(content, str) else json.dumps(content), "utf-8")
        return self.folder / "assets"
