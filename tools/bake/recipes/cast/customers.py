"""A customer's two sheets and two thumbnails."""

from bake.api import group, inside, use

from .body import CHIN, Figure
from .moods import MOODS
from .poses import HOLD, MANNERS, POSES
from .wardrobe import Person

LARGE, SMALL, THUMB = (230, 215), (115, 200), (40, 40)
SMALL_SCALE, SMALL_OUTLINE, SMALL_TURN = 0.63, 2.6, -8
SOLES_Y = 195
# At the counter the neck of the tallest stands at the first y, and that of a child on tiptoe at the second.
TALL, SHORT = (165, 146), (108, 160)
TILES = {"sunny": "mango", "shy": "leaf", "bold": "lagoon", "posh": "strawberry", "cool": "grape"}
STRIDE_TILTS = {"step": -1.5, "walk3": -3, "walk1": 3.5}
ON_THE_WAY = 0.6  # How far the arms have come in the first frame of a reaction.


def bake(out, row):
    person, empty_handed = Person(row), Person(row | {"prop": ""})
    name = f"customer_{person.clip_name}"
    out.sheet(f"customers/{name}_large.png", _large_frames(person), LARGE, columns=8)
    out.sheet(f"customers/{name}_small.png", small_frames(person), SMALL)
    out.sheet(f"thumbs/{name}_t1.png", _thumbnail(empty_handed, met=True), THUMB)
    out.sheet(f"thumbs/{name}_t2.png", _thumbnail(empty_handed, met=False), THUMB)


def _small_figure(person, pose, mood):
    """At the size of the lobby, with the origin between the feet."""
    return group(Figure(person, pose, mood, SMALL_TURN, SMALL_OUTLINE).whole(), scale=SMALL_SCALE)


def small_frames(person):
    """Frames 0 to 2 stand; a walk goes 0, 1, 2, 5, 2, 1, 0, 3, 4, 3."""
    still = {"left": HOLD} if person.prop else MANNERS[person.manner].stroll
    poses = [POSES[name]._replace(**still) for name in ("stand", "tap1", "tap2")]
    # The game lifts a walker at each stride. A stride that sank would cancel that, and he would seem to glide.
    poses += [POSES[name]._replace(sink=0, tilt=tilt, **still) for name, tilt in STRIDE_TILTS.items()]
    mood = MOODS["neutral"]._replace(gaze=(-2.5, 0))
    return [group(_small_figure(person, pose, mood), x=SMALL[0] / 2 + 1, y=SOLES_Y) for pose in poses]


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
