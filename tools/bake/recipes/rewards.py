"""What a served order earns: the tip jar and its coins, the customer's stars and the seals."""

import random

from bake.api import Job, group, use

BRONZE, SILVER, GOLD = "#dd9257", "#c6d2e6", "#ffc93c"
SEALS = [("Bronze", BRONZE, "leaf"), ("Silver", SILVER, "lagoon"), ("Gold", GOLD, "strawberry")]
# A star has the metal of the seal that it leads to.
STAR_METALS = [BRONZE, SILVER, GOLD]
COINS_IN_JAR = [0, 3, 7, 11, 18, 21, 28, 35, 42]


def jobs():
    yield Job("order_tipjar_sheet", bake_jar)
    yield Job("order_star_sheet", bake_stars)
    yield Job("order_seal_sheets", bake_seals)


def part(name, **placement):
    return use(f"giveorder/rewards.svg#{name}", **placement)


def heap(count):
    """The first `count` coins of one heap, which grows in rows of four and three from the jar's bottom."""
    chance = random.Random("tips")
    places = [(x, 70.5 - row * 4.1) for row in range(12) for x in ((25.5, 35.5, 16.5, 43.5), (30, 20, 40))[row % 2]]
    return "".join(part("lying-coin", x=x + chance.uniform(-1, 1), y=y + chance.uniform(-1, 1),
                        rotate=chance.uniform(-20, 20)) for x, y in places[:count])


def bake_jar(out):
    out.sheet("order_tipjar_sheet.png", [part("jar-back") + heap(count) + part("jar-front") for count in COINS_IN_JAR],
              (60, 82))
    out.sheet("order_coin_sheet.png", [use("ui/kit.svg#coin", x=8.5, y=10.5, scale=scale, rotate=turn)
                                       for scale, turn in (((.8, .92), -12), ((.55, .95), 16))], (17, 21))


def bake_stars(out):
    """Each metal at rest, nearly there and just appearing; then a glint, a puff and its dust."""
    frames = [part("star", star=metal) for metal in STAR_METALS]
    frames += [part("star", star=metal, rotate=-14, scale=.92) + part("glint", x=4, y=-4, scale=.45)
               for metal in STAR_METALS]
    frames += [part("glint") + part("star", star=metal, rotate=-32, scale=.65) for metal in STAR_METALS]
    frames += [part("glint"), part("puff"), part("dust")]
    out.sheet("order_star_sheet.png", [group(frame, x=9, y=9) for frame in frames], (18, 18))


def bake_seals(out):
    out.sheet("order_seal_sheet.png", [part("seal", x=10.5, y=11, metal=metal, numeral=level)
                                       for level, (_, metal, _) in enumerate(SEALS, 1)], (21, 22))
    # Off centre, since a 4:3 screen cuts the right of the picture off.
    frames = [part("large-seal", x=58, y=52, metal=metal, cloth=f"var(--{cloth})", title=title)
              for title, metal, cloth in SEALS]
    out.sheet("order_largeseal_sheet.png", frames, (132, 133))
