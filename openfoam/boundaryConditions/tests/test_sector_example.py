#!/usr/bin/env python3
"""The sector variant of the axial fan example study (make-geometry.py --sector: a 60 degree duct
sector of 6 segments, a 90 degree rotor sector of 4 with one blade, periodic sides as rotationAMI),
written, meshed and calculated by the command-line program: steady with incSteadySolver and MRF,
once with periodicAMI coupling between the sectors and once with a mixing plane, and a transient
point whose mixing plane becomes periodicAMI while the rotor turns. After each point the
full-machine flows (interface flow times the component's segments) of both sides agree within 1%;
also for the compressible variant on compSteadySolver."""

import glob
import os
import re
import shutil
import subprocess

from bccase import main, run_study
from foamcase import FOAM_BIN, FoamTestCase, dat_rows, require_built

EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "examples",
                       "axialFan")
SEGMENTS = {"duct-to-rotor": 6, "rotor-from-duct": 4}


def sector_setup(text, mixing, transient, processors, points=1):
    """The example's setup turned into the sector study; with points 2 the speedline keeps its
    two points and boundary conditions, the first of 300 iterations."""
    replace = [
        ("\n1_filePath geometry/duct\n", "\n1_filePath geometrySector/duct\n"),
        ("\n2_filePath geometry/rotor\n", "\n2_filePath geometrySector/rotor\n"),
        ("\n1_numberOfPeriodicSegments 1\n", "\n1_numberOfPeriodicSegments 6\n"),
        ("\n2_numberOfPeriodicSegments 1\n", "\n2_numberOfPeriodicSegments 4\n"),
        ("\n1_internalPoint 0.1 0.001 -0.075\n", "\n1_internalPoint 0.0866 0.05 -0.075\n"),
        # off the faces of the rotor's background mesh, which now starts at the sector's corner
        ("\n2_internalPoint 0.1 0.03 0.02\n", "\n2_internalPoint 0.101 0.033 0.021\n"),
        ("\n1_shroud shroud\n", "\n1_shroud shroud\n1_rotationAMI periodic1 periodic2\n"),
        ("\n2_blade blade\n", "\n2_blade blade\n2_rotationAMI periodic1 periodic2\n"),
    ]
    if mixing:
        replace += [
            ("\n1_2_outletInterface toRotor\n",
             "\n1_2_outletInterface toRotor\n1_2_outletInterface-mixingPlanes 1\n"),
            ("\n2_1_inletInterface fromDuct\n",
             "\n2_1_inletInterface fromDuct\n2_1_inletInterface-mixingPlanes 1\n"),
        ]
    for old, new in replace:
        assert old in text, old
        text = text.replace(old, new)
    if points == 1:
        text = re.sub(r"\n1_numberOfPoints [^\n]*", "\n1_numberOfPoints 1", text)
        text = re.sub(r"\n1_iterations [^\n]*", "\n1_iterations 300", text)
        text = re.sub(r"\n1_inletBoundaryCondition-1_volumetricFlowRate [^\n]*",
                      "\n1_inletBoundaryCondition-1_volumetricFlowRate 0.5_m^3/s", text)
        text = re.sub(r"\n1_outletBoundaryCondition-1_fixedPressure [^\n]*",
                      "\n1_outletBoundaryCondition-1_fixedPressure 0_Pa", text)
    else:
        text = re.sub(r"\n1_iterations [^\n]*", "\n1_iterations 300 20", text)
    text = re.sub(r"\nprocessors [^\n]*", "\nprocessors %d" % processors, text)
    if transient:
        # 300 steady iterations, then 20 steps of 0.2 ms: the rotor turns by 36 degrees; the flows of
        # the two sides, apart by 2% just after the switch to periodicAMI, agree within 0.4% by then
        text = re.sub(r"\ntransient [^\n]*", "\ntransient yes\ntimeStep constant\ndeltaT 0.0002_s", text)
        text += "1_transientTimes 0.004_s\n"
    return text


class SectorExample(FoamTestCase):
    def setUp(self):
        super().setUp()
        require_built(self, "Duvane", "incSteadySolver", "gridUnion", "meshStage")

    def study(self, name, mixing, transient=False, processors=1, setup=None):
        work = os.path.join(self.tmp, name)
        shutil.copytree(EXAMPLE, work)
        subprocess.run(["python3", "make-geometry.py", "--sector"], cwd=work, check=True,
                       stdout=subprocess.DEVNULL)
        path = os.path.join(work, "axialFan.nyra")
        with open(setup or path) as f:
            text = sector_setup(f.read(), mixing, transient, processors, 2 if setup else 1)
        with open(path, "w") as f:
            f.write(text)
        run_study(self, work, name)
        return os.path.join(work, "case")

    def flows(self, case, time=None):
        """The full-machine flows of both interface sides at the last (or the given) time: the
        interfaces function objects scale the sector's flow by the component's segments."""
        with open(os.path.join(case, "system", "interfaces.fun")) as f:
            objects = f.read()
        result = {}
        for name, segments in SEGMENTS.items():
            self.assertRegex(objects, r"\n%s\n\{[^}]*\n\s*multiplier %d;" % (name, segments))
            table = glob.glob(os.path.join(case, "postProcessing", name, "*", "interfaces.csv"))
            self.assertEqual(len(table), 1, name)
            with open(table[0]) as f:
                header = [h.strip() for h in f.readline().lstrip("#").split(",")]
            column = [i for i, h in enumerate(header) if h.startswith("phi ")][0]
            rows = dat_rows(table[0])
            by_time = {float(r[0].rstrip(",")): float(r[column].rstrip(",")) for r in rows}
            result[name] = abs(by_time[time if time is not None else max(by_time)])
        return result

    def check(self, case, patches, processors, solver="incSteadySolver", time=None, logs=None,
              inflow=0.5):
        with open(os.path.join(case, "constant", "polyMesh", "boundary")) as f:
            boundary = f.read()
        for kind, count in patches.items():
            self.assertEqual(boundary.count("type            %s;" % kind), count, kind)
        logs = glob.glob(os.path.join(logs or case, "logRun", "solve-out-*-%s-*.log" % solver))
        self.assertEqual(len(logs), 1, solver)
        with open(logs[0]) as f:
            self.assertIn("nProcs : %d\n" % processors, f.read())
        flows = self.flows(case, time)
        a, b = flows["duct-to-rotor"], flows["rotor-from-duct"]
        # what enters the whole machine (m3/s, or kg/s when compressible)
        self.assertAlmostEqual(a, inflow, delta=0.01 * inflow)
        self.assertAlmostEqual(a, b, delta=0.01 * a)

    def periodic(self, processors):
        # Sectors of different size joined by periodicAMI, the periodic sides by cyclicAMI.
        case = self.study("periodic%d" % processors, mixing=False, processors=processors)
        with open(os.path.join(case, "constant", "MRFProperties")) as f:
            self.assertRegex(f.read(), r"cellZone referenceFrame2;[^}]*omega 157\.08;")
        self.check(case, {"periodicAMI": 2, "cyclicAMI": 4}, processors, time=300.0)

    def transient(self, processors):
        case = self.study("transient%d" % processors, mixing=True, transient=True,
                          processors=processors)
        self.check(case, {"mixingInterfacePatch": 2, "cyclicAMI": 4}, processors, time=300.0)
        # the transient point: the mixing planes turn into periodicAMI, the rotor mesh moves
        moving = os.path.join(case, "transient", "1_1")
        with open(os.path.join(moving, "constant", "dynamicMeshDict")) as f:
            self.assertIn("solidBody", f.read())
        self.check(moving, {"periodicAMI": 2, "cyclicAMI": 4, "mixingInterfacePatch": 0},
                   processors, solver="incTransientSolver", time=0.004, logs=case)

    def test_periodic_steady(self):
        self.periodic(1)

    def test_mixing_steady(self):
        case = self.study("mixing", mixing=True)
        self.check(case, {"mixingInterfacePatch": 2, "cyclicAMI": 4}, 1, time=300.0)

    def test_transient_point(self):
        self.transient(1)

    def test_compressible(self):
        # The compressible variant on compSteadySolver with mixing planes: 0.6 kg/s at the first point.
        require_built(self, "compSteadySolver")
        setup = os.path.join(EXAMPLE, "..", "..", "openfoam", "solvers", "tests", "fixtures",
                             "axialFan-compressible.nyra")
        case = self.study("compressible", mixing=True, setup=setup)
        self.check(case, {"mixingInterfacePatch": 2, "cyclicAMI": 4}, 1, solver="compSteadySolver",
                   time=300.0, inflow=0.6)


if __name__ == "__main__":
    main()
