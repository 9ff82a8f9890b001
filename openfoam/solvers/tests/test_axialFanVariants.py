#!/usr/bin/env python3
"""End to end through Duvane -write -exec: the compressible and heat-transfer variants of the
axial fan example (fixtures/), steady on one and two processes and with a transient point, each
ending with "Calculation successfully done." and finite efficiency rows."""

import math
import os
import re
import shutil

from foamcase import FoamTestCase, main, run_in_budget

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
DUVANE = os.path.join(os.environ.get("DUVANE_FOAM_BIN", ""), "Duvane")


def transient_variant(text, mode):
    """One point of the first speedline, followed by a transient run of three steps."""
    edits = ((r"^transient no$", "transient %s\ntimeStep constant\ndeltaT 0.0001_s" % mode),
             (r"^1_numberOfPoints .*$", "1_numberOfPoints 1"),
             (r"^1_iterations .*$", "1_iterations 4\n1_transientTimes 0.0003_s"),
             (r"^(1_(?:in|out)letBoundaryCondition-1_\w+) (\S+) \S+$", r"\1 \2"))
    for pattern, replacement in edits:
        text = re.sub(pattern, replacement, text, flags=re.M)
    return text


# (fixture, processors, transient mode, steady program, transient program, extra edits)
VARIANTS = (
    ("axialFan-compressible", 1, None, "compSteadySolver", None, ()),
    ("axialFan-compressible", 2, None, "compSteadySolver", None, ()),
    ("axialFan-compressible", 1, "yes", "compSteadySolver", "compTransientSolver", ()),
    ("axialFan-heatTransfer", 1, None, "heatSteadySolver", None, ()),
    ("axialFan-heatTransfer", 2, None, "heatSteadySolver", None, ()),
    ("axialFan-heatTransfer", 1, "semiAMI", "heatSteadySolver", "heatTransientSolver", ()),
)


class AxialFanVariants(FoamTestCase):
    def check_efficiency(self, path):
        with open(path) as f:
            rows = [l for l in f if l.strip() and not l.startswith("#")]
        self.assertGreater(len(rows), 0, path)
        for row in rows:
            values = [float(v) for v in row.replace(",", " ").split()]
            self.assertTrue(all(math.isfinite(v) for v in values), row)
            # Every variant is a gas with a temperature: TTotIn and TTotOut (quantities 14 and 15,
            # after the time) are temperatures, never 0 K, the Boussinesq fluid's too.
            for column in (27, 29):
                self.assertTrue(250 < values[column] < 400, row)

    def test_variants(self):
        self.assertTrue(os.path.exists(DUVANE), "Duvane is not built: " + DUVANE)
        geometry = os.path.join(ROOT, "examples", "axialFan", "geometry")
        shutil.copytree(geometry, os.path.join(self.tmp, "geometry"))
        for fixture, processors, mode, steady, transient, extra in VARIANTS:
            with self.subTest(fixture=fixture, processors=processors, transient=mode):
                with open(os.path.join(HERE, "fixtures", fixture + ".nyra")) as f:
                    text = f.read()
                text = re.sub(r"^processors 1$", "processors %d" % processors, text, flags=re.M)
                if mode:
                    text = transient_variant(text, mode)
                for pattern, replacement in extra:
                    text = re.sub(pattern, replacement, text, flags=re.M)
                name = "%s-%d-%s" % (fixture, processors, mode or "steady")
                setup = os.path.join(self.tmp, name + ".nyra")
                with open(setup, "w") as f:
                    f.write(text)
                case = os.path.join(self.tmp, name)
                code, out = run_in_budget(self, [DUVANE, "-setup", setup, "-dir", case, "-write",
                                                 "-exec"], self.tmp, name)
                self.assertEqual(code, 0, out[-3000:])
                self.assertIn("Calculation successfully done.", out)
                self.assertIn(" * run %s (%d processes)" % (steady, processors), out)
                self.check_efficiency(os.path.join(case, "postProcessing", "efficiency-0", "0",
                                                   "efficiency.csv"))
                logs = os.listdir(os.path.join(case, "logRun"))
                self.assertTrue(any(steady in l for l in logs), logs)
                if transient:
                    self.assertTrue(any(transient in l for l in logs), logs)
                    self.check_efficiency(os.path.join(case, "transient", "1_1", "postProcessing",
                                                       "efficiency-0", "0", "efficiency.csv"))


if __name__ == "__main__":
    main()
