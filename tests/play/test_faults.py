"""A short form of each trial; faults.py runs them at full size."""

from driver import PlayTest
from saves import BEST
from trials.damage import KEYS, RECORDS, Damage, damage_trial, make_sound_save
from trials.endurance import endurance_trial, expect_to_level_off
from trials.kills import kill_trial
from trials.monkey import monkey_trial


class FaultsTest(PlayTest):
    def survive(self, damages, **options):
        """The game takes all those damages at once."""
        make_sound_save(self.folder / "sound")
        damage_trial(self.folder, self.folder / "sound", damages, **options)

    def test_a_monkey_does_a_new_player_no_harm(self):
        monkey_trial(self.folder, seed=0, frames=3000)

    def test_a_monkey_does_a_player_in_mid_game_no_harm(self):
        monkey_trial(self.folder, seed=1, frames=3000)

    def test_a_kill_loses_nothing_that_was_shown(self):
        kill_trial(self.folder, seed=0, kills=2)

    def test_the_game_plays_with_the_largest_numbers_stored(self):
        self.survive([Damage(key, "largest int") for key in KEYS]
                     + [Damage(record, "largest ints") for record in RECORDS], backend="off")

    def test_the_game_plays_with_the_smallest_numbers_stored(self):
        self.survive([Damage(key, "smallest int") for key in KEYS]
                     + [Damage(record, "smallest ints") for record in RECORDS])

    def test_the_game_plays_with_garbage_in_every_entry(self):
        self.survive([Damage(key, "noise") for key in KEYS + RECORDS] + [Damage(BEST, "NaN")])

    def test_the_game_plays_with_garbage_in_every_file(self):
        self.survive([Damage(file, "garbage") for file in (
            "preferences.db", "server.db", "notifications.json", "localization.csv",
            "advertising-id.txt", "device-id.txt")])

    def test_objects_and_routines_level_off(self):
        """Memory is left to the full form, since the sanitizers hold on to what is freed."""
        history = endurance_trial(self.folder, runs=6)
        expect_to_level_off(history, ("objects", "routines"))
