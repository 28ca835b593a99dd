"""What goes on a sundae: the pieces that fall, the bins that hold them, and their announcements."""

import math
import random

from bake.api import Job, element, group, inside, table, use

from .fillings.labels import bake_announcement, on_plate

URN_WINDOW = (53, 50)
HOPPER_WINDOW = (55, 51)
DISPENSER_PARTS = {
    "top_syrup_bin": ("urn", (103, 130)),
    "top_shaker_bin": ("hopper", (103, 130)),
    "syrup_bin_shade": ("urn_shade", URN_WINDOW),
    "top_shaker_shade": ("hopper_shade", HOPPER_WINDOW),
    "shaker_nozzle": ("shaker_nozzle", (35, 9)),
}
# A piece of cream swells as it leaves the nozzle and then rocks, so the pieces of a pile stop in different poses:
# (width, height, turn, detail) for each frame.
DOLLOP_POSES = [
    (0.4, 0.8, 0, ""), (0.52, 0.9, 0, ""), (0.65, 1, 0, "dollop_gleam"), (0.78, 1, 0, ""),
    (0.9, 1, -8, "dollop_fold"), (0.9, 1, 8, "dollop_gleam"), (0.9, 1, 14, "dollop_fold"), (0.9, 1, -6, ""),
    (0.9, 1, 2, "dollop_fold"), (0.9, 1, -10, "dollop_gleam"), (0.9, 1, 10, "dollop_fold"), (0.9, 1, 0, "dollop_fold"),
]
DOLLOP_BACKING = 30  # A cell with room for the outline.
DOLLOP_SHADE = (1.3, 1.6)  # How far a piece's shade lies from its lit side: the pile's shade is as broad.


def jobs():
    yield Job("toppings/dispensers", bake_dispensers)
    bakers = {"creams": bake_cream, "sauces": bake_sauce, "shakers": bake_shaker, "placeables": bake_placeable}
    for family, bake in bakers.items():
        for row in table(f"food/{family}.tsv"):
            yield Job(f"toppings/{row['id']}", bake, row)
            yield Job(f"unlocks/unlock_{row['id']}", bake_announcement, row, on_plate(f"food/{family}.svg#{row['id']}"),
                      "jpg" if family == "shakers" else "png")


def coloured(family, ingredient, *content):
    """`content` with the colour variables that the ingredient's own drawing sets."""
    colours = element(f"food/{family}.svg#{ingredient}").get("style")
    return f'<g style="{colours}">{"".join(content)}</g>'


def emblem(family, ingredient, **placement):
    """What tells a poured topping from the others of its family, in a 24 box."""
    if family == "shakers":
        return group(use(f"food/shakers.svg#{ingredient}", scale=0.5), **placement)
    return use(f"food/{family}.svg#{ingredient}_emblem", **placement)


def piece(shaker, number, **placement):
    """One of an endless series of a shaker's pieces, each turned its own way."""
    kind = number % int(shaker["kinds"]) + 1
    return use(f"food/shakers.svg#{shaker['id']}_{kind}", rotate=(number * 37 + 20) % 100 - 50, **placement)


def _part(name, **placement):
    return use(f"food/dispensers.svg#{name}", **placement)


def _label(family, ingredient, x, y):
    return group(_part("label"), emblem(family, ingredient, scale=1 if family == "shakers" else 1.15), x=x, y=y)


def bake_dispensers(out):
    for file, (drawing, size) in DISPENSER_PARTS.items():
        out.sheet(f"top_bins/{file}.png", _part(drawing), size)


def _dollop(pose, *parts, **placement):
    width, height, turn, _ = pose
    return group(*(use(f"food/creams.svg#{part}") for part in parts if part), scale=(width, height), rotate=turn,
                 **placement)


def _bake_dollops(out, cream):
    """The lit sides of a cream's pieces, and what lies behind them: a row of outlines over a row of shades.

    The shade lies a little down and to the right of the lit side, and the outline goes round both."""
    frames = [coloured("creams", cream, _dollop(pose, "dollop", pose[-1], x=13, y=13)) for pose in DOLLOP_POSES]
    out.sheet(f"toppings/{cream}_pieces.png", frames, (26, 26))
    dx, dy = DOLLOP_SHADE
    backing = [_dollop(pose, part, x=(column + 0.5) * DOLLOP_BACKING + shift * dx,
                       y=(line + 0.5) * DOLLOP_BACKING + shift * dy)
               for line, parts in enumerate(((("dollop_outline", 0), ("dollop_outline", 1)), (("dollop_shade", 1),)))
               for column, pose in enumerate(DOLLOP_POSES) for part, shift in parts]
    out.bitmap(f"{cream}_backing", coloured("creams", cream, *backing),
               (len(DOLLOP_POSES) * DOLLOP_BACKING, 2 * DOLLOP_BACKING))


def bake_cream(out, row):
    cream = row["id"]
    _bake_dollops(out, cream)
    window = (coloured("creams", cream, _part("cream_level", tint=row["tint"])) + _part("urn_glass")
              + emblem("creams", cream, x=39, y=36))
    out.sheet(f"top_bins/bin_{cream}.png", window, URN_WINDOW)
    out.sheet(f"top_bins/nozzle_{cream}.png", coloured("creams", cream, _part("cream_nozzle")), (26, 22))


def bake_sauce(out, row):
    sauce = row["id"]
    window = coloured("sauces", sauce, _part("sauce_level")) + _label("sauces", sauce, 26.5, 28) + _part("urn_glass")
    out.sheet(f"top_bins/bin_{sauce}.png", window, URN_WINDOW)
    out.sheet(f"top_bins/nozzle_{sauce}.png", coloured("sauces", sauce, _part("sauce_nozzle")), (26, 19))


def bake_shaker(out, row):
    shaker, size = row["id"], int(row["size"])
    frames = [piece(row, number, x=size / 2, y=size / 2) for number in range(int(row["frames"]))]
    out.sheet(f"toppings/{shaker}_pieces.png", frames, (size, size))
    heap = inside("food/dispensers.svg#jar_pane", _part("heap", bed=row["bed"]), _heaped_pieces(row))
    window = heap + _label("shakers", shaker, 27.5, 28) + _part("hopper_glass")
    out.sheet(f"top_bins/bin_{shaker}.png", window, HOPPER_WINDOW)


def _heaped_pieces(shaker):
    """Pieces in loose rows that fill a hopper's window nearly to the top."""
    dice = random.Random(shaker["id"])
    step = int(shaker["size"]) * 0.3 + 3.6
    width, height = HOPPER_WINDOW
    places = [((column + line % 2 / 2) * step, 9 + line * step * 0.85)
              for line in range(math.ceil(height / step)) for column in range(math.ceil(width / step) + 1)]
    dice.shuffle(places)
    return "".join(piece(shaker, number, x=x + dice.uniform(-1, 1), y=y + dice.uniform(-1, 1))
                   for number, (x, y) in enumerate(places))


def bake_placeable(out, row):
    width, lean = int(row["width"]), float(row["lean"])
    frames = [use(f"food/placeables.svg#{row['id']}", x=width / 2, y=row["y"], scale=float(row["scale"]),
                  rotate=float(row["upright"]) + side * lean) for side in (-1, 0, 1)]
    out.sheet(f"toppings/drop_{row['id']}.png", frames, (width, int(row["height"])))
