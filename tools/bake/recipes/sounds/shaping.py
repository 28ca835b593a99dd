"""Arithmetic on sounds: levels, loops and speeds."""

import numpy as np

from bake.api import BakeError

from .studio import RATE, treat

K_WEIGHTING = "highpass 38 0.5q treble 4 1500 0.707q"
SMALL_SPEAKER = "highpass 300"  # What a laptop or a phone gives of a sound: nothing of the lows.
LIMITER_REACH = 220  # Frames over which the limiter eases in and out: 5 ms.
BODY_SECONDS = 0.01
BODY_RANGE = 10  # Decibels under its loudest moment that a one-shot's body reaches down to.
MOMENT_SECONDS = 0.4
LOUD_MOMENTS = 95  # The percentile of a loop's moments that counts as its loud ones.


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def with_peak(sound, peak):
    highest = np.abs(sound).max()
    if not highest:
        raise BakeError("a layer is silent")
    return sound * (peak / highest)


def loudness(sound):
    """In LUFS, without gating."""
    return 10 * np.log10(np.square(treat(sound, K_WEIGHTING)).mean(axis=0).sum()) - 0.691


def with_loudness(sound, lufs):
    return sound * gain(lufs - loudness(sound))


def body_level(sound):
    """In decibels of full scale on a small speaker: the mean power of a one-shot's moments near its loudest."""
    moments = _powers(treat(sound, SMALL_SPEAKER), BODY_SECONDS)
    return _decibels(moments[moments >= moments.max() * gain(-BODY_RANGE) ** 2].mean())


def loud_level(loop):
    """In decibels of full scale on a small speaker: the power of a loop's loud moments, its end running on into its
    start."""
    speaker = treat(np.concatenate([loop, loop[:frames(MOMENT_SECONDS)]]), SMALL_SPEAKER)
    return _decibels(np.percentile(_powers(speaker, MOMENT_SECONDS), LOUD_MOMENTS))


def _powers(sound, seconds):
    """The mean power of each window of the given length, stepping by a quarter of it."""
    length = min(frames(seconds), len(sound))
    summed = np.concatenate([[0], np.cumsum(np.square(sound).mean(axis=1))])
    starts = np.arange(0, len(sound) - length + 1, max(1, length // 4))
    return (summed[starts + length] - summed[starts]) / length


def _decibels(power):
    return 10 * np.log10(max(power, 1e-20))


def limited(loop, ceiling):
    """A loop turned down for just the moments in which it would pass the ceiling."""
    allowed = ceiling / np.maximum(np.abs(loop).max(axis=1), ceiling)
    window = np.hanning(2 * LIMITER_REACH + 1)
    wrapped = np.pad(allowed, 2 * LIMITER_REACH, mode="wrap")
    held = np.lib.stride_tricks.sliding_window_view(wrapped, len(window)).min(axis=1)
    return loop * np.convolve(held, window / window.sum(), mode="valid")[:, None]


def cut(sound, length):
    """Exactly `length` frames: the start of the sound, and silence if it is shorter."""
    return np.pad(sound[:length], ((0, max(0, length - len(sound))), (0, 0)))


def folded(sound, length):
    """A loop of `length` frames, with whatever rings past its end laid over its start."""
    laps = -(-len(sound) // length)
    return cut(sound, laps * length).reshape(laps, length, 2).sum(axis=0)


def bent(sound, semitones):
    """A sound played faster or slower, like a tape: by one interval, or by one for each frame."""
    speeds = np.resize(2 ** (np.asarray(semitones) / 12), 2 * len(sound))
    positions = np.cumsum(speeds) - speeds[0]
    positions = positions[positions < len(sound)]
    return np.column_stack([np.interp(positions, np.arange(len(sound)), side) for side in sound.T])
