"""Lends the play tests' driver and scripted player to the tools that play the game."""

import os
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
os.environ.setdefault("VAULTRIX_BIN", str(ROOT / "build/release/bin"))
sys.path.append(str(ROOT / "tests/play"))

from driver import Driver  # noqa: E402
from player import IDLE_STATES, Player  # noqa: E402

__all__ = ["IDLE_STATES", "ROOT", "Driver", "Player"]
