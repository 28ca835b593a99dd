"""Jobs, and finding them in the recipes."""

import hashlib
import importlib
import json
import pkgutil
import re
import traceback
from pathlib import Path

from . import sources

PACKAGE = Path(__file__).resolve().parent
RECIPES = PACKAGE / "recipes"
CORE = [PACKAGE / "drawing", PACKAGE / "api.py", PACKAGE / "output.py"]


class Job:
    """One unit of baking: `function(out, *args)`. The arguments are plain data, since they are hashed."""

    def __init__(self, name, function, *args):
        self.name = name
        self.function = function
        self.args = args
        self.recipe_files = []
        self.recipe_digest = ""

    def key(self):
        """A hash of all that decides the result, but for the sources, which are known only once it has run."""
        text = json.dumps([self.name, self.function, self.args, self.recipe_digest], default=_plain)
        return hashlib.sha1(text.encode()).hexdigest()[:16]


def _plain(value):
    if isinstance(value, (set, frozenset)):
        return sorted(value)
    if hasattr(value, "__qualname__"):
        return value.__qualname__
    return vars(value) if hasattr(value, "__dict__") else str(value)


def explain(error):
    """The reason of a failure: a source's fault in one line, a recipe's with its traceback."""
    if isinstance(error, sources.BakeError):
        return str(error)
    return "".join(traceback.format_exception(error)).rstrip()


def discover():
    """Every recipe's jobs, and a message for each recipe that could not list them."""
    names = [module.name for module in pkgutil.iter_modules([str(RECIPES)])]
    jobs, failures = {}, []
    for name in names:
        try:
            for job in _jobs_of(name, names):
                if jobs.setdefault(job.name, job) is not job:
                    raise sources.BakeError(f"two jobs are named {job.name}")
        except Exception as error:
            failures.append(f"recipe {name}: {explain(error)}")
    return list(jobs.values()), failures


def _jobs_of(name, all_names):
    with sources.recording() as read_on_import:
        module = importlib.import_module(f"{__package__}.recipes.{name}")
    if not hasattr(module, "jobs"):
        return
    recipe_files = _recipe_files(name, all_names)
    code = [file for path in CORE for file in _files(path)] + recipe_files
    digests = [sources.digest(str(file)) for file in code + sorted(read_on_import)]
    recipe_digest = hashlib.sha1("".join(digests).encode()).hexdigest()
    for job in module.jobs():
        job.recipe_files, job.recipe_digest = recipe_files, recipe_digest
        yield job


def _recipe_files(name, all_names):
    """The files of a recipe and of the recipes that it imports."""
    needed, files = [name], []
    for recipe in needed:
        is_package = (RECIPES / recipe).is_dir()
        own = _files(RECIPES / (recipe if is_package else f"{recipe}.py"))
        files += own
        code = "\n".join(file.read_text(encoding="utf-8") for file in own if file.suffix == ".py")
        parent = r"\.\." if is_package else r"\."
        imports = " ".join(re.findall(rf"^\s*(?:from|import) (?:{parent}|bake\.recipes)(.*)", code, re.MULTILINE))
        needed += [other for other in all_names if other not in needed and re.search(rf"\b{other}\b", imports)]
    return files


def _files(path):
    if path.is_file():
        return [path]
    return sorted(file for file in path.rglob("*") if file.suffix in (".py", ".conf"))
