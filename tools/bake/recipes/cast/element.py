"""The element <person>, which puts one of the cast into any drawing."""

from bake.api import BakeError, group

from .body import Figure
from .customers import SMALL_OUTLINE, SMALL_SCALE, SMALL_TURN
from .moods import MOODS
from .poses import POSES
from .wardrobe import Person, in_apron, row_of

VIEWS = {"large": (1, -4, 2), "small": (SMALL_SCALE, SMALL_TURN, SMALL_OUTLINE)}  # Scale, turn and outline.
PARTS = {
    "whole": Figure.whole, "airborne": lambda figure: figure.whole(shadow=False), "bust": Figure.bust,
    "head": Figure.head, "left-arm": lambda figure: figure.arm(-1), "right-arm": lambda figure: figure.arm(1),
}
DEFAULTS = {"view": "small", "part": "whole", "pose": "stand", "mood": "neutral", "legs": "", "facing": "left",
            "apron": "no", "x": "0", "y": "0", "scale": "1", "rotation": "0"}


def expand(attributes):
    """SVG text for a <person> with these attributes."""
    row = row_of(attributes.get("name", ""))
    if unknown := attributes.keys() - DEFAULTS.keys() - row.keys():
        raise BakeError(f"<person> has no attribute {min(unknown)}")
    wanted = DEFAULTS | attributes
    row = row | {column: attributes[column] for column in attributes.keys() - DEFAULTS.keys()}
    pose = _choose(POSES, wanted, "pose")
    if wanted["legs"]:
        gait = _choose(POSES, wanted, "legs")
        pose = pose._replace(legs=gait.legs, stance=gait.stance, sink=gait.sink, lean=gait.lean)
    scale, turn, outline = _choose(VIEWS, wanted, "view")
    person = Person(in_apron(row) if wanted["apron"] == "yes" else row)
    figure = Figure(person, pose, _choose(MOODS, wanted, "mood"), turn, outline)
    return group(_choose(PARTS, wanted, "part")(figure), x=wanted["x"], y=wanted["y"], rotate=wanted["rotation"],
                 scale=scale * float(wanted["scale"]), flip=wanted["facing"] == "right")


def _choose(choices, attributes, name):
    if attributes[name] not in choices:
        raise BakeError(f"<person> has no {name} '{attributes[name]}', only {', '.join(choices)}")
    return choices[attributes[name]]
