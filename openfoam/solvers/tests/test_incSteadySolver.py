#!/usr/bin/env python3
"""incSteadySolver end to end: options, start-up and iteration log, pTot, p_rgh, post-processing
mode, and the residual history against v1912's simpleFoam."""

import os
import re

from foamcase import FoamTestCase, main, solver_lines

G_ZERO = "dimensions [0 1 -2 0 0 0 0];\nvalue (0 0 0);\n"


class IncSteadySolver(FoamTestCase):
    def pitzDaily(self, endTime=10, writeInterval=5, name="case"):
        case = self.tutorial("incompressible/simpleFoam/pitzDaily", name)
        case.set("system/controlDict", "endTime", str(endTime))
        case.set("system/controlDict", "writeInterval", str(writeInterval))
        case.set("system/controlDict", "writePrecision", "12")
        case.write("constant/g", G_ZERO, cls="uniformDimensionedVectorField")
        case.run("blockMesh")
        return case

    def test_help_lists_the_options(self):
        case = self.box()
        _, log = case.run("incSteadySolver", "-help")
        log = " ".join(log.split())
        for text in ("-rotatingVelocityFields", "Add rotating velocity fields",
                     "-correctPressure", "correct pressure boundary conditions after solving for p",
                     "-postProcess", "Execute functionObjects only", "-parallel"):
            self.assertIn(text, log)
        _, log = case.run("incSteadySolver", "-postProcess", "-help")
        log = " ".join(log.split())
        for text in ("-region", "specify alternative mesh region",
                     "-dict", "read control dictionary from specified location",
                     "-field", "Specify the name of the field to be processed, e.g. U",
                     "-fields", "Specify a list of fields to be processed, e.g. '(U T p)' - "
                                "regular expressions not currently supported",
                     "-func", "Specify the name of the functionObject to execute, e.g. Q",
                     "-funcs", "Specify the names of the functionObjects to execute, e.g. "
                               "'(Q div(U))'",
                     "-list", "List the available configured functionObjects", "-time",
                     "-rotatingVelocityFields", "-correctPressure"):
            self.assertIn(text, log)

    def test_pitzDaily_run_pTot_and_postprocessing(self):
        case = self.pitzDaily()
        _, log = case.run("incSteadySolver", "-rotatingVelocityFields")

        startup = ["Create time", "Create mesh for time = 0", "    Adding to U", "    Adding to p",
                   "Reading/calculating face flux field phi", "    Adding to g",
                   "    Calculating field g.h", "    Adding to pTot", "    Adding to transport",
                   "    Adding to turbulence", "No finite volume options present",
                   "    Adding to URel", "    Adding to Uart", "    Adding to Uar",
                   "    Adding to Uat", "    Adding to Urt", "Time = 1"]
        lines = log.splitlines()
        positions = [lines.index(l) for l in startup]
        self.assertEqual(positions, sorted(positions))
        self.assertEqual(lines[lines.index("    Adding to U") + 1], "")
        self.assertNotIn("p_rgh", log)
        self.assertEqual(log.count("Calculating pTot ... DONE\n"), 10)
        self.assertEqual(len(re.findall(r"^Time = \d+$", log, re.M)), 10)
        self.assertEqual(log.count("Computing URel... ...SBM source not found! Nothing to do... "), 2)
        self.assertRegex(log, r"ExecutionTime = [\d.e+-]+ s  ClockTime = \d+ s\n\n")
        self.assertTrue(log.rstrip().endswith("End"))

        # One iteration in order: U, its bounding, p, continuity, p and U bounding, turbulence.
        it = log[log.index("Time = 3\n"):log.index("Time = 4\n")]
        order = ["Solving for Ux", "No bounds for U found", "Solving for p",
                 "time step continuity errors : sum local = ", "No bounds for p found",
                 "No bounds for U found", "Solving for epsilon", "Calculating pTot ... DONE",
                 "ExecutionTime = "]
        pos, at = [], 0
        for o in order:
            at = it.index(o, at)
            pos.append(at)
            at += 1

        for t in (5, 10):
            for f in ("pTot", "URel", "Uart", "Uar", "Uat", "Urt"):
                self.assertTrue(case.path(str(t), f) and open(case.path(str(t), f)), f)
        p, U, pTot = (case.read_internal(10, f) for f in ("p", "U", "pTot"))
        self.assertEqual(len(pTot), 12225)
        for pc, uc, tc in zip(p, U, pTot):
            self.assertAlmostEqual(tc, pc + 0.5 * sum(c * c for c in uc),
                                   delta=1e-5 * max(1.0, abs(tc)))
        self.assertEqual(case.read_internal(10, "URel"), U)

        _, post = case.run("incSteadySolver", "-postProcess", "-func", "yPlus", "-time", "5,10")
        self.assertIn("Time = 5\n", post)
        self.assertIn("Time = 10\n", post)
        self.assertNotIn("Calculating pTot", post)
        self.assertTrue(post.rstrip().endswith("End"))
        for t in (5, 10):
            with open(case.path(str(t), "yPlus")) as f:
                self.assertIn("volScalarField", f.read())

    def test_residuals_match_simpleFoam(self):
        runs = []
        for prog in ("simpleFoam", "incSteadySolver"):
            case = self.pitzDaily(endTime=15, writeInterval=100, name=prog)
            case.set("constant/turbulenceProperties", "simulationType", "laminar")
            _, log = case.run(prog)
            runs.append(solver_lines(log))
        self.assertEqual(len(runs[0]), 45)
        self.assertEqual(runs[0], runs[1])

    def test_pTot_on_patch_faces(self):
        # One cell across: every cell owns one outlet face (p fixed 0, U zero-gradient there).
        case = self.box(n=(1, 2, 2), endTime=2)
        case.run("incSteadySolver")
        U = case.read_internal(2, "U")
        face = sorted(case.read_patch(2, "pTot", "outlet"))
        self.assertEqual(len(face), 4)
        for got, want in zip(face, sorted(0.5 * sum(c * c for c in u) for u in U)):
            self.assertAlmostEqual(got, want, places=9)

    def test_gravity_creates_p_rgh(self):
        case = self.box(g="(0 -10 0)", endTime=2)
        _, log = case.run("incSteadySolver")
        self.assertIn("    Adding to p_rgh\n\n", log)
        p, p_rgh = case.read_internal(2, "p"), case.read_internal(2, "p_rgh")
        for c, (pc, rc) in enumerate(zip(p, p_rgh)):
            y = 0.25 if (c // 2) % 2 == 0 else 0.75
            self.assertAlmostEqual(rc, pc + 10 * y, places=9)

    def test_tiny_gravity_counts_as_zero(self):
        case = self.box(g="(1e-310 0 0)")
        _, log = case.run("incSteadySolver")
        self.assertNotIn("p_rgh", log)

    def test_missing_g_is_fatal(self):
        case = self.box()
        os.remove(case.path("constant", "g"))
        rc, log = case.run("incSteadySolver", check=False)
        self.assertNotEqual(rc, 0)
        self.assertIn("    Adding to g", log)


if __name__ == "__main__":
    main()
