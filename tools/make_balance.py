#!/usr/bin/python3
"""Packs the sheet tools/balance/Balance.tsv into the game's balance table."""

import csv
import json
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
SHEET = TOOLS / "balance/Balance.tsv"
TABLE = TOOLS.parent / "assets/MyConstantsBalanceManager.json"
TEXT_COLUMNS = ("Level", "Hat")


def read_rows():
    """The sheet's rows, with numbers as numbers."""
    with SHEET.open(encoding="utf-8", newline="") as sheet:
        return [{column: cell if column in TEXT_COLUMNS else json.loads(cell)
                 for column, cell in row.items()} for row in csv.DictReader(sheet, delimiter="\t")]


def table_text():
    """The asset, one row a line."""
    rows = ",\n".join(f"  {json.dumps(row)}" for row in read_rows())
    return ("// Written by tools/make_balance.py: edit tools/balance/Balance.tsv instead.\n"
            f'{{ "class": "MyConstantsBalanceManager", "_items": [\n{rows}\n]}}\n')


if __name__ == "__main__":
    TABLE.write_text(table_text(), "utf-8")
