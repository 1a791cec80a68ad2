"""Damage to what the game has stored, with which it must still start and play."""

import json
import math
import random
import re
import shutil
import sqlite3
from contextlib import closing
from dataclasses import dataclass

import saves
from driver import START_TIME, Driver
from player import UPGRADES, Player
from trials import LARGEST_INT, expect, expect_a_paid_run

DAY = 86_400
NOISE = random.Random(0).randbytes(5000)

KEYS = (*map(str, (*range(1, 9), *range(10, 13), *range(15, 24))), saves.CHESTS,
        "privacy_policy_accepted", "WatchedAd", "MadePurchase")
RECORDS = ("ProgressData", "ProgressChecksum", "SelectedLanguage", "NotificationsCache", "Wallet",
           "SoundManagerState", "PlayfabProfile", "RobloxOfferState", "ProgressTrackerConfig",
           "TenjinConfig")

# What an entry of the preferences is replaced by. None removes it.
VALUES = {
    "missing": None, "largest int": LARGEST_INT, "smallest int": -LARGEST_INT - 1, "minus one": -1,
    "largest float": 3.4e38, "smallest float": -3.4e38, "infinite": math.inf, "NaN": math.nan,
    "empty text": "", "long text": "../{0}<b>;" * 20_000, "noise": NOISE}

# What is put in every place of a JSON record that holds a value of those types.
LEAVES = (bool, int, float, str)
FIELDS = {
    "largest ints": ((int, float), LARGEST_INT), "smallest ints": ((int, float), -LARGEST_INT - 1),
    "largest longs": ((int, float), 2**63 - 1), "smallest longs": ((int, float), -2**63),
    "huge numbers": ((int, float), 1e300), "zeros": ((int, float), 0),
    "empty texts": ((str,), ""), "odd texts": ((str,), "../{9}<b>\0" * 500),
    "nulls": (LEAVES, None), "texts": (LEAVES, "x"), "lists": (LEAVES, [[]]),
    "empty lists": ((list,), []), "lists of null": ((list,), [None]),
    "lists of blanks": ((list,), [{}, {}])}

# What becomes of the bytes of a record or a file.
CONTENTS = {
    "empty": lambda _: b"", "garbage": lambda _: NOISE, "null": lambda _: b"null",
    "a list": lambda _: b"[1]", "a blank": lambda _: b"{}", "deep": lambda _: b"[" * 200_000,
    "cut short": lambda whole: whole[:len(whole) // 2],
    "second half garbage": lambda whole: whole[:len(whole) // 2] + noise(len(whole) // 2)}


def noise(length):
    return (NOISE * (length // len(NOISE) + 1))[:length]


def with_fields(value, types, replacement, only=None, name=None):
    """That JSON value with its fields of those types replaced: all, or `only` those of one name."""
    if type(value) in types and only in (None, name):
        return replacement
    if isinstance(value, dict):
        return {key: with_fields(item, types, replacement, only, key)
                for key, item in value.items()}
    if isinstance(value, list):
        return [with_fields(item, types, replacement, only, name) for item in value]
    return value


def field_names(value):
    """The names of the fields of a JSON value, at any depth."""
    if isinstance(value, dict):
        return set(value) | field_names(list(value.values()))
    return set().union(*map(field_names, value)) if isinstance(value, list) else set()


def read_preferences(folder):
    with closing(sqlite3.connect(folder / "preferences.db")) as database:
        return dict(database.execute("SELECT key, value FROM preferences"))


@dataclass(frozen=True)
class Damage:
    """One kind of harm, named in a table above, to one entry of the preferences or one file."""

    target: str
    kind: str
    field: str = None

    def __str__(self):
        return f"{self.target}: {self.kind}" + (f" in {self.field}" if self.field else "")

    def excuses(self, exception):
        """A file that cannot be used is rightly logged, and so is a goal that the settings lack."""
        if self.target == "ProgressTrackerConfig":
            return exception.endswith(("_achievement", "_quest"))
        return self.kind == "a folder" and self.target.removesuffix("-wal") in exception

    def apply(self, folder):
        if self.target in KEYS + RECORDS:
            self.apply_to_preferences(folder)
        else:
            self.apply_to_file(folder / self.target)

    def spoil(self, content):
        if self.kind in CONTENTS:
            return CONTENTS[self.kind](content)
        return json.dumps(with_fields(json.loads(content), *FIELDS[self.kind], self.field)).encode()

    def apply_to_file(self, file):
        content = file.read_bytes() if file.exists() else b""
        file.unlink(missing_ok=True)
        if self.kind == "a folder":
            file.mkdir()
        elif self.kind != "missing":
            file.write_bytes(self.spoil(content))

    def apply_to_preferences(self, folder):
        if self.kind in VALUES:
            value = VALUES[self.kind]
        else:
            value = self.spoil(read_preferences(folder).get(self.target, "{}").encode())
        with closing(sqlite3.connect(folder / "preferences.db")) as database, database:
            database.execute("DELETE FROM preferences WHERE key = ?", [self.target])
            if value is not None:
                database.execute("INSERT INTO preferences VALUES (?, ?)", [self.target, value])


def make_sound_save(folder, assets=()):
    """Fills that data folder by playing: a run, an advertisement and upgrades."""
    with Driver(folder, assets) as driver:
        saves.write_save(driver, saves.MID_GAME)
        player = Player(driver).start()
        player.run()
        player.reach("WatchAd")
        driver.click("WatchAd")
        driver("step", 300)
        player.settle()
        use_the_main_screen(player)


def field_damages(target, text):
    """Each kind of harm to each field of that JSON text that it changes."""
    record = json.loads(text)
    return [Damage(target, kind, field) for field in sorted(field_names(record))
            for kind, change in FIELDS.items() if with_fields(record, *change, field) != record]


def all_damages(sound_save):
    """Every kind of harm to every key, record and file of that data folder."""
    stored = read_preferences(sound_save)
    unknown = set(stored) - {*KEYS, *RECORDS}
    expect(not unknown, f"add {unknown} to the keys or the records")
    files = {file.relative_to(sound_save).as_posix() for file in sound_save.rglob("*")
             if file.is_file()} | {"preferences.db-wal", "server.db-wal", "device-id.txt"}

    damages = [Damage(key, kind) for key in KEYS + RECORDS for kind in VALUES]
    damages += [Damage(record, kind) for record in RECORDS for kind in CONTENTS]
    damages += [Damage(file, kind) for file in sorted(files)
                for kind in ("missing", "a folder", *CONTENTS)]
    texts = {record: stored[record] for record in RECORDS if record in stored}
    texts |= {file: (sound_save / file).read_text("utf-8") for file in sorted(files)
              if file.endswith(".json")}
    return damages + [each for item in texts.items() for each in field_damages(*item)]


def use_the_main_screen(player):
    for button in (*UPGRADES, "Hat", "Settings", "Progress"):
        player.visit(button)


def damage_trial(folder, sound_save, damages, **options):
    """With those damages to a copy of the save, the game starts, plays and saves."""
    shutil.copytree(sound_save, folder / "data")
    for damage in damages:
        damage.apply(folder / "data")

    with Driver(folder / "data", clock=START_TIME + DAY, **options) as driver:
        player = Player(driver).start()
        expect_a_paid_run(player)
        nonsense = [text for text in driver("texts") if re.match(r"-\d|-?(nan|inf)\b", text)]
        expect(not nonsense, f"the main screen shows {nonsense}")
        use_the_main_screen(player)
        player.leave_for(DAY)
        player.settle()
        gold = player.game["gold"]
        exceptions = [text for text in driver.exceptions()
                      if not any(damage.excuses(text) for damage in damages)]
        expect(not exceptions, exceptions)
    if not any(path.is_dir() for path in (folder / "data").glob("preferences.db*")):
        kept = read_preferences(folder / "data").get(saves.GOLD)
        expect(kept == gold, f"{gold} gold was shown, but {kept} is stored")
