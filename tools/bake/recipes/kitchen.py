"""The moving parts of the build and mix stations: beaters, blend meters, alarms and the pour bonus's fireworks."""

import math

from bake.api import PALETTE, Job, mix, table, use

BEATER_FRAMES = 4
BEATER_REACH = 14
METER_STEPS = 3  # The frames over which the bar changes from one blend's colour to the next.
UNBLENDED, OVERBLENDED = "cream", "#e8283f"
RINGING_FRAMES = 9
FIREWORK_FRAMES = 15
FIREWORK_SIZE = (76, 84)
FIREWORK_COLOURS = ("strawberry", "mango", "leaf", "grape")


def jobs():
    blends = table("food/blends.tsv")
    yield Job("kitchen/beater", bake_beater)
    yield Job("kitchen/meter", bake_meter, blends)
    yield Job("kitchen/alarms", bake_alarms, blends)
    yield Job("kitchen/fireworks", bake_fireworks)


def bake_beater(out):
    """A quarter turn, after which the two crossed loops look the same again."""
    frames = []
    for frame in range(BEATER_FRAMES):
        angle = math.radians(10 + 90 * frame / BEATER_FRAMES)
        frames.append(use("kitchen/blender.svg#beater", x=15, twist=3 * frame,
                          near=round(BEATER_REACH * math.cos(angle), 2), far=round(BEATER_REACH * math.sin(angle), 2)))
    out.sheet("mix_blender_beater.png", frames, (30, 105))


def bake_meter(out, blends):
    """The bar takes the colour of the blend that it has reached; the last frame is its empty track."""
    stops = [UNBLENDED, *(blend["colour"] for blend in blends), OVERBLENDED]
    colours = [mix(start, end, step / METER_STEPS) for start, end in zip(stops, stops[1:])
               for step in range(METER_STEPS)]
    bars = [use("kitchen/blender.svg#meter-bar", bar=colour) for colour in (*colours, OVERBLENDED)]
    out.sheet("mix_meter.png", [*bars, use("kitchen/blender.svg#meter-track")], (60, 12))


def bake_alarms(out, blends):
    for blend in blends:
        body = use("kitchen/alarms.svg#body", blend=blend["id"], title=blend["title"], tone=blend["colour"])
        out.sheet(f"alarm_{blend['id']}.png", body, (78, 21))
    out.sheet("mix_timertray.png", use("kitchen/alarms.svg#tray"), (102, 30))

    swings = [round(math.sin(math.tau * (frame + 0.5) / 3), 2) for frame in range(RINGING_FRAMES)]
    ringing = [use("kitchen/alarms.svg#bells", rock=11 * swing, hammer=32 * swing, ring=1 if swing else 0.4)
               for swing in swings]
    out.sheet("alarm_sheet.png", [use("kitchen/alarms.svg#bells"), *ringing], (45, 24))


def bake_fireworks(out):
    frames = [_firework((frame + 1) / FIREWORK_FRAMES) for frame in range(FIREWORK_FRAMES)]
    out.sheet("fireworks_sheet.png", frames, FIREWORK_SIZE)


def _firework(age):
    """A ring of sprinkles round a ring of stars, which fly apart, sink and dwindle as `age` goes from 0 to 1."""
    spread = 1 - (1 - age) ** 3
    size = min(1, 0.4 + 3 * age, 2.6 * (1.04 - age))
    centre_x, centre_y = FIREWORK_SIZE[0] / 2, 37 + 10 * age**2

    def ring(drawing, count, radius, turn, scale):
        angles = [turn + 360 * piece / count for piece in range(count)]
        return "".join(
            use(drawing, x=centre_x + radius * spread * math.sin(math.radians(angle)),
                y=centre_y - radius * spread * math.cos(math.radians(angle)), rotate=angle, scale=scale * size,
                tone=PALETTE[FIREWORK_COLOURS[piece % len(FIREWORK_COLOURS)]])
            for piece, angle in enumerate(angles))

    flash = use("ui/kit.svg#sparkle", x=centre_x, y=centre_y, scale=2.4 * (1 - 2 * age)) if age < 0.5 else ""
    return ring("kitchen/meter.svg#sprinkle", 12, 32, 0, 1) + ring("ui/kit.svg#star", 6, 19, 15, 0.45) + flash
