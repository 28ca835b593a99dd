"""The music, from the scores in assets/music/, and the effects, from the tables in assets/sounds/."""

import tomllib

from bake.api import ASSETS, BakeError, Job, source


def jobs():
    for score in sorted(ASSETS.glob("music/*.abc")):
        yield Job(f"sounds/{score.stem}", bake_tune, score.stem)
    for file in sorted(ASSETS.glob("sounds/*.toml")):
        for name, effect in _effects(f"sounds/{file.name}").items():
            yield Job(f"sounds/{name}", bake_effect, name, effect)


def bake_tune(out, name):
    from . import music, studio  # NumPy is slow to load, and a run with nothing to do has no need of it.

    score = source(f"music/{name}.abc").read_text(encoding="utf-8")
    studio.save(music.render(score), out.path(f"sounds/{name}.wav"))


def bake_effect(out, name, effect):
    from . import effects, studio

    try:
        sound = effects.render(name, effect)
    except KeyError as field:
        raise BakeError(f"its table in sounds/ needs {field}") from None
    studio.save(sound, out.path(f"sounds/{name}.wav"))


def _effects(file):
    try:
        return tomllib.loads(source(file).read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as error:
        raise BakeError(f"{file}: {error}") from None
