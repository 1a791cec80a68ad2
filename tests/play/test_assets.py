"""What the data must hold for the game to look whole: every hat, and every text in both languages.

The files are only read here; tests/launcher loads them.
"""

import csv
import re
import unittest

from driver import ROOT

LANGUAGES = ("English", "Russian")
STARTING_HATS = {"Base", "Vip"}
ASSET_FOLDERS = (ROOT / "assets", ROOT / "examples/showcase")

KEY_IN_DATA = re.compile(
    r'"LocalizedText":\s*\{[^}]*?"key":\s*"([^"]+)"'
    r'|"(?:(?:title|text|name|description|localization)Key|description(?=":\s*"[^#]))"'
    r':\s*"([^"]+)"')
# From a call that takes keys up to its end, or to its list of arguments for the text.
CALL_WITH_KEYS = re.compile(
    r'(?:\b(?:Localize|Translate|GetText|SetKey|ShowDialog|ShowPopup|ShowStartMessage'
    r'|ScheduleDefault|Show<[\w:]*PopUp[^(]*>)\(|\bGrades\{)((?:"[^"]*"|[^"){};])*)')
HASH_KEY = re.compile(r'"(#[a-z_]+)"')


def read_sheet(path, **options):
    with path.open(encoding="utf-8", newline="") as sheet:
        return list(csv.DictReader(sheet, delimiter="\t", quoting=csv.QUOTE_NONE, **options))


def keys_in_data(text):
    return {label or setting for label, setting in KEY_IN_DATA.findall(text)}


def keys_in_source(text):
    code = re.sub(r"^\s*//.*", "", text, flags=re.MULTILINE)
    passed = re.findall(r'"([^"]*)"', " ".join(CALL_WITH_KEYS.findall(code)))
    return {*passed, *HASH_KEY.findall(code)} - {"", "#"}  # The latter begins a computed key.


def keys_in_use():
    """Each text key that a template, a setting or the code names, with a file that does."""
    data = [(file, keys_in_data) for folder in ASSET_FOLDERS for file in folder.rglob("*.json")]
    sources = [(file, keys_in_source) for pattern in ("*.h", "*.cpp")
               for file in (ROOT / "src").rglob(pattern)]
    return {key: str(file.relative_to(ROOT)) for file, find_keys in data + sources
            for key in find_keys(file.read_text("utf-8"))}


class AssetsTest(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.texts = read_sheet(ROOT / "assets/localization.csv", restval="")

    def test_every_hat_has_its_model_and_its_icon(self):
        prizes = {row["Hat"] for row in read_sheet(ROOT / "tools/balance/Balance.tsv")} - {""}
        self.assertGreaterEqual(len(prizes), 10)
        files = [file for hat in prizes | STARTING_HATS
                 for file in (f"Models/{hat}.glb", f"Textures/{hat}.png")]
        self.assertEqual([file for file in files if not (ROOT / "assets/Hats" / file).exists()], [])

    def test_every_key_in_use_has_both_languages(self):
        used = keys_in_use()
        # One of each way of naming a key, so that the search cannot silently find nothing.
        self.assertLessEqual({"hud_jump", "come_back_pet_text", "Level {0}", "Perfect", "#ago",
                              "generic_error", "contact_us"}, used.keys())
        whole = {row["Key"] for row in self.texts if all(row[name] for name in LANGUAGES)}
        self.assertEqual({key: file for key, file in used.items() if key not in whole}, {})

    def test_no_key_comes_twice_and_translations_take_the_same_arguments(self):
        keys = [row["Key"] for row in self.texts]
        self.assertEqual([key for key in keys if keys.count(key) > 1], [])
        for row in self.texts:
            english, russian = (set(re.findall(r"\{\d+\}", row[name])) for name in LANGUAGES)
            self.assertEqual(english, russian, row["Key"])
