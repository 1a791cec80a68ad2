"""Sets a sound's level, encodes it, and measures what a decoder gets back."""

import subprocess

import numpy as np
from scipy import ndimage

from .synth import RATE, samples

PEAK_LIMIT = -1
# Encoding can raise a peak a little.
PEAK_BEFORE_ENCODING = -2.5
SEAM_LIMIT = 1.5


def decibels(amplitude):
    """An amplitude relative to full scale."""
    return 20 * np.log10(amplitude)


def peak(sound):
    """The highest sample, in dBFS."""
    return decibels(np.abs(sound).max())


def loudness(sound):
    """The RMS level of the loudest fifth of a second, in dBFS."""
    power = (sound**2).reshape(len(sound), -1).mean(axis=1)
    return decibels(np.sqrt(ndimage.uniform_filter1d(power, samples(0.2), mode="constant").max()))


def seam(sound):
    """The step from a loop's end to its start, over the largest within 5 ms; up to 1 is smooth."""
    reach = samples(0.005)
    steps = np.abs(np.diff(np.concatenate([sound[-reach:], sound[:reach]]), axis=0))
    return steps[reach - 1].max() / max(np.delete(steps, reach - 1, axis=0).max(), 1e-3)


def levelled(sound, target):
    """The sound at the target loudness, or as near as its peak allows."""
    return sound * 10 ** (min(target - loudness(sound), PEAK_BEFORE_ENCODING - peak(sound)) / 20)


def encode(sound, path):
    """Writes Ogg Vorbis; the fixed serial number makes the file the same every time."""
    command = [
        "oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}",
        "--quality=5", "--serial=1", f"--output={path}", "-",
    ]
    subprocess.run(command, input=np.rint(sound * 32767).astype("<i2").tobytes(), check=True)


def decode(path, channels):
    """The samples of an Ogg Vorbis file, with a column for each channel."""
    command = ["oggdec", "--quiet", "--raw", "--output=-", path]
    raw = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, channels) / 32768
