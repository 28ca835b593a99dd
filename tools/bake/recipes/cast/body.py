"""Puts a whole figure together from a person, a pose and a mood."""

import math

from bake.api import group

from . import head
from .limbs import Limb, between
from .poses import HANG, HOLD
from .turning import FRONT, on_a_ball, on_a_barrel
from .wardrobe import data, framed, optional, part

SHOULDER_Y = 17
CHIN = 43  # From the middle of the head to the top of the neck.
ANKLE = 12  # Above the sole.
# The measures of the body that poses and legwear are drawn for.
USUAL_TRUNK, USUAL_LEGS, USUAL_HIPS = 78, 80, 30
SHORT, LONG = 0.6, 0.9  # Sleeves below the one share of the arm flare; those above the other hide it.
PROP_REACH, ARM_REACH = 56, 85  # Farther from the middle, a prop or a hand would leave its frame.
SHADE = 'fill="none" stroke="var(--ink)" stroke-opacity=".14" stroke-width="16"'
# Turned toward the left, as a walker in the lobby: how far the face turns, in degrees; how much narrower the body
# shows and where the middle of its front comes to lie, as shares of its half width; where the shoulders and hips
# lie, as shares of those of a body seen from the front; and how far the head leans forward.
FACE_ANGLE, NARROWING, FRONT_AT = 34, 0.82, -0.28
SHOULDERS_AT, HIPS_AT, HEAD_AHEAD = {-1: 0.42, 1: 0.34}, 0.42, -0.2


class Figure:
    """A person in a pose. `outline` is the width of the ink, which a figure drawn small needs more of."""

    def __init__(self, person, pose, mood, turn=-4, outline=2, right_prop="", sideways=False):
        self._person, self._build, self._mood = person, person.build, mood
        self._turn, self._outline, self._sideways = turn, outline, sideways
        build = self._build
        if sideways:
            self._turn = 0
            self._face = on_a_ball(FACE_ANGLE, 42, 17)
            self._chest = on_a_barrel(build.shoulders, NARROWING, build.shoulders * FRONT_AT)
            self._waist = on_a_barrel(build.hips, NARROWING, build.hips * FRONT_AT)
        else:
            self._face, self._chest, self._waist = None, FRONT, FRONT
        takes_prop = person.prop and pose.left == HANG
        self._pose = pose._replace(left=HOLD) if takes_prop else pose
        self._props = {-1: person.prop if self._pose.left.carries else "", 1: right_prop}
        self._head_y = -CHIN - self._build.neck + pose.nod

    @property
    def neck_height(self):
        """From the ground to the base of the neck."""
        return self._build.trunk + self._build.legs

    def whole(self, shadow=True):
        """With the origin on the ground between the feet."""
        ground = f'<ellipse cy="-2" rx="{self._build.hips + 18}" ry="7" fill="var(--ink)" opacity=".16"/>'
        return (ground if shadow else "") + group(self._stack(self._legs()), y=-self.neck_height)

    def bust(self):
        """Down to the hips, with the origin at the base of the neck."""
        return self._stack("")

    def head(self):
        """With the origin between the temples."""
        return self._dressed(head.behind(self._person, self._turn), head.front(self._person, self._mood, self._turn))

    def arm(self, side):
        """The left (-1) or right (1) arm, with the origin at its shoulder."""
        return self._dressed(group(*self._arm(side), x=-side * self._build.shoulders, y=-SHOULDER_Y))

    def _dressed(self, *content):
        return group(f'<g stroke-width="{self._outline}">{"".join(content)}</g>', **self._person.colours)

    def _stack(self, legs):
        person, pose = self._person, self._pose
        shoulder = group(person.extras("shoulder"), x=self._chest.at(self._build.shoulders), y=8)
        back = self._upper(self._chest.apply(person.extras("behind")),
                           self._on_neck(head.behind(person, self._turn)))
        face = self._on_neck(head.front(person, self._mood, self._turn, self._face))
        trunk, collar = self._chest.apply(self._trunk()), self._chest.apply(self._collar())
        if self._sideways:
            # The far arm swings behind the body; only a hand that holds something comes round before it.
            (far_root, far_arm, far_hand), (near_root, near_arm, near_hand) = self._arm(-1), self._arm(1)
            holds = not self._pose.left.hangs
            upper = self._upper(far_root, far_arm, "" if holds else far_hand, trunk, near_root, near_arm, collar,
                                face, shoulder, (far_hand if holds else "") + near_hand)
        else:
            sockets, arms, forearms = map("".join, zip(self._arm(-1), self._arm(1)))
            upper = self._upper(sockets, trunk, arms, collar, face, shoulder, forearms)
        return self._dressed(back, legs, group(self._waist.apply(self._skirt()), y=pose.sink), upper)

    def _upper(self, *content):
        hips = self._build.trunk
        return group(group(*content, y=-hips), y=hips + self._pose.sink, rotate=self._pose.lean)

    def _on_neck(self, content):
        ahead = self._build.shoulders * HEAD_AHEAD if self._sideways else 0
        return group(group(content, y=-CHIN), x=ahead, y=self._head_y + CHIN, rotate=self._pose.tilt)

    def _cloth(self):
        return f"url(/cast/clothes.svg#print-{self._person.print})" if self._person.print else "var(--top)"

    def _trunk(self):
        build, shape = self._build, f"build-{self._build.name}"
        if self._sideways and optional("clothes", f"{shape}-turned"):
            shape += "-turned"
        # Seen from the side, a cut that bares the shoulders has a form of its own, with a hole round the near arm.
        turned = self._sideways and optional("clothes", f"{self._person.cut}-turned")
        near_arm = self._chest.source(build.shoulders * SHOULDERS_AT[1])
        armhole = {"armhole": near_arm, "arm": build.arm} if turned else {}
        cut = group(turned or part("clothes", self._person.cut), x=self._turn * 0.3, waist=build.trunk, **armhole)
        shade = f'<g {SHADE} transform="translate(-9 -8)">{part("clothes", shape)}</g>'
        over = group(self._person.extras("trunk"), x=self._turn * 0.2)
        half = build.arm * 0.62
        neck = (f'<path fill="var(--skin)" d="M{-half} -24V4H{half}V-24Z"/>'
                f'<path fill="var(--skin-dark)" d="M{-half} -24V{5 - build.neck}Q0 {14 - build.neck} {half} '
                f'{5 - build.neck}V-24Z"/><path class="line" d="M{-half} -24V0M{half} -24V0"/>')
        return framed("clothes", shape, self._cloth(), cut + shade, self._outline) + neck + over

    def _collar(self):
        collar = optional("clothes", f"{self._person.cut}-collar") + self._person.extras("neck")
        return group(collar, x=self._turn * 0.2)

    def _skirt(self):
        scale = (self._build.hips / USUAL_HIPS, self._build.legs / USUAL_LEGS)
        legwear = self._person.legwear
        if float(data("clothes", legwear, "leg")):
            return ""
        colours = self._person.colours
        cloth = self._cloth() if colours["legs"] == colours["top"] else "var(--legs)"
        return group(f'<g fill="{cloth}">{part("clothes", legwear)}</g>', y=self._build.trunk, scale=scale)

    def _joints(self, arm, side):
        """Shoulder, elbow and wrist."""
        build = self._build
        size, flare = build.trunk / USUAL_TRUNK, max(0, build.hips + 2 - build.shoulders) * 0.7

        shoulders = build.shoulders
        if self._sideways:
            shoulders, flare = shoulders * SHOULDERS_AT[side], 0

        def from_shoulder(x, y):
            if y > 20:
                return shoulders + x * size + flare, SHOULDER_Y + y * size
            # Raised arms have to clear the head, which is as large on a child as on anyone.
            return shoulders + x * max(1.05, size), SHOULDER_Y + y * size

        def on_body(x, y):
            return side * self._chest.at(side * x), y

        x, y = arm.wrist
        wrist = {"shoulder": from_shoulder(x, y), "chest": on_body(x, y),
                 "hip": on_body(build.hips + 6 + x, build.trunk + y), "head": (x, self._head_y + y)}[arm.anchor]
        wrist = min(wrist[0], PROP_REACH if arm == HOLD else ARM_REACH), wrist[1]
        return [(side * x, y) for x, y in (from_shoulder(0, 0), from_shoulder(*arm.elbow), wrist)]

    def _arm(self, side):
        """An arm in three layers: behind the trunk, so that the two share an outline; before it; before the head."""
        person, prop = self._person, self._props[side]
        arm = self._pose.left if side < 0 else self._pose.right
        rest = HOLD if prop else HANG
        joints = [between(a, b, self._pose.reach) for a, b in zip(self._joints(rest, side), self._joints(arm, side))]
        cover = float(data("clothes", person.cut, "sleeve"))
        cloth = data("clothes", person.cut, "cloth", self._cloth())
        limb, width = Limb(joints, self._outline), self._build.arm
        skin, sleeve = (width - 1, width - 3, width * 0.62), self._sleeve_widths(cover)
        bare = limb.tube("var(--skin)", skin) if cover < LONG else ""
        socket = limb.socket(sleeve, cover) if cover else limb.socket(skin)
        whole = bare + (limb.tube(cloth, sleeve, cover) if cover else "")
        hand = self._hand(arm, side, joints, prop)
        if arm.hangs:
            return socket, whole + hand, ""
        forearm = limb.beyond_bend("var(--skin)", skin) if bare else ""
        return socket, whole, forearm + limb.beyond_bend(cloth, sleeve, cover) + hand

    def _sleeve_widths(self, cover):
        width, puff = self._build.arm, float(data("clothes", self._person.cut, "puff", 0))
        if cover > SHORT:
            return width + 1, width + puff / 2, width * 0.8 + puff
        return width + 1, width + 2 + puff / 2, width + 2

    def _hand(self, arm, side, joints, prop):
        (elbow_x, elbow_y), (x, y) = joints[1:]
        name = "hand-grip" if prop else f"hand-{arm.hand}"
        heading = math.atan2(x - elbow_x, elbow_y - y)
        angle = 0 if data("clothes", name, "upright") else math.degrees(heading) + side * arm.twist
        size = 0.55 + self._build.arm / 30
        x, y = x - math.sin(heading), y + math.cos(heading)
        grip = {"x": x + 6 * size * math.sin(heading), "y": y - 6 * size * math.cos(heading)}
        held = group(part("props", prop), flip=side > 0, **grip) if prop else ""
        place = grip if prop else {"x": x, "y": y}
        return held + group(part("clothes", name), rotate=angle, scale=size, flip=side < 0, **place)

    def _legs(self):
        build, cover = self._build, float(data("clothes", self._person.legwear, "leg"))
        (left_root, left), (right_root, right) = (self._leg(leg, side, cover)
                                                  for leg, side in zip(self._pose.legs, (-1, 1)))
        half, top = build.hips * 0.5, build.trunk + self._pose.sink
        seat = f'<ellipse class="toon" fill="var(--legs)" data-shade="0" cy="{top + 3}" rx="{half}" ry="11"/>'
        return left_root + right_root + (seat if cover else "") + left + right

    def _thigh(self):
        return self._build.hips * 0.8

    def _leg(self, leg, side, cover):
        """As with an arm, the outline of the root and the leg itself."""
        build, pose = self._build, self._pose
        size, length, apart = build.legs / USUAL_LEGS, build.legs - ANKLE, side * build.hips * 0.48
        if self._sideways:
            apart *= HIPS_AT
        hip = (apart * (1 + min(1, pose.stance)) / 2, build.trunk + pose.sink - 2)
        knee = (apart * (pose.stance * 3 + 1) / 4 + leg.knee[0] * size,
                build.trunk + length / 2 + leg.knee[1] * size + pose.sink / 2)
        ankle = (apart * pose.stance + leg.ankle[0] * size, build.trunk + length + leg.ankle[1] * size)
        limb, thigh, calf = Limb([hip, knee, ankle], self._outline), self._thigh(), build.arm * 0.5 + 5
        bare = limb.tube("var(--skin)", (thigh - 5, calf + 1, calf - 2)) if cover < 1 else ""
        shoe = group(part("clothes", self._person.shoes), x=ankle[0], y=ankle[1], rotate=leg.toe,
                     scale=(0.55 + build.arm / 30, 1))
        if not cover:
            return "", bare + shoe
        hem = thigh + (calf + 4 - thigh) * cover**2
        widths, end = (thigh, (thigh + hem) / 2, hem), cover * 0.97
        trouser = limb.tube("var(--legs)", widths, end)
        over_shoe = cover == 1 and not data("clothes", self._person.shoes, "tall")
        return limb.socket(widths, end), bare + (shoe + trouser if over_shoe else trouser + shoe)
