"""`${...}` in a clip's attributes and text."""

import math
import re

from bake.api import BakeError

_FIELD = re.compile(r"\$\{([^}]*)\}")
_FUNCTIONS = {
    "min": min, "max": max, "abs": abs, "round": round,
    "sin": lambda degrees: math.sin(math.radians(degrees)), "cos": lambda degrees: math.cos(math.radians(degrees)),
}


def interpolate(text, parameters):
    if not text or "${" not in text:
        return text
    return _FIELD.sub(lambda field: _evaluate(field[1].strip(), parameters), text)


def _evaluate(expression, parameters):
    if expression in parameters:
        return parameters[expression]
    names = _FUNCTIONS | {name.replace("-", "_"): _typed(value) for name, value in parameters.items()}
    try:
        # Clips are the project's own sources, as trusted as the recipes.
        value = eval(expression, {"__builtins__": {}}, names)
    except Exception as error:
        raise BakeError(f"${{{expression}}}: {error}") from None
    if isinstance(value, bool):
        return str(value).lower()
    return f"{value:.4f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def _typed(text):
    if re.fullmatch(r"-?\d+", text):
        return int(text)
    if re.fullmatch(r"-?\d*\.\d+", text):
        return float(text)
    return {"true": True, "false": False}.get(text, text)
