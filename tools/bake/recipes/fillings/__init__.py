"""The cups and all that goes inside them: ice cream, mix-ins and syrups, with their buttons and ticket cells."""

from bake.api import Job, table

from . import cups, labels, mixins, syrups


def jobs():
    mixin_rows, syrup_rows, cup_rows = table("food/mixins.tsv"), table("food/syrups.tsv"), table("food/cups.tsv")
    for row in mixin_rows:
        yield Job(f"fillings/{row['id']}", mixins.bake, row)
    for row in syrup_rows:
        yield Job(f"fillings/{row['id']}", syrups.bake, row)
    for row in cup_rows:
        yield Job(f"fillings/cup_{row['id']}", cups.bake_cup, row)
    yield Job("fillings/stream", cups.bake_stream)
    yield Job("fillings/cabinet", cups.bake_cabinet)
    yield Job("fillings/blank_button", labels.bake_blank_button)
    yield Job("fillings/ticket_flavours", labels.bake_flavour_cells, mixin_rows, syrup_rows)
    yield Job("fillings/ticket_sizes", labels.bake_size_cells, cup_rows)
    yield Job("fillings/blends", labels.bake_blends, table("food/blends.tsv"))
