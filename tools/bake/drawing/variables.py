"""`var(--name, fallback)` and `calc(...)` in attribute values."""

import ast
import functools
import operator
import re

from ..sources import BakeError
from .colours import PALETTE, TONES, tone

_CALL = re.compile(r"(var|calc)\(")
_OPERATORS = {
    ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul, ast.Div: operator.truediv,
    ast.FloorDiv: operator.floordiv, ast.Mod: operator.mod, ast.USub: operator.neg, ast.UAdd: operator.pos,
}


def substitute(text, variables):
    """The text with every variable and calculation replaced by its value."""
    if "(" not in text:
        return text
    return "".join(piece if isinstance(piece, str) else _value(*piece, variables) for piece in _split(text))


@functools.cache
def _split(text):
    """Literal pieces, and a (function, argument) pair for each outermost call."""
    call = _CALL.search(text)
    if not call:
        return (text,)
    depth = 1
    for end in range(call.end(), len(text)):
        depth += {"(": 1, ")": -1}.get(text[end], 0)
        if depth == 0:
            return (text[:call.start()], (call[1], text[call.end():end]), *_split(text[end + 1:]))
    raise BakeError(f"unclosed bracket in '{text}'")


def _value(function, argument, variables):
    if function == "calc":
        return _calculate(substitute(argument, variables))
    name, comma, fallback = argument.partition(",")
    value = _look_up(name.strip().removeprefix("--"), variables)
    if value is not None:
        return value
    if not comma:
        raise BakeError(f"the variable {name} is not set")
    return substitute(fallback.strip(), variables)


def _look_up(name, variables):
    value = variables.get(name, PALETTE.get(name))
    base, _, suffix = name.rpartition("-")
    if value is None and suffix in TONES and (colour := _look_up(base, variables)):
        return tone(colour, suffix)
    return value


@functools.cache
def _calculate(expression):
    try:
        return f"{_evaluate(ast.parse(expression.strip(), mode='eval').body):g}"
    except (SyntaxError, KeyError, TypeError, ZeroDivisionError):
        raise BakeError(f"cannot calculate '{expression}'") from None


def _evaluate(node):
    match node:
        case ast.Constant(value=int() | float()):
            return node.value
        case ast.BinOp():
            return _OPERATORS[type(node.op)](_evaluate(node.left), _evaluate(node.right))
        case ast.UnaryOp():
            return _OPERATORS[type(node.op)](_evaluate(node.operand))
    raise SyntaxError
