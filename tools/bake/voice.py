"""A cartoon voice: a buzz that glides through pitches, shaped by a mouth that glides through vowels."""

import math
from array import array

FORMANTS = {
    "a": (800, 1200, 2700),
    "e": (520, 1900, 2600),
    "i": (320, 2400, 3100),
    "o": (480, 820, 2600),
    "u": (320, 720, 2400),
}
FORMANT_GAINS = (1.0, 0.7, 0.2)
FORMANT_WIDTH_HZ = 140
VIBRATO_HZ = 9
VIBRATO_DEPTH = 0.03
LEVEL = 0.1  # leaves room for the resonances


def glide(points, count):
    """`count` values along straight lines through the evenly spaced `points` (two or more)."""
    for index in range(count):
        leg, along = divmod(index * (len(points) - 1) / count, 1)
        start, end = points[int(leg)], points[int(leg) + 1]
        yield start + (end - start) * along


def buzz(pitches, count, rate):
    phase = 0.0
    for index, pitch in enumerate(glide(pitches, count)):
        vibrato = 1 + VIBRATO_DEPTH * math.sin(math.tau * VIBRATO_HZ * index / rate)
        phase = (phase + pitch * vibrato / rate) % 1
        yield 1 - 2 * phase


def resonate(source, centres, rate):
    """A band-pass filter whose centre moves."""
    low = band = 0.0
    for sample, centre in zip(source, glide(centres, len(source))):
        step = math.tau * centre / rate
        damping = FORMANT_WIDTH_HZ / centre
        low += step * band
        band += step * (sample - low - damping * band)
        yield band * damping


def sing(seconds, pitches, vowels, rate):
    """The cry as raw 32-bit float samples."""
    source = list(buzz(pitches, round(seconds * rate), rate))
    bands = [resonate(source, centres, rate) for centres in zip(*(FORMANTS[vowel] for vowel in vowels))]
    mix = (sum(gain * sample for gain, sample in zip(FORMANT_GAINS, samples)) for samples in zip(*bands))
    return array("f", (LEVEL * sample for sample in mix)).tobytes()
