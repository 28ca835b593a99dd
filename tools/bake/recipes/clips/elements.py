"""Reading the attributes of an expanded element, with errors that name its place in the sources."""

import contextlib

from bake.api import BakeError
from bake.drawing.colours import rgb

FILE = "{bake}file"  # Templates mix the elements of several files in one tree, so each element names its own.
ATTACHED = ("key", "value")  # These say something about their parent, and are no children of it.
PLACEMENT = {"name", "x", "y", "scale", "scale-x", "scale-y", "rotation", "alpha", "visible", "on", "mask", "input",
             "hit"}


class ClipError(BakeError):
    """A fault at an element."""

    def __init__(self, element, reason):
        super().__init__(f"{element.get(FILE)}:{element.sourceline}: <{element.tag}>: {reason}")


@contextlib.contextmanager
def blame(element):
    """Gives the element's place to any error of the block that has none."""
    try:
        yield
    except ClipError:
        raise
    except (BakeError, ValueError) as error:
        raise ClipError(element, error) from None


def allow(element, names):
    unknown = sorted(set(element.attrib) - set(names) - {FILE})
    if unknown:
        raise ClipError(element, f"unknown attribute '{unknown[0]}' (it takes {', '.join(sorted(names)) or 'none'})")


def required(element, name, convert=str):
    if not element.get(name):
        raise ClipError(element, f"needs '{name}'")
    with blame(element):
        return convert(element.get(name))


def optional(element, fields):
    """JSON members for those of `fields` (attribute: (member, converter, default)) that differ from their default.

    An empty attribute counts as absent, so that a template can pass on a parameter that nobody set.
    """
    members = {}
    for name, (member, convert, default) in fields.items():
        if element.get(name) and (value := required(element, name, convert)) != default:
            members[member] = value
    return members


def number(text):
    try:
        value = float(text)
    except ValueError:
        raise BakeError(f"'{text}' is not a number") from None
    return int(value) if value.is_integer() else value


def rectangle(text):
    numbers = [number(word) for word in text.replace(",", " ").split()]
    if len(numbers) != 4:
        raise BakeError(f"'{text}' is not X Y W H")
    return numbers


def colour(text):
    return None if text == "none" else int.from_bytes(bytes(rgb(text)), "big")


def one_of(*choices):
    def convert(text):
        if text not in choices:
            raise BakeError(f"'{text}' is not one of {', '.join(choices)}")
        return text
    return convert


def boolean(text):
    return one_of("true", "false")(text) == "true"
