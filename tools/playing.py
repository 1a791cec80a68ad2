"""Lends the play tests' display, driver and scripted player to the tools that play the game.

Once it is imported, so can their other modules be.
"""

import os
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BIN_WAS_GIVEN = "VAULTRIX_BIN" in os.environ
os.environ.setdefault("VAULTRIX_BIN", str(ROOT / "build/release/bin"))
sys.path.append(str(ROOT / "tests/play"))

from desktop import Desktop, wait_until  # noqa: E402
from driver import BIN, Driver  # noqa: E402
from player import IDLE_STATES, Player  # noqa: E402

__all__ = ["BIN", "BIN_WAS_GIVEN", "IDLE_STATES", "ROOT", "Desktop", "Driver", "Player",
           "wait_until"]
