"""The library's clips: each XML file of assets/clips/ becomes JSON node trees and their pictures."""

import json

from bake.api import ASSETS, Job

from .compiler import Compiler
from .library import Library
from .pictures import Pictures


def jobs():
    for file in _files():
        yield Job(file.removesuffix(".xml"), bake_file, file)
    yield Job("clip-names", check_names, _files())


def bake_file(out, file):
    compiler = Compiler(Pictures(out))
    for name, clip in Library(_files()).clips_of(file):
        text = json.dumps(compiler.clip(clip), ensure_ascii=False, separators=(",", ":"))
        out.path(f"clips/{name}.json").write_text(text, encoding="utf-8")


def check_names(_out, files):
    """A job of its own, so that the others need depend only on the files whose templates they use."""
    Library(files).check_names()


def _files():
    return sorted(str(path.relative_to(ASSETS)) for path in ASSETS.glob("clips/**/*.xml"))
