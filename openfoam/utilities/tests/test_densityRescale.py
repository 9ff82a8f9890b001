"""densityRescale turns a kinematic pressure into Pa: rho*p + pRef on cells and every patch."""

import os
import sys

sys.path.insert(0, os.environ.get("DUVANE_FOAM_TESTS",
                                  os.path.join(os.path.dirname(__file__), "../../solvers/tests")))
from foamcase import FoamTestCase, main  # noqa: E402

P = """
dimensions [0 2 -2 0 0 0 0];
internalField nonuniform List<scalar> 8 (1 2 3 4 5 6 7 %g);
boundaryField
{
    inlet  { type calculated; value uniform 3; }
    outlet { type fixedValue; value uniform %g; }
    walls  { type zeroGradient; }
}
"""


class DensityRescaleTest(FoamTestCase):

    def setUp(self):
        super().setUp()
        self.case = self.box()
        self.case.write("0/p", P % (8, 0), cls="volScalarField")
        self.case.write("1/p", P % (80, 10), cls="volScalarField")

    def test_rho_and_pref_on_every_value_of_each_time(self):
        _, log = self.case.run("densityRescale", "-rho", "1000", "-pRef", "101325")
        self.assertIn("writing field p_rgh", log)
        for time, last, outlet in ((0, 8, 0), (1, 80, 10)):
            out = self.case.read_internal(time, "p_rgh")
            self.assertEqual(out, [1000 * v + 101325 for v in (1, 2, 3, 4, 5, 6, 7, last)])
            self.assertEqual(float(self.case.read_patch(time, "p_rgh", "inlet")), 3 * 1000 + 101325)
            self.assertEqual(float(self.case.read_patch(time, "p_rgh", "outlet")), 1000 * outlet + 101325)
            with open(self.case.path(str(time), "p_rgh")) as f:
                text = f.read()
            self.assertIn("[1 -1 -2 0 0 0 0]", text)
            self.assertRegex(text, r"outlet\s*\{\s*type\s+fixedValue;")
            # The input stays as it was.
            self.assertEqual(self.case.read_internal(time, "p")[-1], last)

    def test_names_and_default_reference(self):
        os.rename(self.case.path("0/p"), self.case.path("0/pk"))
        self.case.run("densityRescale", "-rho", "2", "-pName", "pk", "-pOutName", "pAbs", "-time", "0")
        self.assertEqual(self.case.read_internal(0, "pAbs")[:2], [2, 4])
        self.assertFalse(os.path.exists(self.case.path("1/pAbs")))

    def test_refusals(self):
        for args, text in ((("-rho", "1000", "-region", "fluid"), "Option -region fluid is not supported"),
                           (("-pRef", "1"), "rho"),
                           (("-rho", "1000", "-pName", "nope"), "nope")):
            with self.subTest(args=args):
                rc, log = self.case.run("densityRescale", *args, check=False)
                self.assertEqual(rc, 1)
                self.assertIn(text, log)
        self.assertFalse(os.path.exists(self.case.path("0/p_rgh")))


if __name__ == "__main__":
    main()
