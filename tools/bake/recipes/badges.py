"""The badges' icons, in colour and in the grey of one not yet earned."""

from bake.api import Job, group, table, use

SIZE = (36, 36)


def jobs():
    for row in table("badges.tsv"):
        yield Job(f"badges/badge{row['index']}", bake_badge, row)
    yield Job("badges/locked", bake_locked)


def bake_badge(out, row):
    icon = _centred(use(f"badges/medals.svg#{row['medal']}") + _device(row), rim=row["rim"], face=row["face"])
    out.sheet(f"badges/badge{row['index']}.png", icon, SIZE)
    out.sheet(f"badgesgray/badge{row['index']}.png", f'<g filter="url(/badges/medals.svg#unearned)">{icon}</g>', SIZE)


def bake_locked(out):
    out.sheet("badge_locked.png", _centred(use("badges/medals.svg#hidden")), SIZE)


def _device(row):
    """The subject, which moves up to make room when it has a caption."""
    caption = row["caption"]
    if not caption:
        return use(row["subject"], scale=1.06)
    width = 12 + 9 * len(caption) + 4 * caption.count("%")
    return use(row["subject"], y=-5, scale=0.9) + use("badges/medals.svg#caption", caption=caption, width=width)


def _centred(medal, **colours):
    return group(medal, x=SIZE[0] / 2, y=SIZE[1] / 2, scale=0.5, **colours)
