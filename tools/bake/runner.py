"""Bakes the sources in assets/ into the files that the game loads."""

import argparse
import concurrent.futures
import filecmp
import fnmatch
import multiprocessing
import os
import shutil
import sys
import time
from pathlib import Path

from .cache import Cache
from .jobs import discover, explain
from .output import PACKAGED

LEDGER = ".baked"  # Lists what the baker put into the output, so that it never removes anything else.
PROGRESS_SECONDS = 2

_pending = []  # Workers inherit it by forking, so jobs need not be picklable.


def main():
    options = _parse_options()
    if options.picture_folder:
        print(PACKAGED)
        return 0
    started = time.monotonic()
    jobs, failures = discover()
    if options.only:
        jobs = [job for job in jobs if any(fnmatch.fnmatch(job.name, f"*{part}*") for part in options.only)]
        if not jobs:
            failures.append(f"no job matches {' or '.join(options.only)}")
    if options.list:
        print("\n".join(job.name for job in jobs))
    else:
        cache = Cache(options.cache or options.out.resolve().with_name("bake-cache"))
        baked, failed = bake(jobs, cache, options.out, options.jobs, complete=not options.only and not failures)
        failures += failed
        print(f"bake: {baked} of {len(jobs)} jobs baked in {time.monotonic() - started:.1f} s")
    for failure in failures:
        print(f"bake: error: {failure}", file=sys.stderr)
    return 1 if failures else 0


def _parse_options():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=Path("build/assets"), help="the folder to fill")
    parser.add_argument("--only", action="append", metavar="PATTERN", help="jobs whose name contains this glob")
    parser.add_argument("--jobs", type=int, default=default_workers(os.environ), help="how many to run at once")
    parser.add_argument("--cache", default=os.environ.get("VELLORA_BAKE_CACHE"), help="where results are kept")
    parser.add_argument("--list", action="store_true", help="name the jobs and bake nothing")
    parser.add_argument("--picture-folder", action="store_true", help="name the folder of the packaged pictures")
    return parser.parse_args()


def default_workers(environment):
    """As many as the build may run at once: its CMAKE_BUILD_PARALLEL_LEVEL, or make's -j; else one a processor."""
    level = environment.get("CMAKE_BUILD_PARALLEL_LEVEL", "")
    if level.isdigit() and int(level) > 0:
        return int(level)
    for flag in environment.get("MAKEFLAGS", "").split():
        if flag.startswith("-j") and flag[2:].isdigit() and int(flag[2:]) > 0:
            return int(flag[2:])
    return os.cpu_count() or 1


def bake(jobs, cache, out, workers, complete):
    """Brings `out` up to date; if the jobs are `complete`, removes what none of them makes any more.

    Returns how many jobs had to run, and the failures' messages.
    """
    results = {job.name: cache.find(job) for job in jobs}
    stale = [job for job in jobs if results[job.name] is None]
    failures = []
    for job, result, reason in _run_all(stale, cache, workers):
        results[job.name] = result
        if reason:
            failures.append(f"{job.name}: {reason}")
    files = _gather(results, failures)
    _publish(files, out, remove_others=complete and not failures)
    return len(stale), failures


def _run_all(jobs, cache, workers):
    if not jobs:
        return
    _pending[:] = jobs
    reported = time.monotonic()
    with concurrent.futures.ProcessPoolExecutor(min(workers, len(jobs)), multiprocessing.get_context("fork")) as pool:
        futures = {pool.submit(_run_one, index, cache): job for index, job in enumerate(jobs)}
        for done, future in enumerate(concurrent.futures.as_completed(futures), 1):
            if time.monotonic() - reported >= PROGRESS_SECONDS:
                reported = time.monotonic()
                print(f"[{done}/{len(jobs)}] baking {futures[future].name}", flush=True)
            yield futures[future], *future.result()


def _run_one(index, cache):
    try:
        return cache.bake(_pending[index]), None
    except Exception as error:
        return None, explain(error)


def _gather(results, failures):
    """Where each output file lies in the cache. Two jobs may write one file only if they agree on it."""
    files = {}
    for job_name, result in results.items():
        for name in result.files if result else []:
            cached = result.folder / name
            if files.setdefault(name, cached) != cached and not filecmp.cmp(files[name], cached, shallow=False):
                failures.append(f"{job_name}: another job also writes {name}")
    return files


def _publish(files, out, remove_others):
    out.mkdir(parents=True, exist_ok=True)
    ledger = out / LEDGER
    others = set(ledger.read_text().splitlines()) - files.keys() if ledger.exists() else set()
    while remove_others and others:
        (out / others.pop()).unlink(missing_ok=True)
    ledger.write_text("\n".join(sorted(others | files.keys())))
    for name, cached in files.items():
        _link(cached, out / name)


def _link(cached, target):
    if target.exists() and _stamp(target) == _stamp(cached):
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    target.unlink(missing_ok=True)
    try:
        os.link(cached, target)
    except OSError:
        shutil.copy2(cached, target)


def _stamp(path):
    status = path.stat()
    return status.st_size, status.st_mtime_ns
