"""leakTracer on two blocks side by side: joined (a hole reaches the outlet) or apart (closed)."""

import os
import re
import sys

sys.path.insert(0, os.environ.get("DUVANE_FOAM_TESTS",
                                  os.path.join(os.path.dirname(__file__), "../../solvers/tests")))
from foamcase import FoamTestCase, main  # noqa: E402

BLOCKS = """
vertices ( (0 0 0) (1 0 0) (1 1 0) (0 1 0) (0 0 1) (1 0 1) (1 1 1) (0 1 1)
           (2 0 0) (2 1 0) (2 1 1) (2 0 1) (1 0 0) (1 1 0) (1 1 1) (1 0 1) );
blocks ( hex (0 1 2 3 4 5 6 7) (2 1 1) simpleGrading (1 1 1)
         hex (%s 8 9 %s %s 11 10 %s) (2 1 1) simpleGrading (1 1 1) );
boundary ( outlet { type patch; faces ((8 9 10 11)); } );
defaultPatch { name defaultPatch; type patch; }
"""


def path_set(case):
    with open(case.path("constant/polyMesh/sets/path")) as f:
        text = f.read()
    body = text[text.index("}", text.index("FoamFile")) + 1:]
    body = re.sub(r"//.*", "", body)
    m = re.search(r"(\d+)\s*\(([^)]*)\)", body)
    return sorted(int(v) for v in m.group(2).split())


class LeakTracerTest(FoamTestCase):

    def fixture(self, joined, name="blocks"):
        case = self.box(name=name)
        shared = ("1", "2", "5", "6") if joined else ("12", "13", "15", "14")
        case.write("system/blockMeshDict", BLOCKS % shared)
        case.run("blockMesh")
        case.write("system/snappyHexMeshDict",
                   "castellatedMeshControls { locationInMesh (1.25 0.5 0.5); }\n")
        return case

    def test_path_through_the_hole_to_the_target(self):
        case = self.fixture(joined=True)
        _, log = case.run("leakTracer", "-locationInMesh", "(0.1 0.5 0.5)", "-targetPatch", "outlet")
        self.assertIn("location in mesh = (0.1 0.5 0.5)", log)
        self.assertIn("building a graph\ngraph build\ncells traversed 2\ntarget reached in cell 3", log)
        self.assertEqual(path_set(case), [0, 1, 2, 3])

    def test_start_from_snappy_location(self):
        case = self.fixture(joined=True)
        _, log = case.run("leakTracer", "-targetPatch", "outlet")
        self.assertIn("location in mesh = (1.25 0.5 0.5)", log)
        self.assertEqual(path_set(case), [2, 3])

    def test_closed_mesh_reports_no_path(self):
        case = self.fixture(joined=False)
        _, log = case.run("leakTracer", "-locationInMesh", "(0.1 0.5 0.5)", "-targetPatch", "outlet")
        self.assertIn("cells traversed 2\ntarget not reached", log)
        self.assertFalse(os.path.exists(case.path("constant/polyMesh/sets/path")))
        # The default target collects the unassigned faces; the start cell itself does not end the search.
        _, log = case.run("leakTracer", "-locationInMesh", "(0.1 0.5 0.5)")
        self.assertIn("target reached in cell 1", log)
        self.assertEqual(path_set(case), [0, 1])

    def test_bad_start_or_target_is_a_fatal_error_naming_it(self):
        case = self.fixture(joined=True)
        for args, text in ((("-locationInMesh", "(5 5 5)"), "Location in mesh (5 5 5) is not inside any cell"),
                           (("-locationInMesh", "(0.1 0.5 0.5)", "-targetPatch", "nope"),
                            "Target patch nope not found")):
            with self.subTest(text=text):
                rc, log = case.run("leakTracer", *args, check=False)
                self.assertEqual(rc, 1)
                self.assertIn(text, log)
                self.assertIn("FOAM FATAL ERROR", log)


if __name__ == "__main__":
    main()
