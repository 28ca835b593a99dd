"""Everything that a recipe needs."""

from xml.sax.saxutils import quoteattr

from .drawing.colours import PALETTE, mix, tone
from .drawing.documents import load
from .jobs import Job
from .sources import ASSETS, BakeError, source, table

__all__ = [
    "ASSETS", "PALETTE", "BakeError", "Job", "element", "group", "inside", "mix", "source", "table", "tone", "use",
]


def use(ref, **placement):
    """SVG text that places the drawing `file.svg#id` of assets/art/. Takes what `group` takes."""
    return group(f"<use href={quoteattr('/' + ref)}/>", **placement)


def group(*content, x=0, y=0, scale=1, rotate=0, flip=False, opacity=1, **variables):
    """SVG text for `content` mirrored, scaled (by a number or a pair) and turned about its origin, then moved.

    Other keywords set variables: `hair_tie="#fff"` is `--hair-tie`. An empty value leaves its variable unset.
    """
    scale_x, scale_y = scale if isinstance(scale, (tuple, list)) else (scale, scale)
    transform = f"translate({x} {y}) rotate({rotate}) scale({-scale_x if flip else scale_x} {scale_y})"
    style = "".join(f"--{name.replace('_', '-')}:{value};" for name, value in variables.items()
                    if value not in (None, ""))
    if opacity != 1:
        style += f"opacity:{opacity}"
    return f'<g transform="{transform}" style={quoteattr(style)}>{"".join(content)}</g>'


def inside(ref, *content):
    """SVG text for `content` cut to the shape `file.svg#id` of assets/art/."""
    return f"<g data-inside={quoteattr('/' + ref)}>{''.join(content)}</g>"


def element(ref):
    """The source element of the drawing `file.svg#id` of assets/art/, to read what it says about itself."""
    file, _, name = ref.partition("#")
    return load(f"art/{file}").find(f"#{name}", None)[1]
