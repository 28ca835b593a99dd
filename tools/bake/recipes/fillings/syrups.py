"""A syrup's pictures: the rope that pours, and the ice cream that it marbles and then colours."""

from bake.api import mix, tone, use

from . import labels, strip

ICE_CREAM = "#fbf3e2"
FRAMES = 8
RIBBONS = 8
ROPE = (24, 240)


def bake(out, row):
    name = row["id"]
    labels.bake_button(out, row, labels.syrup_tile(row))
    labels.bake_announcement(out, row, labels.on_plate(f"food/syrups.svg#{name}"))
    colours = dict(zip(("syrup", "second", "third"), row["ribbons"].split()))
    out.sheet(f"mixableparts/{name}_falling.png", use("food/pours.svg#syrup-rope", **colours), ROPE)
    out.sheet(f"mixables/{name}.jpg", [_marble(row, frame / (FRAMES - 1)) for frame in range(FRAMES)], strip.SIZE)


def _marble(row, stirred):
    """Sharp ribbons in white ice cream at 0, which spread and fade into one soft colour at 1."""
    ground = mix(ICE_CREAM, row["blended"], stirred ** 0.8)
    colours = row["ribbons"].split()
    bands = []
    for index in range(RIBBONS):
        y, phase = 14 + index * 20, index * 0.9
        colour = mix(colours[index % len(colours)], ground, 0.8 * stirred)
        bands += [(strip.ribbon(y, 9 + 4 * stirred, phase), mix(colour, ground, 0.68)),
                  (strip.ribbon(y, 5 + 2 * stirred, phase), colour),
                  (strip.ribbon(y + 9, 2, phase + 0.5), mix(ground, ICE_CREAM, 0.5))]
    bands.append((strip.ribbon(0, 5, 0, sway=0.6), mix(ground, ICE_CREAM, 0.6)))  # Froth.
    surface = f'<rect x="-1" width="{strip.SIDE + 2}" height=".9" fill="{tone(ground, "dark")}"/>'
    return (f'<rect x="-1" y="-1" width="{strip.SIDE + 2}" height="{strip.SIDE + 2}" fill="{ground}"/>'
            + "".join(f'<path d="{outline}" fill="{colour}"/>' for outline, colour in bands) + surface)
