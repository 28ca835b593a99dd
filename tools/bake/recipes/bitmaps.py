"""The library's bitmaps: the two number fonts and the window's icon."""

from itertools import accumulate

from bake.api import Job, use

# The game cuts the glyphs out by these same widths.
RANK_WIDTHS = (51, 28, 45, 41, 48, 42, 46, 42, 42, 46)
QUALITY_WIDTHS = (41, 21, 38, 33, 38, 33, 37, 34, 34, 37, 43)
GLYPHS = "0123456789%"
GLYPH_SCALES = {"%": 0.78}  # At full size it would overflow its cell.
ROOM_UNDER_BASELINE = 7
ICON_SIZE, ICON_DRAWN_SIZE = 256, 128


def jobs():
    yield Job("bitmaps/ranktext_small", bake_digits, "ranktext_small", RANK_WIDTHS, 60, 66, "mango")
    yield Job("bitmaps/qualitytext", bake_digits, "qualitytext", QUALITY_WIDTHS, 50, 52, "mango")
    yield Job("bitmaps/icon", bake_icon)


def bake_digits(out, name, widths, height, size, tone):
    glyphs = [use("digits/digits.svg#glyph", x=right - width / 2, y=height - ROOM_UNDER_BASELINE,
                  scale=GLYPH_SCALES.get(glyph, 1), glyph=glyph, size=size, tone=tone)
              for glyph, width, right in zip(GLYPHS, widths, accumulate(widths))]
    out.bitmap(name, "".join(glyphs), (sum(widths), height))


def bake_icon(out):
    out.bitmap("icon", use("ui/kit.svg#app-icon", scale=ICON_SIZE / ICON_DRAWN_SIZE), (ICON_SIZE, ICON_SIZE))
