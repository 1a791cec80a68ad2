"""What the game keeps on a device: the keys, the balance behind them, and some players' saves."""

import csv

from driver import ROOT

with (ROOT / "tools/balance/Balance.tsv").open(encoding="utf-8") as sheet:
    BALANCE = list(csv.DictReader(sheet, delimiter="\t"))
TOP_ROW = len(BALANCE) - 1

GOLD, BEST, JUMP_ROW, BOOST_ROW, INCOME_ROW, PAUSED_AT, HAT, SESSIONS = "12345678"
RUNS, STARS, RATING_ASKED_AT, SOUND, MUSIC, CHESTS = "10", "11", "12", "15", "16", "Chest"
NICKNAME, ADS_WATCHED, PROMOTED_AT, RAZEZOZ = "17", "18", "19", "20"
CLAIMED, QUESTS_END, QUEST_RUNS = "21", "22", "23"

NEW_PLAYER = {}
RETURNING = {SESSIONS: 1, RUNS: 1, SOUND: 1, MUSIC: 1}
MID_GAME = {**RETURNING, GOLD: 5000, BEST: 400.0, JUMP_ROW: 12, BOOST_ROW: 12, INCOME_ROW: 5,
            CHESTS: 3, RUNS: 8}
TOP_LEVEL = {**RETURNING, GOLD: 2_147_400_000, BEST: 9000.0, JUMP_ROW: TOP_ROW, BOOST_ROW: TOP_ROW,
             INCOME_ROW: TOP_ROW - 1, CHESTS: TOP_ROW - 1, RUNS: 2000}


def write_save(driver, save):
    """Stores {key: int, float or text}. The game reads most of them at its first frame."""
    for key, value in save.items():
        driver("pref", key, {int: "int", float: "float", str: "string"}[type(value)], value)
