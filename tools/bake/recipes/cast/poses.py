"""What a body can do. Left and right are those of the picture, and a figure faces left."""

from typing import NamedTuple


class Arm(NamedTuple):
    """Points have x outward from the body. The elbow is measured from the shoulder, the wrist from `anchor`."""

    elbow: tuple
    wrist: tuple
    hand: str = "loose"
    anchor: str = "shoulder"  # Or "chest", "hip" or "head".
    twist: float = 0  # Turns the hand from the line of the forearm.
    carries: bool = False  # Whether the hand can keep hold of a prop.

    @property
    def hangs(self):
        """A hanging arm lies under hair and collar; the forearm of any other is drawn over them."""
        return self.hand == "loose" or self.anchor == "hip"


class Leg(NamedTuple):
    """Points are measured from where they are when standing; `toe` lifts the toe by so many degrees."""

    knee: tuple = (0, 0)
    ankle: tuple = (0, 0)
    toe: float = 0


HANG = Arm((11, 28), (10, 53))
HOLD = Arm((7, 36), (23, 20), "fist", carries=True)
ON_HIP = Arm((28, 25), (1, -17), "fist", "hip")
CHEER = Arm((28, -8), (40, -42), "open", carries=True)
FLEX = Arm((33, 10), (33, -21), "fist", carries=True)
SHAKE = Arm((26, 26), (27, -5), "fist", carries=True)
WAVE = Arm((22, 14), (34, -12), "open")
THUMB = Arm((14, 35), (31, 11), "thumb")
FINGER = Arm((17, 33), (30, 6), "point", twist=-24)
EXPLAIN = Arm((11, 35), (31, 17), "open")
SHRUG = Arm((12, 29), (33, 12), "open", twist=24)
POINT = Arm((24, 5), (48, -3), "point")
RAISE = Arm((23, -14), (36, -46), "fist", carries=True)
CHEEK = Arm((9, 34), (29, 50), "flat", "head", twist=32)
CHIN = Arm((8, 40), (14, 66), "point", "head", twist=24)
SCRATCH = Arm((40, -2), (56, 12), "flat", "head", twist=-22)
CLASP = Arm((9, 36), (7, 36), "flat", "chest", twist=52)
HEART = Arm((8, 35), (6, 36), "open", "chest", twist=15)
CROSS_OVER = Arm((13, 27), (-12, 31), "flat", "chest")
CROSS_UNDER = Arm((13, 30), (-14, 42), "flat", "chest")
FOLDED = Arm((9, 30), (11, 60), "loose", "chest")
DROOP = Arm((3, 30), (0, 55))
FORWARD = Arm((10, 26), (26, 44))
ACROSS = Arm((-5, 28), (-23, 45))
BACK = Arm((16, 24), (23, 47))
TUCKED = Arm((0, 28), (-4, 52))


class Pose(NamedTuple):
    left: Arm = HANG
    right: Arm = HANG
    legs: tuple = (Leg(), Leg())
    stance: float = 1  # How far apart the legs are: 0 puts them in one track, for a stride.
    tilt: float = 0  # Of the head, in degrees clockwise.
    nod: float = 0  # Lowers the head.
    lean: float = 0  # Of the body above the hips, in degrees clockwise.
    sink: float = 0  # Lowers the body but not the feet.
    reach: float = 1  # Below 1 the arms are only on their way from hanging.


_HEEL_DOWN, _TOE_OFF = Leg((-17, -2), (-28, -3), 22), Leg((9, 0), (30, -8), -32)
_PLANTED, _SWUNG = Leg((3, 0), (8, 0)), Leg((-16, -4), (-9, -8), -8)
_HALF_STRIDE = (Leg((4, 0), (13, -2), -12), Leg((-14, -2), (-17, -3), 10))
_LEAP, _KICK = Leg((-30, -12), (-36, -14), 15), Leg((14, -4), (46, -28), -80)
_PUSH, _LIFTED = Leg((-6, 0), (6, 0)), Leg((-22, -8), (4, -24), -55)
_PUMP_OUT, _PUMP_IN = Arm((16, 22), (38, 10), "fist"), Arm((-6, 27), (-30, 18), "fist")
_ELBOW_BACK = Arm((26, 12), (22, 36), "fist")
_TUCKED_UP = (Leg((-20, -10), (-8, -18), -25), Leg((10, -4), (30, -24), -65))

POSES = {
    "stand": Pose(),
    # These two tap a foot while a figure waits, and lead into its stride while it walks.
    "tap1": Pose(legs=(Leg((-2, 0), (-2, -1), 9), Leg()), tilt=0.7, nod=0.5),
    "tap2": Pose(legs=(Leg((-5, -1), (-5, -3), 20), Leg((1, 0))), tilt=1.4, nod=1),
    "step": Pose(HANG, TUCKED, _HALF_STRIDE, stance=0.4, lean=-1, sink=2),
    "walk1": Pose(TUCKED, BACK, (_HEEL_DOWN, _TOE_OFF), stance=0.35, lean=-2, sink=4, tilt=2),
    "walk2": Pose(HANG, TUCKED, (_PLANTED, _SWUNG), stance=0.5, lean=-2, sink=1),
    "walk3": Pose(FORWARD, ACROSS, (_TOE_OFF, _HEEL_DOWN), stance=0.2, lean=-2, sink=4, tilt=-1),
    "walk4": Pose(HANG, HANG, (_SWUNG, _PLANTED), stance=0.5, lean=-2, sink=1),
    "run1": Pose(_PUMP_IN, _ELBOW_BACK, (_LEAP, _KICK), stance=0.3, lean=-10, tilt=6),
    "run2": Pose(SHAKE, ACROSS, (_PUSH, _LIFTED), stance=0.3, lean=-8, tilt=4, sink=5),
    "run3": Pose(_PUMP_OUT, _PUMP_IN, (_KICK, _LEAP), stance=0.2, lean=-10, tilt=6),
    "run4": Pose(TUCKED, BACK, (_LIFTED, _PUSH), stance=0.3, lean=-8, tilt=4, sink=5),
    "cheer": Pose(CHEER, CHEER, stance=1.3, tilt=3),
    "jump": Pose(RAISE, CHEER, _TUCKED_UP, tilt=4),
    "flex": Pose(FLEX, FLEX, stance=1.3),
    "raise": Pose(RAISE, HANG, tilt=6),
    "wave1": Pose(HANG, WAVE, tilt=-3),
    "wave2": Pose(HANG, WAVE._replace(wrist=(44, -4), twist=14), tilt=-4),
    "point": Pose(POINT, ON_HIP, tilt=2),
    "present": Pose(EXPLAIN._replace(carries=True), ON_HIP, tilt=3),
    "hips": Pose(ON_HIP, ON_HIP, stance=1.3),
    "carry": Pose(Arm((10, 28), (34, 30), "open", carries=True), Arm((-4, 32), (-14, 46), "open", "chest"), lean=2),
    "thumb": Pose(HANG, THUMB, tilt=-4),
    "thumbs": Pose(THUMB, THUMB, tilt=3),
    "explain": Pose(HANG, EXPLAIN),
    "finger": Pose(HANG, FINGER),
    "heart": Pose(HANG, HEART, tilt=5),
    "clasp": Pose(CLASP, CLASP, tilt=-5),
    "cheeks": Pose(CHEEK, CHEEK),
    "think": Pose(HANG, CHIN, tilt=-4),
    "scratch": Pose(HANG, SCRATCH, tilt=-5),
    "shrug": Pose(SHRUG, SHRUG, tilt=6, nod=3),
    "cross": Pose(CROSS_UNDER, CROSS_OVER, tilt=4),
    "slump": Pose(DROOP, DROOP, tilt=-7, nod=6, lean=-2),
    "fists": Pose(SHAKE, SHAKE, nod=3),
    "scold": Pose(ON_HIP, FLEX, nod=2, tilt=-3),
}


class Manner(NamedTuple):
    """How a kind of person rests, talks and takes a sundae. Each reaction is a pose and a mood."""

    mouth: str
    rest: Pose
    talk: str
    overjoyed: tuple
    happy: tuple
    worried: tuple
    upset: tuple
    angry: tuple
    stroll: dict = {}  # The far arm's pose if it keeps still in the lobby; the near one always swings.


MANNERS = {
    "sunny": Manner("smile", Pose(), "explain", ("cheer", "overjoyed"), ("thumb", "happy"),
                    ("scratch", "wince"), ("slump", "upset"), ("fists", "angry")),
    "shy": Manner("small", Pose(), "heart", ("cheeks", "smitten"), ("clasp", "content"),
                  ("think", "worried"), ("slump", "upset"), ("fists", "angry"), {"left": FOLDED}),
    "bold": Manner("wide", Pose(HANG, ON_HIP), "finger", ("flex", "starstruck"), ("thumb", "happy"),
                   ("scratch", "worried"), ("cross", "sulky"), ("fists", "angry")),
    "posh": Manner("small", Pose(), "finger", ("cheer", "smitten"), ("heart", "content"),
                   ("think", "wince"), ("cross", "sulky"), ("scold", "angry")),
    "cool": Manner("smirk", Pose(HANG, ON_HIP), "explain", ("cheer", "starstruck"), ("thumb", "wink"),
                   ("shrug", "wince"), ("cross", "sulky"), ("scold", "angry"), {"left": ON_HIP}),
}
