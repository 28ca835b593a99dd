"""A blend strip is a square that scrolls sideways through the cup without end, so its two sides must meet."""

import math

from bake.api import group

SIDE = 166
SIZE = (SIDE, SIDE)


def scatter(dice, columns, rows, top=0):
    """Points spread evenly over the strip below `top`, but not in visible lines."""
    for row in range(rows):
        shift = dice.random()
        for column in range(columns):
            x = (column + shift + dice.uniform(-0.2, 0.2)) * SIDE / columns
            yield x % SIDE, top + (row + dice.uniform(0, 0.6)) * (SIDE - top) / rows


def wrapped(svg, x, y, reach):
    """Something that extends `reach` around 0,0, put at x,y and again where it runs over a side."""
    places = [place for place in (x - SIDE, x, x + SIDE) if -reach < place < SIDE + reach]
    return "".join(group(svg, x=round(place, 2), y=round(y, 2)) for place in places)


def ribbon(y, width, phase, sway=7):
    """The outline of a band that waves and swells a whole number of times across the strip."""
    def edge(x, side):
        turn = math.tau * x / SIDE
        middle = y + sway * math.sin(turn + phase) + 0.35 * sway * math.sin(2 * turn + 2.3 * phase)
        return f"{x} {middle + side * width / 2 * (1 + 0.85 * math.sin(2 * turn + 1.7 * phase)):.2f}"

    across = range(-2, SIDE + 4, 2)
    return "M" + "L".join([edge(x, -1) for x in across] + [edge(x, 1) for x in reversed(across)]) + "Z"
