"""Turns composed SVG into pixels, and pixels into files."""

import math
import os
import struct
import zlib
from pathlib import Path

import cairo
import gi
from PIL import Image

from ..sources import BakeError

os.environ["FONTCONFIG_FILE"] = str(Path(__file__).with_name("fonts.conf"))
gi.require_version("Rsvg", "2.0")
from gi.repository import GLib, Rsvg  # noqa: E402 (the version has to be chosen first)

JPEG_QUALITY = 92
PNG_COMPRESSION = 3
REACH = 2000  # How far from its origin a drawing's ink is looked for.


class Drawing:
    """The `area` (x, y, width, height in units) of composed SVG, ready to be rendered at any density."""

    def __init__(self, content, area):
        self._area = area
        x, y, width, height = area
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
               f'viewBox="{x} {y} {width} {height}" font-family="Dosis" font-weight="800">{content}</svg>')
        try:
            self._handle = Rsvg.Handle.new_from_data(svg.encode())
        except GLib.Error as error:
            raise BakeError(error.message) from None

    def render(self, density):
        width, height = (round(side * density) for side in self._area[2:])
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self._handle.render_document(cairo.Context(surface), _rectangle(width, height))
        surface.flush()
        return Image.frombytes("RGBA", (width, height), bytes(surface.get_data()), "raw", "BGRa")


def _rectangle(width, height):
    rectangle = Rsvg.Rectangle()
    rectangle.width, rectangle.height = width, height
    return rectangle


def ink_area(content):
    """The smallest area on whole units that holds all that composed SVG paints, or None if it paints nothing."""
    # A coarse look finds the place; faint or thin ink may hide from it, so the close look takes in a margin.
    coarse, margin = 4, 12
    area = _painted(content, (-REACH, -REACH, 2 * REACH, 2 * REACH), 1 / coarse)
    if area is None:
        return _painted(content, (-margin, -margin, 2 * margin, 2 * margin), 2)
    x, y, width, height = area
    return _painted(content, (x - margin, y - margin, width + 2 * margin, height + 2 * margin), 1)


def _painted(content, area, density):
    box = Drawing(content, area).render(density).getchannel("A").getbbox()
    if box is None:
        return None
    left, top = (math.floor(edge / density) for edge in box[:2])
    right, bottom = (math.ceil(edge / density) for edge in box[2:])
    return area[0] + left, area[1] + top, right - left, bottom - top


def blank(width, height, colour=0):
    return Image.new("RGBA", (round(width), round(height)), colour)


def save(image, path):
    if path.suffix == ".png":
        path.write_bytes(_png(image))
    else:
        opaque = Image.alpha_composite(blank(*image.size, "white"), image).convert("RGB")
        opaque.save(path, quality=JPEG_QUALITY, subsampling=0)


def _png(image):
    """Pillow always filters the rows; flat art packs as well without, and is far quicker to write and to read."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    pixels, stride = memoryview(image.tobytes()), 4 * image.width
    rows = b"\0" + b"\0".join(pixels[start:start + stride] for start in range(0, len(pixels), stride))
    header = struct.pack(">IIBBBBB", *image.size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, PNG_COMPRESSION))
            + chunk(b"IEND", b""))
