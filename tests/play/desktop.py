"""A private X display, for playing the real window as a person would."""

import os
import struct
import subprocess
import time


def wait_until(done, what, seconds=120):
    deadline = time.monotonic() + seconds
    while not done():
        if time.monotonic() > deadline:
            raise TimeoutError(f"still waiting for {what}")
        time.sleep(0.05)


class Desktop:
    """Runs Xvfb, with its picture in a file in `folder`, and ends whatever was started on it."""

    width, height = 600, 1100

    def __init__(self, folder):
        self.picture = folder / "Xvfb_screen0"
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{self.width}x{self.height}x24",
             "-fbdir", folder, "-nolisten", "tcp", "-noreset"], stdout=subprocess.PIPE, text=True)
        with server.stdout:
            display = ":" + server.stdout.readline().strip()
        self.environment = {**os.environ, "DISPLAY": display, "SDL_VIDEODRIVER": "x11",
                            "ALSOFT_DRIVERS": "null"}
        self.processes = [server]

    def __enter__(self):
        return self

    def __exit__(self, *_):
        for process in reversed(self.processes):
            process.terminate()
            process.wait()

    def start(self, *command, stderr=None, **variables):
        """Starts a program on this display, with those further environment variables."""
        environment = {**self.environment, **variables}
        self.processes.append(subprocess.Popen(command, env=environment, stderr=stderr))
        return self.processes[-1]

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True)

    def pixel(self, x, y):
        """(red, green, blue), from the X window dump that the server keeps up to date."""
        with self.picture.open("rb") as dump:
            header = struct.unpack(">25I", dump.read(100))
            header_size, bytes_per_line, colors = header[0], header[12], header[19]
            dump.seek(header_size + colors * 12 + y * bytes_per_line + x * 4)
            return tuple(reversed(dump.read(3)))
