"""What a face can show."""

from typing import NamedTuple


class Mood(NamedTuple):
    """An expression. Names are those of faces.svg, less their prefix."""

    mouth: str = ""  # Empty for the mouth that goes with the person's manner.
    shut: str = ""  # Drawn in place of both eyes.
    wink: bool = False
    lid: str = ""
    gaze: tuple = (-1.5, 0)
    iris: float = 1
    brow_lift: float = 0
    brow_slant: float = 0  # Degrees; positive lowers the inner ends.
    brow_cock: float = 0  # Lifts the right brow alone.
    flush: float = 0
    sign: str = ""


MOODS = {
    "neutral": Mood(),
    "smile": Mood("smile", brow_lift=1),
    "blink": Mood(shut="blink"),
    "curious": Mood("small", gaze=(-3, 2.5), brow_lift=2),
    "reading": Mood("smile", gaze=(-2.5, 3), brow_lift=0.5),
    "chat": Mood("chat", brow_lift=1),
    "oh": Mood("oh", brow_lift=2),
    "talk": Mood("ah", brow_lift=3),
    "surprised": Mood("oh", gaze=(0, 0), iris=0.8, brow_lift=5, brow_slant=-6),
    "thrilled": Mood("ah", gaze=(0, 0), iris=1.15, brow_lift=5, brow_slant=-6),
    "overjoyed": Mood("laugh", shut="joy", brow_lift=4, brow_slant=-8, sign="sparkles"),
    "starstruck": Mood("laugh", shut="star", brow_lift=6, brow_slant=-6, sign="sparkles"),
    "smitten": Mood("laugh", shut="heart", brow_lift=5, brow_slant=-10, sign="sparkles"),
    "laugh": Mood("laugh", shut="joy", brow_lift=3, brow_slant=-6),
    "happy": Mood("grin", gaze=(0, 0), iris=1.08, brow_lift=3),
    "content": Mood("wide", shut="joy", brow_lift=2, brow_slant=-5, sign="note"),
    "wink": Mood("grin", wink=True, gaze=(0, 0), brow_lift=1, brow_cock=3),
    "unsure": Mood("flat", gaze=(-3, 2), brow_slant=-8, brow_cock=3),
    "worried": Mood("wobble", gaze=(-3, 1.5), iris=0.85, brow_lift=3, brow_slant=-20, sign="sweat"),
    "wince": Mood("eek", gaze=(3, 0), iris=0.85, brow_lift=2, brow_slant=-18, brow_cock=2, sign="sweat"),
    "sad": Mood("frown", lid="sad", gaze=(-1, 3), brow_lift=1, brow_slant=-22),
    "downcast": Mood("frown", shut="blink", brow_slant=-20),
    "upset": Mood("frown", lid="sad", gaze=(-1, 3), brow_lift=1, brow_slant=-22, sign="gloom"),
    "sulky": Mood("frown", lid="half", gaze=(3, 2), brow_lift=-2, brow_slant=12, sign="gloom"),
    "sigh": Mood("groan", shut="blink", brow_slant=-18, sign="gloom"),
    "seething": Mood("eek", shut="tight", brow_lift=-3, brow_slant=22, flush=0.2, sign="vein"),
    "angry": Mood("shout", lid="cross", gaze=(-1, 1), iris=0.75, brow_lift=-3, brow_slant=26, flush=0.38,
                  sign="steam"),
}
