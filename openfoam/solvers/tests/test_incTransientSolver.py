#!/usr/bin/env python3
"""incTransientSolver: a short transient on a box in solid-body rotation with an adjustable time
step."""

import os
import re
import shutil

from foamcase import FoamTestCase, main, solver_lines
from test_rotatingVelocityFields import ZONES

DYNAMIC = """
dynamicFvMesh dynamicMotionSolverFvMesh;
motionSolver solidBody;
cellZone rotor;
solidBodyMotionFunction rotatingMotion;
rotatingMotionCoeffs { origin (0.5 0.5 0); axis (0 0 1); omega 1; }
rotor { rotatingMotionCoeffs { omega 1; axis (0 0 1); origin (0.5 0.5 0); } }
"""

PIMPLE = """
solvers
{
    "(p|pFinal|pcorr|pcorrFinal)" { solver PCG; preconditioner DIC; tolerance 1e-10; relTol 0; }
    "(U|UFinal)" { solver PBiCGStab; preconditioner DILU; tolerance 1e-10; relTol 0; }
}
PIMPLE { nOuterCorrectors 2; nCorrectors 2; nNonOrthogonalCorrectors 0; correctPhi yes;
         checkMeshCourantNo yes; }
"""


def history(log):
    """The linear-solver and continuity-error lines of a log, in order."""
    return [l for l in log.splitlines() if "Solving for" in l or "time step continuity" in l]


class IncTransientSolver(FoamTestCase):
    def transient(self, g="(0 0 0)"):
        case = self.box(n=(4, 4, 1), g=g)
        case.write("constant/polyMesh/cellZones", ZONES.replace(
            "8(0 1 2 3 4 5 6 7)", "16(0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15)"), cls="regIOobject")
        case.write("constant/dynamicMeshDict", DYNAMIC)
        case.write("system/fvSolution", PIMPLE)
        with open(case.path("system/fvSchemes")) as f:
            schemes = f.read().replace("default steadyState;", "default Euler;")
        with open(case.path("system/fvSchemes"), "w") as f:
            f.write(schemes)
        for key, value in (("application", "incTransientSolver"), ("deltaT", "0.01"),
                           ("endTime", "0.1"), ("writeControl", "adjustableRunTime"),
                           ("writeInterval", "0.05"), ("adjustTimeStep", "yes"),
                           ("maxCo", "0.5"), ("maxDeltaT", "0.02")):
            case.set("system/controlDict", key, value)
        return case

    def test_rotating_run_with_adjustable_time_step(self):
        case = self.transient()
        _, log = case.run("incTransientSolver", "-rotatingVelocityFields")
        for text in ("Create time\n", "    Adding to U\n\n", "    Adding to pTot\n\n",
                     "Reading/calculating face velocity Uf\n\n", "\nStarting time loop\n",
                     "    Adding to URel\n\n", "Mesh Courant Number mean: ",
                     "Computing URel... ...SBM source found:  omega = 1 | axis = (0 0 1) | "
                     "origin = (0.5 0.5 0) | rotatingZone = rotor\n",
                     "Calculating Uart ...SBM source found:  omega = 1 | axis = (0 0 1) | "
                     "origin = (0.5 0.5 0)\n"):
            self.assertIn(text, log)
        self.assertNotIn("p_rgh", log)
        steps = re.findall(r"^Courant Number mean: .*\ndeltaT = ([\d.e+-]+)\nTime = ([\d.e+-]+)$",
                           log, re.M)
        self.assertGreater(len(steps), 4)
        deltas = [float(d) for d, _ in steps]
        # The first step grows by at most 20 % (0.012), then OpenFOAM stretches it to reach the
        # write time 0.05 in four steps; maxDeltaT caps every step.
        self.assertAlmostEqual(deltas[0], 0.0125, places=12)
        self.assertTrue(all(d <= 0.02 + 1e-15 for d in deltas))
        self.assertEqual(log.count("Calculating pTot ... DONE"), len(steps))
        self.assertIn("\nEnd\n", log)
        for f in ("pTot", "URel", "Uart", "Uar", "Uat", "Urt", "Uf", "U", "p"):
            open(case.path("0.1", f)).close()
        p, U, pTot = (case.read_internal("0.1", f) for f in ("p", "U", "pTot"))
        for pc, uc, tc in zip(p, U, pTot):
            self.assertAlmostEqual(tc, pc + 0.5 * sum(c * c for c in uc), places=9)

    def split_settings_case(self):
        # p and pFinal take different solvers and tolerances, so the solver lines show which
        # settings applied.
        case = self.transient()
        os.remove(case.path("constant", "dynamicMeshDict"))
        case.write("system/fvSolution", PIMPLE.replace(
            '"(p|pFinal|pcorr|pcorrFinal)" { solver PCG; preconditioner DIC;',
            'p { solver PCG; preconditioner DIC; tolerance 1e-10; relTol 0.05; }\n'
            '    pFinal { solver PBiCGStab; preconditioner DIC;'))
        case.set("system/controlDict", "endTime", "0.02")
        case.set("system/controlDict", "adjustTimeStep", "no")
        return case

    def test_final_solver_settings_only_in_last_pressure_corrector(self):
        _, log = self.split_settings_case().run("incTransientSolver")
        solvers = [l.split(":")[0] for l in solver_lines(log) if "Solving for p," in l]
        # Two time steps of two outer correctors with two pressure correctors each: v1912's
        # pimpleControl gives the last pressure corrector of every outer iteration the Final settings.
        self.assertEqual(solvers, ["DICPCG", "DICPBiCGStab"] * 4)

    def test_solver_history_matches_pimpleFoam(self):
        case = self.split_settings_case()
        _, log = case.run("incTransientSolver")
        _, ref = case.run("pimpleFoam")
        self.assertEqual(solver_lines(log), solver_lines(ref))

    def test_history_on_a_moving_mesh_matches_pimpleFoam(self):
        # Without the flux correction the relative flux of the last corrector carries on into the
        # moved mesh's step.
        for correct in ("yes", "no"):
            with self.subTest(correctPhi=correct):
                case = self.transient()
                case.set("system/controlDict", "endTime", "0.03")
                case.set("system/controlDict", "adjustTimeStep", "no")
                case.set("system/fvSolution", "PIMPLE/correctPhi", correct)
                _, log = case.run("incTransientSolver")
                _, ref = case.run("pimpleFoam")
                self.assertEqual("Solving for pcorr" in log, correct == "yes")
                self.assertEqual(history(log), history(ref))

    def steady_start(self, model):
        """The pitzDaily tutorial coarsened to 1,352 cells, 20 simpleFoam iterations with the
        turbulence model, then set up for a transient run from that field and its flux."""
        case = self.tutorial("incompressible/simpleFoam/pitzDaily", model)
        with open(case.path("system/blockMeshDict")) as f:
            text = f.read()
        coarse = lambda m: "(%d %d 1)" % tuple(round(int(n) / 3) for n in m.groups())
        text = re.sub(r"\((\d+) (\d+) 1\)", coarse, text)
        with open(case.path("system/blockMeshDict"), "w") as f:
            f.write(text)
        case.set("constant/turbulenceProperties", "RAS/RASModel", model)
        case.run("blockMesh")
        for key, value in (("endTime", "20"), ("writeInterval", "20")):
            case.set("system/controlDict", key, value)
        case.remove("system/fvSolution", "SIMPLE/residualControl")
        case.run("simpleFoam")
        shutil.rmtree(case.path("0"))
        shutil.rmtree(case.path("20", "uniform"), True)
        os.rename(case.path("20"), case.path("0"))
        self.assertTrue(os.path.exists(case.path("0", "phi")))
        case.write("constant/g", "dimensions [0 1 -2 0 0 0 0];\nvalue (0 0 0);\n",
                   cls="uniformDimensionedVectorField")
        with open(case.path("system/fvSchemes")) as f:
            text = f.read().replace("steadyState", "Euler").replace("bounded Gauss", "Gauss")
        with open(case.path("system/fvSchemes"), "w") as f:
            f.write(text)
        case.write("system/fvSolution", """
solvers
{
    p { solver GAMG; smoother DICGaussSeidel; tolerance 1e-7; relTol 0.01; }
    pFinal { $p; relTol 0; }
    "(U|k|epsilon|omega)" { solver smoothSolver; smoother symGaussSeidel; tolerance 1e-6;
                            relTol 0.1; }
    "(U|k|epsilon|omega)Final" { $U; relTol 0; }
}
PIMPLE { nOuterCorrectors 1; nCorrectors 2; nNonOrthogonalCorrectors 0; }
""")
        for key, value in (("application", "incTransientSolver"), ("deltaT", "5e-05"),
                           ("endTime", "0.00015"), ("writeInterval", "1000")):
            case.set("system/controlDict", key, value)
        return case

    def test_history_from_steady_turbulent_field_matches_pimpleFoam(self):
        # The start reads the steady flux and the turbulence fields: nut is recomputed from k and
        # epsilon (or omega) as pimpleFoam does, and the flux of the static mesh is the one read.
        for model in ("kEpsilon", "kOmegaSST"):
            with self.subTest(model=model):
                case = self.steady_start(model)
                _, ref = case.run("pimpleFoam")
                for d in os.listdir(case.root):
                    if re.fullmatch(r"[\d.e+-]+", d) and d != "0":
                        shutil.rmtree(case.path(d))
                _, log = case.run("incTransientSolver")
                self.assertEqual(len([l for l in history(log) if "Solving for k," in l]), 3)
                self.assertEqual(history(log), history(ref))

    def test_start_from_a_converged_steady_point_as_v1912(self):
        # incSteadySolver converges a laminar channel; incTransientSolver goes on from its fields
        # (without the flux) in steps of 1e-6 s. As v1912 starts, it mends the start flux with a
        # pressure that grows as 1/deltaT, marked as a start from a steady state or not: the key
        # changes nothing.
        steady = self.box(n=(20, 6, 6), size=(2, 1, 1), endTime=400, name="steady")
        for key, value in (("SIMPLE/consistent", "no"), ("relaxationFactors/equations/U", "0.5"),
                           ("relaxationFactors/fields/p", "0.3")):
            steady.set("system/fvSolution", key, value)
        steady.set("system/controlDict", "writeInterval", "400")
        steady.run("incSteadySolver")
        ps = steady.read_internal(400, "p")
        span = max(ps) - min(ps)
        pressures = {}
        for start in ("yes", "no"):
            with self.subTest(startFromSteadyState=start):
                case = self.box(n=(20, 6, 6), size=(2, 1, 1), name="transient-" + start)
                shutil.rmtree(case.path("0"))
                shutil.copytree(steady.path("400"), case.path("0"))
                os.remove(case.path("0", "phi"))
                case.write("constant/dynamicMeshDict", "dynamicFvMesh staticFvMesh;\n")
                with open(case.path("system/fvSchemes")) as f:
                    schemes = f.read().replace("default steadyState;", "default Euler;")
                with open(case.path("system/fvSchemes"), "w") as f:
                    f.write(schemes)
                case.write("system/fvSolution", """
solvers
{
    "p(Final)?" { solver PCG; preconditioner DIC; tolerance 1e-12; relTol 0; }
    "U(Final)?" { solver PBiCGStab; preconditioner DILU; tolerance 1e-12; relTol 0; }
}
PIMPLE { nOuterCorrectors 30; nCorrectors 1; nNonOrthogonalCorrectors 0;
         startFromSteadyState %s; }
relaxationFactors { equations { U 0.5; } fields { p 0.3; } }
""" % start)
                for key, value in (("application", "incTransientSolver"), ("deltaT", "1e-06"),
                                   ("endTime", "3e-06")):
                    case.set("system/controlDict", key, value)
                _, log = case.run("incTransientSolver")
                self.assertNotIn("Start flux", log)
                for t in ("1e-06", "3e-06"):
                    error = max(abs(a - b) for a, b in zip(ps, case.read_internal(t, "p")))
                    self.assertGreater(error, 10 * span, t)
                pressures[start] = case.read_internal("3e-06", "p")
        self.assertEqual(pressures["yes"], pressures["no"])

    def test_help(self):
        _, log = self.box().run("incTransientSolver", "-help")
        log = " ".join(log.split())
        for text in ("-rotatingVelocityFields Add rotating velocity fields",
                     "-postProcess Execute functionObjects only"):
            self.assertIn(text, log)
        self.assertNotIn("-correctPressure", log)

    def test_gravity_and_no_bounding_dictionary(self):
        case = self.transient(g="(0 -10 0)")
        case.set("system/controlDict", "endTime", "0.02")
        _, log = case.run("incTransientSolver")
        self.assertIn("    Adding to p_rgh\n\n", log)
        self.assertIn("No bounding dict found, not bounding.", log)
        self.assertNotIn("URel", log)


if __name__ == "__main__":
    main()
