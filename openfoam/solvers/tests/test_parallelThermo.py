#!/usr/bin/env python3
"""The four compressible and heat-transfer programs on 2 ranks (scotch): the first iteration's
bounding counts in cells equal the serial run's, its cell extrema and first continuity line agree
to rounding (linear solves converged)."""

import os
import re
import subprocess

from foamcase import foam_env, main, program
from test_compTransientSolver import CompTransientSolver
from test_heatSolvers import HeatSolvers
from thermocase import ThermoTestCase

NUMBER = r"(-?[\d.]+(?:e[-+]?\d+)?)"


def first_step(log):
    at = log.index("\nTime = ")
    return log[at:log.index("ExecutionTime", at)]


def cell_reports(step):
    out = []
    for m in re.finditer(r"(\w+) bounded in (\d+) cells and \d+ faces, \w+ \(cell\) = " + NUMBER,
                         step):
        out.append((m.group(1), int(m.group(2)), float(m.group(3))))
    return out


def continuity(step):
    m = re.search(r"time step continuity errors : sum local = %s, global = %s, cumulative = %s"
                  % (NUMBER, NUMBER, NUMBER), step)
    return tuple(float(v) for v in m.groups())


class ParallelThermo(ThermoTestCase):
    # Borrowed case builders of the program tests
    shockTube = CompTransientSolver.shockTube
    hotRoom = HeatSolvers.hotRoom
    hotRadiationRoom = HeatSolvers.hotRadiationRoom

    def mpirun(self, case, prog):
        mpiexec = os.environ.get("DUVANE_MPIEXEC") or "mpiexec"
        args = ["-n", "2", "--oversubscribe", "-x", "LD_LIBRARY_PATH", "-x", "WM_PROJECT_DIR",
                "-x", "PATH"]
        if os.geteuid() == 0:
            args.insert(0, "--allow-run-as-root")
        res = subprocess.run([mpiexec, *args, program(prog), "-parallel", "-case", case.root],
                             env=foam_env(), stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             text=True, timeout=240)
        self.assertEqual(res.returncode, 0, res.stdout[-3000:])
        self.assertIn("nProcs : 2", res.stdout)
        return res.stdout

    def test_first_iteration_matches_serial(self):
        cases = (
            ("compSteadySolver", lambda n: self.squareBend(name=n, endTime=1),
             "boundingCoeffs { UMax 20; rhoMax 1.2; pMax 115000; }\n"),
            ("compTransientSolver", lambda n: self.shockTube(n, endTime="0.00002"),
             "boundingCoeffs { UMax 5; TMax 340; TMin 285; }\n"),
            ("heatSteadySolver", lambda n: self.hotRadiationRoom(n, endTime=1),
             "boundingCoeffs { UMax 0.001; TMax 305; rhoMin 1.16; }\n"),
            ("heatTransientSolver", lambda n: self.hotRoom(n, endTime=2),
             "boundingCoeffs { UMax 1e-4; TMax 301; p_rghMax 100011; }\n"),
        )
        for prog, make, bounds in cases:
            with self.subTest(prog=prog):
                serial, parallel = make(prog + "-serial"), make(prog + "-parallel")
                for case in (serial, parallel):
                    # Converged linear solves, so that only rounding tells the runs apart
                    path = case.path("system/fvSolution")
                    with open(path) as f:
                        text = f.read()
                    text = re.sub(r"relTol\s+[^;]+;", "relTol 0;", text)
                    text = re.sub(r"tolerance\s+[^;]+;", "tolerance 1e-13;", text)
                    with open(path, "w") as f:
                        f.write(text + bounds)
                parallel.write("system/decomposeParDict", "numberOfSubdomains 2;\nmethod scotch;\n")
                parallel.run("decomposePar", "-force")
                _, slog = serial.run(prog)
                plog = self.mpirun(parallel, prog)
                s, p = first_step(slog), first_step(plog)
                sr, pr = cell_reports(s), cell_reports(p)
                self.assertGreater(len(sr), 1)
                self.assertGreater(sum(r[1] for r in sr), 0, s)
                self.assertEqual([r[:2] for r in sr], [r[:2] for r in pr])
                for a, b in zip(sr, pr):
                    self.assertAlmostEqual(a[2], b[2], delta=1e-8 * max(1.0, abs(a[2])))
                for a, b in zip(continuity(s), continuity(p)):
                    # converged errors are at the level of the solvers' tolerance
                    self.assertAlmostEqual(a, b, delta=1e-6 * abs(a) + 1e-8)


if __name__ == "__main__":
    main()
