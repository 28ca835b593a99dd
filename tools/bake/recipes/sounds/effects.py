"""From a table of layers to an effect."""

import random

import numpy as np

from . import shaping, studio

MIXING_PEAK = 0.25  # Leaves SoX room to filter without clipping.
LEVEL, PEAK = -22.5, 0.3  # A one-shot's body on a small speaker, in decibels of full scale, and its highest sample.
LOOP_LEVEL, LOOP_PEAK = -24, 0.17  # A loop's loud moments: loops sound together, and under the one-shots.
LEVELLING_ROUNDS = 4  # The limiter takes a little of the level, which the next round gives back.
LEVELLED = 0.1  # Decibels from the target that are near enough.
FADE_IN_SECONDS = 0.001
FADE_OUT_SHARE = 0.2
SCATTER_SEMITONES = 4
SCATTER_DECIBELS = -9


def render(name, effect):
    dice = random.Random(name)
    sound = shaping.with_peak(_mixed([(0, _layer(layer, dice)) for layer in effect["layers"]]), MIXING_PEAK)
    if "loop" in effect:
        loop = shaping.folded(sound, shaping.frames(effect["loop"]))
        return _levelled(loop, LOOP_LEVEL, LOOP_PEAK, shaping.loud_level)
    sound = studio.treat(shaping.cut(sound, shaping.frames(effect["length"])), effect.get("finish", ""))
    return _levelled(_softened(sound), LEVEL, PEAK, shaping.body_level)


def _levelled(sound, target, peak, level):
    """As loud on a small speaker as the target, and turned down for the moments that would pass the peak."""
    for _ in range(LEVELLING_ROUNDS):
        sound = shaping.limited(sound * shaping.gain(target - level(sound)), peak)
        if abs(target - level(sound)) < LEVELLED:
            break
    return sound


def _layer(layer, dice):
    sound = _voice(layer)
    if "wobble" in layer:
        hertz, semitones = layer["wobble"]
        seconds = np.arange(len(sound)) / studio.RATE
        sound = shaping.bent(sound, semitones * np.sin(2 * np.pi * hertz * seconds))
    if "scatter" in layer:
        strikes = _scattered(sound, *layer["scatter"], dice)
    else:
        strikes = [(start, sound) for start in layer.get("at", [0])]
    return shaping.with_peak(_mixed(strikes), shaping.gain(layer.get("gain", 0)))


def _voice(layer):
    if "sox" in layer:
        return studio.synthesise(layer["sox"])
    instrument = "channel 10" if "drums" in layer else f"program {layer['program']}"
    notes = layer.get("drums") or layer["notes"]
    return studio.play(f"M:none\nL:1/16\n%%MIDI {instrument}\n%%MIDI chordattack 0\n!f!{notes}\n")


def _scattered(sound, count, seconds, dice):
    """Strikes of a sound, one in each equal stretch of the time, each at a pitch and a strength of its own."""
    for index in range(count):
        strike = shaping.bent(sound, dice.uniform(-SCATTER_SEMITONES, SCATTER_SEMITONES))
        yield (index + dice.random()) * seconds / count, strike * shaping.gain(dice.uniform(SCATTER_DECIBELS, 0))


def _mixed(strikes):
    """The sum of sounds, each given with the second at which it starts."""
    placed = [(shaping.frames(start), sound) for start, sound in strikes]
    mix = np.zeros((max(start + len(sound) for start, sound in placed), 2))
    for start, sound in placed:
        mix[start:start + len(sound)] += sound
    return mix


def _softened(sound):
    """Faded at both ends, so that it neither starts nor stops with a click."""
    last = len(sound) - 1
    corners = [0, shaping.frames(FADE_IN_SECONDS), last * (1 - FADE_OUT_SHARE), last]
    return sound * np.interp(np.arange(len(sound)), corners, [0, 1, 1, 0])[:, None]
