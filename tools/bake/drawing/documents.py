"""SVG files, parsed once and searched by id."""

import functools
import posixpath

from lxml import etree

from .. import sources
from ..sources import BakeError

_PARSER = etree.XMLParser(remove_comments=True, remove_pis=True)
_XLINK = "http://www.w3.org/1999/xlink"


def parse(text, name):
    """The root of some XML, with the namespaces taken off its elements."""
    try:
        root = etree.fromstring(text, _PARSER)
    except etree.XMLSyntaxError as error:
        raise BakeError(f"{name}: {error.msg}") from None
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        if href := element.attrib.pop(f"{{{_XLINK}}}href", None):
            element.set("href", href)
    return root


def attributes_of(element):
    """An element's attributes with its `style` spread among them, variables included."""
    attributes = {name: value for name, value in element.items() if not name.startswith("{")}
    for declaration in attributes.pop("style", "").split(";"):
        name, colon, value = declaration.partition(":")
        if colon:
            attributes[name.strip()] = value.strip()
    return attributes


class Document:
    """A tree of SVG. `name` appears in errors; references to other files start from `folder` of assets/."""

    def __init__(self, root, name, folder="art"):
        self.root = root
        self.name = name
        self.defaults = {key[2:]: value for key, value in attributes_of(root).items() if key.startswith("--")}
        self._folder = folder
        self._by_id = {}
        for element in root.iterfind(".//*[@id]"):
            self._by_id.setdefault(element.get("id"), []).append(element)

    @classmethod
    def from_text(cls, svg):
        return cls(parse(f'<g xmlns:xlink="{_XLINK}">{svg}</g>', "the recipe's SVG"), "the recipe's SVG")

    def has(self, name):
        return name in self._by_id

    def find(self, reference, origin):
        """The document and element that `file.svg#id` names. Of equal ids, the one nearest to `origin` is meant."""
        file, _, wanted = reference.partition("#")
        document = self
        if file:
            document = load(posixpath.normpath(f"art{file}" if file.startswith("/") else f"{self._folder}/{file}"))
        if not wanted:
            return document, document.root
        candidates = document._by_id.get(wanted)
        if not candidates:
            raise BakeError(f"{document.name} has no #{wanted}")
        if len(candidates) > 1 and document is self:
            around = set(origin.iterancestors())
            return document, max(candidates, key=lambda element: len(around.intersection(element.iterancestors())))
        return document, candidates[0]


def load(name):
    """The SVG file of that name under assets/."""
    document = _read(name)
    sources.note(name)
    return document


@functools.cache
def _read(name):
    return Document(parse(sources.source(name).read_bytes(), name), name, posixpath.dirname(name))
