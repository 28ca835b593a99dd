"""Draws a head, with the origin between its temples."""

from bake.api import element, group, inside, mix

from .poses import MANNERS
from .wardrobe import data, framed, optional, part

EYE = (17, 3)
BROW = (17, -14)
MOUTH_Y, UNDER_WHISKERS = 27, 3
IRIS_RADIUS = 10
ANGER = "#f0303c"
GULLET = "#7a2145"
# A face turned toward the left: where the near ear comes to lie, how far the nose stands out beyond the middle of
# the face, and how far the hair slides back.
NEAR_EAR, NOSE_REACH, HAIR_SLIDE = -7, 1.08, 1.5


def behind(person, turn):
    """The hair that hangs behind the body."""
    return _stretched(person, group(optional("hair", f"{person.hair}-back"), x=-turn * 0.2))


def front(person, mood, turn, turned=None):
    """The head itself. `turn` is how far the features have moved across it; `turned` turns the face as a whole."""
    if turned:
        return _turned(person, mood, turned)
    ears = "" if data("hair", person.hair, "ears") == "hidden" else _ears(part("faces", "ear"), turn)
    skin = mix(person.colours["skin"], ANGER, mood.flush)
    head = group(
        ears, part("faces", f"face-{person.face}"), _hair_shadow(person, turn),
        group(_pair(part("faces", "cheek")), person.extras("skin"), x=turn * 0.7),
        group(person.extras("jaw"), x=turn * 0.15),
        group(_features(person, mood), x=turn),
        group(_under_hat(person, _hair(person)), x=turn * 0.15),
        _ears(person.extras("ears"), turn),
        group(_brows(person, mood), person.extras("eyes"), x=turn),
        group(part("hats", person.hat), x=turn * 0.15) if person.hat else "",
        skin=skin)
    return _stretched(person, head) + (part("faces", f"sign-{mood.sign}") if mood.sign else "")


def _turned(person, mood, turned):
    """Turned toward the left: the features slide across the face, the far ear hides and the near one shows."""
    hidden = data("hair", person.hair, "ears") == "hidden"
    ear = "" if hidden else group(part("faces", "ear"), x=NEAR_EAR)
    nose = group(part("faces", f"nose-{person.nose}"), x=turned.at(0) * NOSE_REACH, y=1)
    features = _features(person, mood, nose=False)
    on_skin = inside(f"cast/faces.svg#face-{person.face}", turned.apply(_pair(part("faces", "cheek"))
                                                                         + person.extras("skin")))
    across = on_skin + turned.apply(features + _brows(person, mood) + person.extras("eyes"))
    head = group(
        part("faces", f"face-{person.face}"), _hair_shadow(person, 0), ear,
        group(person.extras("jaw"), x=turned.at(0) * 0.25), across, nose,
        group(_under_hat(person, _hair(person)), x=HAIR_SLIDE),
        group(person.extras("ears"), x=NEAR_EAR),
        group(part("hats", person.hat), x=HAIR_SLIDE) if person.hat else "",
        skin=mix(person.colours["skin"], ANGER, mood.flush))
    return _stretched(person, head) + (part("faces", f"sign-{mood.sign}") if mood.sign else "")


def _hair_shadow(person, turn):
    if data("hair", person.hair, "shadow") == "no":
        return ""
    hair = group(_hair(person), x=turn * 0.15 + 1, y=4.5, hair="var(--skin-dark)", hat="var(--skin-dark)")
    return (f'<clipPath id="face">{group(part("faces", f"face-{person.face}"), scale=0.975)}</clipPath>'
            f'<g clip-path="url(#face)" stroke="none" data-shade="0">{hair}</g>')


def _stretched(person, content):
    return group(content, scale=[float(share) for share in data("faces", f"face-{person.face}", "stretch").split()])


def _pair(content):
    return content + group(content, flip=True)


def _ears(content, turn):
    return group(_pair(content), x=-turn * 0.3) if content else ""


def _brim(person):
    return person.hat and data("hats", person.hat, "covers")


def _hair(person):
    """The hair over the face, in the form it takes under a brim if it has one."""
    return (_brim(person) and optional("hair", f"{person.hair}-hatted")) or part("hair", person.hair)


def _under_hat(person, hair):
    brim = _brim(person)
    if not brim:
        return hair
    name = f"below{brim}"
    return (f'<clipPath id="{name}"><path d="M-99 200V-10L-50 {brim}L0 {float(brim) - 14}L50 {brim}L99-10V200Z"/>'
            f'</clipPath><g clip-path="url(#{name})">{hair}</g>')


def _features(person, mood, nose=True):
    eyes = "".join(group(_eye(person, mood, side), x=side * EYE[0], y=EYE[1], flip=side < 0) for side in (-1, 1))
    whiskers = UNDER_WHISKERS if person.extras("lip") or person.extras("jaw") else 0
    room = max(float(data("faces", f"face-{person.face}", "mouth", 0)), whiskers)
    mouth = group(_mouth(person, mood.mouth or MANNERS[person.manner].mouth), y=MOUTH_Y + room)
    return eyes + mouth + person.extras("lip") + (part("faces", f"nose-{person.nose}") if nose else "")


def _eye(person, mood, side):
    shut = "joy" if mood.wink and side < 0 else mood.shut
    if shut:
        return part("faces", f"shut-{shut}")
    shape = f"eye-{person.eyes}"
    radius = float(data("faces", shape, "iris"))
    if radius == 0:
        return _bead_eye(shape, mood, side)
    # Both eyes look and shine the same way, so the iris is mirrored back.
    iris = group(part("faces", "iris"), x=mood.gaze[0], y=mood.gaze[1] + 0.5, scale=radius * mood.iris / IRIS_RADIUS)
    lid = mood.lid or (data("faces", shape, "lid") if mood.iris == 1 else "")
    inside = group(iris, flip=side < 0) + optional("faces", f"lid-{lid}")
    return framed("faces", shape, "#fff", inside, 1.9) + optional("faces", f"{shape}-rim")


def _bead_eye(shape, mood, side):
    """An eye without a white moves as a whole, and a lid simply hides a part of it."""
    lid = group(optional("faces", f"lid-{mood.lid}"), scale=0.55, skin_dark="var(--skin)")
    bead = f'<g fill="var(--ink)">{part("faces", shape)}</g>' + group(part("faces", "glint"), flip=side < 0)
    rim = "" if mood.lid else optional("faces", f"{shape}-rim")
    return group(bead, rim, f'<g stroke-opacity="0">{lid}</g>', x=side * mood.gaze[0] / 2 - 1, y=mood.gaze[1] / 2)


def _brows(person, mood):
    def brow(side):
        lift = mood.brow_lift + (mood.brow_cock if side > 0 else 0)
        shape = group(part("faces", f"brow-{person.brows}"), x=BROW[0], y=BROW[1] - lift, rotate=-mood.brow_slant)
        return group(shape, flip=side < 0)

    return brow(-1) + brow(1)


def _mouth(person, name):
    shape = f"mouth-{name}"
    is_open = element(f"cast/faces.svg#{shape}").get("d").endswith("Z")
    if is_open:
        ink = mix(person.lips, "ink", 0.35) if person.lips else "var(--ink)"
        return framed("faces", shape, GULLET, optional("faces", f"{shape}-inside"), 2.6 if person.lips else 2, ink)
    lips = f'<g fill="{person.lips}">{optional("faces", f"{shape}-lips")}</g>' if person.lips else ""
    return lips + framed("faces", shape, "none", "", 1.7 if person.lips else 2.4)
