"""The front counter's packaged sheets: the view behind both close-ups, and the HUD's two alerts."""

import math

from bake.api import Job, table, use

ALERT_FRAMES = 12
ALERT_SWING = 16  # Degrees either way, twice in a loop.


def jobs():
    yield Job("counter/backdrop", bake_backdrop)
    yield Job("counter/doorbell", bake_alert, "hud_doorbell_sheet", "bell", "leaf")
    yield Job("counter/alarm", bake_alert, "hud_grillalert_sheet", "alarm", "mango")


def bake_backdrop(out):
    frames = [use("scenery/counter.svg#view", **light) for light in table("daylight.tsv")]
    out.sheet("order_backdrop_sheet.jpg", frames, (640, 320))


def bake_alert(out, sheet, emblem, station_colour):
    frames = [use("ui/stations.svg#alert", emblem=emblem,
                  swing=round(ALERT_SWING * math.sin(2 * math.tau * frame / ALERT_FRAMES)), ring=frame % 6 / 5,
                  flash="var(--strawberry)" if frame < ALERT_FRAMES / 2 else f"var(--{station_colour})")
              for frame in range(ALERT_FRAMES)]
    out.sheet(f"{sheet}.png", frames, (50, 25))
