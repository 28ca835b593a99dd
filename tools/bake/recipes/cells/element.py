"""The element <cell>, which puts a frame of a packaged sheet into any drawing, sharp at any size."""

import functools
import os

from bake import jobs, sources
from bake.api import BakeError, group

DEFAULTS = {"job": "", "sheet": "", "frame": "0", "x": "0", "y": "0", "scale": "1", "rotation": "0"}


class _Recorder:
    """Stands in for the `out` of a job, and keeps each sheet's frames as SVG text."""

    def __init__(self):
        self.sheets = {}

    def sheet(self, file, frames, size, columns=None):
        self.sheets[file.rsplit(".", 1)[0]] = [frames] if isinstance(frames, str) else list(frames), size


def expand(attributes):
    """SVG text for a <cell> with these attributes."""
    if unknown := attributes.keys() - DEFAULTS.keys():
        raise BakeError(f"<cell> has no attribute {min(unknown)}")
    wanted = DEFAULTS | attributes
    job, out = _job(wanted["job"]), _Recorder()
    job.function(out, *job.args)

    frames, size = out.sheets.get(wanted["sheet"], ([], None))
    if not 0 <= int(wanted["frame"]) < len(frames):
        raise BakeError(f"<cell>: {job.name} makes no frame {wanted['frame']} of a sheet '{wanted['sheet']}'")
    edge = f'<defs><rect id="cell-edge" width="{size[0]}" height="{size[1]}"/></defs>'
    return group(edge, f'<g data-inside="#cell-edge">{frames[int(wanted["frame"])]}</g>',
                 x=wanted["x"], y=wanted["y"], scale=wanted["scale"], rotate=wanted["rotation"])


def _job(name):
    """Whatever holds the element is baked again when this job's recipe or its tables change."""
    all_jobs, tables = _discover()
    if name not in all_jobs:
        raise BakeError(f"<cell>: there is no job '{name}'")
    for file in [*tables, *(os.path.relpath(code, sources.ASSETS) for code in all_jobs[name].recipe_files)]:
        sources.note(file)
    return all_jobs[name]


@functools.cache
def _discover():
    with sources.recording() as tables:
        return {job.name: job for job in jobs.discover()[0]}, tables
