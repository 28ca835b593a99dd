"""The cast: one paper doll, dressed from a row of assets/cast.tsv and posed for each frame."""

from ...api import Job
from . import customers, workers
from .wardrobe import cast


def jobs():
    for row in cast():
        yield Job(f"customers/{row['name'].replace(' ', '')}", customers.bake, row)
    for name in workers.NAMES:
        yield Job(f"workers/{name}", workers.bake, name)
    yield Job("workers/peek", workers.bake_peek)
