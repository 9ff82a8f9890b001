#!/usr/bin/env python3
"""End to end through Duvane -write -exec: the example fan as a compressor of a Boussinesq fluid
with a total-temperature inlet. The heat-transfer solver makes no total-temperature field for a
Boussinesq fluid; the compressor's efficiency takes T + |U|^2/(2 Cp) instead (as a fan's does), so
that the run ends in success with finite rows."""

import math
import os
import re
import shutil

from channel import FoamTestCase, main
from foamcase import run_in_budget

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
DUVANE = os.path.join(os.environ.get("DUVANE_FOAM_BIN", ""), "Duvane")

EDITS = (
    (r"^type fan$", "type compressor"),
    (r"^physicalModel incompressible$",
     "physicalModel heatTransfer\nequationOfState Boussinesq\nBoussinesq-beta 3.4e-3\n"
     "referenceTemperature 293_K"),
    (r"^referencePressure .*$", "referencePressure 101325_Pa"),
    (r"^1_iterations .*$", "1_iterations 8 8\naveragingWindow 4"),
    (r"^averagingWindow 20$", ""),
    (r"^1_outletBoundaryCondition-1_fixedPressure .*$",
     "1_outletBoundaryCondition-1_fixedPressure 101325_Pa 101325_Pa\n"
     "1_inletBoundaryCondition-temperatureBCType totalTemperature\n"
     "1_inletBoundaryCondition-1_totalTemperature 293_K 293_K"),
    (r"^initialPressure .*$", "initialPressure 101325_Pa\ninitialTemperature 293_K"),
)

# Columns of an efficiency row (the time, then each quantity with its average): TIn, TOut, TTotIn,
# TTotOut and magUIn, the root of the inlet's mean |U|^2.
T_IN, T_OUT, T_TOT_IN, T_TOT_OUT, MAG_U_IN = 23, 25, 27, 29, 37
# The fluid's Cp (air's default).
CP = 1004.0

class BoussinesqCompressor(FoamTestCase):
    def test_runs_with_the_inlet_total_temperature(self):
        self.assertTrue(os.path.exists(DUVANE), "Duvane is not built: " + DUVANE)
        example = os.path.join(ROOT, "examples", "axialFan")
        shutil.copytree(os.path.join(example, "geometry"), os.path.join(self.tmp, "geometry"))
        with open(os.path.join(example, "axialFan.nyra")) as f:
            text = f.read()
        for pattern, replacement in EDITS:
            text, count = re.subn(pattern, replacement, text, flags=re.M)
            self.assertEqual(count, 1, pattern)
        setup = os.path.join(self.tmp, "compressor.nyra")
        with open(setup, "w") as f:
            f.write(text)
        case = os.path.join(self.tmp, "case")
        code, out = run_in_budget(self, [DUVANE, "-setup", setup, "-dir", case, "-write", "-exec"],
                                  self.tmp, "the Boussinesq compressor")
        self.assertEqual(code, 0, out[-3000:])
        self.assertIn(" * run heatSteadySolver (1 processes)", out)
        self.assertIn("Calculation successfully done.", out)
        self.assertNotIn("request for volScalarField", out)

        path = os.path.join(case, "postProcessing", "efficiency-0", "0", "efficiency.csv")
        with open(path) as f:
            rows = [[float(v) for v in l.replace(",", " ").split()]
                    for l in f if l.strip() and not l.startswith("#")]
        self.assertEqual(len(rows), 16, path)
        for row in rows:
            self.assertTrue(all(math.isfinite(v) for v in row), row)
            # A Boussinesq inlet holds the given 293 K as its static temperature (its psi is 0), and
            # its total temperature is T + |U|^2/(2 Cp) with the inlet's own mean |U|^2.
            self.assertAlmostEqual(row[T_IN], 293.0, delta=0.01, msg=row)
            self.assertAlmostEqual(row[T_TOT_IN], row[T_IN] + row[MAG_U_IN] ** 2 / (2 * CP), delta=1e-3,
                                   msg=row)
            self.assertTrue(290 < row[T_OUT] < 300 and 290 < row[T_TOT_OUT] < 300, row)

if __name__ == "__main__":
    main()
