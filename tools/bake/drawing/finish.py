"""Writes a composed tree as plain SVG, giving it the house finish: shade, outline and cuts."""

from typing import NamedTuple
from xml.sax.saxutils import escape

from ..sources import BakeError
from . import transforms
from .colours import PALETTE, tone
from .nodes import SHAPES, Node

INK = PALETTE["ink"]
OUTLINE_WIDTH = 2
SHADE_PER_OUTLINE_WIDTH = (1.7, 1.4)

_ROUND = {"stroke-linejoin": "round", "stroke-linecap": "round"}
_PAINT = ("fill", "fill-opacity", "stroke", "stroke-width", "stroke-opacity", "data-shade")
_TYPE = ("font-family", "font-size", "font-weight", "text-anchor", "letter-spacing")
_INHERITED = _PAINT + _TYPE
_OF_THE_WHOLE = ("transform", "opacity", "clip-path", "mask", "filter", "display")
_NOT_GEOMETRY = {*_PAINT, *_OF_THE_WHOLE}
_CLOCKWISE = {"rect", "circle", "ellipse"}
_EVERYWHERE = 'maskUnits="userSpaceOnUse" x="-4000" y="-4000" width="8000" height="8000"'


class _Piece(NamedTuple):
    """One shape of a silhouette, lifted out of its groups."""

    node: Node
    attributes: dict
    transform: str
    paint: dict


class Finisher:
    """Writes one drawing. What it refers to becomes a definition, named by its content and so written once."""

    def __init__(self):
        self._definitions = {}

    def write(self, root):
        body = self._node(root, {})
        definitions = "".join(f'<{tag} id="{name}"{rest}' for (tag, rest), name in self._definitions.items())
        return f"<defs>{definitions}</defs>{body}"

    def _define(self, tag, rest):
        return self._definitions.setdefault((tag, rest), f"d{len(self._definitions)}")

    def _refer(self, name, node):
        if node.tag == "clipPath":  # It may hold shapes only, not the groups that parts arrive in.
            pieces = _pieces(Node("g", {}, node.children), {})[0]
            content = "".join(self._piece(piece, {}) for piece in pieces)
        else:
            content = self._children(node.children, _inherit({}, node))
        defined = self._define(node.tag, f"{self._attributes(node.attributes)}>{content}</{node.tag}>")
        return f"#{defined}" if name == "href" else f"url(#{defined})"

    def _attributes(self, attributes):
        return "".join([f' {name}="{self._refer(name, value) if isinstance(value, Node) else _quote(value)}"'
                        for name, value in attributes.items() if value != ""])

    def _element(self, tag, attributes, content):
        if tag == "g" and not attributes:
            return content
        return f"<{tag}{self._attributes(attributes)}>{content}</{tag}>"

    def _children(self, children, paint):
        written, waiting = [], list(reversed(children))
        while waiting:
            child = waiting.pop()
            if isinstance(child, str):
                written.append(escape(child))
                continue
            # What follows a shape and lies inside it goes under its outline.
            details = []
            while _takes_details(child) and waiting and waiting[-1].inside_origin is child.origin:
                details.append(waiting.pop())
            written.append(self._node(child, paint, "".join(self._uncut(detail, paint) for detail in details)))
        return "".join(written)

    def _node(self, node, paint, details=""):
        content = self._uncut(node, paint, details)
        if not node.inside:
            return content
        shape = node.inside.children[0]
        outline = _outline(_inherit(_inherit({}, node.inside), shape))["stroke-width"] if _takes_details(shape) else 0
        pieces = _pieces(shape, paint, node.inside.attributes["transform"])[0]
        return self._cut(content, pieces, outline)

    def _uncut(self, node, paint, details=""):
        paint = _inherit(paint, node)
        if node.finish == "toon":
            return self._toon(node, paint, details)
        attributes = node.attributes
        if node.finish == "line":
            paint = paint | {"fill": attributes.get("fill", "none")} | _outline(paint)
            attributes = {"fill": "none"} | _outline(paint) | attributes
        if "opacity" in attributes and node.tag in SHAPES:
            attributes = _without_layer(attributes, paint)
        return self._element(node.tag, attributes, self._children(node.children, paint))

    def _toon(self, node, paint, details):
        whole = {name: node.attributes[name] for name in _OF_THE_WHOLE if name in node.attributes}
        bare = Node(node.tag, {k: v for k, v in node.attributes.items() if k not in whole}, node.children)
        pieces, extras = _pieces(bare, paint)
        outline = _outline(paint) | {name: node.attributes[name] for name in _ROUND if name in node.attributes}
        content = self._shaded(pieces, _shade_offset(node, paint))
        if _takes_details(node):
            if details:
                undone = self._element("g", {"transform": transforms.inverse(whole.get("transform", ""))}, details)
                content += self._cut(undone, pieces)
            content += self._piece(pieces[0], outline | {"fill": "none"})
        else:
            # Only the outer half of this stroke stays in sight, so the shapes merge.
            outline |= {"stroke-width": 2 * outline["stroke-width"], "fill": "none"}
            content = self._element("g", outline, "".join(self._piece(piece, {}) for piece in pieces)) + content
            for extra, transform, its_paint in extras:
                content += self._element("g", its_paint | {"transform": transform}, self._node(extra, its_paint))
        return self._element("g", whole, content)

    def _shaded(self, pieces, offset):
        lit = "".join(self._fill(piece, piece.paint.get("fill", "white")) for piece in pieces)
        if not any(offset) or any(not _is_solid(piece.paint) for piece in pieces):
            return lit
        dark = "".join(self._dark_fill(piece) for piece in pieces)
        moved = f'<g transform="translate({-offset[0]} {-offset[1]})">{lit}</g>'
        return dark + "".join(self._cut(moved, batch) for batch in _batches(pieces))

    def _fill(self, piece, fill):
        return self._piece(piece, {"fill": fill, "fill-opacity": piece.paint.get("fill-opacity", ""), "stroke": "none"})

    def _dark_fill(self, piece):
        fill = piece.paint.get("fill", "white")
        if isinstance(fill, Node):
            return self._fill(piece, fill) + self._piece(piece, {"fill": INK, "fill-opacity": 0.18, "stroke": "none"})
        return self._fill(piece, tone(fill, "dark"))

    def _piece(self, piece, paint):
        attributes = piece.attributes | paint | {"transform": piece.transform}
        if "fill-rule" in attributes:
            attributes["clip-rule"] = attributes["fill-rule"]
        return self._element(piece.node.tag, attributes, self._children(piece.node.children, {}))

    def _cut(self, content, pieces, outline=0):
        """`content` where the pieces are, less their outline. A clip is far faster than a mask, but can do less."""
        if not outline and len(_batches(pieces)) == 1:
            clip = self._define("clipPath", f">{''.join(self._piece(piece, {}) for piece in pieces)}</clipPath>")
            return f'<g clip-path="url(#{clip})">{content}</g>'
        paint = {"fill": "#fff", "stroke": "#000", "stroke-width": outline} | _ROUND
        mask = self._define("mask", f" {_EVERYWHERE}>{''.join(self._piece(piece, paint) for piece in pieces)}</mask>")
        return f'<g mask="url(#{mask})">{content}</g>'


def _quote(value):
    return str(value).replace("&", "&amp;").replace("<", "&lt;").replace('"', "&quot;")


def _inherit(paint, node):
    own = {name: node.attributes[name] for name in _INHERITED if name in node.attributes}
    return paint | own if own else paint


def _takes_details(node):
    """Whether this is a single finished shape, whose outline straddles its edge."""
    return node.finish == "toon" and node.tag in SHAPES and node.tag != "text"


def _is_solid(paint):
    return paint.get("fill") != "none" and float(paint.get("fill-opacity", 1)) == 1


def _outline(paint):
    stroke = paint.get("stroke", INK)
    width = 0 if stroke == "none" else _number(paint.get("stroke-width", OUTLINE_WIDTH))
    return {"stroke": stroke, "stroke-width": width, "stroke-opacity": paint.get("stroke-opacity", "")} | _ROUND


def _number(text):
    try:
        return float(text)
    except ValueError:
        raise BakeError(f"'{text}' is not a number") from None


def _shade_offset(node, paint):
    if "data-shade" in paint:
        numbers = [_number(word) for word in paint["data-shade"].replace(",", " ").split()]
        return numbers[0], numbers[-1]
    width = 0 if node.tag == "text" else _outline(paint)["stroke-width"] or OUTLINE_WIDTH
    return tuple(round(share * width, 3) for share in SHADE_PER_OUTLINE_WIDTH)


def _without_layer(attributes, paint):
    """A shape that has only a fill or only a stroke can be faded without the cost of a layer of its own."""
    faded = [name for name, default in (("fill", "black"), ("stroke", "none")) if paint.get(name, default) != "none"]
    if len(faded) != 1 or f"{faded[0]}-opacity" in paint:
        return attributes
    return {f"{faded[0]}-opacity" if name == "opacity" else name: value for name, value in attributes.items()}


def _is_detail(node):
    return node.finish == "line" or node.inside or "opacity" in node.attributes or node.attributes.get("fill") == "none"


def _pieces(root, paint, transform=""):
    """The shapes that make up a silhouette, and the details (lines, cut or faded things) that are drawn over it."""
    pieces, extras = [], []

    def visit(node, inherited, transform, paint, is_body):
        if node.attributes.get("display") == "none":
            return
        if not is_body and _is_detail(node):
            extras.append((node, transform, paint))
            return
        attributes = inherited | {k: v for k, v in node.attributes.items() if k not in _NOT_GEOMETRY}
        transform = f"{transform} {node.attributes.get('transform', '')}".strip()
        paint = _inherit(paint, node)
        if node.tag == "text":  # A copy in a clip inherits nothing from where the text stands.
            attributes |= {name: paint[name] for name in _TYPE if name in paint}
        if node.tag in SHAPES:
            pieces.append(_Piece(node, attributes, transform, paint))
            return
        for child in node.children:
            visit(child, attributes, transform, paint, is_body and len(node.children) == 1)

    visit(root, {}, transform, paint, True)
    return pieces, extras


def _batches(pieces):
    """Sets of pieces that can share a clip: shapes that wind opposite ways would cancel where they overlap."""
    batches = {}
    for index, piece in enumerate(pieces):
        winding = str(transforms.mirrors(piece.transform)) if piece.node.tag in _CLOCKWISE else index
        batches.setdefault(winding, []).append(piece)
    return list(batches.values())
