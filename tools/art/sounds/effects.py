"""The sound effects. The tuned ones are in C major, like the music."""

import numpy as np

from .synth import (
    bell, burst, chord, clock, curve, hertz, horn, looped, marimba, mix, noise, pluck,
    reverberant, run, shaped, struck, thump, tone, whoosh,
)


def boing(start, end, seconds):
    """A spring let go."""
    time = clock(seconds)
    wobble = 1 + 0.07 * np.sin(2 * np.pi * 21 * time) * np.exp(-time / 0.25)
    rise = end + (start - end) * np.exp(-time / (seconds / 2.5))
    return shaped(tone(rise * wobble, (1, 0.3, 0.1)), seconds / 2.5)


def knock(frequency):
    """A piece of wood."""
    return struck(frequency, 0.16, ((1, 1, 0.03), (2.3, 0.6, 0.018), (4.1, 0.3, 0.01)))


def clink(frequency):
    """One coin."""
    return struck(frequency, 0.35, ((1, 1, 0.07), (1.51, 0.4, 0.05), (2.76, 0.2, 0.025)))


def scatter(instrument, count, seconds, low, high):
    """Many small things falling, ever more faintly."""
    pitches = np.random.RandomState(count).uniform((low, 0), (high, 0.8), (count, 2))
    return mix(*(
        (seconds * (i + delay) / count, instrument(pitch) * (1 - 0.7 * i / count))
        for i, (pitch, delay) in enumerate(pitches)
    ))


def jump_ok():
    """A plain hop."""
    return mix((0, boing(190, 400, 0.28)), (0, burst(0.08, 300, 1500) * 0.4))


def jump_great():
    """A higher spring and two notes."""
    notes = run(marimba, "G5 C6", 0.08) * 0.6
    return mix((0, boing(230, 620, 0.36)), (0, whoosh(0.4, 600, 2500) * 0.5), (0.05, notes))


def jump_perfect():
    """A launch with a shower of chimes."""
    return reverberant(mix(
        (0, thump(200, 70, 0.2) * 0.7), (0, boing(260, 900, 0.45)),
        (0, whoosh(0.65, 600, 5000) * 0.6), (0.05, run(bell, "C6 E6 G6 C7", 0.06) * 0.5),
    ))


def boost_loop():
    """The jetpack. Every pitch makes a whole number of cycles in the loop."""
    time = clock(2)
    flutter = 1 + 0.25 * np.sin(2 * np.pi * 24 * time)
    hum = tone(98 + 2 * np.sin(2 * np.pi * 3 * time), (0.12, 0.1, 0.06, 0.03))
    return noise(2, 90, 700, 1) * flutter + noise(2, 900, 3200, 2) * 0.3 + hum


def footstep(seed=0):
    """A shoe on the track."""
    return mix((0, thump(230 + 25 * (seed % 2), 110, 0.09)), (0, burst(0.08, 500, 2600, seed)))


def run_loop():
    """Eight running steps."""
    steps = ((0.05 + i * 0.25, footstep(i) * (1 - 0.2 * (i % 2))) for i in range(8))
    return looped(mix(*steps), 2)


def pet_run_loop():
    """Four strides of a gallop."""
    hooves = (0.03, 520, 0.6), (0.11, 610, 0.7), (0.2, 440, 1)
    return looped(mix(*(
        (stride * 0.4 + start, knock(pitch + 14 * stride) * level)
        for stride in range(4) for start, pitch, level in hooves
    )), 1.6)


def land():
    """A body meeting the ground."""
    return mix(
        (0, thump(240, 70, 0.3)), (0, burst(0.25, 200, 1600) * 0.9), (0, knock(260) * 0.4)
    )


def slide():
    """A scrape that comes to rest."""
    grit = 1 + noise(1.2, 15, 60, 4)
    return shaped(mix((0, whoosh(1.2, 2200, 450)), (0, burst(1.2, 500, 2500))) * grit, 0.9, 0.02)


def ram():
    """A comic head butt."""
    return reverberant(mix(
        (0, thump(320, 60, 0.35)), (0, burst(0.14, 500, 4000)), (0, knock(390) * 0.8),
        (0.04, boing(150, 520, 0.55) * 0.6), (0.08, whoosh(0.5, 700, 3000) * 0.4),
    ), 0.12)


def bleat():
    """The pet's voice: a quavering buzz through the formants of "meh"."""
    quaver = np.sin(2 * np.pi * 11 * clock(0.65))
    pitch = curve(0.65, 340, 410, 400, 390, 375, 330) * (1 + 0.035 * quaver)
    formants = (750, 260, 1), (1850, 320, 0.6), (2800, 400, 0.25)
    harmonics = [
        0.15 / n + sum(level / (1 + ((n * 390 - at) / width) ** 2) for at, width, level in formants)
        for n in range(1, 12)
    ]
    closed = curve(0.65, 1, *[0] * 7)
    voice = tone(pitch, harmonics) * (1 - closed) + tone(pitch) * closed
    return shaped(voice * (1 + 0.45 * quaver), 0.9, 0.03, 0.15)


def smash():
    """A crate bursting, and its splinters."""
    return mix(
        (0, thump(260, 90, 0.18) * 0.7), (0, burst(0.25, 600, 5000) * 1.3),
        (0, scatter(knock, 11, 0.38, 350, 1200) * 0.5),
    )


def chest_drop():
    """A heavy box that bounces once and jingles."""
    hit = mix((0, thump(190, 60, 0.3)), (0, knock(210)), (0, burst(0.15, 200, 1800) * 0.6))
    return mix((0, hit), (0.2, hit * 0.35), (0.03, scatter(clink, 5, 0.3, 1900, 3000) * 0.15))


def chest_open():
    """A latch, a creak and a glitter."""
    creak = tone(curve(0.25, 55, 80, 130), np.hanning(22) * 0.06)
    return reverberant(mix(
        (0, knock(700)), (0.05, shaped(creak, attack=0.04)),
        (0.26, run(bell, "C5 E5 G5 A5 C6 E6 G6 C7", 0.05) * 0.45),
    ), 0.3)


def coins():
    """A handful of gold."""
    return scatter(clink, 10, 0.5, 1800, 3200)


def reward():
    """A prize claimed."""
    return reverberant(mix((0, run(marimba, "E5 G5 C6", 0.08)), (0.15, coins() * 0.5)))


def upgrade():
    """A quick climb."""
    return reverberant(mix(
        (0, run(marimba, "C5 E5 G5", 0.055)), (0.165, bell(hertz("C6"))),
        (0, whoosh(0.3, 900, 4500) * 0.3),
    ))


def hat():
    """A hat popped on."""
    pop = shaped(tone(curve(0.09, 280, 520, 1100)), 0.05)
    return mix((0, pop), (0.07, run(pluck, "E5 A5", 0.07) * 0.5))


def new_hat():
    """Ta-da."""
    return reverberant(mix(
        (0, chord(horn, "G4 B4 D5", 0.13)), (0.16, chord(horn, "G4 C5 E5", 0.7)),
        (0.2, run(bell, "C6 E6 G6 C7", 0.07) * 0.5),
    ), 0.3)


def new_best():
    """A fanfare."""
    return reverberant(mix(
        (0, run(horn, "E4 G4 C5", 0.11, 0.12) * 1.4), (0.36, chord(horn, "F4 A4 D5", 0.2)),
        (0.6, chord(horn, "G4 B4 D5", 0.13)), (0.76, chord(horn, "C4 G4 C5 E5", 0.9)),
        (0.76, thump(160, 65, 0.4)), (0.8, run(bell, "G6 E6 C7 G6 E7", 0.08) * 0.4),
    ), 0.3)


def click():
    """A button."""
    return mix((0, shaped(tone(curve(0.07, 620, 900, 950)), 0.018)), (0, knock(1300) * 0.2))


def window_open():
    """A swish up."""
    return mix((0, whoosh(0.2, 600, 2800)), (0.06, boing(400, 780, 0.16) * 0.5))


def ready():
    """One beat of a countdown."""
    return marimba(hertz("G4")) + marimba(hertz("G5")) * 0.5


def go():
    """The end of a countdown."""
    return reverberant(mix((0, chord(horn, "C5 G5", 0.4)), (0, bell(hertz("C6")))))


def star():
    """A star lighting up."""
    return reverberant(run(bell, "G6 D7", 0.07), 0.3)


# Each sound with its loudness in dBFS (see mastering.loudness).
ONE_SHOTS = {
    jump_ok: -17, jump_great: -15, jump_perfect: -13, footstep: -25, land: -17, slide: -20,
    ram: -14, bleat: -17, smash: -18, chest_drop: -17, chest_open: -15, coins: -18, reward: -15,
    upgrade: -15, hat: -18, new_hat: -14, new_best: -14, click: -22, window_open: -22,
    ready: -17, go: -15, star: -18,
}
LOOPS = {boost_loop: -19, run_loop: -26, pet_run_loop: -25}
