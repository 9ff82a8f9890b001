#!/usr/bin/env python3
"""Field bounding on an 8-cell box: the limits of boundingCoeffs / SIMPLE, their messages and the
clipped cell and face values."""

import math

from foamcase import FoamTestCase, main

P_FIELD = """
dimensions [0 2 -2 0 0 0 0];
internalField nonuniform List<scalar> 8(1 2 3 4 5 6 7 8);
boundaryField
{
    inlet  { type fixedValue; value uniform 10; }
    outlet { type fixedValue; value uniform -3; }
    walls  { type fixedValue; value uniform 5; }
}
"""

U_FIELD = """
dimensions [0 1 -1 0 0 0 0];
internalField nonuniform List<vector> 8((1 0 0) (2 0 0) (3 0 0) (4 0 0) (5 0 0) (6 0 0) (7 0 0) (8 0 0));
boundaryField
{
    inlet  { type fixedValue; value uniform (10 0 0); }
    outlet { type fixedValue; value uniform (0 0 0); }
    walls  { type fixedValue; value uniform (0 0 0); }
}
"""

NO_DICT = "No bounding dict found, not bounding."

# (name, dictionaries appended to fvSolution, extra arguments, expected lines in order,
#  expected p cells, expected p on inlet/outlet/walls)
CASES = [
    ("no dictionary", "", [], [NO_DICT, NO_DICT],
     [1, 2, 3, 4, 5, 6, 7, 8], (10, -3, 5)),
    ("boundingCoeffs hides SIMPLE", "boundingCoeffs {}\nSIMPLE { pMax 3; UMax 1; }\n", [],
     ["No bounds for p found, not bounding.", "No bounds for U found, not bounding."],
     [1, 2, 3, 4, 5, 6, 7, 8], (10, -3, 5)),
    ("max only, from SIMPLE, equal value kept", "SIMPLE { pMax 6; }\n", [],
     ["region0 pMax bounded in 2 cells and 4 faces, pMax (cell) = 6, pMax (face) = 6",
      "No bounds for U found, not bounding."],
     [1, 2, 3, 4, 5, 6, 6, 6], (6, -3, 5)),
    ("max before min, dimensioned forms", "boundingCoeffs { pMin pMin [0 2 -2 0 0 0 0] 2; pMax 6; }\n",
     [],
     ["region0 pMax bounded in 2 cells and 4 faces, pMax (cell) = 6, pMax (face) = 6",
      "region0 pMin bounded in 1 cells and 4 faces, pMin (cell) = 2, pMin (face) = 2"],
     [2, 2, 3, 4, 5, 6, 6, 6], (6, 2, 5)),
    ("min above max", "boundingCoeffs { pMax 3; pMin 5; }\n", [],
     ["region0 pMax bounded in 5 cells and 20 faces, pMax (cell) = 3, pMax (face) = 3",
      "region0 pMin bounded in 8 cells and 24 faces, pMin (cell) = 5, pMin (face) = 5"],
     [5] * 8, (5, 5, 5)),
    ("scale", "boundingCoeffs { pMax 3; }\n", ["-scale", "2"],
     ["region0 pMax bounded in 2 cells and 4 faces, pMax (cell) = 3, pMax (face) = 3"],
     [1, 2, 3, 4, 5, 6, 6, 6], (6, -3, 5)),
    ("name differs from the field", "boundingCoeffs { TMax 4; pMax 1; }\n", ["-name", "T"],
     ["region0 pMax bounded in 4 cells and 20 faces, TMax (cell) = 4, TMax (face) = 4"],
     [1, 2, 3, 4, 4, 4, 4, 4], (4, -3, 4)),
    ("no limits under the name", "boundingCoeffs { pMax 1; }\n", ["-name", "T"],
     ["No bounds for p found, not bounding."],
     [1, 2, 3, 4, 5, 6, 7, 8], (10, -3, 5)),
    ("NaN neither clipped nor counted", "boundingCoeffs { pMax 6; }\n", ["-nanCell", "7"],
     ["region0 pMax bounded in 1 cells and 4 faces, pMax (cell) = 6, pMax (face) = 6"],
     [1, 2, 3, 4, 5, 6, 6, math.nan], (6, -3, 5)),
]


class Bounding(FoamTestCase):
    def fixture(self, extra):
        case = self.box(solution_extra=extra)
        if "SIMPLE {" in extra:
            case.remove("system/fvSolution", "SIMPLE")
            with open(case.path("system/fvSolution"), "a") as f:
                f.write(extra[extra.index("SIMPLE {"):])
        elif "SIMPLE" not in extra:
            case.remove("system/fvSolution", "SIMPLE")
        case.write("0/p", P_FIELD, cls="volScalarField")
        case.write("0/U", U_FIELD, cls="volVectorField")
        return case

    def test_scalar_table(self):
        for name, extra, args, lines, cells, faces in CASES:
            with self.subTest(name):
                case = self.fixture(extra)
                # NaN comparisons would trip OpenFOAM's floating-point trap.
                _, log = case.run("boundingToolsTest", *args, env={"FOAM_SIGFPE": "false"})
                got = [l for l in log.splitlines() if l.startswith(("region0", "No bound"))]
                self.assertEqual(got[:len(lines)], lines)
                p = case.read_internal(0, "p")
                p = [float(p)] * 8 if isinstance(p, str) else p
                for a, b in zip(p, cells):
                    self.assertTrue(a == b or (math.isnan(b) and math.isnan(a)), (p, cells))
                for patch, value in zip(("inlet", "outlet", "walls"), faces):
                    got_patch = case.read_patch(0, "p", patch)
                    vals = [float(got_patch)] if isinstance(got_patch, str) else got_patch
                    self.assertTrue(all(v == value for v in vals), (patch, vals, value))

    def test_limits_held_over_a_points_window_are_warned_once_per_point(self):
        held = ("Warning: the bound pMax = 6 (entry boundingCoeffs/pMax of system/fvSolution, setup keyword "
                "\"pMax\") held p at its limit on 4 boundary faces and 2 of 8 cells in 2 of the iterations from "
                "%d to %d that the point's values average: they are the bound's, not the flow's.")
        velocity = ("Warning: the bound UMax = 3 (entry boundingCoeffs/UMax of system/fvSolution, setup keyword "
                    "\"UMax\") held U at its limit on 4 boundary faces and 5 of 8 cells in 3 of the iterations "
                    "from 5 to 8 that the point's values average: they are the bound's, not the flow's.")
        for name, extra, lines in [
            ("two points", "boundingCoeffs { pMax 6; UMax 20; boundCheckWindows ((2 4) (6 8)); }\n",
             [held % (2, 4), held % (6, 8)]),
            ("velocity", "boundingCoeffs { UMax 3; boundCheckWindows ((5 8)); }\n", [velocity]),
            ("no windows", "boundingCoeffs { pMax 6; }\n", []),
            ("limits not reached", "boundingCoeffs { pMax 100; pMin -100; boundCheckWindows ((2 4)); }\n", []),
        ]:
            with self.subTest(name):
                case = self.fixture(extra)
                _, log = case.run("boundingToolsTest", "-iterations", "8")
                self.assertEqual([l for l in log.splitlines() if l.startswith("Warning: the bound")], lines, log)

    def test_vector_magnitude(self):
        case = self.fixture("boundingCoeffs { UMax 3; }\n")
        _, log = case.run("boundingToolsTest")
        self.assertIn(
            "region0: UMax bounded in 5 cells and 4 faces, UMax (cell) = 3, UMax (face) = 3\n"
            "cells: (UxMax, UyMax, UzMax) = (3 0 0), (UxMin, UyMin, UzMin) = (1 0 0)\n"
            "faces: (UxMax, UyMax, UzMax) = (3 0 0), (UxMin, UyMin, UzMin) = (0 0 0)\n", log)
        U = case.read_internal(0, "U")
        self.assertEqual([u[0] for u in U], [1, 2, 3, 3, 3, 3, 3, 3])
        self.assertEqual(case.read_patch(0, "U", "inlet"), "(3 0 0)")

    def test_vector_scaled_direction_kept(self):
        case = self.fixture("boundingCoeffs { UMax 5; }\n")
        case.write("0/U", U_FIELD.replace("(8 0 0)", "(6 8 0)"), cls="volVectorField")
        case.run("boundingToolsTest")
        self.assertEqual(case.read_internal(0, "U")[7], (3, 4, 0))

    def test_fatal_entries(self):
        for extra, message in [
            ("boundingCoeffs 5;\n", "entry boundingCoeffs found, but it is not a subdictionary."),
            ("SIMPLE 5;\n", "entry SIMPLE found, but it is not a subdictionary."),
            ("boundingCoeffs { UMax -1; }\n", "UMax"),
        ]:
            with self.subTest(extra):
                case = self.fixture(extra)
                if extra.startswith("SIMPLE"):
                    with open(case.path("system/fvSolution"), "a") as f:
                        f.write(extra)
                rc, log = case.run("boundingToolsTest", check=False)
                self.assertEqual(rc, 1, log)
                self.assertIn(message, log)
                if "boundingCoeffs 5" in extra:
                    self.assertIn("Foam::findBoundDict", log)

    def test_solver_fatal_on_non_dictionary(self):
        case = self.box(solution_extra="boundingCoeffs 5;\n")
        rc, log = case.run("incSteadySolver", check=False)
        self.assertEqual(rc, 1, log)
        self.assertIn("entry boundingCoeffs found, but it is not a subdictionary.", log)


if __name__ == "__main__":
    main()
