"""The pictures that name a filling: buttons, ticket cells, order bubbles and announcements."""

from bake.api import group, use

BUTTON = (64, 64)
ANNOUNCEMENT = (200, 150)
FLAVOURS_PER_ROW = 18


def mixin_tile(row):
    """A mix-in on its tile, centred on 0,0. Button and ticket show the same one, so they match at a glance."""
    return use("food/tiles.svg#mixin-tile", tint=row["tint"]) + use(f"food/mixins.svg#{row['id']}", scale=1.04)


def syrup_tile(row):
    ground = use("food/tiles.svg#syrup-tile", tint=row["tint"], syrup=row["blended"])
    return ground + use(f"food/syrups.svg#{row['id']}", y=1, scale=1.04)


def bake_button(out, row, tile):
    out.sheet(f"buttons/{row['id']}_button.png", group(use("food/tiles.svg#key"), tile, x=32, y=30), BUTTON)


def bake_blank_button(out):
    out.sheet("buttons/blank_button.png", use("food/tiles.svg#socket", x=32, y=30), BUTTON)


def bake_announcement(out, row, subject, suffix="png"):
    card = use("food/announcement.svg#card", tint=row["tint"])
    glints = use("food/announcement.svg#glints")
    out.sheet(f"unlocks/unlock_{row['id']}.{suffix}", card + subject + glints, ANNOUNCEMENT)


def on_plate(drawing):
    """A 48-unit drawing where it stands in an announcement."""
    return use(drawing, x=100, y=72, scale=2.1)


def bake_flavour_cells(out, mixins, syrups):
    tiles = [mixin_tile(row) for row in mixins] + [syrup_tile(row) for row in syrups]
    cells = [group(tile, x=17, y=17, scale=34 / 60) for tile in tiles]
    out.sheet("ticket/ticketsheet_mixables_1.png", cells, (34, 34), FLAVOURS_PER_ROW)

    # On the rail a ticket is too small for more than a dab of colour.
    colours = [row["flecks"].split()[0] for row in mixins] + [row["ribbons"].split()[0] for row in syrups]
    dabs = [f'<circle cx="2.5" cy="2.5" r="2.2" fill="{colour}" stroke="ink" stroke-width=".5"/>' for colour in colours]
    out.sheet("ticket/ticketsheet_mixables_2.png", dabs, (5, 5), FLAVOURS_PER_ROW)


def bake_size_cells(out, cups):
    tags = [use(f"food/cups.svg#{row['id']}-tag", x=9, y=8.5) for row in cups]
    out.sheet("ticket/ticketsheet_size_1.png", tags, (18, 17))
    dabs = [f'<path d="M.2 {2.2 - step:.1f}H2.8L2.3 4.8H.7Z" fill="{row["colour"]}" stroke="ink" stroke-width=".4"/>'
            for step, row in enumerate(cups)]
    out.sheet("ticket/ticketsheet_size_2.png", dabs, (3, 5))


def bake_blends(out, blends):
    cells = [_symbol(row, x=8.5, y=8.5, scale=0.35) + _gauge(row, x=18.2, y=9.5) for row in blends]
    out.sheet("ticket/ticketsheet_blend_1.png", cells, (51, 17))
    dabs = [_gauge(row, x=0.2, y=1.5, scale=(0.3, 0.26)) for row in blends]
    out.sheet("ticket/ticketsheet_blend_2.png", dabs, (10, 3))
    for row in blends:
        title = f'<text x="29.5" y="30.5" font-size="12" text-anchor="middle" fill="ink">{row["title"]}</text>'
        bubble = _symbol(row, x=11, y=10.5, scale=0.44) + _gauge(row, x=23.5, y=12, scale=1.08) + title
        out.sheet(f"ticket/order_{row['id']}.png", bubble, (59, 33))


def _symbol(row, **placement):
    return use(f"food/blends.svg#{row['id']}", **placement)


def _gauge(row, **placement):
    return use("food/tiles.svg#gauge", blend=row["colour"], quarters=row["quarters"], **placement)
