#!/usr/bin/env python3
"""End to end through Duvane -write -exec: the example fan heated by a fixed heat flux of
20000 W/m2 on the duct's hub. Its wall temperature runs into the temperature bound (the 1500 K a
heat-flux wall takes by default); the solver warns once per point, naming the bound, its entry
and the count of wall faces it holds, and Duvane passes the warning on. The count is checked
against the hub's values in the written field, serial and on 2 processes."""

import os
import re
import shutil
import struct

from foamcase import FoamTestCase, main, run_in_budget

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
DUVANE = os.path.join(os.environ.get("DUVANE_FOAM_BIN", ""), "Duvane")
EXAMPLE = os.path.join(ROOT, "examples", "axialFan")

HEATED = """
equationOfState perfectGas
initialTemperature 293_K
1_inletBoundaryCondition-1_totalTemperature 293_K 293_K
numberOfWallBoundaryConditions 2
1_wallBoundaryCondition-temperatureBCType fixedHeatFlux
1_wallBoundaryCondition-heatFlux 20000
1_wallBoundaryCondition-patches 1:hub
2_wallBoundaryCondition-temperatureBCType adiabaticWall
2_wallBoundaryCondition-patches 1:shroud 2:hub 2:shroud 2:blade
"""


def patch_values(path, patch):
    """The face values of a patch of a binary scalar field."""
    with open(path, "rb") as f:
        data = f.read()
    found = re.compile(rb"value\s+nonuniform\s+List<scalar>\s+(\d+)\s*\(").search(data, data.index(patch.encode()))
    n = int(found.group(1))
    return struct.unpack("<%dd" % n, data[found.end():found.end() + 8 * n])


class BoundWarnings(FoamTestCase):
    def test_heated_hub_at_the_temperature_bound(self):
        self.assertTrue(os.path.exists(DUVANE), "Duvane is not built: " + DUVANE)
        shutil.copytree(os.path.join(EXAMPLE, "geometry"), os.path.join(self.tmp, "geometry"))
        with open(os.path.join(EXAMPLE, "axialFan.nyra")) as f:
            text = f.read()
        for key, value in (("physicalModel", "heatTransfer"), ("referencePressure", "1e5_Pa"),
                           ("1_outletBoundaryCondition-1_fixedPressure", "1e5_Pa 1e5_Pa"),
                           ("initialPressure", "1e5_Pa")):
            text = re.sub(r"^%s .*$" % re.escape(key), "%s %s" % (key, value), text, flags=re.M)
        counts = []
        for processors in (1, 2):
            with self.subTest(processors=processors):
                name = "hub-%d" % processors
                setup = os.path.join(self.tmp, name + ".nyra")
                with open(setup, "w") as f:
                    f.write(re.sub(r"^processors 1$", "processors %d" % processors, text, flags=re.M) + HEATED)
                case = os.path.join(self.tmp, name)
                code, out = run_in_budget(self, [DUVANE, "-setup", setup, "-dir", case, "-write", "-exec"],
                                          self.tmp, name)
                self.assertEqual(code, 0, out[-3000:])
                self.assertIn("Calculation successfully done.", out)

                warnings = re.findall(
                    r"^Warning: The bound TMax = 1500 \(entry boundingCoeffs/TMax of system/fvSolution, setup "
                    r"keyword \"TMax\"\) held T at its limit on (\d+) boundary faces and 0 of (\d+) cells in (\d+) "
                    r"of the iterations from (\d+) to (\d+) that the point's values average: they are the "
                    r"bound's, not the flow's\.$", out, flags=re.M)
                # One per point, over the 20 iterations each point averages.
                self.assertEqual([w[2:] for w in warnings], [("20", "60", "80"), ("20", "140", "160")],
                                 out[-3000:])
                self.assertEqual(out.count("Warning: The bound"), 2)
                # The count of the last point: the hub's faces at the bound in the written field.
                hub = patch_values(os.path.join(case, "160", "T"), "duct_hub_wall")
                at_bound = sum(1 for t in hub if t >= 1500 - 1e-9)
                self.assertGreater(at_bound, 0)
                self.assertEqual(int(warnings[1][0]), at_bound)
                counts.append([w[:2] for w in warnings])
        # Serial and on 2 processes, the same counts.
        self.assertEqual(len(counts), 2)
        self.assertEqual(counts[0], counts[1])


if __name__ == "__main__":
    main()
