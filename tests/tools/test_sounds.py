"""Tests of the sound recipe, and of what the game's mix must be: effects that stand over the music on a small speaker,
a busiest moment that cannot clip, and loops without a seam."""

import functools
import random
import unittest
from concurrent.futures import ThreadPoolExecutor

import numpy as np

from bake.api import ASSETS, BakeError
from bake.recipes import sounds
from bake.recipes.sounds import effects, music, shaping, studio

EFFECTS = dict(job.args for job in sounds.jobs() if job.function is sounds.bake_effect)
TUNES = sorted(score.stem for score in ASSETS.glob("music/*.abc"))
LOOPS = [name for name, effect in EFFECTS.items() if "loop" in effect]
ONE_SHOTS = [name for name in EFFECTS if name not in LOOPS]

# The game plays every sound at full volume, but for the blender hum: a quarter of it for each blender that blends,
# and a trace of it while the mix station is out of sight.
HUM, BOOST, ALARM = "blender_running", "blender_boosting", "timeralarm"
POURS = ["icecream_pour2", "whippedcream", "squeeze_bottle", "pour_solid"]
MIX_LOOP = "grillscreen_music"
ONE_BLENDER, UNSEEN_BLENDERS = 0.25, 0.04

OVER_THE_MUSIC = 6  # Decibels by which every effect stands over the music's loud moments on a small speaker.
ONE_BLENDER_UNDER_THE_MIX_LOOP = 5
ALIGNMENTS = 8  # Random starts of the loops against each other and against the music.


@functools.cache
def rendered():
    """Every effect and every tune, as baked."""
    with ThreadPoolExecutor(4) as pool:
        tunes = pool.map(lambda name: music.render((ASSETS / f"music/{name}.abc").read_text(encoding="utf-8")), TUNES)
        made = pool.map(lambda name: effects.render(name, EFFECTS[name]), EFFECTS)
        return dict(zip(TUNES, tunes)) | dict(zip(EFFECTS, made))


def level(name):
    """How loud a sound is on a small speaker: a one-shot's body, the loud moments of a loop."""
    return (shaping.body_level if name in ONE_SHOTS else shaping.loud_level)(rendered()[name])


def share_of_energy(sound, low, high):
    power = np.abs(np.fft.rfft(sound.mean(axis=1))) ** 2
    hertz = np.fft.rfftfreq(len(sound), 1 / studio.RATE)
    return power[(hertz >= low) & (hertz < high)].sum() / power.sum()


def decibels(volume):
    return 20 * np.log10(volume)


class Levels(unittest.TestCase):
    def test_every_effect_stands_over_the_music_on_a_small_speaker(self):
        music_level = max(map(level, TUNES))
        for name in EFFECTS:
            if name != HUM:
                with self.subTest(name):
                    self.assertGreater(level(name), music_level + OVER_THE_MUSIC)

    def test_one_blender_is_heard_over_the_mix_loop_as_a_motor_not_a_drone(self):
        self.assertGreater(level(HUM) + decibels(ONE_BLENDER), level(MIX_LOOP) - ONE_BLENDER_UNDER_THE_MIX_LOOP)
        for name in HUM, BOOST:
            with self.subTest(name):
                self.assertLess(share_of_energy(rendered()[name], 0, 250), 0.2)
                self.assertGreater(share_of_energy(rendered()[name], 2000, studio.RATE), 0.2)

    def test_the_busiest_moment_cannot_clip(self):
        """All four blenders, a booster held and an alarm ringing, or a pour with an alarm, under the music, with the
        loudest one-shot on top at the worst moment."""
        sounds = rendered()
        moments = [[(HUM, 1), (BOOST, 1), (ALARM, 1)]] + [[(HUM, UNSEEN_BLENDERS), (ALARM, 1), (pour, 1)] for pour in POURS]
        dice = random.Random(0)
        length = len(sounds[MIX_LOOP])
        one_shot = max(np.abs(sounds[name]).max() for name in ONE_SHOTS)
        for loops in moments:
            for _ in range(ALIGNMENTS):
                started = [np.roll(np.resize(sounds[name], (length, 2)), dice.randrange(length), axis=0) * volume
                           for name, volume in loops]
                for tune in TUNES:
                    with self.subTest(tune=tune, loops=loops):
                        self.assertLess(np.abs(sum(started, sounds[tune])).max() + one_shot, 1)

    def test_loops_have_no_seam(self):
        for name in TUNES + LOOPS:
            with self.subTest(name):
                loop = rendered()[name]
                steps = np.abs(np.diff(loop, axis=0))
                self.assertLessEqual(np.abs(loop[0] - loop[-1]).max(), np.percentile(steps, 99.9))


class Recipe(unittest.TestCase):
    def test_a_last_note_rings_on_into_the_start_of_the_loop(self):
        loop = music.render(f"%%MIDI program 114\nZ{music.BARS - 1}|z7 c|\n")
        self.assertEqual(len(loop), music.BARS * music.SECONDS_A_BAR * studio.RATE)
        self.assertGreater(np.abs(loop[:shaping.frames(0.05)]).max(), 0.01)
        self.assertLessEqual(np.abs(loop).max(), music.CEILING + 1e-9)

    def test_a_bar_of_the_wrong_length_is_refused(self):
        with self.assertRaisesRegex(BakeError, "Bar"):
            studio.play("F8|F7|F8|\n")

    def test_noise_and_scatter_come_out_the_same_every_time(self):
        np.testing.assert_array_equal(effects.render("pour_solid", EFFECTS["pour_solid"]), rendered()["pour_solid"])
