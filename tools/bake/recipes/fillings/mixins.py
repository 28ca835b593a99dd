"""A mix-in's pictures: the pieces that fall, the heap that they make, and what the blender leaves of them."""

import itertools
import random
from typing import NamedTuple

from bake.api import tone, use

from . import labels, strip

BIT_RADIUS = 12
SHOWER = (44, 220)
HEAP = (96, 56)


class Stage(NamedTuple):
    """One frame of the blend. Grids are counts across and down the strip."""

    bit_grid: tuple
    bit_scale: float
    fleck_grid: tuple
    fleck_size: float
    streaks: float  # How strongly the mix-in has bled into the ice cream.


STAGES = (
    Stage((5, 6), 1.0, (0, 0), 0, 0),
    Stage((7, 7), 0.76, (7, 8), 1.3, 0),  # Chunky.
    Stage((8, 9), 0.42, (11, 12), 1.3, 0.07),  # Regular.
    Stage((0, 0), 0, (16, 17), 0.8, 0.14),  # Smooth.
    Stage((0, 0), 0, (0, 0), 0, 0.2),
)


def bake(out, row):
    name = row["id"]
    dice = random.Random(name)
    labels.bake_button(out, row, labels.mixin_tile(row))
    labels.bake_announcement(out, row, labels.on_plate(f"food/mixins.svg#{name}"))
    out.sheet(f"mixableparts/{name}_falling.png", _shower(row, dice), SHOWER)
    out.sheet(f"mixableparts/{name}_layer.png", _heap(row, dice), HEAP)
    out.sheet(f"mixables/{name}.png", [_blend(row, stage, dice) for stage in STAGES], strip.SIZE)


def _bits(row):
    """The mix-in's kinds of piece, in turn and without end."""
    return itertools.cycle(f"food/bits.svg#{row['id']}-{kind + 1}" for kind in range(int(row["bits"])))


def _tumbled(row, bit, dice, scale, x=0, y=0):
    """A piece at any angle, outlined in its own dark tone: ink would make the food look dirty."""
    drawing = use(bit, x=round(x, 2), y=round(y, 2), rotate=dice.randint(-70, 70),
                  scale=round(scale * dice.uniform(0.88, 1.08), 2))
    return f'<g stroke="{row["edge"]}" stroke-width="0">{drawing}</g>'


def _shower(row, dice):
    width, height = SHOWER
    lanes = itertools.cycle((-10, 9, -2, 11, -8, 3))
    return "".join(_tumbled(row, bit, dice, 0.8, x=width / 2 + lane, y=y + dice.uniform(-2, 2))
                   for y, lane, bit in zip(range(BIT_RADIUS, height - BIT_RADIUS, 9), lanes, _bits(row)))


def _heap(row, dice):
    """Highest in the middle, where the pieces land, and drawn from the top down so that each row bears the last."""
    width, height = HEAP
    places = []
    for course, y in enumerate(range(12, height + 12, 9)):  # The top course clears the top edge.
        across = list(range(6 * (course % 2), width + 1, 12))
        dice.shuffle(across)
        places += [(x + dice.uniform(-1.5, 1.5), y + ((x - width / 2) / 17) ** 2 + dice.uniform(-1, 1)) for x in across]
    depths = f'<path d="M0 23Q{width / 2} 7 {width} 23V{height}H0Z" fill="{tone(row["flecks"].split()[0], "dark")}"/>'
    return depths + "".join(_tumbled(row, bit, dice, 0.8, x, y) for (x, y), bit in zip(places, _bits(row)))


def _blend(row, stage, dice):
    colours = row["flecks"].split()
    streaks = [f'<path d="{strip.ribbon(y, 8, y / 22)}" fill="{colour}" opacity="{stage.streaks}"/>'
               for y, colour in zip(range(23, strip.SIDE, 20), itertools.cycle(colours))]
    flecks = [strip.wrapped(_fleck(colour, stage.fleck_size, dice), x, y, 3 * stage.fleck_size)
              for (x, y), colour in zip(strip.scatter(dice, *stage.fleck_grid, top=4), itertools.cycle(colours))]
    # No piece crosses a side: the strip scrolls into the cup from the right, so its left side shows.
    reach = BIT_RADIUS * stage.bit_scale * 1.1 + 1
    bits = [_tumbled(row, bit, dice, stage.bit_scale, x=min(max(x, reach), strip.SIDE - reach), y=y)
            for (x, y), bit in zip(strip.scatter(dice, *stage.bit_grid, top=reach), _bits(row))]
    return "".join(streaks + flecks + bits)


def _fleck(colour, size, dice):
    return (f'<ellipse rx="{size * dice.uniform(0.8, 1.6):.2f}" ry="{size * 0.75:.2f}" fill="{colour}" '
            f'transform="rotate({dice.randint(-50, 50)})"/>')
