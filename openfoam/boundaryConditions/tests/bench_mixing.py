#!/usr/bin/env python3
"""Benchmark, run by hand (not part of the test suite): the cost of the mixingInterface updates
of U, p, k and omega on an interface of 20,000 faces per side with planes 10, against one
incSteadySolver iteration (kOmegaSST) on the same two-block annulus. Goal: under 2%.

    DUVANE_FOAM_BIN=build/bin DUVANE_FOAM_LIB=build/lib/openfoam \\
    PYTHONPATH=openfoam/solvers/tests python3 openfoam/boundaryConditions/tests/bench_mixing.py
"""

import re
import time
import unittest

from mixingcase import IN, MixingTestCase
import test_mixing_run

UPDATES = 20
ITERATIONS = 6


class Benchmark(MixingTestCase):
    def turbulence(self, case, wall, time="0"):
        case.write("constant/turbulenceProperties",
                   "simulationType RAS;\nRAS { RASModel kOmegaSST; turbulence on; }\n")
        for name, dims, value, kind in (("k", "[0 2 -2 0 0 0 0]", 0.01, "kqR"),
                                        ("omega", "[0 0 -1 0 0 0 0]", 10, "omega"),
                                        ("nut", "[0 2 -1 0 0 0 0]", 0, "nutk")):
            if name == "nut":
                if wall:
                    self.field(case, name, "vs", dims, 0, {
                        p: "type calculated; value uniform 0;" if p not in ("hub", "shroud", "sides")
                        else "type nutkWallFunction; value uniform 0;" for p in case.patch_names})
                continue
            walls = ("type %s; value uniform %g;" % (wall % kind, value) if wall
                     else "type zeroGradient;")
            boundary = {"inlet": "type fixedValue; value uniform %g;" % value,
                        IN: "type mixingInterface; value $internalField;",
                        "hub": walls, "shroud": walls, "sides": walls}
            if time != "0":
                # keep the solved cell values; $internalField is no longer uniform
                boundary = dict(boundary, **{IN: "type mixingInterface; value uniform %g;" % value})
                with open(case.path(time, name)) as f:
                    text = f.read()
                internal = text[text.index("internalField"):text.index("boundaryField")]
                body = ["dimensions %s;" % dims, internal.strip(), "boundaryField", "{"]
                for p in case.patch_names:
                    body.append("    %s { %s }" % (p, boundary.get(p, "type zeroGradient;")))
                body.append("}")
                case.write("%s/%s" % (time, name), "\n".join(body) + "\n", cls="volScalarField")
            else:
                self.field(case, name, "vs", dims, value, boundary)

    def test_update_share_of_an_iteration(self):
        case = test_mixing_run.MixingRun.machine(self, name="bench", endTime=ITERATIONS,
                                                 n=(100, 200, 4), planes=10)
        self.turbulence(case, wall="%sWallFunction")
        case.write("system/fvSchemes", """
ddtSchemes { default steadyState; }
gradSchemes { default Gauss linear; }
divSchemes { default none; div(phi,U) bounded Gauss upwind; div(phi,k) bounded Gauss upwind;
             div(phi,omega) bounded Gauss upwind;
             div((nuEff*dev2(T(grad(U))))) Gauss linear; }
laplacianSchemes { default Gauss linear corrected; }
interpolationSchemes { default linear; }
snGradSchemes { default corrected; }
wallDist { method meshWave; }
""")
        case.write("system/fvSolution", """
solvers
{
    p { solver GAMG; smoother GaussSeidel; tolerance 1e-7; relTol 0.05; }
    "(U|k|omega)" { solver smoothSolver; smoother symGaussSeidel; tolerance 1e-8; relTol 0.1; }
}
SIMPLE { nNonOrthogonalCorrectors 0; consistent yes; }
relaxationFactors { equations { U 0.9; k 0.7; omega 0.7; } fields { p 1; } }
""")
        _, log = case.run("incSteadySolver")
        clocks = [float(v) for v in re.findall(r"\nExecutionTime = (\S+) s", log)]
        iteration = (clocks[-1] - clocks[1]) / (len(clocks) - 2)

        # the driver has no turbulence model for the wall functions
        self.turbulence(case, wall=None, time=str(ITERATIONS))
        self.controlDict(case, startFrom="latestTime")
        timings = []
        for updates in (1, UPDATES + 1):
            start = time.time()
            # no patches printed: the output would cost more than the updates
            self.drive(case, ["U", "p", "k", "omega"], [], updates=updates, ss=["phi"])
            timings.append(time.time() - start)
        per_update = (timings[1] - timings[0]) / UPDATES
        print("\nfaces per side: 20000, planes 10")
        print("incSteadySolver iteration: %.4f s" % iteration)
        print("mixingInterface updates of U, p, k, omega: %.5f s (%.2f%% of an iteration)"
              % (per_update, 100 * per_update / iteration))


if __name__ == "__main__":
    unittest.main(verbosity=2)
