"""Oscillators, filters and instruments. A sound is an array of samples; times are in seconds."""

import numpy as np
from scipy import signal

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    """The number of samples in that time."""
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def hertz(note):
    """The frequency of a note written as "C5" or "G#4"."""
    return 440 * 2 ** ((SEMITONES[note[0]] + ("#" in note) + 12 * int(note[-1]) - 57) / 12)


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def tone(frequencies, harmonics=(1,)):
    """An oscillator that follows a frequency for each sample."""
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(level * np.sin(phase * number) for number, level in enumerate(harmonics, 1))


def shaped(sound, decay=np.inf, attack=0.003, release=0.03):
    """The sound dying away with the time constant `decay`, and silent at both ends."""
    time = np.arange(len(sound)) / RATE
    edges = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return sound * edges * np.exp(-time / decay)


def noise(seconds, low, high, seed=0):
    """Noise between two frequencies. It is filtered as a circle, so it loops."""
    white = np.random.RandomState(seed).standard_normal(samples(seconds))
    frequency = np.fft.rfftfreq(len(white), 1 / RATE) + 1e-3
    gain = 1 / np.sqrt((1 + (low / frequency) ** 6) * (1 + (frequency / high) ** 6))
    band = np.fft.irfft(np.fft.rfft(white) * gain, len(white))
    return band / band.std() / 3


def whoosh(seconds, start, end):
    """Air whose pitch sweeps from one frequency to another."""
    centres = np.geomspace(start, end, 5)
    return sum(
        noise(seconds, centre * 0.7, centre * 1.4, seed) * curve(seconds, 0, *np.eye(5)[seed], 0)
        for seed, centre in enumerate(centres)
    )


def mix(*parts):
    """The sum of (start time, sound) pairs."""
    total = np.zeros(max(samples(start) + len(sound) for start, sound in parts))
    for start, sound in parts:
        total[samples(start):samples(start) + len(sound)] += sound
    return total


def looped(sound, seconds):
    """One turn of a loop: whatever rings past its end is heard over its beginning."""
    length = samples(seconds)
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def reverberant(sound, amount=0.2, seconds=0.6, seed=1):
    """The sound in a small, soft room."""
    room = shaped(noise(seconds, 250, 4500, seed), seconds / 6, attack=0.02)
    return mix((0, sound), (0, signal.fftconvolve(sound, room / np.linalg.norm(room)) * amount))


def struck(frequency, seconds, modes):
    """A struck object, from the (frequency ratio, level, decay) of each of its modes."""
    time = clock(seconds)
    return sum(
        level * shaped(np.sin(2 * np.pi * frequency * ratio * time), decay)
        for ratio, level, decay in modes if frequency * ratio < 14000
    )


def marimba(frequency, seconds=0.6):
    """A warm wooden bar."""
    return struck(frequency, max(seconds, 0.6), ((1, 1, 0.2), (4, 0.2, 0.04), (9.2, 0.04, 0.012)))


def bell(frequency, seconds=0.7):
    """A small bright chime."""
    modes = (1, 1, 0.2), (2, 0.3, 0.12), (3, 0.1, 0.07), (5.4, 0.05, 0.03)
    return struck(frequency, max(seconds, 0.9), modes)


def pluck(frequency, seconds=0.3):
    """A nylon string."""
    return struck(frequency, seconds, [(n, n**-1.6, 0.25 / n**0.8) for n in range(1, 8)])


def bass(frequency, seconds):
    """A round bass, with enough overtones for a phone's speaker."""
    modes = (1, 1, 0.5), (2, 0.55, 0.25), (3, 0.25, 0.13), (4, 0.1, 0.08)
    return struck(frequency, seconds, modes)


def flute(frequency, seconds):
    """A soft pipe whose vibrato sets in late."""
    time = clock(seconds)
    vibrato = 1 + 0.005 * np.minimum(time / 0.4, 1) * np.sin(2 * np.pi * 5.2 * time)
    return shaped(tone(frequency * vibrato, (0.6, 0.13, 0.06, 0.015)), 1.5, 0.03, 0.07)


def horn(frequency, seconds):
    """A toy trumpet."""
    scoop = 1 - 0.03 * np.exp(-clock(seconds) / 0.02)
    return shaped(tone(frequency * scoop, (0.5, 0.35, 0.22, 0.12, 0.06, 0.03)), 0.7, 0.015, 0.06)


def pad(frequency, seconds):
    """Two slightly detuned voices that swell and fade."""
    steady = np.full(samples(seconds), frequency)
    voices = sum(tone(steady * detune, (0.5, 0.15, 0.06)) for detune in (0.998, 1.002))
    return shaped(voices, attack=0.3, release=0.4)


def thump(start, end, seconds):
    """A drum whose pitch falls."""
    pitch = end + (start - end) * np.exp(-clock(seconds) / (seconds / 6))
    return shaped(tone(pitch, (1, 0.25, 0.08)), seconds / 4, 0.002)


def burst(seconds, low, high, seed=0):
    """A puff of noise."""
    return shaped(noise(seconds, low, high, seed), seconds / 4, 0.002)


def run(instrument, notes, step, seconds=0.7):
    """The notes, separated by spaces, played `step` apart."""
    return mix(*((i * step, instrument(hertz(n), seconds)) for i, n in enumerate(notes.split())))


def chord(instrument, notes, seconds):
    """The notes strummed."""
    return run(instrument, notes, 0.011, seconds)
