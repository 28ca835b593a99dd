"""SVG's `transform` attribute as matrices."""

import functools
import math
import re

import cairo

from ..sources import BakeError

_STEP = re.compile(r"(\w+)\s*\(([^)]*)\)")
_NUMBER = re.compile(r"[-+]?(?:\d*\.\d+|\d+\.?)(?:[eE][-+]?\d+)?")


def _matrix(transform):
    matrix = cairo.Matrix()
    for name, arguments in _STEP.findall(transform):
        match name, [float(number) for number in _NUMBER.findall(arguments)]:
            case "translate", [x, *y]:
                step = cairo.Matrix(x0=x, y0=y[0] if y else 0)
            case "scale", [x, *y]:
                step = cairo.Matrix(xx=x, yy=y[0] if y else x)
            case "rotate", [degrees, *centre]:
                x, y = centre or (0, 0)
                turn = cairo.Matrix.init_rotate(math.radians(degrees))
                step = cairo.Matrix(x0=-x, y0=-y) * turn * cairo.Matrix(x0=x, y0=y)
            case "skewX", [degrees]:
                step = cairo.Matrix(xy=math.tan(math.radians(degrees)))
            case "skewY", [degrees]:
                step = cairo.Matrix(yx=math.tan(math.radians(degrees)))
            case "matrix", numbers if len(numbers) == 6:
                step = cairo.Matrix(*numbers)
            case _:
                raise BakeError(f"'{transform}' is not a transform")
        matrix = step * matrix
    return matrix


@functools.cache
def mirrors(transform):
    matrix = _matrix(transform)
    return matrix.xx * matrix.yy < matrix.xy * matrix.yx


def inverse(transform):
    if not transform.strip():
        return ""
    matrix = _matrix(transform)
    matrix.invert()
    return f"matrix({' '.join(f'{number:.6f}' for number in matrix)})"
