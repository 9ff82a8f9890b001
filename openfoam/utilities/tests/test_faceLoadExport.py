"""faceLoadExport writes one CSV per selected time and patch with centre, force, T and area."""

import os
import sys

sys.path.insert(0, os.environ.get("DUVANE_FOAM_TESTS",
                                  os.path.join(os.path.dirname(__file__), "../../solvers/tests")))
from foamcase import FoamTestCase, main  # noqa: E402

HEADER_T = "# \tx,\t\t y,\t z,\t\t fx,\t\t fy,\t\t fz,\t\t T,\t\t dA"
HEADER = "# \t\tx,\t\t y,\t\t z,\t\t fx,\t\t fy,\t\t fz,\t\t dA"

T_FIELD = """
dimensions [0 0 0 1 0 0 0];
internalField uniform 290;
boundaryField { inlet { type zeroGradient; } outlet { type zeroGradient; }
                walls { type fixedValue; value uniform 300; } }
"""


class FaceLoadExportTest(FoamTestCase):

    def setUp(self):
        super().setUp()
        self.case = self.box()
        self.case.set("0/p", "internalField", "uniform 2")
        self.case.set("0/U", "internalField", "uniform (1 0 0)")
        self.case.set("0/U", "boundaryField/walls", "{ type fixedValue; value uniform (1 0 0); }")

    def table(self, time, patch):
        with open(self.case.path("postProcessing/surfaceQuantities", time, patch, "surfaceQuantities.csv")) as f:
            return f.read().splitlines()

    def test_forces_temperature_and_density_of_the_export_dictionary(self):
        self.case.write("system/faceLoadExportDict", "bcs (inlet walls);\nrho [1 -3 0 0 0 0 0] 1000;\n")
        self.case.write("constant/transportProperties",
                        "transportModel Newtonian;\nnu 0.01;\nrho [1 -3 0 0 0 0 0] 1;\n")
        self.case.write("0/T", T_FIELD, cls="volScalarField")
        _, log = self.case.run("faceLoadExport", cwd=self.case.root)
        self.assertEqual(log.count("Resetting rho to rho [1 -3 0 0 0 0 0] 1000 (Assuming incompressible case)"), 1)
        inlet = self.table("0", "inlet")
        self.assertEqual(inlet[0], HEADER_T)
        walls = self.table("0", "walls")
        self.assertEqual(walls[0], HEADER_T)
        self.assertEqual(len(walls), 1 + 16)
        row = walls[1].split(",\t")
        self.assertTrue(walls[1].startswith("\t"))
        self.assertEqual(len(row), 8)
        self.assertEqual(float(row[6]), 300)
        self.assertEqual(float(row[7]), 0.25)
        rows = [[float(v) for v in l.split(",\t")] for l in inlet[1:]]
        self.assertEqual(len(rows), 4)
        for x, y, z, fx, fy, fz, T, dA in rows:
            self.assertEqual((x, fx, fy, fz, dA), (0, -500, 0, 0, 0.25))

    def test_time_selection_skips_and_warnings(self):
        self.case.write("system/faceLoadExportDict", "bcs (inlet nope);\n")
        os.makedirs(self.case.path("1"))
        with open(self.case.path("0/p")) as src, open(self.case.path("1/p"), "w") as dst:
            dst.write(src.read())
        _, log = self.case.run("faceLoadExport", "-time", "0.4", cwd=self.case.root)
        self.assertNotIn("Resetting rho", log)
        self.assertIn("Warning: There is no patch named nope!!!\n\t ... skipping this patch", log)
        self.assertIn("U file does not exist, skipping time 1", log)
        self.assertEqual(os.listdir(self.case.path("postProcessing/surfaceQuantities/1")), [])
        inlet = self.table("0", "inlet")
        self.assertEqual(inlet[0], HEADER)
        # Without rho: kinematic pressure times area.
        self.assertEqual([float(v) for v in inlet[1].split(",\t")][3:], [-0.5, 0, 0, 0.25])
        _, log = self.case.run("faceLoadExport", "-latestTime", cwd=self.case.root)
        self.assertNotIn("Time = 0\n", log)
        self.assertIn("Time = 1\n", log)

    def test_missing_dictionary_is_fatal(self):
        rc, log = self.case.run("faceLoadExport", check=False, cwd=self.case.root)
        self.assertEqual(rc, 1)
        self.assertIn("faceLoadExportDict", log)


if __name__ == "__main__":
    main()
