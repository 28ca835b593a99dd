"""The library's bitmaps: the two number fonts and the window's icon."""

from itertools import accumulate

from bake.api import Job, use

# The game cuts the glyphs out by these same widths.
RANK_WIDTHS = (51, 28, 45, 41, 48, 42, 46, 42, 42, 46)
QUALITY_WIDTHS = (41, 21, 38, 33, 38, 33, 37, 34, 34, 37, 43)
GLYPHS = "O123456789%"  # The font's own zero has a dot in it, which the outline would clog.
GLYPH_SCALES = {"1": (0.92, 1), "%": 0.9}  # At full size these would touch their neighbours.
GLYPH_NUDGES = {"1": 0.7}
ROOM_UNDER_BASELINE = 7
ICON_SIZE, ICON_DRAWN_SIZE = 256, 128


def jobs():
    yield Job("bitmaps/ranktext_small", bake_digits, "ranktext_small", RANK_WIDTHS, 60, 66)
    yield Job("bitmaps/qualitytext", bake_digits, "qualitytext", QUALITY_WIDTHS, 50, 52)
    yield Job("bitmaps/icon", bake_icon)


def bake_digits(out, name, widths, height, size):
    glyphs = [use("digits/digits.svg#glyph", x=right - width / 2 + GLYPH_NUDGES.get(glyph, 0),
                  y=height - ROOM_UNDER_BASELINE, scale=GLYPH_SCALES.get(glyph, 1), glyph=glyph, size=size)
              for glyph, width, right in zip(GLYPHS, widths, accumulate(widths))]
    out.bitmap(name, "".join(glyphs), (sum(widths), height))


def bake_icon(out):
    out.bitmap("icon", use("ui/kit.svg#app-icon", scale=ICON_SIZE / ICON_DRAWN_SIZE), (ICON_SIZE, ICON_SIZE))
