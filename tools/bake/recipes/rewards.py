"""What a served order earns: the tip jar and its coins, the customer's stars and the seals."""

import random

from bake.api import Job, group, use

SEALS = [("Bronze", "#dd9257", "leaf"), ("Silver", "#c6d2e6", "lagoon"), ("Gold", "#ffc93c", "strawberry")]
STAR_METALS = [metal for _, metal, _ in SEALS]  # A star has the metal of the seal that it leads to.
COINS_IN_JAR = [0, 3, 7, 11, 18, 21, 28, 35, 42]


def jobs():
    yield Job("rewards/jar", bake_jar)
    yield Job("rewards/stars", bake_stars)
    yield Job("rewards/seals", bake_seals)


def _part(name, **placement):
    return use(f"giveorder/rewards.svg#{name}", **placement)


def _heap(count):
    """The first `count` coins of one heap, which grows in rows of four and three from the jar's bottom."""
    dice = random.Random("tips")
    places = [(x, 70.5 - row * 4.1) for row in range(12) for x in ((25.5, 35.5, 16.5, 43.5), (30, 20, 40))[row % 2]]
    return "".join(_part("lying-coin", x=x + dice.uniform(-1, 1), y=y + dice.uniform(-1, 1),
                         rotate=dice.uniform(-20, 20)) for x, y in places[:count])


def bake_jar(out):
    jars = [_part("jar-back") + _heap(count) + _part("jar-front") for count in COINS_IN_JAR]
    out.sheet("order_tipjar_sheet.png", jars, (60, 82))
    coins = [use("ui/kit.svg#coin", x=8.5, y=10.5, scale=scale, rotate=turn)
             for scale, turn in (((0.8, 0.92), -12), ((0.55, 0.95), 16))]
    out.sheet("order_coin_sheet.png", coins, (17, 21))


def bake_stars(out):
    """Each metal at rest, nearly there and just appearing; then a glint, a puff and its dust."""
    frames = [_part("star", star=metal) for metal in STAR_METALS]
    frames += [_part("star", star=metal, rotate=-14, scale=0.92) + _part("glint", x=4, y=-4, scale=0.45)
               for metal in STAR_METALS]
    frames += [_part("glint") + _part("star", star=metal, rotate=-32, scale=0.65) for metal in STAR_METALS]
    frames += [_part("glint"), _part("puff"), _part("dust")]
    out.sheet("order_star_sheet.png", [group(frame, x=9, y=9) for frame in frames], (18, 18))


def bake_seals(out):
    seals = [_part("seal", x=10.5, y=11, scale=0.95, metal=metal, cloth=f"var(--{cloth})") for _, metal, cloth in SEALS]
    out.sheet("order_seal_sheet.png", seals, (21, 22))
    # Off centre, since a 4:3 screen cuts the right of the picture off.
    frames = [_part("large-seal", x=58, y=52, metal=metal, cloth=f"var(--{cloth})", title=title)
              for title, metal, cloth in SEALS]
    out.sheet("order_largeseal_sheet.png", frames, (132, 133))
