"""The sheets of the two workers behind the counter. They face right, toward the customers."""

from bake.api import group

from .body import Figure
from .moods import MOODS
from .poses import CHEER, HANG, POSES, SHRUG, WAVE, Arm, Pose
from .wardrobe import Person, in_apron, row_of

NAMES = ("Dorvin", "Lisbet")
TAKE_ORDER, PEEK, STAND, LEVEL_UP = (183, 189), (82, 149), (104, 176), (170, 178)
HOLD_PAD = Arm((8, 38), (30, 46), "fist", carries=True)


def bake(out, name):
    prefix = name.lower()
    out.sheet(f"{prefix}_takeorder_sheet.png", _take_order_frames(name), TAKE_ORDER)
    out.sheet(f"{prefix}_stand_sheet.png", _stand_frames(name), STAND)
    out.sheet(f"{prefix}_levelup_sheet.png", _level_up_frame(name), LEVEL_UP)


def bake_peek(out):
    out.sheet("workers_peek_sheet.png", [_peek_frame(name) for name in NAMES], PEEK)


def _worker(name, prop=""):
    return Person(in_apron(row_of(name)) | {"prop": prop})


def _take_order_frames(name):
    """Three frames of writing, a look at the customer, and the wait for a verdict, of which the left is off screen."""
    def writing(x, y, mood, tilt):
        pose = Pose(HOLD_PAD, Arm((2, 42), (-x, y), "fist", "chest"), tilt=tilt, nod=2)
        return Figure(_worker(name, "pad"), pose, MOODS[mood], turn=-9, right_prop="pen")

    figures = [writing(19, 31, "reading", -4), writing(24, 33, "reading", -4.5), writing(21, 37, "reading", -5),
               writing(8, 40, "smile", 2)]
    hoping = Figure(_worker(name), POSES["clasp"]._replace(tilt=2), MOODS["smile"]._replace(gaze=(-3, 0)), turn=-9)
    return [group(figure.whole(shadow=False), x=x, y=122 + figure.neck_height * 0.94, scale=0.94, flip=True)
            for figure, x in [(figure, 78) for figure in figures] + [(hoping, 116)]]


def _peek_frame(name):
    """Leaning in from the left edge of the lobby."""
    pose = Pose(Arm((20, 20), (38, 2), "open"), HANG, tilt=26)
    figure = Figure(_worker(name), pose, MOODS["happy"]._replace(gaze=(-3, 0)), turn=-7, outline=2.6)
    return group(group(figure.whole(shadow=False), y=figure.neck_height), x=33, y=77, scale=0.56, rotate=38, flip=True)


def _stand_frames(name):
    """Standing, then three frames into joy, five into a shrug that wavers, and four into a slump."""
    cheer, shrug, slump = Pose(CHEER, WAVE, stance=1.3, tilt=3), POSES["shrug"], POSES["slump"]
    shots = [
        (POSES["stand"], "neutral"),
        (cheer._replace(reach=0.4, sink=3, tilt=0, stance=1), "smile"), (cheer._replace(reach=0.75), "thrilled"),
        (POSES["cheer"], "laugh"),
        (shrug._replace(reach=0.3, tilt=1, nod=0), "blink"), (shrug._replace(reach=0.6, tilt=3, nod=1), "curious"),
        (shrug._replace(reach=0.85), "unsure"),
        (shrug._replace(left=SHRUG._replace(wrist=(33, 4))), "unsure"),
        (shrug._replace(right=SHRUG._replace(wrist=(33, 4)), tilt=2), "unsure"),
        (POSES["stand"]._replace(nod=-1), "surprised"), (slump._replace(tilt=-2, nod=2, lean=0), "worried"),
        (slump._replace(tilt=-5, nod=4), "sad"), (slump._replace(sink=3, tilt=-3, nod=8), "downcast"),
    ]
    return [group(Figure(_worker(name), pose, MOODS[mood], outline=2.7).whole(), x=STAND[0] / 2, y=172, scale=0.57,
                  flip=True) for pose, mood in shots]


def _level_up_frame(name):
    figure = Figure(_worker(name, "scoop"), POSES["jump"], MOODS["overjoyed"], outline=2.5)
    return group(figure.whole(shadow=False), x=LEVEL_UP[0] / 2, y=184, scale=0.62, flip=True)
