"""Gathers a drawing from its parts: follows references across files and fills in the variables."""

import re

from ..sources import BakeError
from . import macros, transforms
from .colours import PALETTE, rgb, to_hex
from .documents import Document, attributes_of
from .finish import Finisher
from .nodes import Node
from .variables import substitute

# These are drawn only where something refers to them.
UNSEEN = {"defs", "symbol", "linearGradient", "radialGradient", "pattern", "clipPath", "mask", "marker", "filter",
          "title", "desc", "metadata", "namedview"}

_COLOURED = {"fill", "stroke", "stop-color", "color"}
_TEXTUAL = {"text", "tspan", "textPath"}
_URL = re.compile(r"url\(['\"]?(.*?)['\"]?\)")
_DEEPEST = 100


class _PlacedError(BakeError):
    """An error that already names its file and line."""


def compose(svg):
    """Plain, self-contained SVG content for a `Document` or for SVG text."""
    document = svg if isinstance(svg, Document) else Document.from_text(svg)
    return Finisher().write(_expand(document, document.root, {}, 0))


def _expand(document, element, variables, depth):
    try:
        if depth > _DEEPEST:
            raise BakeError("a drawing contains itself")
        return _expand_element(document, element, variables, depth + 1)
    except _PlacedError:
        raise
    except BakeError as error:
        raise _PlacedError(f"{document.name}:{element.sourceline}: {error}") from None


def _expand_element(document, element, variables, depth):
    if element.tag == "style":
        raise BakeError("style sheets are not supported: use attributes")
    attributes, variables = _resolve(attributes_of(element), variables)
    if element.tag in macros.RECIPES:
        drawing = Document.from_text(macros.expand(element.tag, attributes))
        return _expand(drawing, drawing.root, variables, depth)

    def follow(reference):
        home, target = document.find(reference, element)
        defaults = {name: substitute(value, variables) for name, value in home.defaults.items()
                    if name not in variables}
        return _expand(home, target, variables | defaults if defaults else variables, depth)

    classes = attributes.pop("class", "").split()
    node = Node(element.tag, attributes, origin=element)
    node.finish = "toon" if "toon" in classes else "line" if "line" in classes else ""
    if reference := attributes.pop("data-inside", None):
        shape = follow(reference)
        around = {"transform": _between(element, shape.origin)}
        for width in shape.origin.xpath("ancestor::*/@stroke-width")[-1:]:
            around["stroke-width"] = substitute(width, variables)
        node.inside = Node("g", around, [shape])
        node.inside_origin = shape.origin
    for name, value in attributes.items():
        if name == "href" and node.tag != "image":
            attributes[name] = follow(value)
        elif value.startswith("url("):
            attributes[name] = follow(_URL.match(value)[1])

    if node.tag == "use":
        _inline(node)
    elif node.tag in _TEXTUAL:
        node.children = [substitute(element.text or "", variables)]
        for child in element:
            node.children += [_expand(document, child, variables, depth), substitute(child.tail or "", variables)]
    else:
        node.children = [_expand(document, child, variables, depth) for child in element if child.tag not in UNSEEN]
    if node.tag == "symbol" or element is document.root:
        node.tag = "g"
    return node


def _resolve(written, variables):
    """An element's attributes with their values filled in, and the variables that hold inside it."""
    for name in [name for name in written if name.startswith("--")]:
        variables = variables | {name[2:]: substitute(written.pop(name), variables)}
    written.pop("id", None)
    attributes = {name: substitute(value, variables) for name, value in written.items()}
    for name in _COLOURED.intersection(attributes):
        if attributes[name].partition("-")[0] in PALETTE:
            attributes[name] = to_hex(rgb(attributes[name]))
    return attributes, variables


def _inline(use):
    """Turns a <use> into a group around its part."""
    attributes = use.attributes
    if "href" not in attributes:
        raise BakeError("<use> needs an href")
    use.tag = "g"
    use.children = [attributes.pop("href")]
    if "x" in attributes or "y" in attributes:
        move = f"translate({attributes.pop('x', 0)} {attributes.pop('y', 0)})"
        attributes["transform"] = f"{attributes.get('transform', '')} {move}"


def _between(element, target):
    """The transform from the coordinates that `element` stands in to those of `target`, within one drawing."""
    ours, theirs = list(element.iterancestors())[::-1], list(target.iterancestors())[::-1]
    shared = sum(a is b for a, b in zip(ours, theirs))
    if shared == 0 or (shared == 1 and ours[0].tag == "svg") or any(e.tag == "defs" for e in theirs[shared:]):
        return ""
    down_to_us, down_to_them = (" ".join(e.get("transform", "") for e in chain[shared:]) for chain in (ours, theirs))
    if "var(" in down_to_us + down_to_them:
        raise BakeError("data-inside cannot reach across a transform that has variables")
    return f"{transforms.inverse(down_to_us)} {down_to_them}".strip()
