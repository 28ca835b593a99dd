"""A figure drawn from the front, turned toward the left: what lies on a round surface slides across it.

A drawing is split down its middle, and each half is moved and stretched on its own, so that the half that turns
away narrows and the near half widens. A pair of eyes, brows, glasses or a collar keeps its parts and its joins.
"""

import math

from bake.api import group

_HALVES = ((-1, "far-half", -900), (1, "near-half", 0))


class Stretch:
    """Where each half of a drawing goes: `x` of its middle and `stretch` across, for the far and the near half."""

    def __init__(self, far, near):
        self._stretches = {-1: far, 1: near}

    def at(self, x):
        """Where a point of the drawing comes to lie."""
        middle, stretch = self._stretches[-1 if x < 0 else 1]
        return middle + stretch * x

    def source(self, x):
        """Where in the drawing a point lies that comes to lie at `x`."""
        middle, stretch = self._stretches[1]
        if x < middle:
            middle, stretch = self._stretches[-1]
        return (x - middle) / stretch

    def apply(self, content):
        pieces = []
        for side, name, left in _HALVES:
            middle, stretch = self._stretches[side]
            cut = f'<clipPath id="{name}"><rect x="{left}" y="-900" width="900" height="1800"/></clipPath>'
            pieces.append(group(f'{cut}<g clip-path="url(#{name})">{content}</g>', x=middle, scale=(stretch, 1)))
        return "".join(pieces)


def on_a_ball(angle, radius, true_at):
    """A face turned by `angle` degrees: true to the sphere at the points `true_at` left and right of the middle."""

    def half(x):
        before = math.asin(x / radius)
        after = before - math.radians(angle)
        stretch = math.cos(after) / math.cos(before)
        return radius * math.sin(after) - stretch * x, stretch

    return Stretch(half(-true_at), half(true_at))


def on_a_barrel(half_width, narrowing, front):
    """A body turned toward the left: its outline narrows by `narrowing` and its middle moves to `front`."""
    edge = half_width * narrowing
    return Stretch((front, (edge + front) / half_width), (front, (edge - front) / half_width))


FRONT = Stretch((0, 1), (0, 1))
