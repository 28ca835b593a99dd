"""Arms and legs: tapering tubes that bend softly at the middle one of three joints."""

import math

SAMPLES = 20
ROUNDING = 0.42  # The share of each bone that the curve of the joint takes up.
ROOT = 0.15  # Up to this share of its length a limb has no outline, and so grows out of the body.
BEND, LAP = 0.56, 0.04  # Where the far half begins, and how far its fill reaches back past its outline.


def between(a, b, share):
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


class Limb:
    """Places along a limb are shares of its length, from 0 at the body to 1 at the wrist or ankle."""

    def __init__(self, joints, outline):
        self._joints, self._outline = joints, outline

    def tube(self, paint, widths, end=1):
        """The limb or its sleeve as far as `end`; `widths` are those at the body, halfway and at that end."""
        return (self._ink(widths, ROOT, end) + self._knob(paint, widths[0] / 2) + self._fill(paint, widths, 0, end)
                + self._shade(widths, ROOT, end))

    def beyond_bend(self, paint, widths, end=1):
        """The far half once more, to lie over the near half, the hair or the face."""
        if end <= BEND + LAP:
            return ""
        return (self._ink(widths, BEND + LAP, end) + self._fill(paint, widths, BEND, end)
                + self._shade(widths, BEND, end))

    def socket(self, widths, end=1):
        """The outline that `tube` leaves out at the root, to be drawn behind the body."""
        return self._knob("var(--ink)", widths[0] / 2 + self._outline) + self._ink(widths, 0, end)

    def _knob(self, paint, radius):
        x, y = self._joints[0]
        return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}" fill="{paint}"/>'

    def _centre(self, share):
        root, middle, tip = self._joints
        along = abs(2 * share - 1)
        if along >= ROUNDING:
            return between(middle, root if share < 0.5 else tip, along)
        turned = (2 * share - 1 + ROUNDING) / (2 * ROUNDING)
        into, out_of = between(middle, root, ROUNDING), between(middle, tip, ROUNDING)
        return between(between(into, middle, turned), between(middle, out_of, turned), turned)

    def _heading(self, share):
        (x, y), (to_x, to_y) = self._centre(share - 0.01), self._centre(share + 0.01)
        return math.atan2(to_y - y, to_x - x)

    def _edge(self, widths, start, end, across):
        """Points along the tube; `across` maps a place to how far they lie from the centre, -1 to 1."""
        points = []
        for step in range(SAMPLES + 1):
            share = start + (end - start) * step / SAMPLES
            (x, y), heading, t = self._centre(share), self._heading(share), share / end
            width = widths[0] * (1 - t) * (1 - 2 * t) + widths[1] * 4 * t * (1 - t) + widths[2] * t * (2 * t - 1)
            offset = across(share) * width / 2
            points.append((x + math.sin(heading) * offset, y - math.cos(heading) * offset))
        return points

    def _contour(self, widths, start, end):
        """Down one side, round the hem and up the other."""
        down, up = self._edge(widths, start, end, lambda _: 1), self._edge(widths, start, end, lambda _: -1)[::-1]
        (x, y), heading, bulge = self._centre(end), self._heading(end), widths[2] * 0.22
        return f"M{_points(down)}Q{x + math.cos(heading) * bulge:.1f} {y + math.sin(heading) * bulge:.1f} {_points(up)}"

    def _ink(self, widths, start, end):
        return (f'<path d="{self._contour(widths, start, end)}" fill="none" stroke="var(--ink)" '
                f'stroke-width="{2 * self._outline}" stroke-linejoin="round"/>')

    def _fill(self, paint, widths, start, end):
        # The inner side of a sharp bend crosses itself and would leave a hole, which the core closes.
        core = _points(self._edge(widths, start, end, lambda _: 0)[:-2])
        return (f'<path d="{self._contour(widths, start, end)}Z" fill="{paint}"/><path d="M{core}" fill="none" '
                f'stroke="{paint}" stroke-width="{min(widths):.1f}" stroke-linejoin="round"/>')

    def _shade(self, widths, start, end):
        def lower_right(share):
            heading = self._heading(share)
            return 0.8 * math.sin(heading) - 0.6 * math.cos(heading)

        side = math.copysign(1, lower_right(end * 0.7))
        outer = self._edge(widths, start, end, lambda _: side)
        inner = self._edge(widths, start, end, lambda share: side * max(0.4, 1 - (share - ROOT) * 5))
        return f'<path d="M{_points(outer + inner[::-1])}Z" fill="var(--ink)" fill-opacity=".13"/>'


def _points(points):
    return "L".join(f"{x:.1f} {y:.1f}" for x, y in points)
