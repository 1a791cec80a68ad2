#!/usr/bin/python3
"""Packs the sheet tools/balance/Balance.tsv into the game's balance table."""

import argparse
import csv
import json
import sys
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


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="only fail if the table is stale")
    if not parser.parse_args().check:
        TABLE.write_text(table_text(), "utf-8")
    elif TABLE.read_text("utf-8") != table_text():
        sys.exit(f"{TABLE.name} is older than its sheet: run tools/make_balance.py")


if __name__ == "__main__":
    main()
