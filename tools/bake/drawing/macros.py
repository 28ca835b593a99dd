"""Elements that a recipe draws: its module `element` turns their attributes into SVG text."""

import importlib
import os
from pathlib import Path

from .. import sources

RECIPES = {"person": "cast", "cell": "cells"}


def expand(tag, attributes):
    module = importlib.import_module(f"..recipes.{RECIPES[tag]}.element", __package__)
    # Whatever holds the element is baked again when the recipe's code changes.
    for file in Path(module.__file__).parent.glob("*.py"):
        sources.note(os.path.relpath(file, sources.ASSETS))
    return module.expand(attributes)
