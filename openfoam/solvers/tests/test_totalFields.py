#!/usr/bin/env python3
"""The total-field block through its test driver on a graded 4 x 4 box: a gas at rest, the
isentropic formulas in cells and on faces, the cell-field and mean-value forms of pTot for a
constant Cp, the arithmetic (not volume-weighted) means of a temperature-dependent Cp and the
warning on non-positive temperatures."""

import math
import re

from foamcase import Case
from thermocase import Gas, R_UNIVERSAL, ThermoTestCase, janaf_cp, main, thermo_dict

BOX = """
vertices ( (0 0 0) (1 0 0) (1 1 0) (0 1 0) (0 0 0.1) (1 0 0.1) (1 1 0.1) (0 1 0.1) );
blocks ( hex (0 1 2 3 4 5 6 7) (4 4 1) simpleGrading (4 1 1) );
boundary
(
    inlet { type patch; faces ((0 4 7 3)); }
    rest  { type wall; faces ((1 2 6 5) (0 1 5 4) (3 7 6 2)); }
    sides { type empty; faces ((0 3 2 1) (4 5 6 7)); }
);
"""
JANAF = "3.0 0.004 0 0 0 0 0"


def cells(values, kind="scalar"):
    if kind == "scalar":
        return "nonuniform List<scalar> %d (%s)" % (len(values), " ".join(repr(v) for v in values))
    return "nonuniform List<vector> %d (%s)" % (
        len(values), " ".join("(%r %r %r)" % v for v in values))


class TotalFields(ThermoTestCase):
    def gas_box(self, name, moving=True, janaf=False):
        case = Case(self.tmp + "/" + name)
        case.write("system/blockMeshDict", BOX)
        case.write("system/controlDict", """
application totalFieldsTest; startFrom startTime; startTime 0; stopAt endTime; endTime 1;
deltaT 1; writeControl timeStep; writeInterval 1; writeFormat ascii; writePrecision 15;
""")
        case.write("system/fvSchemes", "ddtSchemes {} gradSchemes {} divSchemes {} "
                   "laplacianSchemes {} interpolationSchemes { default linear; } snGradSchemes {}\n")
        case.write("system/fvSolution", "solvers {}\n")
        case.write("constant/thermophysicalProperties", thermo_dict(
            thermo="janaf" if janaf else "hConst", janaf=JANAF if janaf else None,
            energy="sensibleInternalEnergy"))
        n = 16
        T = [250.0 + 10 * i for i in range(n)]
        p = [9e4 + 1000 * i for i in range(n)]
        U = [(30.0 * i, -20.0 + 5 * i, 0.0) if moving else (0.0, 0.0, 0.0) for i in range(n)]
        inletU = "(120 10 0)" if moving else "(0 0 0)"
        case.write("0/T", "dimensions [0 0 0 1 0 0 0];\ninternalField %s;\nboundaryField { inlet "
                   "{ type fixedValue; value uniform 320; } rest { type zeroGradient; } sides "
                   "{ type empty; } }\n" % cells(T), cls="volScalarField")
        case.write("0/p", "dimensions [1 -1 -2 0 0 0 0];\ninternalField %s;\nboundaryField { inlet "
                   "{ type fixedValue; value uniform 1.2e5; } rest { type zeroGradient; } sides "
                   "{ type empty; } }\n" % cells(p), cls="volScalarField")
        case.write("0/U", "dimensions [0 1 -1 0 0 0 0];\ninternalField %s;\nboundaryField { inlet "
                   "{ type fixedValue; value uniform %s; } rest { type noSlip; } sides "
                   "{ type empty; } }\n" % (cells(U, "vector"), inletU), cls="volVectorField")
        case.run("blockMesh")
        return case, p, U, T

    def test_formulas_on_cells_and_faces(self):
        for moving in (False, True):
            with self.subTest(moving=moving):
                case, p, U, T = self.gas_box("moving" if moving else "rest", moving)
                _, log = case.run("totalFieldsTest")
                self.assertIn("Calculating pTot ... DONE\n", log)
                self.assertIn("Calculating TTot ...DONE\n", log)
                diff = float(re.search(r"difference of the pTot forms = (\S+)", log).group(1))
                self.assertLess(diff, 1e-13)  # constant Cp: both forms agree
                gas = Gas(1007.0)
                pTot, TTot, Ma = (case.read_internal(0, f) for f in ("pTot", "TTot", "MachAbs"))
                if not moving:
                    self.assertEqual(pTot, p)
                    self.assertEqual(TTot, T)
                    self.assertEqual(Ma, "0")
                self.assertFieldsMatch(pTot, [gas.pTot(*a) for a in zip(p, U, T)], rel=1e-13)
                self.assertFieldsMatch(TTot, [gas.TTot(u, t) for u, t in zip(U, T)], rel=1e-13)
                if moving:
                    self.assertFieldsMatch(Ma, [gas.Mach(u, t) for u, t in zip(U, T)], rel=1e-13)
                # The inlet faces: p 1.2e5, T 320, U (120 10 0) or at rest
                u = (120.0, 10.0, 0.0) if moving else (0.0, 0.0, 0.0)
                for f, expected in (("pTot", gas.pTot(1.2e5, u, 320)), ("TTot", gas.TTot(u, 320)),
                                    ("MachAbs", gas.Mach(u, 320))):
                    value = case.read_patch(0, f, "inlet")
                    value = value[0] if isinstance(value, list) else float(value)
                    self.assertAlmostEqual(value, expected, delta=1e-12 * max(1, expected))

    def test_means_are_cell_averages_and_stay(self):
        case, p, U, T = self.gas_box("janaf", janaf=True)
        _, log = case.run("totalFieldsTest")
        R = R_UNIVERSAL / 28.9
        Cp = [janaf_cp(JANAF, t, R) for t in T]
        m = re.search(r"mean Cp = (\S+), mean Cv = (\S+)", log)
        self.assertAlmostEqual(float(m.group(1)), sum(Cp) / len(Cp), delta=1e-9)
        self.assertAlmostEqual(float(m.group(2)), sum(Cp) / len(Cp) - R, delta=1e-9)
        # The mean-value form differs from the cell-field form once Cp varies
        diff = float(re.search(r"difference of the pTot forms = (\S+)", log).group(1))
        self.assertGreater(diff, 1e-6)
        gas = Gas(sum(Cp) / len(Cp))
        self.assertFieldsMatch(case.read_internal(0, "TTot"),
                               [gas.TTot(u, t) for u, t in zip(U, T)], rel=1e-12)

    def test_non_positive_temperatures_warn_once_with_the_count(self):
        case, _, _, _ = self.gas_box("cold")
        _, log = case.run("totalFieldsTest", "-nonPositiveCells", "3",
                          env={"FOAM_SIGFPE": "false"})
        self.assertEqual(log.count("cells with non-positive T"), 1)
        self.assertIn("3 cells with non-positive T", log)
        self.assertIn("counted 3\n", log)
        _, log = case.run("totalFieldsTest")
        self.assertNotIn("non-positive", log)


if __name__ == "__main__":
    main()
