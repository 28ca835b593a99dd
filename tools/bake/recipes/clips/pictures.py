"""Bakes `<art>` elements into pictures."""

import hashlib

from bake.api import BakeError
from bake.drawing.composer import compose
from bake.drawing.documents import Document
from bake.output import DENSITIES, at_density


class Pictures:
    """Writes each distinct drawing once, cut to its ink and named by its content."""

    def __init__(self, out):
        self._out = out
        self._baked = {}

    def bake(self, svg, file):
        """The `file` and `bounds` of the picture for an element of SVG that was written in `file`."""
        content = compose(Document(svg, file))
        if content not in self._baked:
            self._baked[content] = self._write(content)
        return self._baked[content]

    def _write(self, content):
        from bake.drawing import raster  # Slow to load, and a run with nothing to do has no need of it.

        area = raster.ink_area(content)
        if area is None:
            raise BakeError("paints nothing")
        file = f"clips/pictures/{hashlib.sha1(content.encode()).hexdigest()[:16]}.png"
        drawing = raster.Drawing(content, area)
        for density in DENSITIES:
            raster.save(drawing.render(density), self._out.path(at_density(file, density)))
        return {"file": file, "bounds": list(area)}
