"""The tune: 32 lightly swung bars in C major, as verse, answer, chorus and a quiet bridge."""

from collections import namedtuple

import numpy as np

from . import synth

BEAT = 60 / 112
BAR = 4 * BEAT
SWING = 0.56
LOUDNESS = -24

# The root and the fifth for the bass, and the notes for the strings.
CHORDS = {
    "C": ("C3", "G2", "G3 C4 E4"), "Am": ("A2", "E2", "A3 C4 E4"),
    "F": ("F2", "C3", "A3 C4 F4"), "G": ("G2", "D3", "G3 B3 D4"),
    "Dm": ("D3", "A2", "A3 D4 F4"), "Em": ("E2", "B2", "G3 B3 E4"),
}

# A melody has eight quavers to a bar: a note, "-" to hold it or "." for a rest.
# `energy` is 0 for no drums, 1 for light ones and 2 for the whole band.
Section = namedtuple("Section", "lead energy chords melody")
SECTIONS = (
    Section(synth.marimba, 1, "C Am F G C Am Dm G", """
        E5 .  G5 E5 .  C5 D5 E5   C5 .  A4 .  .  .  .  G4   A4 .  C5 A4 .  F5 E5 C5
        D5 .  .  .  G4 .  .  .    E5 .  G5 E5 .  C5 D5 E5   A5 .  E5 .  .  .  D5 C5
        D5 .  F5 D5 .  A4 C5 .    B4 .  D5 .  .  .  .  ."""),
    Section(synth.marimba, 2, "C Am F G Em Am G C", """
        E5 .  G5 E5 .  C5 D5 E5   C5 .  A4 .  .  E5 C5 G4   A4 .  C5 A4 .  F5 G5 A5
        G5 .  D5 .  .  .  E5 F5   G5 .  E5 G5 .  B4 D5 .    C5 .  E5 A5 .  .  G5 E5
        D5 .  G4 B4 .  E5 D5 .    C5 .  .  .  .  .  .  ."""),
    Section(synth.flute, 2, "F G Em Am F G C C", """
        A5 -  -  G5 F5 -  C5 -    D5 -  -  E5 D5 -  .  .    G5 -  -  E5 D5 -  B4 -
        C5 -  -  D5 E5 -  .  .    F5 -  A5 -  C6 -  A5 -    G5 -  -  D5 F5 -  G5 -
        E5 -  -  D5 C5 -  -  -    -  -  .  .  .  .  .  ."""),
    Section(synth.bell, 0, "Am Em F C Dm Am F G", """
        E5 .  .  .  C5 .  .  .    B4 .  .  G4 .  .  .  .    A4 .  .  C5 .  .  F5 .
        E5 .  .  .  .  .  .  .    F5 .  .  .  D5 .  .  .    E5 .  .  C5 .  .  .  .
        A4 .  C5 .  F5 .  E5 .    D5 .  .  .  G4 .  C5 D5"""),
)
SECONDS = 8 * BAR * len(SECTIONS)


def moment(quaver):
    """When a quaver sounds; those off the beat come a little late."""
    return (quaver // 2 + quaver % 2 * SWING) * BEAT


def melody(section):
    """The section's lead, as (start, sound) pairs like every part below."""
    steps = section.melody.split()
    for start, note in enumerate(steps):
        if note not in ".-":
            end = start + 1
            while steps[end:end + 1] == ["-"]:
                end += 1
            sound = section.lead(synth.hertz(note), moment(end) - moment(start) + 0.04)
            yield moment(start), sound * (0.85 if start % 2 else 1)


def bass_line(section, chord):
    """One bar of bass."""
    root, fifth, _ = chord
    busy = (0, root, 1.2), (3, root, 0.4), (4, fifth, 0.9), (6, root, 0.7)
    patterns = ((0, root, 3.6),), ((0, root, 1.3), (4, fifth, 1.3)), busy
    for quaver, note, beats in patterns[section.energy]:
        yield moment(quaver), synth.bass(synth.hertz(note), beats * BEAT)


def strings(section, chord):
    """One bar of strumming, or of picking when the drums rest."""
    notes = chord[2]
    if section.energy == 0:
        for quaver, index in enumerate((0, 1, 2, 1, 0, 1, 2, 1)):
            yield moment(quaver), synth.pluck(synth.hertz(notes.split()[index]), 0.6) * 1.2
    else:
        for quaver in (2, 6) if section.energy == 1 else (2, 5, 6):
            yield moment(quaver), synth.chord(synth.pluck, notes, 0.24) * (1 - quaver % 2 * 0.4)


def pads(section, chord):
    """One bar of held harmony, in the sections that the marimba does not lead."""
    if section.lead is not synth.marimba:
        yield 0, synth.chord(synth.pad, chord[2], BAR + 0.3)


def drums(section, _):
    """One bar of shaker, kick and brush."""
    for quaver in range(8):
        shaker = synth.burst(0.07, 4500, 8000, quaver) * (0.09 + quaver % 2 * 0.06)
        yield moment(quaver), shaker * (1 if section.energy else 0.4)
        if section.energy > 0 and quaver % 4 == 0:
            yield moment(quaver), synth.thump(130, 52, 0.2)
        if section.energy > 1 and quaver % 4 == 2:
            yield moment(quaver), synth.burst(0.13, 900, 3800, quaver) * 0.55


def every_bar(part):
    """Turns a part for one bar into a part for a section."""

    def play(section):
        for bar, name in enumerate(section.chords.split()):
            for start, sound in part(section, CHORDS[name]):
                yield bar * BAR + start, sound

    return play


# Each part with its level, its place from left (-1) to right (1), and its share of the room.
BAND = (
    (melody, 0.75, 0.15, 0.3),
    (every_bar(bass_line), 0.42, 0, 0),
    (every_bar(strings), 0.22, -0.45, 0.2),
    (every_bar(pads), 0.1, 0.35, 0.4),
    (every_bar(drums), 0.42, 0, 0.08),
)


def tune():
    """One turn of the loop, in stereo."""
    channels = np.zeros((synth.samples(SECONDS), 2))
    for part, level, place, room in BAND:
        track = synth.mix(*(
            (index * 8 * BAR + start, sound)
            for index, section in enumerate(SECTIONS) for start, sound in part(section)
        ))
        for channel, gain in enumerate((1 - place, 1 + place)):
            heard = synth.reverberant(track, room, 1.4, seed=channel)
            channels[:, channel] += synth.looped(heard, SECONDS) * level * np.sqrt(gain)
    return channels
