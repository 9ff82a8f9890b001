#!/usr/bin/env python3
"""decomposePar with the scotch method (the project's scotchDecomp library) splits one mesh the
same way every time: the same cellDist on three runs and on a run bound to a single core, for two
and for three domains; every domain holds its share of the cells."""

import os
import re
import subprocess

from foamcase import FoamTestCase, foam_env, main, program

DECOMPOSE = "numberOfSubdomains %d;\nmethod scotch;\n"
CELLS = 12225


def pin_to_one_core():
    os.sched_setaffinity(0, {min(os.sched_getaffinity(0))})


class ScotchDecomposition(FoamTestCase):
    def decompose(self, case, one_core):
        res = subprocess.run([program("decomposePar"), "-case", case.root, "-force", "-cellDist"],
                             cwd=case.root, env=foam_env(), stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True, timeout=240,
                             preexec_fn=pin_to_one_core if one_core else None)
        self.assertEqual(res.returncode, 0, res.stdout[-3000:])
        self.assertNotIn("without the scotchDecomp library", res.stdout)
        with open(case.path("0", "cellDist")) as f:
            return f.read(), [int(n) for n in re.findall(r"Number of cells = (\d+)", res.stdout)]

    def test_same_mesh_same_decomposition(self):
        # pitzDaily's graded blocks: Debian's threaded Scotch split them differently from run to run.
        case = self.tutorial("incompressible/simpleFoam/pitzDaily")
        case.run("blockMesh")
        for domains in (2, 3):
            with self.subTest(domains=domains):
                case.write("system/decomposeParDict", DECOMPOSE % domains)
                runs = [self.decompose(case, one_core) for one_core in (False, False, False, True)]
                for i, (dist, counts) in enumerate(runs, 1):
                    self.assertEqual(len(counts), domains)
                    self.assertEqual(sum(counts), CELLS)
                    for n in counts:
                        self.assertLess(abs(n - CELLS / domains), 0.02 * CELLS / domains, counts)
                    self.assertTrue(dist == runs[0][0], "run %d gave another cellDist: %s against %s"
                                    % (i, counts, runs[0][1]))


if __name__ == "__main__":
    main()
