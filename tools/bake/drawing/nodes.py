"""A light tree of SVG in which nothing is left to look up."""

from dataclasses import dataclass, field

SHAPES = {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line", "text"}


@dataclass(slots=True, eq=False)
class Node:
    """An element. Its children are nodes or text; an attribute's value is text, or the node that it refers to."""

    tag: str
    attributes: dict
    children: list = field(default_factory=list)
    finish: str = ""  # "toon", "line" or nothing
    inside: "Node | None" = None  # the shape that cuts this one, in the coordinates of this one's parent
    origin: object = None  # the source element
    inside_origin: object = None
