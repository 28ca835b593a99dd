"""A customer's two sheets and two thumbnails."""

import math

from bake.api import group, inside, use

from .body import CHIN, Figure
from .moods import MOODS
from .poses import HOLD, MANNERS, POSES, Arm, Leg, Pose
from .wardrobe import Person

LARGE, SMALL, THUMB = (230, 215), (115, 200), (40, 40)
SMALL_SCALE, SMALL_OUTLINE, SMALL_TURN = 0.63, 2.6, -8
SOLES_Y = 195
# At the counter the neck of the tallest stands at the first y, and that of a child on tiptoe at the second.
TALL, SHORT = (165, 146), (108, 160)
TILES = {"sunny": "mango", "shy": "leaf", "bold": "lagoon", "posh": "strawberry", "cool": "grape"}
ON_THE_WAY = 0.6  # How far the arms have come in the first frame of a reaction.


def bake(out, row):
    person, empty_handed = Person(row), Person(row | {"prop": ""})
    name = f"customer_{person.clip_name}"
    out.sheet(f"customers/{name}_large.png", _large_frames(person), LARGE, columns=8)
    out.sheet(f"customers/{name}_small.png", small_frames(person), SMALL)
    out.sheet(f"thumbs/{name}_t1.png", _thumbnail(empty_handed, met=True), THUMB)
    out.sheet(f"thumbs/{name}_t2.png", _thumbnail(empty_handed, met=False), THUMB)


def _swung(side, angle):
    """An arm of a figure that faces left, swung forward by `angle` degrees, or back if it is negative.

    It is long enough to hang past the hips, so that the hand swings along the thigh; going forward the elbow bends.
    """
    upper, lower = 32, 31
    elbow = -math.sin(math.radians(angle)) * upper, math.cos(math.radians(angle)) * upper
    forearm = math.radians(angle + 6 + max(0, angle) * 0.6)
    wrist = elbow[0] - math.sin(forearm) * lower, elbow[1] + math.cos(forearm) * lower
    # The far arm (-1) reaches outward when it swings forward, the near one when it swings back.
    return Arm((side * elbow[0], elbow[1]), (side * wrist[0], wrist[1]))


def _walking(far, near, legs, **pose):
    """A pose of the walk, with the far and the near arm swung by so many degrees."""
    return Pose(_swung(-1, far), _swung(1, near), legs, **pose)


# The walk in profile, one pose a frame of the sheet: standing; two frames that lift the far heel, to wait or to lead
# into a stride; the near foot passing under the body; the near foot forward; the far foot forward. Each arm swings
# against its leg.
_PLANTED_BACK, _PASSING = Leg((4, 0), (9, 0)), Leg((-13, -9), (-5, -17), -14)
_HEEL_DOWN, _TOE_OFF = Leg((-15, -2), (-26, -3), 24), Leg((9, 0), (28, -9), -34)
WALK = [
    _walking(3, -2, (Leg((-1, 0), (-4, 0)), Leg((1, 0), (3, 0)))),
    _walking(-4, 6, (Leg((-3, -1), (-5, -2), 10), Leg((1, 0), (3, 0))), tilt=0.7, nod=0.5),
    _walking(-12, 14, (Leg((-7, -2), (-9, -4), 20), Leg((2, 0), (4, 0))), tilt=1.4, nod=1, lean=-1),
    _walking(10, -8, (_PLANTED_BACK, _PASSING), lean=-2, tilt=-1),
    _walking(30, -28, (_TOE_OFF, _HEEL_DOWN), lean=-2, tilt=-1),
    _walking(-26, 32, (_HEEL_DOWN, _TOE_OFF), lean=-3, tilt=2.5),
]


def _small_figure(person, pose, mood):
    """At the size of the lobby, facing left, with the origin between the feet."""
    return group(Figure(person, pose, mood, SMALL_TURN, SMALL_OUTLINE, sideways=True).whole(), scale=SMALL_SCALE)


def walking_poses(person):
    """The poses of the small frames: the walk, with a prop or a manner that keeps the far arm still."""
    still = {"left": HOLD} if person.prop else MANNERS[person.manner].stroll
    return [pose._replace(**still) for pose in WALK]


def small_frames(person):
    """Frames 0 to 2 stand; a walk goes 0, 1, 2, 5, 2, 1, 0, 3, 4, 3."""
    # The game lifts a walker at each stride. A stride that sank would cancel that, and he would seem to glide.
    mood = MOODS["neutral"]._replace(gaze=(-2.5, 0))
    return [group(_small_figure(person, pose, mood), x=SMALL[0] / 2 + 1, y=SOLES_Y)
            for pose in walking_poses(person)]


def _large_frames(person):
    """Neutral, two lead-ins, two frames for each reaction from best to worst, and three of talking."""
    manner = MANNERS[person.manner]
    talk = POSES[manner.talk]._replace(tilt=0)

    def reaction(names, first_mood):
        pose, mood = POSES[names[0]], MOODS[names[1]]
        return [(pose._replace(reach=ON_THE_WAY, tilt=pose.tilt / 2), MOODS[first_mood]), (pose, mood)]

    # Being upset ends on its first frame, after a sigh.
    sulk = POSES[manner.upset[0]]
    upset = [(sulk, MOODS[manner.upset[1]]), (sulk._replace(tilt=-sulk.tilt / 2, nod=sulk.nod - 2), MOODS["sigh"])]
    shots = [
        (manner.rest, MOODS["neutral"]), (manner.rest._replace(tilt=-2, nod=1), MOODS["curious"]),
        (talk._replace(reach=0.93), MOODS["chat"]),
        *reaction(manner.overjoyed, "thrilled"), *reaction(manner.happy, "smile"),
        *reaction(manner.worried, "unsure"), *upset, *reaction(manner.angry, "seething"),
        (talk._replace(tilt=-1.2, reach=0.97), MOODS["oh"]), (talk._replace(tilt=0.6, reach=0.97), MOODS["smile"]),
        (talk._replace(tilt=1.5, nod=-1), MOODS["talk"]),
    ]
    return [_at_counter(Figure(person, pose, mood)) for pose, mood in shots]


def _at_counter(figure):
    share = (figure.neck_height - SHORT[0]) / (TALL[0] - SHORT[0])
    return group(figure.bust(), x=LARGE[0] / 2, y=SHORT[1] + (TALL[1] - SHORT[1]) * min(1, share))


def _thumbnail(person, met):
    """A portrait on a tile; of someone not yet met, only the shadow, a little smaller so that its outline tells."""
    scale = 0.27 if met else 0.235
    figure = Figure(person, POSES["stand"], MOODS["smile"], outline=3)
    portrait = group(figure.bust(), x=THUMB[0] / 2, y=21 + (CHIN + person.build.neck) * scale, scale=scale)
    if not met:
        portrait = f'<g filter="url(/cast/thumbs.svg#shadow)">{portrait}</g>'
    tile = use("cast/thumbs.svg#tile", tile=TILES[person.manner] if met else "#c9bad6")
    query = "" if met else use("cast/thumbs.svg#query")
    return tile + inside("cast/thumbs.svg#frame", portrait) + use("cast/thumbs.svg#rim") + query
