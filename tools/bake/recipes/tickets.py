"""The order ticket: its paper, covers and numbers, and the toppings as a ticket and a speech bubble show them."""

from bake.api import Job, group, table, use

from .toppings import coloured, emblem, piece

PAPER = (89, 221)
STUB = (20, 39)
TICKET_NUMBERS = range(1, 9)
# Each cover is the bare paper at one of the places that it hides: (x, y, width, height).
COVERS = {
    "red": (2, 135, 85, 26), "white": (2, 109, 85, 26),
    "mix": (7, 163, 34, 34), "blend": (27, 201, 51, 17), "size": (4, 200, 18, 17),
}
PLACE_COVERS = {"red": (6, 84, 24, 24), "white": (6, 110, 24, 24)}
POUR_CELL = (85, 26)
POUR_COLUMNS = 12
# The game reads both sheets in rows of this many cells, so a sixteenth placeable starts a second row.
PLACEABLE_COLUMNS = 15


def jobs():
    yield Job("ticket/paper", bake_paper)
    yield Job("ticket/pours", bake_pours)
    yield Job("ticket/placeables", bake_placeables)
    yield Job("ticket/bubbles", bake_bubbles)


def _in_sheet_order(family):
    """The game finds a cell by the alphabetical order of the ids in their family."""
    return sorted(table(f"food/{family}.tsv"), key=lambda row: row["id"])


def _numeral(number, x, y, size, colour):
    return f'<text x="{x}" y="{y}" font-size="{size}" text-anchor="middle" fill="{colour}">{number}</text>'


def bake_paper(out):
    out.sheet("ticket_big_sheet.png", use("ticket.svg#paper"), PAPER)
    out.sheet("build_foodticket_sheet.png", use("ticket.svg#tent"), (64, 118))
    for kind, covers in (("cover", COVERS), ("coverplace", PLACE_COVERS)):
        for name, (x, y, *size) in covers.items():
            out.sheet(f"ticket_{name}{kind}_sheet.png", use("ticket.svg#paper", x=-x, y=-y), size)
    for number in TICKET_NUMBERS:
        stub = use("ticket.svg#stub") + _numeral(number, 10, 7.6, 8.4, "#fff")
        out.sheet(f"ticket_small{number}_sheet.png", stub, STUB)
    out.sheet("ticket_number_sheet.png", [_numeral(n, 12, 18.8, 19, "ink") for n in TICKET_NUMBERS], (24, 24))


def _sauce_cell(row):
    drizzle = coloured("sauces", row["id"], use("food/sauces.svg#drizzle", x=55.5, y=13))
    return emblem("sauces", row["id"], x=14.5, y=13) + drizzle


def _cream_cell(row):
    servings = [use("food/creams.svg#serving", x=x, y=13, scale=0.53) for x in (43, 69)]
    return emblem("creams", row["id"], x=14.5, y=13) + coloured("creams", row["id"], *servings)


def _shaker_cell(row):
    count = 9 if int(row["size"]) < 16 else 7
    pieces = [piece(row, number, x=35 + 42 * number / (count - 1), y=18.2 if number % 2 else 7.8, scale=1.05)
              for number in range(count)]
    return emblem("shakers", row["id"], x=14.5, y=13) + "".join(pieces)


def bake_pours(out):
    families = {"sauces": _sauce_cell, "creams": _cream_cell, "shakers": _shaker_cell}
    cells = [cell(row) for family, cell in families.items() for row in _in_sheet_order(family)]
    out.sheet("ticket/ticketsheet_pour_1.png", cells, POUR_CELL, POUR_COLUMNS)
    marks = [coloured(family, row["id"], use(f"ticket.svg#{mark}"))
             for family, mark in (("sauces", "sauce_mark"), ("creams", "cream_mark"))
             for row in _in_sheet_order(family)]
    marks += ["".join(piece(row, number, x=2 + 3 * number, y=1.5, scale=0.3) for number in range(5))
              for row in _in_sheet_order("shakers")]
    out.sheet("ticket/ticketsheet_pour_2.png", marks, (16, 3), POUR_COLUMNS)


def bake_placeables(out):
    for sheet, side in ((1, 24), (2, 4)):
        cells = [use(f"food/placeables.svg#{row['id']}", x=side / 2, y=side / 2, scale=side / 49)
                 for row in _in_sheet_order("placeables")]
        out.sheet(f"ticket/ticketsheet_placeables_{sheet}.png", cells, (side, side), PLACEABLE_COLUMNS)


def bake_bubbles(out):
    for row in table("food/sauces.tsv"):
        drizzle = coloured("sauces", row["id"], use("food/sauces.svg#drizzle", x=44, y=14, scale=(0.7, 1)))
        out.sheet(f"ticket/order_{row['id']}.png", drizzle + emblem("sauces", row["id"], x=14, y=14, scale=1.15),
                  (64, 28))
    for row in table("food/creams.tsv"):
        out.sheet(f"ticket/order_{row['id']}.png", group(_cream_cell(row), y=0.3, scale=1.13), (96, 30))
    for row in table("food/shakers.tsv"):
        out.sheet(f"ticket/ticket_{row['id']}_1.png", _shaker_cell(row), POUR_CELL)
