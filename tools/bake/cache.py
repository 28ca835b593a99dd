"""Baked results, kept by the content of what they were made from."""

import contextlib
import fcntl
import hashlib
import json
import os
import re
import shutil
import time
from pathlib import Path
from typing import NamedTuple

from . import sources
from .output import Output

VERSIONS_KEPT = 4
GRACE_SECONDS = 600  # Another baker may still be linking from a version that it found a moment ago.


class Result(NamedTuple):
    """The files that a job wrote, relative to `folder`."""

    folder: Path
    files: list


class Cache:
    """A folder for each job, holding its last few results. Several bakers may share one cache at once."""

    def __init__(self, root):
        self.root = Path(root).resolve()

    def find(self, job):
        """The result of the job for the sources as they are now, or None."""
        for version in self._folder(job).glob(f"{job.key()}-*"):
            with contextlib.suppress(FileNotFoundError):
                manifest = json.loads((version / "manifest.json").read_text())
                if all(sources.digest(name) == digest for name, digest in manifest["sources"].items()):
                    os.utime(version)
                    return Result(version / "files", manifest["files"])
        return None

    def bake(self, job):
        """Runs the job and stores its result, unless another baker does so first."""
        folder = self._folder(job)
        folder.mkdir(parents=True, exist_ok=True)
        with open(folder / "lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            result = self.find(job) or self._run(job, folder)
            self._prune(folder)
        return result

    def _folder(self, job):
        return self.root / re.sub(r"[^\w-]", "_", job.name)

    @staticmethod
    def _run(job, folder):
        draft = folder / "draft"
        shutil.rmtree(draft, ignore_errors=True)
        written = draft / "files"
        written.mkdir(parents=True)
        with sources.recording() as read:
            job.function(Output(written), *job.args)
        files = sorted(str(file.relative_to(written)) for file in written.rglob("*") if file.is_file())
        manifest = json.dumps({"sources": {name: sources.digest(name) for name in sorted(read)}, "files": files})
        (draft / "manifest.json").write_text(manifest)
        version = folder / f"{job.key()}-{hashlib.sha1(manifest.encode()).hexdigest()[:16]}"
        shutil.rmtree(version, ignore_errors=True)
        draft.rename(version)
        return Result(version / "files", files)

    @staticmethod
    def _prune(folder):
        newest_first = sorted(folder.glob("*-*"), key=lambda version: -version.stat().st_mtime)
        for version in newest_first[VERSIONS_KEPT:]:
            if version.stat().st_mtime < time.time() - GRACE_SECONDS:
                shutil.rmtree(version, ignore_errors=True)
