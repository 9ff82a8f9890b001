#!/usr/bin/env python3
"""compTransientSolver: shockTube against v1912's sonicDyMFoam, the energy validation, the
adjustable time step and a rotating mesh with flux correction."""

import os
import re
import shutil

from foamcase import Case, solver_lines
from thermocase import Gas, ThermoTestCase, log_order, main, thermo_dict
from test_incTransientSolver import DYNAMIC
from test_rotatingVelocityFields import ZONES

NUMBER = r"([-+\d.e]+)"


def residuals(log):
    """(field, initial residual, final residual, iterations) of every linear-solver line."""
    out = []
    for line in solver_lines(log):
        m = re.search(r"Solving for (\w+), Initial residual = %s, Final residual = %s, "
                      r"No Iterations (\d+)" % (NUMBER, NUMBER), line)
        out.append((m.group(1), float(m.group(2)), float(m.group(3)), int(m.group(4))))
    return out


class CompTransientSolver(ThermoTestCase):
    def shockTube(self, name="shockTube", cells=100, endTime="0.0004"):
        case = self.tutorial("compressible/sonicFoam/laminar/shockTube", name)
        shutil.copytree(case.path("0.orig"), case.path("0"))
        path = case.path("system", "blockMeshDict")
        with open(path) as f:
            text = f.read().replace("(1000 1 1)", "(%d 1 1)" % cells)
        with open(path, "w") as f:
            f.write(text)
        for key, value in (("endTime", endTime), ("writeInterval", endTime),
                           ("writePrecision", "12"), ("application", "compTransientSolver")):
            case.set("system/controlDict", key, value)
        case.run("blockMesh")
        case.run("setFields")
        return case

    def test_shockTube_matches_sonicDyMFoam(self):
        own = self.shockTube("own")
        _, log = own.run("compTransientSolver")
        ref = self.shockTube("reference")
        _, reflog = ref.run("sonicDyMFoam")
        steps = re.findall(r"^Time = (\S+)$", log, re.M)
        self.assertEqual(len(steps), 40)
        self.assertEqual(log.count("rhoEqn max/min : "), len(steps))
        self.assertEqual(log.count("deltaT = 1e-05\n"), len(steps))
        self.assertEqual(log.count("Calculating pTot ... DONE\n"), len(steps))
        self.assertNotIn("Mesh Courant Number", log)
        self.assertNotIn("pcorr", log)
        mine, theirs = residuals(log), residuals(reflog)
        self.assertEqual([r[0] for r in mine], [r[0] for r in theirs])
        self.assertGreater(len(mine), 200)
        for a, b in zip(mine, theirs):
            self.assertAlmostEqual(a[1], b[1], delta=1e-9 + 1e-6 * b[1], msg=(a, b))
        # Fields at the end: nothing clipped, so p and T agree with the reference.
        for f in ("p", "T"):
            for a, b in zip(own.read_internal("0.0004", f), ref.read_internal("0.0004", f)):
                self.assertAlmostEqual(a, b, delta=1e-7 * abs(b))
        self.check_total_fields(own, "0.0004", Gas(1005.0), patches=())

    def test_enthalpy_model_is_rejected(self):
        case = self.shockTube("enthalpy")
        path = case.path("constant", "thermophysicalProperties")
        with open(path) as f:
            text = f.read().replace("sensibleInternalEnergy", "sensibleEnthalpy")
        with open(path, "w") as f:
            f.write(text)
        rc, log = case.run("compTransientSolver", check=False)
        self.assertNotEqual(rc, 0)
        self.assertIn("Supported energy type is e", re.sub(r"\s+", " ", log))
        self.assertNotIn("Starting time loop", log)

    def test_post_processing_mode(self):
        case = self.shockTube("post")
        _, log = case.run("compTransientSolver", "-postProcess", "-func", "mag(U)")
        log_order(self, log, ["Time = 0\n", "Reading thermophysical properties\n",
                              "Creating field pTot\n", "Creating field kinetic energy K\n",
                              "mag(U)", "\nEnd\n"])
        self.assertNotIn("rhoUf", log)
        self.assertEqual([d for d in os.listdir(case.root) if re.match(r"^[\d.]+$", d)], ["0"])

    def rotating(self, name="rotating"):
        """A 4 x 4 box of gas turning as a solid body, with an adjustable time step."""
        case = self.box(n=(4, 4, 1), name=name)
        case.write("constant/polyMesh/cellZones", ZONES.replace(
            "8(0 1 2 3 4 5 6 7)", "16(0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15)"), cls="regIOobject")
        case.write("constant/dynamicMeshDict", DYNAMIC)
        case.write("constant/thermophysicalProperties", thermo_dict(energy="sensibleInternalEnergy"))
        case.write("system/fvSolution", """
solvers
{
    "(p|pFinal|U|UFinal|e|eFinal)" { solver smoothSolver; smoother symGaussSeidel; tolerance 1e-12; relTol 0; }
    "(rho|rhoFinal|pcorr|pcorrFinal)" { solver PCG; preconditioner DIC; tolerance 1e-12; relTol 0; }
}
PIMPLE { nOuterCorrectors 2; nCorrectors 1; nNonOrthogonalCorrectors 0; correctPhi yes;
         checkMeshCourantNo yes; }
""")
        case.write("system/fvSchemes", """
ddtSchemes { default Euler; }
gradSchemes { default Gauss linear; }
divSchemes { default none; div(phi,U) Gauss upwind; div(phid,p) Gauss upwind;
             div(phi,e) Gauss upwind; div(phi,K) Gauss upwind; div(phiv,p) Gauss upwind;
             div(((rho*nuEff)*dev2(T(grad(U))))) Gauss linear; }
laplacianSchemes { default Gauss linear corrected; }
interpolationSchemes { default linear; }
snGradSchemes { default corrected; }
""")
        case.write("0/p", """
dimensions [1 -1 -2 0 0 0 0];
internalField uniform 1e5;
boundaryField { inlet { type zeroGradient; } outlet { type fixedValue; value uniform 1e5; }
                walls { type zeroGradient; } }
""", cls="volScalarField")
        case.write("0/T", """
dimensions [0 0 0 1 0 0 0];
internalField uniform 300;
boundaryField { inlet { type fixedValue; value uniform 300; } outlet { type zeroGradient; }
                walls { type zeroGradient; } }
""", cls="volScalarField")
        for key, value in (("application", "compTransientSolver"), ("deltaT", "1e-4"),
                           ("endTime", "0.002"), ("writeControl", "runTime"),
                           ("writeInterval", "0.0005"), ("adjustTimeStep", "yes"),
                           ("maxCo", "0.5"), ("maxDeltaT", "1")):
            case.set("system/controlDict", key, value)
        return case

    def test_rotating_mesh_with_flux_correction_and_growing_time_step(self):
        case = self.rotating()
        _, log = case.run("compTransientSolver", "-rotatingVelocityFields")
        log_order(self, log, [
            "Create time\n", "Create mesh for time = 0\n\n",
            "Reading thermophysical properties\n\n", "Reading field U\n\n",
            "Creating field pTot\n\n", "Creating field TTot\n\n", "    Adding to MachAbs\n\n",
            "Reading/calculating face flux field phi\n\n", "Creating turbulence model\n\n",
            "Creating field kinetic energy K\n\n", "No finite volume options present\n",
            "Reading/calculating face velocity rhoUf\n\n", "Courant Number mean: ",
            "    Adding to URel\n\n", "    Adding to MachRel\n\n", "\nStarting time loop\n"])
        steps = re.findall(r"^deltaT = (\S+)\nTime = (\S+)$", log, re.M)
        self.assertGreater(len(steps), 5)
        self.assertEqual(log.count("Mesh Courant Number mean: "), len(steps))
        self.assertEqual(log.count("Solving for pcorr"), len(steps))
        deltas = [1e-4] + [float(d) for d, _ in steps]
        for a, b in zip(deltas, deltas[1:]):
            self.assertLessEqual(b, 1.2 * a * (1 + 1e-12))
        self.assertGreater(deltas[-1], 1.5 * deltas[1])
        end = max((d for d in os.listdir(case.root) if re.match(r"^[\d.e-]+$", d) and d != "0"),
                  key=float)
        for f in ("pTot", "TTot", "MachAbs", "MachRel", "URel", "Uart"):
            open(case.path(end, f)).close()
        # MachRel belongs to the URel written beside it.
        gas = Gas(1007.0)
        T = case.read_internal(end, "T")
        URel, MachRel = case.read_internal(end, "URel"), case.read_internal(end, "MachRel")
        self.assertFieldsMatch(MachRel, [gas.Mach(u, t) for u, t in zip(URel, T)], rel=1e-8)


if __name__ == "__main__":
    main()
