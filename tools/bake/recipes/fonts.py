"""The only fonts that the game sees, copied from the system's packages."""

import shutil

from bake.api import Job, source

FONTS = (
    "opentype/dosis/Dosis-ExtraBold.otf",
    "opentype/dosis/Dosis-SemiBold.otf",
    "truetype/leckerli-one/LeckerliOne-Regular.ttf",
    "truetype/wqy/wqy-microhei.ttc",
)


def jobs():
    yield Job("fonts", copy_fonts)


def copy_fonts(out):
    for font in FONTS:
        path = source(f"/usr/share/fonts/{font}")
        shutil.copyfile(path, out.path(f"fonts/{path.name}"))
