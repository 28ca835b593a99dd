"""From a score to a loop. All loops are equally long and equally loud, so that any can fade into any other."""

from . import shaping, studio

BARS = 24
SECONDS_A_BAR = 2
LOUDNESS = -29
CEILING = 0.14  # The music's share of the mix; docs/assets.md gives the others.
TONE = "highpass 45 bass -1.5 120 treble 2 5000"


def render(score):
    loop = shaping.folded(studio.treat(studio.play(score), TONE), shaping.frames(BARS * SECONDS_A_BAR))
    return shaping.limited(shaping.with_loudness(loop, LOUDNESS), CEILING)
