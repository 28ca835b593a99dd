"""The badges' icons, in colour and in the grey of one not yet earned."""

from bake.api import Job, group, inside, table, use

from .cast.body import Figure
from .cast.moods import MOODS
from .cast.poses import POSES
from .cast.wardrobe import Person, row_of

SIZE = (36, 36)
# The caption's letters are 26 units high, so that at half size its figures stand over the least height of text.
# Their widths, and the room left and right of them.
CAPTION_LETTERS, CAPTION_PAD = {"1": 9.5, "%": 19.5, "": 13.5}, 13
# For a group of each size: the scale of its heads, and their places from back to front.
HUDDLES = {
    1: (0.38, [(0, 5)]),
    3: (0.26, [(2, -9), (-13, 12), (12, 13)]),
    4: (0.23, [(-11, -11), (11, -11), (-11, 14), (11, 14)]),
    5: (0.23, [(-11, -12), (11, -12), (-20, 10), (20, 10), (0, 8)]),
}


def jobs():
    for row in table("badges.tsv"):
        yield Job(f"badges/badge{row['index']}", bake_badge, row)
    yield Job("badges/locked", bake_locked)


def bake_badge(out, row):
    icon = _centred(use(f"badges/medals.svg#{row['medal']}") + _device(row), rim=row["rim"], face=row["face"])
    out.sheet(f"badges/badge{row['index']}.png", icon, SIZE)
    out.sheet(f"badgesgray/badge{row['index']}.png", f'<g filter="url(/badges/medals.svg#unearned)">{icon}</g>', SIZE)


def bake_locked(out):
    out.sheet("badge_locked.png", _centred(use("badges/medals.svg#hidden")), SIZE)


def _device(row):
    """The subject, which moves up and shrinks to make room when it has a caption."""
    subject = _heads(row["people"]) + (use(row["subject"]) if row["subject"] else "")
    caption = row["caption"]
    if not caption:
        return group(subject, scale=1.06)
    width = min(CAPTION_PAD + sum(CAPTION_LETTERS.get(letter, CAPTION_LETTERS[""]) for letter in caption), 70)
    return group(subject, y=-9, scale=0.78) + use("badges/medals.svg#caption", caption=caption, width=width)


def _heads(names):
    if not names:
        return ""
    figures = [Figure(Person(row_of(name)), POSES["stand"], MOODS["smile"], outline=4) for name in names.split(", ")]
    scale, places = HUDDLES[len(figures)]
    heads = "".join(group(figure.head(), x=x, y=y, scale=scale) for figure, (x, y) in zip(figures, places))
    return inside("badges/medals.svg#porthole", heads)


def _centred(medal, **colours):
    return group(medal, x=SIZE[0] / 2, y=SIZE[1] / 2, scale=0.5, **colours)
