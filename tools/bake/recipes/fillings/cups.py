"""The cups, the stream of ice cream that fills them, and the cabinets of the placeable toppings."""

from bake.api import group, inside, use

from .labels import bake_announcement

BACK_WIDTH = 100
FRONT_LEFT, FRONT_TOP, FRONT_BOTTOM = 1, 7, 2  # How far the front picture lies inside the back one.
ICON_WIDTH = 36.5


def bake_cup(out, row):
    size, height = row["id"], int(row["height"])
    back, front = use(f"food/cups.svg#{size}-back"), use(f"food/cups.svg#{size}-front")
    out.sheet(f"cup_{size}_back.png", group(back, x=BACK_WIDTH / 2, y=height), (BACK_WIDTH, height))
    out.sheet(f"cup_{size}_front.png", group(front, x=BACK_WIDTH / 2 - FRONT_LEFT, y=height - FRONT_TOP),
              (BACK_WIDTH - 2 * FRONT_LEFT, height - FRONT_TOP - FRONT_BOTTOM))

    shake = inside(f"food/cups.svg#{size}-inside", use("food/cups.svg#shake", y=28 - height))
    cup = group(back, shake, front, x=92, y=123, scale=float(row["zoom"]))
    bake_announcement(out, row, cup + use(f"food/cups.svg#{size}-tag", x=137, y=107, scale=2))
    _bake_bubble(out, row)


def _bake_bubble(out, row):
    width, height = map(int, row["bubble"].split())
    icon = use(f"food/cups.svg#{row['id']}", x=width / 2, y=height / 2, scale=width / ICON_WIDTH)
    out.sheet(f"ticket/order_{row['id']}.png", icon, (width, height))


def bake_stream(out):
    for part, height in (("top", 7), ("middle", 152), ("bottom", 8)):
        out.sheet(f"icecream_stream_{part}.png", use(f"food/pours.svg#stream-{part}"), (27, height))


def bake_cabinet(out):
    out.sheet("build_bin_sheet.png", use("food/cabinet.svg#cabinet"), (103, 107))
    out.sheet("build_bin_door_sheet.png", use("food/cabinet.svg#wall"), (97, 60))
    out.sheet("build_bin_glass_sheet.png", use("food/cabinet.svg#glass"), (93, 51))
