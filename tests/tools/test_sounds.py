"""Tests of the sound recipe and of the levels that the game's mixer relies on."""

import unittest

import numpy as np

from bake.api import BakeError
from bake.recipes import sounds
from bake.recipes.sounds import effects, music, shaping, studio

EFFECTS = dict(job.args for job in sounds.jobs() if job.function is sounds.bake_effect)


def render(name):
    return effects.render(name, EFFECTS[name])


def peak(*names):
    return max(np.abs(render(name)).max() for name in names)


class Sounds(unittest.TestCase):
    def test_the_busiest_moment_cannot_clip(self):
        machines = sum(map(peak, ["blender_running", "blender_boosting", "timeralarm", "buttonclick"]))
        pour = peak("icecream_pour2", "whippedcream", "squeeze_bottle", "pour_solid")
        self.assertLess(music.CEILING + machines + pour, 1)

    def test_a_last_note_rings_on_into_the_start_of_the_loop(self):
        loop = music.render(f"%%MIDI program 114\nZ{music.BARS - 1}|z7 c|\n")
        self.assertEqual(len(loop), music.BARS * music.SECONDS_A_BAR * studio.RATE)
        self.assertGreater(np.abs(loop[:shaping.frames(0.05)]).max(), 0.01)
        self.assertLessEqual(np.abs(loop).max(), music.CEILING + 1e-9)

    def test_a_bar_of_the_wrong_length_is_refused(self):
        with self.assertRaisesRegex(BakeError, "Bar"):
            studio.play("F8|F7|F8|\n")

    def test_noise_and_scatter_come_out_the_same_every_time(self):
        np.testing.assert_array_equal(render("pour_solid"), render("pour_solid"))
