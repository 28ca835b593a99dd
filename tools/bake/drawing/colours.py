"""The palette, and the tones that are derived from any colour."""

import colorsys
import functools

from PIL import ImageColor

from ..sources import BakeError

PALETTE = {
    "ink": "#3b1f3a", "cream": "#fff6e3", "strawberry": "#f4578a", "mango": "#ffb938", "leaf": "#5fd38d",
    "mint": "#bfefdd", "lagoon": "#22b8c7", "grape": "#8b62d9", "wood": "#c98552",
}
TONES = ("dark", "deep", "light", "pale")

_SHADE_DEPTHS = {"dark": 1, "deep": 2.3}
_WHITE_SHARES = {"light": 0.38, "pale": 0.72}
_PLUM_HUE = 0.83
_WHITE_SHADE_HUE = 0.72


@functools.cache
def rgb(colour):
    """The channels of `#rrggbb`, a palette or CSS name, or a tone of a name such as `mango-dark`."""
    base, _, suffix = colour.rpartition("-")
    if suffix in TONES:
        return rgb(tone(base, suffix))
    try:
        return ImageColor.getrgb(PALETTE.get(colour, colour))[:3]
    except ValueError:
        raise BakeError(f"'{colour}' is not a colour") from None


def to_hex(channels):
    return "#" + "".join(f"{round(channel):02x}" for channel in channels)


def mix(first, second, share):
    """The colour that lies `share` of the way from `first` to `second`."""
    return to_hex(a + (b - a) * share for a, b in zip(rgb(first), rgb(second)))


@functools.cache
def tone(colour, name):
    """The `dark`, `deep`, `light` or `pale` tone of a colour."""
    if colour == "none":
        return colour
    if name in _WHITE_SHARES:
        return mix(colour, "white", _WHITE_SHARES[name])
    return _shade(colour, _SHADE_DEPTHS[name])


def _shade(colour, depth):
    """Shadows grow richer and lean toward the plum ink; mixing with black would turn them to mud."""
    hue, saturation, value = colorsys.rgb_to_hsv(*(channel / 255 for channel in rgb(colour)))
    if saturation < 0.03:
        hue = _WHITE_SHADE_HUE
    # Yellows go round by way of orange, greens by way of blue.
    toward_plum = (_PLUM_HUE - hue) if hue > 0.2 else (_PLUM_HUE - 1 - hue)
    hue = (hue + max(-0.014, min(0.014, toward_plum)) * depth) % 1
    value *= 1 - depth * (0.05 + 0.06 * min(1, saturation * 2) + 0.12 * (1 - value))
    saturation = min(1, saturation + depth * (0.07 + 0.06 * saturation))
    shaded = to_hex(channel * 255 for channel in colorsys.hsv_to_rgb(hue, saturation, value))
    return mix(shaded, "ink", 0.035 * depth)
