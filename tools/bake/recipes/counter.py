"""The front counter's packaged sheets: the view behind both close-ups, and the HUD's two alerts."""

from math import sin, tau

from bake.api import Job, table, use

ALERT_FRAMES = 12
ALERT_SWING = 16  # degrees either way, twice in a loop


def jobs():
    yield Job("order_backdrop_sheet", bake_backdrop)
    yield Job("hud_doorbell_sheet", bake_alert, "hud_doorbell_sheet", "bell", "leaf")
    yield Job("hud_grillalert_sheet", bake_alert, "hud_grillalert_sheet", "alarm", "mango")


def bake_backdrop(out):
    frames = [use("scenery/counter.svg#view", **light) for light in table("daylight.tsv")]
    out.sheet("order_backdrop_sheet.jpg", frames, size=(640, 320))


def bake_alert(out, sheet, emblem, station_colour):
    frames = [use("ui/stations.svg#alert", emblem=emblem,
                  swing=round(ALERT_SWING * sin(2 * tau * frame / ALERT_FRAMES)), ring=frame % 6 / 5,
                  flash="var(--strawberry)" if frame < ALERT_FRAMES / 2 else f"var(--{station_colour})")
              for frame in range(ALERT_FRAMES)]
    out.sheet(f"{sheet}.png", frames, size=(50, 25))
