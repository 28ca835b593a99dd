"""What a job writes its files through."""

import math
from pathlib import Path

from .drawing.composer import compose
from .sources import BakeError

DENSITIES = (1, 2, 3)
PACKAGED = "icons/dolvarique/assets"


def at_density(file, density):
    """`x.png`, `x@2x.png` or `x@3x.png`."""
    file = Path(file)
    return file if density == 1 else file.with_stem(f"{file.stem}@{density}x")


class Output:
    """The `out` of a job. All paths are relative to the baked folder."""

    def __init__(self, folder):
        self._folder = folder

    def path(self, file):
        """Where to write a file of any kind."""
        path = self._folder / file
        path.parent.mkdir(parents=True, exist_ok=True)
        return path

    def sheet(self, file, frames, size, columns=None):
        """A packaged .png or .jpg: frames of SVG text in cells of `size` units, in one row or in rows of `columns`."""
        self._write_grid(f"{PACKAGED}/{file}", [frames] if isinstance(frames, str) else list(frames), size, columns)

    def bitmap(self, name, svg, size):
        """A bitmap of the library."""
        self._write_grid(f"bitmaps/{name}.png", [svg], size, None)

    def _write_grid(self, file, frames, size, columns):
        from .drawing import raster  # Slow to load, and a run with nothing to do has no need of it.

        if not frames:
            raise BakeError(f"{file}: no frames")
        columns = columns or len(frames)
        width, height = size
        drawings = {frame: raster.Drawing(compose(frame), (0, 0, width, height)) for frame in set(frames) if frame}
        for density in DENSITIES:
            cells = {frame: drawing.render(density) for frame, drawing in drawings.items()}
            sheet = raster.blank(width * columns * density, height * math.ceil(len(frames) / columns) * density)
            for index, frame in enumerate(frames):
                row, column = divmod(index, columns)
                if frame:
                    sheet.paste(cells[frame], (round(column * width * density), round(row * height * density)))
            raster.save(sheet, self.path(at_density(file, density)))
