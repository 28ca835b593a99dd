"""The cast: one paper doll, dressed from a row of assets/cast.tsv and posed for each frame."""

from bake.api import Job

from . import customers, workers
from .wardrobe import cast, clip_name


def jobs():
    for row in cast():
        yield Job(f"customers/{clip_name(row['name'])}", customers.bake, row)
    for name in workers.NAMES:
        yield Job(f"workers/{name}", workers.bake, name)
    yield Job("workers/peek", workers.bake_peek)
