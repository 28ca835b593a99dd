"""The people of assets/cast.tsv, and the drawings in assets/art/cast/ that they are dressed in."""

from dataclasses import dataclass

from bake.api import BakeError, element, inside, mix, table, tone
from bake.drawing.colours import rgb, to_hex
from bake.drawing.documents import load

from .poses import MANNERS

SKINS = {
    "porcelain": "#ffe3d0", "fair": "#ffd5b5", "rosy": "#fac4a8", "sand": "#f2c596", "olive": "#dfae7c",
    "tan": "#d39662", "bronze": "#c28150", "brown": "#ab6d44", "umber": "#955b3a", "ebony": "#7f4c34",
}
DARK_SKINS = ("bronze", "brown", "umber", "ebony")  # On these, brows need to be darker to show.
NO_HAT = "-"  # Some hairstyles have a ribbon or a cloth, which takes the hat's colour.
COLOURS = {
    "black": "#4b3556", "espresso": "#5e3b34", "chestnut": "#8b5234", "auburn": "#b4482c", "ginger": "#f07f34",
    "honey": "#dda04a", "blond": "#ffd76a", "flax": "#fbebb8", "grey": "#a5a2b6", "silver": "#dcdcec",
    "white": "#fdfcff", "red": "#ee4450", "wine": "#a52e56", "coral": "#ff8468", "pink": "#ffa3c3",
    "orange": "#ff9232", "lemon": "#ffe25e", "lime": "#a8dc4c", "forest": "#35905f", "moss": "#8a9a4c",
    "teal": "#1c9496", "sky": "#84cdf7", "blue": "#4283e6", "denim": "#5478b8", "navy": "#35478a",
    "lilac": "#c3a6f2", "plum": "#743f94", "khaki": "#dcc08c", "slate": "#626a88", "coal": "#463f5e",
}


def part(file, name):
    """SVG text for a drawing of assets/art/cast/FILE.svg."""
    return f'<use href="/cast/{file}.svg#{name}"/>'


def optional(file, name):
    """As `part`, but nothing if there is no such drawing."""
    return part(file, name) if load(f"art/cast/{file}.svg").has(name) else ""


def data(file, name, key, default=None):
    """What a drawing says about itself in its attribute data-KEY."""
    return element(f"cast/{file}.svg#{name}").get(f"data-{key}", default)


def framed(file, name, fill, content, outline, ink="var(--ink)"):
    """A bare shape filled, with `content` cut to it, under an ink outline."""
    shape = part(file, name)
    cut = inside(f"cast/{file}.svg#{name}", content) if content else ""
    return f'<g fill="{fill}">{shape}</g>{cut}<g class="line" stroke="{ink}" stroke-width="{outline}">{shape}</g>'


@dataclass(frozen=True)
class Build:
    """A body's measures; clothes.svg explains them."""

    name: str
    shoulders: float
    hips: float
    trunk: float
    legs: float
    arm: float
    neck: float


class Person:
    """One row of the cast table. A cell names a drawing, often followed by its colour."""

    def __init__(self, row):
        self.clip_name = clip_name(row["name"])
        if row["manner"] not in MANNERS:
            raise BakeError(f"cast.tsv: {row['name']}: the manner is one of {', '.join(MANNERS)}")
        self.manner, self.prop, self.shoes = row["manner"], row["prop"], row["shoes"]
        self.face, self.brows, self.nose = _words(row, "face", 3)
        self.eyes, eye = _words(row, "eyes", 2)
        self.hair, hair = _words(row, "hair", 2)
        self.cut, top, trim, self.print = _words(row, "top", 3, spare=1)
        self.legwear, legs = _words(row, "legs", 2)
        headwear, hat = _words(row, "hat", 2) if row["hat"] else (NO_HAT, trim)
        self.hat = "" if headwear == NO_HAT else headwear
        self.lips = _colour(row["lips"]) if row["lips"] else ""
        self.build = _build(row["build"])
        self._extras = row["extras"].split()
        named = {"eye": eye, "hair": hair, "top": top, "trim": trim, "legs": legs, "hat": hat}
        self.colours = {name: _colour(value) for name, value in named.items()}
        self.colours["skin"] = SKINS.get(row["skin"], row["skin"])
        self.colours["brow"] = mix(tone(self.colours["hair"], "deep"), "ink", 0.6 if row["skin"] in DARK_SKINS else 0.4)

    def extras(self, layer):
        """The drawings of this person's extras that lie in one group of extras.svg."""
        worn = [name for name in self._extras if element(f"cast/extras.svg#{name}").getparent().get("id") == layer]
        return "".join(part("extras", name) for name in worn)


def cast():
    return table("cast.tsv")


def clip_name(name):
    """A name as it stands in the names of files."""
    return name.replace(" ", "")


def row_of(name):
    """The row of the person with that name, written with its blanks or without."""
    for row in cast():
        if clip_name(row["name"]).lower() == clip_name(name).lower():
            return row
    raise BakeError(f"cast.tsv has nobody named {name}")


def in_apron(row):
    return row | {"extras": f"{row['extras']} apron"}


def _words(row, column, needed, spare=0):
    """The words of a cell. Spare ones that are left out are empty."""
    words = row[column].split()
    if not needed <= len(words) <= needed + spare:
        raise BakeError(f"cast.tsv: {row['name']}: '{column}' needs {needed} words, not '{row[column]}'")
    return words + [""] * (needed + spare - len(words))


def _colour(name):
    return COLOURS.get(name) or to_hex(rgb(name))


def _build(name):
    measures = ("shoulders", "hips", "trunk", "legs", "arm", "neck")
    return Build(name, *(float(data("clothes", f"build-{name}", measure)) for measure in measures))
