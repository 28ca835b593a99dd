"""Turns an expanded clip into the node tree that the engine reads. Members at their defaults are left out."""

import re

from lxml import etree

from .elements import (ATTACHED, FILE, PLACEMENT, ClipError, allow, blame, boolean, colour, number, one_of, optional,
                       rectangle, required)
from .timeline import Timeline

DEFAULT_TEXT_SIZE = 14
OUTLINE_PER_TEXT_SIZE = 0.12

_COMMON = {
    "name": ("name", str, None), "x": ("x", number, 0), "y": ("y", number, 0),
    "scale-x": ("scaleX", number, None), "scale-y": ("scaleY", number, None),
    "rotation": ("rotation", number, 0), "alpha": ("alpha", number, 1), "visible": ("visible", boolean, True),
    "input": ("input", one_of("none", "children", "self", "button"), None),
    "hit": ("hit", rectangle, None), "mask": ("mask", str, None),
}
_TEXT = {
    "size": ("size", number, None), "font": ("font", one_of("body", "heading"), "body"),
    "color": ("color", colour, None), "outline": ("outline", colour, None),
    "outline-width": ("outlineWidth", number, None), "align": ("align", one_of("left", "center", "right"), "center"),
    "valign": ("valign", one_of("top", "middle", "bottom"), "middle"),
    "wrap": ("wrap", boolean, False), "markup": ("markup", boolean, False),
}


class Compiler:
    """Compiles the clips of one file. `pictures` bakes their art."""

    def __init__(self, pictures):
        self._pictures = pictures

    def clip(self, group):
        return self._node(group, Timeline(etree.Element("group")))

    def _node(self, element, parent_timeline):
        kinds = {"group": self._group, "art": self._art, "text": _text, "box": _box}
        if element.tag not in kinds:
            raise ClipError(element, "unknown element")
        common = _common(element, parent_timeline)
        return kinds[element.tag](element) | common

    def _group(self, group):
        allow(group, {"frames", *PLACEMENT})
        timeline = Timeline(group)
        elements = [child for child in group if child.tag not in ("label", "stop", *ATTACHED)]
        children = [self._node(child, timeline) for child in elements]
        names = {child.get("name") for child in children}
        for element in elements:
            if element.get("mask") and element.get("mask") not in names:
                raise ClipError(element, f"its mask '{element.get('mask')}' is not a sibling")
        return {"type": "clip"} | timeline.members() | ({"children": children} if children else {})

    def _art(self, art):
        allow(art, {"style", *PLACEMENT})
        for misplaced in art.iter("group", "box", "label", "stop"):
            raise ClipError(misplaced, "only SVG stands inside <art>")
        drawing = etree.Element("g", style=art.get("style", ""))
        drawing.extend(child for child in art if child.tag not in ATTACHED)
        svg = etree.Element("g")
        svg.append(drawing)
        with blame(art):
            return {"type": "picture"} | self._pictures.bake(svg, art.get(FILE))


def _common(element, timeline):
    members = {}
    if element.get("scale"):
        members = dict.fromkeys(("scaleX", "scaleY"), required(element, "scale", number))
    members |= optional(element, _COMMON | {"on": ("on", timeline.spans, None)})
    if tracks := timeline.tracks(element.iterfind("key")):
        members["tracks"] = tracks
    for value in element.iterfind("value"):
        allow(value, {"name", "is"})
        members.setdefault("values", {})[required(value, "name")] = value.get("is", "")
    return members


def _size(element):
    return {name: required(element, name, number) for name in ("width", "height")}


def _box(box):
    allow(box, {"width", "height", "fill", *PLACEMENT})
    for child in box:
        if child.tag not in ATTACHED:
            raise ClipError(child, "cannot stand inside <box>")
    return {"type": "box"} | _size(box) | optional(box, {"fill": ("fill", colour, None)})


def _text(text):
    allow(text, {"width", "height", *_TEXT, *PLACEMENT})
    node = {"type": "text", "size": DEFAULT_TEXT_SIZE} | _size(text) | optional(text, _TEXT)
    if "outline" in node:
        node.setdefault("outlineWidth", round(node["size"] * OUTLINE_PER_TEXT_SIZE, 2))
    words = _words(text, node.get("markup", False))
    return node | {"text": re.sub(r" *\n *", "\n", words).strip(" ")}


def _words(element, is_markup):
    """The text, in which the source's own line breaks and indentation count as one space."""
    def plain(text):
        return re.sub(r"[ \t]*\n\s*[ \t]", " ", text or "")

    words = plain(element.text)
    for child in element:
        if child.tag == "br":
            words += "\n"
        elif child.tag == "b" and is_markup:
            words += f"<b>{_words(child, is_markup)}</b>"
        elif child.tag not in ATTACHED:
            raise ClipError(child, 'text holds only <br/>, and <b> with markup="true"')
        words += plain(child.tail)
    return words
