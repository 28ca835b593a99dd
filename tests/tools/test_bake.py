"""Tests of the baker, on small sources in a temporary folder."""

import json
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from PIL import Image

from bake import runner, sources
from bake.api import BakeError, Job, source, tone, use
from bake.cache import Cache
from bake.drawing import documents, raster
from bake.drawing.colours import rgb
from bake.drawing.composer import compose
from bake.output import Output
from bake.recipes import clips
from bake.recipes.cells import element as cells


class WithSources(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        for module in (sources, clips, clips.library):
            self.enterContext(mock.patch.object(module, "ASSETS", self.root / "assets"))

    def write(self, name, text):
        path = self.root / "assets" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        sources.digest.cache_clear()
        documents._read.cache_clear()


class Composer(WithSources):
    def colours(self, svg, *points):
        image = raster.Drawing(compose(svg), (0, 0, 60, 60)).render(1)
        return [image.getpixel(point)[:3] if image.getpixel(point)[3] else None for point in points]

    def test_each_instance_of_a_part_has_its_own_variables_even_in_a_gradient(self):
        self.write("art/a/parts.svg", """<svg style="--c: red">
            <linearGradient id="paint"><stop stop-color="var(--c)"/></linearGradient>
            <rect id="tile" width="calc(5 * 2)" height="10" fill="url(#paint)"/></svg>""")
        self.write("art/b/row.svg", """<svg><g id="row"><use href="../a/parts.svg#tile"/>
            <use href="/a/parts.svg#tile" x="10" style="--c: var(--hair-dark, lime)"/></g></svg>""")
        svg = use("b/row.svg#row") + use("b/row.svg#row", y=10, c="blue", hair="#ffb938")
        self.assertEqual(self.colours(svg, (5, 5), (15, 5), (5, 15), (15, 15)),
                         [rgb("red"), rgb("lime"), rgb("blue"), rgb("mango-dark")])

    def test_a_toon_shape_has_fill_shade_and_an_outline_over_what_lies_inside_it(self):
        shape = '<rect id="s" class="toon" x="10" y="10" width="40" height="40" fill="mango"/>'
        stripe = '<rect data-inside="#s" y="20" width="60" height="4" fill="blue"/>'
        moved = '<g transform="translate(7 20)"><rect data-inside="#s" x="-7" width="60" height="4" fill="blue"/></g>'
        for svg in (shape + stripe, shape + moved):
            self.assertEqual(self.colours(svg, (30, 30), (48, 30), (12, 22), (10, 22), (5, 22)),
                             [rgb("mango"), rgb(tone("mango", "dark")), rgb("blue"), rgb("ink"), None])

    def test_a_toon_group_is_one_silhouette_whichever_way_its_shapes_wind(self):
        svg = '<g class="toon" fill="leaf"><path d="M5 5h30v30h-30z"/><path d="M20 20v30h30v-30z"/></g>'
        self.assertEqual(self.colours(svg, (25, 25), (35, 25), (4, 20)), [rgb("leaf"), rgb("leaf"), rgb("ink")])

    def test_a_broken_drawing_names_its_file_and_the_reason(self):
        for content, reason in [('<use id="a" href="#b"/>', "has no #b"), ('<use id="a" href="#a"/>', "itself"),
                                ('<rect id="a" fill="var(--x)"/>', "--x is not set"), ('<g id="a">', "mismatch")]:
            self.write("art/bad.svg", f"<svg>{content}</svg>")
            with self.subTest(reason), self.assertRaisesRegex(BakeError, f"art/bad.svg.*{reason}"):
                compose(use("bad.svg#a"))

    def test_a_sheet_cuts_each_frame_to_its_cell_at_every_density(self):
        Output(self.out).sheet("s.png", ['<circle r="99" fill="red"/>', "", '<circle r="99" fill="blue"/>'], (4, 5), 2)
        with Image.open(self.out / "icons/dolvarique/assets/s@3x.png") as sheet:
            self.assertEqual(sheet.size, (24, 30))
            self.assertEqual([sheet.getpixel(point) for point in ((11, 14), (12, 14), (11, 15))],
                             [(255, 0, 0, 255), (0, 0, 0, 0), (0, 0, 255, 255)])

    def test_a_cell_shows_one_frame_of_a_sheet_cut_to_its_size(self):
        def bake(out):
            out.sheet("a/s.png", ['<circle r="99" fill="leaf"/>', '<circle r="99" fill="mango"/>'], (5, 5))

        with mock.patch.object(cells, "_discover", return_value=({"s": Job("s", bake)}, set())):
            svg = '<rect width="40" height="40" fill="ink"/><cell job="s" sheet="a/s" frame="1" x="10" scale="2"/>'
            self.assertEqual(self.colours(svg, (8, 5), (18, 8), (22, 5)), [rgb("ink"), rgb("mango"), rgb("ink")])
            with self.assertRaisesRegex(BakeError, "no frame 2"):
                compose('<cell job="s" sheet="a/s" frame="2"/>')


class Clips(WithSources):
    def compile(self, body, attributes=""):
        self.write("clips/a.xml", f'<clips><clip name="a" {attributes}>{body}</clip></clips>')
        clips.bake_file(Output(self.out), "clips/a.xml")
        return json.loads((self.out / "clips/a.json").read_text())

    def test_templates_of_other_files_take_parameters_content_and_keys(self):
        self.write("clips/kit.xml", """<clips><template name="card" w="10" h="${w * 2}" input="self">
            <box width="${w}" height="${h}" fill="leaf"/><if test="${w > 10}"><content/></if></template></clips>""")
        small, large = self.compile("""<repeat var="w" in="10,20" index="i">
            <place template="card" name="card${i}" w="${w}"><key frame="1" alpha="0.5"/><group x="${i / 2}"/></place>
            </repeat>""")["children"]
        self.assertEqual(len(small["children"]), 1)
        self.assertEqual(large, {
            "type": "clip", "name": "card1", "input": "self", "tracks": {"alpha": [[1, 0.5, "linear"]]},
            "children": [{"type": "box", "width": 20, "height": 40, "fill": 0x5FD38D}, {"type": "clip", "x": 0.5}]})

    def test_a_template_passes_marked_up_words_on_to_its_text(self):
        self.write("clips/kit.xml", """<clips><template name="note">
            <text width="90" height="20" markup="true"><content/></text></template></clips>""")
        (note,) = self.compile('<place template="note">Tap <b>Pour</b> now<key frame="1" x="2"/>!</place>')["children"]
        self.assertEqual(note["children"][0]["text"], "Tap <b>Pour</b> now!")

    def test_labels_stand_for_their_frames_and_each_property_has_its_own_track(self):
        clip = self.compile("""<label name="in" frame="2"/><label name="out" frame="6"/><stop frame="out"/>
            <group on="1,in,8-"><key frame="9" x="5"/><key frame="in" x="1" scale="2" ease="out"/></group>""",
                            'frames="9"')
        self.assertEqual((clip["frames"], clip["labels"], clip["stops"]), (9, {"in": 2, "out": 6}, [6]))
        self.assertEqual(clip["children"][0]["on"], [[1, 1], [2, 5], [8, 9]])
        self.assertEqual(clip["children"][0]["tracks"], {
            "x": [[2, 1, "out"], [9, 5, "linear"]], "scaleX": [[2, 2, "out"]], "scaleY": [[2, 2, "out"]]})

    def test_art_is_cut_to_its_ink_and_markup_is_kept(self):
        art, text = self.compile("""<art x="3"><rect x="-4.5" y="300" width="10" height="2"/></art>
            <text width="9" height="9" markup="true">
              Nuts &amp; <b>cream</b><br/> on
              top
            </text>""")["children"]
        self.assertEqual(art["bounds"], [-5, 300, 11, 2])
        with Image.open(self.out / art["file"].replace(".png", "@2x.png")) as picture:
            self.assertEqual(picture.size, (22, 4))
        self.assertEqual(text["text"], "Nuts & <b>cream</b>\non top")

    def test_mistakes_are_errors_that_name_their_line(self):
        for body, reason in [("<grop/>", "unknown element"), ('<group z="1"/>', "unknown attribute 'z'"),
                             ('<group on="2"/>', "from 1 to 1"), ('<group mask="m"/>', "not a sibling"),
                             ('<place template="t"/>', "no template 't'"), ('<place clip="a"/>', "places itself"),
                             ('<group x="${n}"/>', "not defined"), ('<box width="1"/>', "needs 'height'")]:
            with self.subTest(body), self.assertRaisesRegex(BakeError, f"clips/a.xml:2: .*{reason}"):
                self.compile("\n" + body)


def copy_source(out, name, suffix=""):
    out.path(name).write_text(source(name).read_text() + suffix)


class Incremental(WithSources):
    def bake(self, *jobs, complete=True):
        return runner.bake(jobs, Cache(self.root / "cache"), self.out, 1, complete)

    def test_a_job_runs_again_only_for_sources_or_arguments_that_it_has_not_seen(self):
        self.write("b", "other")
        for text, suffix, expected_runs in [("1", "", 2), ("1", "", 0), ("2", "", 1), ("1", "", 0), ("1", "!", 1)]:
            self.write("a", text)
            runs, failures = self.bake(Job("a", copy_source, "a", suffix), Job("b", copy_source, "b"))
            self.assertEqual((runs, failures, (self.out / "a").read_text()), (expected_runs, [], text + suffix))

    def test_only_a_complete_and_sound_bake_removes_stale_files_and_only_its_own(self):
        self.write("a", "1")
        self.write("b", "2")
        a, b, broken = (Job(name, copy_source, name) for name in "abc")
        self.bake(a, b)
        (self.out / "foreign").touch()
        self.bake(a, complete=False)
        self.assertEqual(self.bake(a, broken)[1], ["c: c: no such file"])
        self.assertTrue((self.out / "b").exists())
        self.bake(a)
        self.assertEqual(sorted(path.name for path in self.out.glob("[!.]*")), ["a", "foreign"])

    def test_it_runs_as_many_workers_at_once_as_the_build_may(self):
        processors = runner.os.cpu_count() or 1
        for environment, workers in [({"CMAKE_BUILD_PARALLEL_LEVEL": "3"}, 3), ({"MAKEFLAGS": "-k -j2 --no-print"}, 2),
                                     ({"CMAKE_BUILD_PARALLEL_LEVEL": "4", "MAKEFLAGS": "-j2"}, 4),
                                     ({"CMAKE_BUILD_PARALLEL_LEVEL": "", "MAKEFLAGS": "-j"}, processors),
                                     ({"CMAKE_BUILD_PARALLEL_LEVEL": "0"}, processors), ({}, processors)]:
            self.assertEqual(runner.default_workers(environment), workers, environment)
