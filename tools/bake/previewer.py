"""Renders one drawing of an SVG file, or a contact sheet of them all."""

import argparse
import sys
from pathlib import Path

from .api import ASSETS, BakeError, group
from .drawing import documents, raster
from .drawing.composer import UNSEEN, compose

MARGIN = 6
CAPTION_HEIGHT = 12
CAPTION_UNITS_PER_LETTER = 4.2
SHEET_PIXELS = 1900


def main():
    options = _parse_options()
    file, _, wanted = options.drawing.partition("#")
    path = Path(file).resolve() if Path(file).exists() else ASSETS / "art" / file
    variables = dict(setting.split("=", 1) for setting in options.set)
    try:
        root = documents.load(str(path)).root
        names = wanted.split(",") if wanted else _drawing_names(root, {"g"}) or _drawing_names(root, {"g", "defs"})
    except BakeError as error:
        return f"preview: {error}"
    names, tiles = names or [""], []
    for name in names:
        try:
            tiles.append(_tile(path, name, variables, options.scale))
        except BakeError as error:
            print(f"preview: #{name}: {error}", file=sys.stderr)
    if tiles:
        raster.save(_contact_sheet(tiles, options.background), options.out)
    return 0 if len(tiles) == len(names) else 1


def _parse_options():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("drawing", metavar="FILE.svg[#id,id]")
    parser.add_argument("out", type=Path, metavar="OUT.png")
    parser.add_argument("--scale", type=float, default=3, help="pixels to the unit")
    parser.add_argument("--set", action="append", default=[], metavar="NAME=VALUE", help="sets a variable")
    parser.add_argument("--background", default="#d9ece6")
    return parser.parse_args()


def _drawing_names(parent, containers):
    """The ids of the outermost drawings, looking into unnamed elements of the kinds in `containers`."""
    names = []
    for element in parent:
        if element.get("id") and (element.tag == "symbol" or element.tag not in UNSEEN):
            names.append(element.get("id"))
        elif element.tag in containers:
            names += _drawing_names(element, containers)
    return names


def _tile(path, name, variables, scale):
    """A drawing over its name."""
    root = documents.parse(group(f'<use href="{path.name}#{name}"/>', **variables), path.name)
    content = compose(documents.Document(root, path.name, str(path.parent)))
    x, y, width, height = raster.ink_area(content) or (0, 0, 1, 1)
    caption = f'<text x="{x + width / 2}" y="{y + height + 10}" font-size="8" text-anchor="middle">{name}</text>'
    room = max(width, round(len(name) * CAPTION_UNITS_PER_LETTER)) + 2 * MARGIN
    area = (x - (room - width) // 2, y - MARGIN, room, height + MARGIN + CAPTION_HEIGHT)
    return raster.Drawing(content + caption, area).render(scale)


def _contact_sheet(tiles, background):
    places, x, y, bottom = [], 0, 0, 0
    for tile in tiles:
        if x and x + tile.width > SHEET_PIXELS:
            x, y = 0, bottom
        places.append((x, y))
        x, bottom = x + tile.width, max(bottom, y + tile.height)
    sheet = raster.blank(max(x + tile.width for tile, (x, _) in zip(tiles, places)), bottom, background)
    for tile, place in zip(tiles, places):
        sheet.alpha_composite(tile, place)
    return sheet
