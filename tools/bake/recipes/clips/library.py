"""Finds clips and templates by name, and expands `<place>`, `<content>`, `<repeat>`, `<if>` and `${...}`."""

import contextlib
import re
from typing import NamedTuple

from lxml import etree

from bake.api import ASSETS, BakeError, source
from bake.drawing.documents import parse

from .elements import ATTACHED, FILE, PLACEMENT, ClipError, allow, blame, required
from .expressions import interpolate

_OF_THE_INSTANCE = PLACEMENT | {"frames"}
_DEEPEST = 40


class _Scope(NamedTuple):
    """What an element is expanded with: parameters, and the `<place>` (with its scope) that fills `<content>`."""

    parameters: dict
    place: object = None
    caller: "_Scope | None" = None
    depth: int = 0


class _Definition(NamedTuple):
    name: str
    element: object
    parameters: dict


class Library:
    """The clips and templates of some files. Only the files that an expansion draws on become its dependencies."""

    def __init__(self, files):
        self._files = files
        self._definitions = {}
        for file in files:
            with contextlib.suppress(BakeError):  # The file's own job reports it.
                for definition in _read(ASSETS / file, file):
                    self._definitions.setdefault((definition.element.tag, definition.name), []).append(definition)

    def check_names(self):
        for file in self._files:
            source(file)
        for first, *others in self._definitions.values():
            if others:
                raise ClipError(others[0].element, f"'{first.name}' is also defined in {first.element.get(FILE)}")

    def clips_of(self, file):
        """The name of each clip of a file, and a `<group>` that holds it fully expanded."""
        for name, element, parameters in _read(source(file), file):
            if element.tag == "clip":
                allow(element, _OF_THE_INSTANCE - {"on", "mask"})
                group = _copy(element, parameters, "group")
                del group.attrib["name"]
                self._fill(group, element, _Scope(parameters))
                yield name, group

    def _fill(self, target, element, scope, without=()):
        """Appends the element's expanded content to `target`, but for children with the tags `without`."""
        with blame(element):
            _append_text(target, interpolate(element.text, scope.parameters))
            for child in element:
                if child.tag not in without:
                    self._expand(target, child, scope)
                _append_text(target, interpolate(child.tail, scope.parameters))

    def _expand(self, target, element, scope):
        copy = _copy(element, scope.parameters)
        match element.tag:
            case "repeat":
                for parameters in _repetitions(copy, scope.parameters):
                    self._fill(target, element, scope._replace(parameters=parameters))
            case "if":
                allow(copy, {"test"})
                if copy.get("test") not in (None, "", "0", "false"):
                    self._fill(target, element, scope)
            case "content":
                if scope.place is not None:
                    self._fill(target, scope.place, scope.caller, without=ATTACHED)
            case "place":
                target.append(self._instance(element, copy, scope))
            case _:
                target.append(copy)
                self._fill(copy, element, scope)

    def _instance(self, place, given, scope):
        kind = "clip" if "clip" in given.attrib else "template"
        _, definition, parameters = self._find(kind, given)
        if scope.depth > _DEEPEST:
            raise ClipError(place, "places itself")
        has_slot = definition.find(".//content") is not None
        if not has_slot and any(child.tag not in (*ATTACHED, "repeat", "if") for child in place):
            raise ClipError(place, f"'{given.get(kind)}' has no <content/> to hold these children")
        defaults = {name: value for name, value in definition.items() if name not in ("name", FILE)}
        allow(given, {kind, *defaults, *_OF_THE_INSTANCE})
        with blame(definition):
            parameters = _bind(defaults, given, parameters)

        settings = {name: parameters[name] for name in defaults} | dict(given.attrib)
        group = etree.Element("group", {name: settings[name] for name in settings.keys() & {FILE, *_OF_THE_INSTANCE}})
        group.sourceline = place.sourceline
        self._fill(group, definition, _Scope(parameters, place, scope, scope.depth + 1))
        for child in place:
            if child.tag in ATTACHED or not has_slot:
                self._expand(group, child, scope)
        return group

    def _find(self, kind, place):
        name = required(place, kind)
        if (kind, name) not in self._definitions:
            raise ClipError(place, f"there is no {kind} '{name}' (or its file is not well-formed)")
        candidates = self._definitions[kind, name]
        definition = next((each for each in candidates if each.element.get(FILE) == place.get(FILE)), candidates[0])
        source(definition.element.get(FILE))
        return definition


def _bind(defaults, given, outer):
    """A template's parameters for one instance. A default may be calculated from those before it."""
    parameters = dict(outer)
    for name, default in defaults.items():
        parameters[name] = given.get(name) if name in given.attrib else interpolate(default, parameters)
    return parameters


def _read(path, file):
    root = parse(path.read_bytes(), file)
    for element in root.iter():
        element.set(FILE, file)
    return list(_definitions_in(root, {}))


def _definitions_in(parent, parameters):
    for element in parent:
        if element.tag == "repeat":
            for inner in _repetitions(_copy(element, parameters), parameters):
                yield from _definitions_in(element, inner)
        elif element.tag in ("clip", "template"):
            name = required(element, "name", lambda text: interpolate(text, parameters))
            yield _Definition(name, element, parameters)
        else:
            raise ClipError(element, "only clips, templates and repeats stand at the top of a file")


def _repetitions(repeat, parameters):
    allow(repeat, {"var", "in", "index"})
    items = []
    for item in (word.strip() for word in required(repeat, "in").split(",")):
        span = re.fullmatch(r"(-?\d+)-(-?\d+)", item)
        items += map(str, range(int(span[1]), int(span[2]) + 1)) if span else [item]
    for index, item in enumerate(items):
        counter = {repeat.get("index"): str(index)} if repeat.get("index") else {}
        yield parameters | counter | {required(repeat, "var"): item}


def _copy(element, parameters, tag=None):
    """The element without its content."""
    with blame(element):
        attributes = {name: interpolate(value, parameters) for name, value in element.items()}
    copy = etree.Element(tag or element.tag, attributes)
    copy.sourceline = element.sourceline
    return copy


def _append_text(target, text):
    if not text:
        return
    if len(target):
        target[-1].tail = (target[-1].tail or "") + text
    else:
        target.text = (target.text or "") + text
