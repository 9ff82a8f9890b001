#!/usr/bin/env python3
"""Benchmark, run by hand (not part of the test suite): the build time of the periodicAMI
interpolation against v1912's cyclicAMI on the same 30-degree pair with segments 1/1 (goal: at
most 1.2 times; medians of five runs of each, in turns), how it grows with segments 12/8 and
with 1, 2 and 4 ranks, and the time per step of pimpleFoam with the rotor side turning.

    DUVANE_FOAM_BIN=build/bin DUVANE_FOAM_LIB=build/lib/openfoam \\
    PYTHONPATH=openfoam/solvers/tests python3 openfoam/boundaryConditions/tests/bench_periodic.py
"""

import os
import re
import statistics
import subprocess
import time
import unittest

from foamcase import foam_env, program
from sectorcase import SectorTestCase
import test_periodic_run

AROUND, BANDS = 60, 40
REPEATS = 5


class Benchmark(SectorTestCase):
    def build_time(self, case, ranks=1):
        case.write("system/periodicAMIDriverDict", "patch a_per;\ntests (buildTime);\n")
        if ranks == 1:
            _, log = case.run("periodicAMIDriver")
        else:
            case.write("system/decomposeParDict", "numberOfSubdomains %d;\nmethod scotch;\n"
                       % ranks)
            case.run("decomposePar", "-force")
            cmd = [os.environ.get("DUVANE_MPIEXEC") or "mpiexec", "-n", str(ranks),
                   "--oversubscribe", "-x", "LD_LIBRARY_PATH", "-x", "WM_PROJECT_DIR", "-x",
                   "PATH"]
            if os.geteuid() == 0:
                cmd.insert(1, "--allow-run-as-root")
            log = subprocess.run(cmd + [program("periodicAMIDriver"), "-parallel", "-case",
                                        case.root], env=foam_env(), stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, text=True, check=True).stdout
        return float(re.search(r"PAMI BUILDTIME (\S+)", log).group(1))

    def test_build_times(self):
        one = "type periodicAMI; neighbourPatch %s; transform noOrdering; " \
              "rotationAxis (0 0 1); rotationCentre (0 0 0); segments 1;"
        mine = self.pair(a=(30, AROUND), b=(30, AROUND - 7), nr=BANDS, name="periodic",
                         a_entries=one % "b_per", b_entries=one % "a_per")
        ref = self.pair(a=(30, AROUND), b=(30, AROUND - 7), nr=BANDS, name="cyclicAMI",
                        a_entries="type cyclicAMI; neighbourPatch b_per; transform noOrdering;",
                        b_entries="type cyclicAMI; neighbourPatch a_per; transform noOrdering;")
        # in turns, so that a change of the machine's load meets both alike; medians
        runs = [(self.build_time(mine), self.build_time(ref)) for _ in range(REPEATS)]
        t_mine = statistics.median(m for m, _ in runs)
        t_ref = statistics.median(r for _, r in runs)
        ratio = statistics.median(m / r for m, r in runs)
        print("\nsegments 1/1, %d faces: periodicAMI %.3f s, cyclicAMI %.3f s, ratio %.2f "
              "(goal <= 1.2; medians of %d runs in turns)"
              % (AROUND * BANDS, t_mine, t_ref, ratio, REPEATS))
        sectors = self.pair(a=(30, AROUND), b=(45, AROUND * 3 // 2), nr=BANDS, name="sectors")
        for ranks in (1, 2, 4):
            print("segments 12/8, %d ranks: %.3f s" % (ranks, self.build_time(sectors, ranks)))

    def test_rotating_step_time(self):
        run = test_periodic_run.SectorRun("test_rotating_side_rebuilds_the_interpolation_every_step")
        run.tmp = self.tmp
        start = time.time()
        run.test_rotating_side_rebuilds_the_interpolation_every_step()
        print("\nrotating run of the test duct: %.3f s per step (5 steps, meshing included)"
              % ((time.time() - start) / 5))


if __name__ == "__main__":
    unittest.main(verbosity=2)
