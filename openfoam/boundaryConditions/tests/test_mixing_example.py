#!/usr/bin/env python3
"""The axial fan example study with a mixing plane between duct and rotor
(1_2_outletInterface-mixingPlanes 1, 2_1_inletInterface-mixingPlanes 1), written, meshed and
calculated with incSteadySolver by the command-line program, on 1 and 2 processes: after a
300-iteration point the flows that the interfaces function objects measure on both sides of the
interface agree within 1%."""

import glob
import os
import re
import shutil
import subprocess

from bccase import main, run_study
from foamcase import FOAM_BIN, FoamTestCase, dat_rows, require_built

EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "examples",
                       "axialFan")


class MixingExample(FoamTestCase):
    def setUp(self):
        super().setUp()
        require_built(self, "Duvane", "incSteadySolver", "gridUnion", "meshStage")

    def study(self, processors, setup=None):
        work = os.path.join(self.tmp, "study%d%s" % (processors, "c" if setup else ""))
        shutil.copytree(EXAMPLE, work)
        subprocess.run(["python3", "make-geometry.py"], cwd=work, check=True,
                       stdout=subprocess.DEVNULL)
        path = os.path.join(work, "axialFan.nyra")
        if setup:
            shutil.copyfile(setup, path)
        with open(path) as f:
            text = f.read()
        text = text.replace("\n1_2_outletInterface toRotor\n",
                            "\n1_2_outletInterface toRotor\n1_2_outletInterface-mixingPlanes 1\n")
        text = text.replace("\n2_1_inletInterface fromDuct\n",
                            "\n2_1_inletInterface fromDuct\n2_1_inletInterface-mixingPlanes 1\n")
        text = re.sub(r"\n1_iterations [^\n]*", "\n1_iterations 300 20", text)
        text = re.sub(r"\nprocessors [^\n]*", "\nprocessors %d" % processors, text)
        with open(path, "w") as f:
            f.write(text)
        run_study(self, work, os.path.basename(work))
        return os.path.join(work, "case")

    def check(self, case, processors, solver="incSteadySolver", least=0.4):
        with open(os.path.join(case, "constant", "polyMesh", "boundary")) as f:
            boundary = f.read()
        self.assertEqual(boundary.count("type            mixingInterfacePatch;"), 2)
        logs = glob.glob(os.path.join(case, "logRun", "solve-out-*-%s-1.log" % solver))
        self.assertEqual(len(logs), 1)
        with open(logs[0]) as f:
            log = f.read()
        self.assertNotIn("libNYRAmixingPlaneBoundaryConditions.so", log)
        self.assertIn("nProcs : %d\n" % processors, log)
        flows = {}
        for name in ("duct-to-rotor", "rotor-from-duct"):
            rows = dat_rows(os.path.join(case, "postProcessing", name, "0", "interfaces.csv"))
            header = None
            with open(os.path.join(case, "postProcessing", name, "0", "interfaces.csv")) as f:
                header = [h.strip() for h in f.readline().lstrip("#").split(",")]
            column = [i for i, h in enumerate(header) if h.startswith("phi ")][0]
            by_time = {float(r[0].rstrip(",")): float(r[column].rstrip(",")) for r in rows}
            flows[name] = by_time[300.0]
        # full wheels on both sides: segment multipliers 1
        a, b = abs(flows["duct-to-rotor"]), abs(flows["rotor-from-duct"])
        self.assertGreater(a, least)
        self.assertAlmostEqual(a, b, delta=0.01 * a)

    def test_serial(self):
        self.check(self.study(1), 1)

    def test_two_processes(self):
        self.check(self.study(2), 2)

    def test_compressible(self):
        # The compressible variant of the example on compSteadySolver: mass flows in kg/s.
        require_built(self, "compSteadySolver")
        case = self.study(1, os.path.join(EXAMPLE, "..", "..", "openfoam", "solvers", "tests",
                                          "fixtures", "axialFan-compressible.nyra"))
        self.check(case, 1, solver="compSteadySolver", least=0.4)


if __name__ == "__main__":
    main()
