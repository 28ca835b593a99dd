"""Access to the files in assets/, noting which of them a job has read."""

import contextlib
import functools
import hashlib
import os
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"

_readers = []


class BakeError(Exception):
    """A fault in a source, worded for the person who edits it."""


@contextlib.contextmanager
def recording():
    """Yields the set of sources that are read inside the block."""
    _readers.append(set())
    try:
        yield _readers[-1]
    finally:
        _readers.pop()


def note(name):
    """Makes the running job depend on a source."""
    for read in _readers:
        read.add(name)


def source(path):
    """The full path of a file under assets/ (or of an absolute one), recorded as a dependency."""
    full = Path(os.path.normpath(ASSETS / path))
    name = str(full.relative_to(ASSETS) if full.is_relative_to(ASSETS) else full)
    if digest(name) is None:
        raise BakeError(f"{name}: no such file")
    note(name)
    return full


@functools.cache
def digest(name):
    """The hash of a source's content as this run first saw it, or None if there is no such file."""
    try:
        return hashlib.sha1((ASSETS / name).read_bytes()).hexdigest()
    except OSError:
        return None


def table(path):
    """The rows of a tab-separated file as dicts keyed by its header row. Missing last cells are empty."""
    lines = enumerate(source(path).read_text(encoding="utf-8").splitlines(), 1)
    (_, header), *rows = [(number, [cell.strip() for cell in line.rstrip().split("\t")])
                          for number, line in lines if line.strip() and not line.startswith("#")]
    for number, cells in rows:
        if len(cells) > len(header):
            raise BakeError(f"{path}:{number}: {len(cells)} cells under {len(header)} headings")
    return [dict.fromkeys(header, "") | dict(zip(header, cells)) for _, cells in rows]
