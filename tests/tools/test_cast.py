"""Tests of the cast's paper doll, on the game's own drawings."""

import unittest

from bake import sources
from bake.api import BakeError
from bake.drawing import raster
from bake.drawing.composer import compose
from bake.recipes.cast import body, customers
from bake.recipes.cast.moods import MOODS
from bake.recipes.cast.poses import POSES
from bake.recipes.cast.turning import on_a_ball, on_a_barrel
from bake.recipes.cast.wardrobe import Person, cast


def picture(svg, area):
    return raster.Drawing(compose(svg), area).render(1)


class Doll(unittest.TestCase):
    def test_every_pose_and_every_mood_looks_different(self):
        for attribute, names in (("pose", POSES), ("mood", MOODS)):
            looks = {picture(f'<person name="Lisbet" {attribute}="{name}"/>', (-70, -200, 140, 210)).tobytes()
                     for name in names}
            self.assertEqual(len(looks), len(names), attribute)

    def test_nobody_is_cut_off_by_the_lobby_frame_in_full_stride(self):
        width, height = customers.SMALL
        margin, faint = 5, 90
        for row in cast():
            for frame in customers.small_frames(Person(row))[4:]:
                stride = picture(frame, (-margin, -margin, width + 2 * margin, height))
                left, top, right, _ = stride.getchannel("A").point(lambda alpha: alpha > faint).getbbox()
                self.assertTrue(min(left, top) >= margin and right <= width + margin, row["name"])

    def test_in_full_stride_the_near_hand_swings_along_the_thigh(self):
        # Frame 4 puts the near foot forward and so the near arm back; frame 5 swings it forward.
        faint, shoulder = 90, 40
        for row in cast():
            person, hands = Person(row), []
            for pose in customers.walking_poses(person)[4:]:
                arm = body.Figure(person, pose, MOODS["neutral"], sideways=True).arm(1)
                hands.append(picture(arm, (-100, -shoulder, 200, 160)).getchannel("A").point(
                    lambda alpha: alpha > faint).getbbox())
            below_hips = hands[0][3] - shoulder - (person.build.trunk - body.SHOULDER_Y)
            self.assertGreater(below_hips, 4, row["name"])
            self.assertGreater(hands[0][0] - hands[1][0], 24, row["name"])

    def test_seen_from_the_side_no_build_has_a_back_that_bulges_behind_its_shoulder(self):
        # In a top that bares the shoulders, where the back shows most, and beside the near arm, which hangs in front.
        gwenda = next(row for row in cast() if row["name"] == "Gwenda")
        faint, shoulder = 128, body.SHOULDER_Y + 8
        for build in sorted({row["build"] for row in cast()}):
            person = Person(gwenda | {"build": build})
            figure = body.Figure(person, POSES["stand"], MOODS["neutral"], sideways=True)
            trunk = picture(figure.bust(), (0, 0, 100, person.build.trunk)).getchannel("A")
            backs = [max((x for x in range(100) if trunk.getpixel((x, y)) > faint), default=0)
                     for y in range(trunk.height)]
            self.assertLessEqual(max(backs[shoulder:]) - max(backs[:shoulder]), 5, build)

    def test_a_face_or_a_body_turned_toward_the_left_has_no_seam_down_its_middle(self):
        turns = {"face": on_a_ball(body.FACE_ANGLE, 42, 17),
                 "body": on_a_barrel(29, body.NARROWING, 29 * body.FRONT_AT)}
        for name, turn in turns.items():
            bar = picture(turn.apply('<rect x="-40" y="0" width="80" height="6" fill="#000"/>'), (-50, 0, 100, 6))
            row = [bar.getpixel((x, 3))[3] for x in range(100)]
            inked = [x for x, alpha in enumerate(row) if alpha > 128]
            self.assertEqual(inked, list(range(inked[0], inked[-1] + 1)), name)
            self.assertLess(inked[0] + 2, 50 + turn.at(0), name)

    def test_a_mistake_in_a_person_is_named(self):
        cases = {'name="Nobody"': "nobody named Nobody", 'name="Mimsy" pose="fly"': "no pose 'fly'",
                 'name="Mimsy" mod="sad"': "no attribute mod", 'name="Mimsy" prop="anvil"': "no #anvil",
                 'name="Mimsy" hair="bob"': "cast.tsv: Mimsy: 'hair' needs 2 words",
                 'name="Mimsy" manner="rude"': "cast.tsv: Mimsy: the manner is one of"}
        for attributes, message in cases.items():
            with self.subTest(attributes), self.assertRaisesRegex(BakeError, message):
                compose(f"<person {attributes}/>")

    def test_a_drawing_with_a_person_depends_on_the_table_and_on_the_code_of_the_doll(self):
        with sources.recording() as read:
            compose('<person name="Tolko Brisco"/>')
        self.assertLessEqual({"cast.tsv", "art/cast/hats.svg", "../tools/bake/recipes/cast/poses.py"}, read)
