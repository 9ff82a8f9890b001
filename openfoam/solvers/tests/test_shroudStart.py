#!/usr/bin/env python3
"""The example fan's transient point on the moving mesh, started from its steady point, end to
end through Duvane. The rotor's stationary shroud turns with the mesh: the steady flux, which
takes none through it in the rotating zone, starts the point as the face velocity and the cell
velocity's share of it, which the start time keeps. Its first rows lie no further from the steady
point than those of v1912's pimpleFoam started from the steady point's fields alone (as Duvane
copies them), and pimpleFoam run from the start time steps as the point does."""

import os
import shutil

from foamcase import Case, FoamTestCase, main, require_built
from test_transientStart import (COLUMNS, EXAMPLE, ROOT, copy_start, for_pimpleFoam,
                                 pimpleFoam_rows, read_table, run_study, transient_point)

STEADY_ITERATIONS = 80
TABLE = os.path.join("postProcessing", "efficiency-0", "0", "efficiency.csv")


class ShroudStart(FoamTestCase):
    def fields_alone_rows(self, case):
        """pimpleFoam from the transient point's start with the steady point's velocity as Duvane
        copied it (its boundary conditions changed alike) and no face velocity."""
        copy = Case(os.path.join(case, "transient", "fields-alone"))
        copy_start(os.path.join(case, "transient", "1_1"), copy.root)
        # The transient mesh is the steady one, so the steady fields fit it as they are.
        for name in ("owner", "faces"):
            with open(os.path.join(case, "constant", "polyMesh", name), "rb") as a, \
                    open(copy.path("constant", "polyMesh", name), "rb") as b:
                self.assertEqual(a.read(), b.read(), name)
        os.remove(copy.path("0", "Uf"))
        shutil.copy(os.path.join(case, str(STEADY_ITERATIONS), "U"), copy.path("0", "U"))
        copy.run("changeDictionary", "-dict", "system/changeDictionaryDict.bc")
        for_pimpleFoam(copy.root)
        copy.run("pimpleFoam")
        return read_table(copy.path(TABLE))[1]

    def test_first_rows_nearer_the_steady_point(self):
        require_built(self, "Duvane")
        shutil.copytree(os.path.join(ROOT, "examples", "axialFan", "geometry"),
                        os.path.join(self.tmp, "geometry"))
        with open(EXAMPLE) as f:
            text = transient_point(f.read(), STEADY_ITERATIONS)
        setup = os.path.join(self.tmp, "fan.nyra")
        with open(setup, "w") as f:
            f.write(text)
        case = os.path.join(self.tmp, "fan")
        run_study(self, setup, case, "incTransientSolver", 1)

        header, steady = read_table(os.path.join(case, TABLE))
        _, ours = read_table(os.path.join(case, "transient", "1_1", TABLE))
        # The start time keeps the face velocity, and pimpleFoam from it gives the point's rows.
        self.assertTrue(os.path.exists(os.path.join(case, "transient", "1_1", "0", "Uf")))
        restarted = pimpleFoam_rows(self, case, TABLE)
        alone = self.fields_alone_rows(case)
        self.assertEqual(len(restarted), len(ours))
        for column in COLUMNS:
            k = header.index(column)
            want = steady[-1][k]
            print(column, "steady %g" % want, "rows", [r[k] for r in ours],
                  "from the fields alone", [r[k] for r in alone])
            for a, b in zip(ours, restarted):
                self.assertLess(abs(a[k] - b[k]), 1e-3 * abs(want), column)
            self.assertLess(abs(ours[0][k] - want), abs(alone[0][k] - want), column)

        # No pressure bound holds in the point's first step.
        logs = os.path.join(case, "logRun")
        log, = [f for f in os.listdir(logs) if f.startswith("solve-out-")
                and "incTransientSolver" in f]
        with open(os.path.join(logs, log)) as f:
            first = f.read().split("\nTime = ")[1]
        self.assertNotRegex(first, r"p(Max|Min) bounded in [1-9]")


if __name__ == "__main__":
    main()
