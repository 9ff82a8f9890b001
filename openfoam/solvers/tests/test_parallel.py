#!/usr/bin/env python3
"""decomposePar with the scotch method (the project's real scotchDecomp library), then
mpiexec -n 2 incSteadySolver -parallel: the bounded cell counts and extrema of the first iteration
equal the serial run's (processor-patch faces differ by design)."""

import os
import re
import subprocess

from foamcase import FoamTestCase, foam_env, main, program

DECOMPOSE = "numberOfSubdomains 2;\nmethod scotch;\n"
NUMBER = r"(-?[\d.]+(?:e[-+]?\d+)?)"


def cell_reports(log):
    """(field key, cell count, cell extremum) and cell component extrema of the first iteration."""
    first = log[log.index("Time = 1\n"):]
    first = first[:first.index("ExecutionTime")]
    out = []
    for m in re.finditer(r"(\w+) bounded in (\d+) cells and \d+ faces, \w+ \(cell\) = " + NUMBER,
                         first):
        out.append((m.group(1), int(m.group(2)), float(m.group(3))))
    for m in re.finditer(r"^cells: .*= \(([^)]*)\), .*= \(([^)]*)\)$", first, re.M):
        out.append(("cells", tuple(float(v) for v in (m.group(1) + " " + m.group(2)).split())))
    return out


class Parallel(FoamTestCase):
    def test_scotch_decomposition_and_parallel_run(self):
        bounds = "boundingCoeffs { pMax 0.5; pMin -0.02; UMax 0.7; }\n"
        serial = self.box(n=(20, 10, 1), size=(2, 1, 0.1), solution_extra=bounds, name="serial")
        _, slog = serial.run("incSteadySolver")

        case = self.box(n=(20, 10, 1), size=(2, 1, 0.1), solution_extra=bounds, name="parallel")
        case.write("system/decomposeParDict", DECOMPOSE)
        _, dlog = case.run("decomposePar")
        self.assertIn("scotch", dlog)
        self.assertNotIn("without the scotchDecomp library", dlog)
        self.assertTrue(os.path.isdir(case.path("processor1")))

        mpiexec = os.environ.get("DUVANE_MPIEXEC") or "mpiexec"
        args = ["-n", "2", "--oversubscribe", "-x", "LD_LIBRARY_PATH", "-x", "WM_PROJECT_DIR",
                "-x", "PATH"]
        if os.geteuid() == 0:
            args.insert(0, "--allow-run-as-root")
        plog = self.mpirun(case, mpiexec, args)
        self.assertIn("nProcs : 2", plog)
        self.assertIn("\nEnd\n", plog)

        s, p = cell_reports(slog), cell_reports(plog)
        self.assertEqual(len(s), 6)
        self.assertEqual([x[0] for x in s], [x[0] for x in p])
        self.assertGreater(s[1][1], 0)
        self.assertGreater(s[3][1], 0)
        for a, b in zip(s, p):
            if a[0] == "cells":
                for u, v in zip(a[1], b[1]):
                    self.assertAlmostEqual(u, v, delta=1e-8)
            else:
                self.assertEqual(a[1], b[1], (a, b))
                self.assertAlmostEqual(a[2], b[2], delta=1e-8)

    def mpirun(self, case, mpiexec, args):
        res = subprocess.run([mpiexec, *args, program("incSteadySolver"), "-parallel",
                              "-case", case.root], env=foam_env(), stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True, timeout=240)
        self.assertEqual(res.returncode, 0, res.stdout[-3000:])
        return res.stdout


if __name__ == "__main__":
    main()
