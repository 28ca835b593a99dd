"""The music, from the scores in assets/music/, and the effects, from the tables in assets/sounds/."""

import tomllib

from bake.api import Job, source

TUNES = ("title", "orderscreen", "buildscreen", "grillscreen", "toppingscreen", "other")
EFFECT_TABLES = ("interface", "kitchen", "customers", "jingles")


def jobs():
    for tune in TUNES:
        yield Job(f"sounds/{tune}_music", bake_tune, f"{tune}_music")
    for table in EFFECT_TABLES:
        for name, effect in tomllib.loads(source(f"sounds/{table}.toml").read_text(encoding="utf-8")).items():
            yield Job(f"sounds/{name}", bake_effect, name, effect)


def bake_tune(out, name):
    from . import music, studio  # NumPy is slow to load, and a run with nothing to do has no need of it.

    score = source(f"music/{name}.abc").read_text(encoding="utf-8")
    studio.save(music.render(score), out.path(f"sounds/{name}.wav"))


def bake_effect(out, name, effect):
    from . import effects, studio

    studio.save(effects.render(name, effect), out.path(f"sounds/{name}.wav"))
