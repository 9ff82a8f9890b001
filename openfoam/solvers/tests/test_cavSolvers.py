#!/usr/bin/env python3
"""cavStaticSolver and cavTransientSolver on a coarse cavitating channel: water enters a 4x2x1 box
whose outlet pressure lies below the saturation pressure, so the mixture vaporises."""

import os
import re
import shutil
import unittest

import subprocess

from foamcase import FoamTestCase, foam_env, main, program, solver_lines
from test_rotatingVelocityFields import MRF, ZONES

TRANSPORT = """
phases (water vapour);
phaseChangeTwoPhaseMixture %s;
pSat 2300;
sigma 0.07;
water  { transportModel Newtonian; nu 9e-07; rho 1000; }
vapour { transportModel Newtonian; nu 4.273e-04; rho 0.02308; }
KunzCoeffs { UInf 20.0; tInf 0.005; Cc 1000; Cv 1000; }
MerkleCoeffs { UInf 20.0; tInf 0.005; Cc 80; Cv 1e-03; }
SchnerrSauerCoeffs { n 1.6e+13; dNuc 2.0e-06; Cc 1; Cv 1; }
"""

SCHEMES = """
ddtSchemes { default Euler; }
gradSchemes { default Gauss linear; }
divSchemes
{
    default none;
    div(rhoPhi,U) Gauss upwind;
    div(phi,alpha) Gauss vanLeer;
    div(phirb,alpha) Gauss linear;
    div(((rho*nuEff)*dev2(T(grad(U))))) Gauss linear;
}
laplacianSchemes { default Gauss linear corrected; }
interpolationSchemes { default linear; }
snGradSchemes { default corrected; }
"""

SOLUTION = """
solvers
{
    "alpha.water.*"
    {
        %s nLimiterIter 5;
        solver smoothSolver; smoother symGaussSeidel; tolerance 1e-8; relTol 0; maxIter 10;
    }
    "(p_rgh|p_rghFinal|pcorr|pcorrFinal)" { solver PCG; preconditioner DIC; tolerance 1e-9; relTol 0; }
    "U.*" { solver smoothSolver; smoother symGaussSeidel; tolerance 1e-8; relTol 0; }
}
PIMPLE { momentumPredictor no; nOuterCorrectors 1; nCorrectors 2; nNonOrthogonalCorrectors 0; }
relaxationFactors { equations { "U.*" 1; } }
"""

P_RGH = """
dimensions [1 -1 -2 0 0 0 0];
internalField uniform 2000;
boundaryField
{
    inlet  { type zeroGradient; }
    outlet { type fixedValue; value uniform 2000; }
    walls  { type zeroGradient; }
}
"""

ALPHA = """
dimensions [0 0 0 0 0 0 0];
internalField uniform 1;
boundaryField
{
    inlet  { type fixedValue; value uniform 1; }
    outlet { type zeroGradient; }
    walls  { type zeroGradient; }
}
"""

DYNAMIC = """
dynamicFvMesh dynamicMotionSolverFvMesh;
motionSolver solidBody;
cellZone rotor;
solidBodyMotionFunction rotatingMotion;
rotatingMotionCoeffs { origin (2 0.5 0.5); axis (1 0 0); omega 10; }
rotor { rotatingMotionCoeffs { origin (2 0.5 0.5); axis (1 0 0); omega 10; } }
"""

LIQUID = re.compile(r"^Liquid phase volume fraction = (\S+)  Min\(alpha\.water\) = (\S+)  "
                    r"Max\(alpha\.water\) = (\S+)$", re.M)
PHASE1 = re.compile(r"^Phase-1 volume fraction = (\S+)  Min\(alpha\.water\) = (\S+)  "
                    r"Max\(alpha\.water\) = (\S+)$", re.M)


NUMBER = re.compile(r"-?\d+\.?\d*(?:e[+-]?\d+)?")


def history(log):
    """The phase-fraction and linear-solver lines of a log, numbers to 8 digits and residuals at
    round-off level (below 1e-12) as zero: the operators' summation order may differ from
    v1912's solvers in the last bits."""
    def norm(m):
        v = float(m.group(0))
        return "0" if abs(v) < 1e-12 else "%.8g" % v
    return [NUMBER.sub(norm, l) for l in log.splitlines()
            if "volume fraction" in l or "Solving for" in l]


class CavitationCase(FoamTestCase):
    def cavitating(self, solver, model="SchnerrSauer", g="(0 0 0)", steps=3, name="box", **alpha):
        controls = dict(cAlpha=0, nAlphaCorr=2, nAlphaSubCycles=1, MULESCorr="yes")
        controls.update(alpha)
        entries = " ".join("%s %s;" % kv for kv in controls.items() if kv[1] is not None)
        case = self.box(n=(4, 2, 1), size=(4, 1, 1), g=g, name=name)
        os.remove(case.path("0", "p"))
        os.remove(case.path("constant", "transportProperties"))
        case.write("constant/transportProperties", TRANSPORT % model)
        case.write("system/fvSchemes", SCHEMES)
        case.write("system/fvSolution", SOLUTION % entries)
        case.write("0/p_rgh", P_RGH, cls="volScalarField")
        case.write("0/alpha.water", ALPHA, cls="volScalarField")
        for key, value in (("application", solver), ("deltaT", "1e-3"),
                           ("endTime", "%g" % (steps * 1e-3)), ("writeControl", "timeStep"),
                           ("writeInterval", str(steps))):
            case.set("system/controlDict", key, value)
        return case

    def end_time(self, case):
        return [d for d in os.listdir(case.root) if d not in ("0", "constant", "system")
                and re.match(r"^[\d.e+-]+$", d)][0]

    def fields(self, case, time, *names):
        return [case.read_internal(time, n) for n in names]

    def assert_total_pressure(self, case, time):
        p, U, alpha = self.fields(case, time, "p", "U", "alpha.water")
        pTot = case.read_internal(time, "pTot")
        for pc, uc, ac, tc in zip(p, U, alpha, pTot):
            rho = ac * 1000 + (1 - ac) * 0.02308
            self.assertAlmostEqual(tc, pc + 0.5 * rho * sum(c * c for c in uc), delta=1e-7 * abs(tc))

    def fraction_lines(self, log):
        return LIQUID.findall(log), PHASE1.findall(log)


class CavStaticSolver(CavitationCase):
    def test_run_matches_interPhaseChangeFoam(self):
        case = self.cavitating("cavStaticSolver", g="(0 -9.81 0)")
        case.write("constant/polyMesh/cellZones", ZONES, cls="regIOobject")
        case.write("constant/MRFProperties", MRF)
        case.write("constant/hRef", "dimensions [0 1 0 0 0 0 0];\nvalue 0.2;\n",
                   cls="uniformDimensionedScalarField")
        _, log = case.run("cavStaticSolver", "-rotatingVelocityFields")
        _, ref = case.run("interPhaseChangeFoam")
        # Same phase-fraction and pressure history as v1912's solver (MRF enters no equation).
        self.assertEqual(history(log), history(ref))

        starts = ["Reading field p_rgh\n\n", "Reading field U\n\n",
                  "Reading/calculating face flux field phi\n\n",
                  "Creating phaseChangeTwoPhaseMixture\n\n", "\nReading g\n", "\nReading hRef\n",
                  "Calculating field g.h\n\n", "Creating field pTot\n\n",
                  "No finite volume options present\n", "Courant Number mean: ",
                  "    Adding to URel\n\n", "    Adding to Urt\n\n", "\nStarting time loop\n\n",
                  "Courant Number mean: ", "deltaT = 0.001\nTime = 0.001\n\n"]
        at = 0
        for text in starts:
            found = log.find(text, at)
            self.assertGreaterEqual(found, 0, "%r after offset %d" % (text, at))
            at = found + len(text)

        liquid, phase1 = self.fraction_lines(log)
        self.assertEqual((len(liquid), len(phase1)), (3, 3))
        mean, lo, hi = (float(v) for v in liquid[-1])
        self.assertLess(mean, 0.99)       # vapour forms below the saturation pressure
        self.assertTrue(0 <= lo <= mean <= hi <= 1)
        self.assertEqual(log.count("Calculating pTot ... DONE\n"), 3)
        self.assertEqual(log.count("Computing URel..."), 1)   # at the write time only
        self.assertNotIn("continuity errors", log)
        self.assertTrue(log.rstrip().endswith("End"))

        for f in ("p", "p_rgh", "U", "phi", "pTot", "alpha.water", "alpha.vapour", "URel", "Uart",
                  "Uar", "Uat", "Urt"):
            self.assertTrue(os.path.exists(case.path("0.003", f)), f)
        for f in ("rho", "rAU", "Uf"):
            self.assertFalse(os.path.exists(case.path("0.003", f)), f)
        self.assert_total_pressure(case, "0.003")
        # p = p_rgh + rho gh with gh = g.C + |g| hRef; cell centres at y = 0.25 and 0.75
        p, p_rgh, alpha = self.fields(case, "0.003", "p", "p_rgh", "alpha.water")
        for c, (pc, prc, ac) in enumerate(zip(p, p_rgh, alpha)):
            rho = ac * 1000 + (1 - ac) * 0.02308
            gh = -9.81 * (0.25 if c < 4 else 0.75) + 9.81 * 0.2
            self.assertAlmostEqual(pc, prc + rho * gh, delta=1e-6 * abs(pc))

    def test_adjustable_time_step(self):
        # Co = 0.0005 at the start deltaT: maxCo 0.00025 halves the first step and later steps keep
        # Co near maxCo; with maxCo 0.01 the step grows by 20 % per step up to maxDeltaT.
        for maxCo, deltas, tolerance in (("0.00025", [0.0005] * 8, 1e-2),
                                         ("0.01", [0.0012, 0.00144, 0.0015], 1e-12)):
            with self.subTest(maxCo=maxCo):
                case = self.cavitating("cavStaticSolver")
                for key, value in (("adjustTimeStep", "yes"), ("maxCo", maxCo),
                                   ("maxDeltaT", "0.0015"), ("endTime", "0.004"),
                                   ("writeControl", "runTime"), ("writeInterval", "1")):
                    case.set("system/controlDict", key, value)
                _, log = case.run("cavStaticSolver")
                found = [float(v) for v in re.findall(r"^deltaT = (\S+)$", log, re.M)]
                self.assertEqual(len(found), len(deltas))
                self.assertAlmostEqual(found[0], deltas[0], delta=1e-9 * deltas[0])
                for got, want in zip(found, deltas):
                    self.assertAlmostEqual(got, want, delta=tolerance * want)

    def test_models(self):
        for model in ("Kunz", "Merkle"):
            with self.subTest(model=model):
                case = self.cavitating("cavStaticSolver", model=model, steps=1)
                _, log = case.run("cavStaticSolver")
                self.assertIn("Selecting phaseChange model %s" % model, log)
                self.assertEqual(len(self.fraction_lines(log)[0]), 1)

    def test_bounding(self):
        case = self.cavitating("cavStaticSolver", steps=1)
        with open(case.path("system", "fvSolution"), "a") as f:
            f.write("boundingCoeffs { p_rghMax 1900; UMax 0.5; }\n")
        _, log = case.run("cavStaticSolver")
        self.assertRegex(log, r"region0: UMax bounded in \d+ cells and 2 faces")
        self.assertRegex(log, r"region0 p_rghMax bounded in \d+ cells and \d+ faces, "
                              r"p_rghMax \(cell\) = 1900")
        self.assertEqual(case.read_internal("0.001", "p_rgh"), "1900")

    def test_options(self):
        case = self.cavitating("cavStaticSolver")
        _, log = case.run("cavStaticSolver", "-help")
        log = " ".join(log.split())
        for text in ("-rotatingVelocityFields Add rotating velocity fields",
                     "-postProcess Execute functionObjects only", "-parallel"):
            self.assertIn(text, log)
        code, log = case.run("cavStaticSolver", "-postProcess", "-rotatingVelocityFields", "-list")
        self.assertEqual(code, 0)
        _, log = case.run("cavStaticSolver", "-postProcess", "-func", "writeCellVolumes",
                          "-time", "0")
        self.assertIn("Creating field pTot\n", log)
        self.assertNotIn("Starting time loop", log)
        self.assertTrue(os.path.exists(case.path("0", "V")))


class PhaseFractionControls(CavitationCase):
    # (alpha controls, liquid lines, phase-1 lines, MULES corrections) for one step
    CASES = [
        (dict(nAlphaSubCycles=0), 1, 1, 2),
        (dict(nAlphaSubCycles=-1, nAlphaCorr=1), 1, 1, 1),
        (dict(nAlphaSubCycles=3), 3, 3, 6),
        (dict(MULESCorr="no", nAlphaSubCycles=3, nAlphaCorr=1), 3, 0, 0),
        (dict(nAlphaCorr=0), 1, 1, 0),
    ]

    def test_table(self):
        for controls, liquid, phase1, corrections in self.CASES:
            with self.subTest(**controls):
                case = self.cavitating("cavStaticSolver", steps=1, **controls)
                _, log = case.run("cavStaticSolver")
                found = self.fraction_lines(log)
                self.assertEqual((len(found[0]), len(found[1])), (liquid, phase1))
                self.assertEqual(log.count("MULES: Correcting alpha.water"), corrections)
                self.assertEqual(log.count("MULES: Solving for alpha.water"),
                                 0 if phase1 else liquid)
                self.assertLess(float(found[0][-1][0]), 1)

    def test_variants_match_interPhaseChangeFoam(self):
        for controls in (dict(cAlpha=1, icAlpha=0.5, nAlphaSubCycles=2),
                         dict(MULESCorr="no", nAlphaCorr=1, cAlpha=1), dict(nAlphaCorr=3)):
            with self.subTest(**controls):
                case = self.cavitating("cavStaticSolver", steps=2, **controls)
                _, log = case.run("cavStaticSolver")
                _, ref = case.run("interPhaseChangeFoam")
                self.assertEqual(history(log), history(ref))

    def test_final_pressure_settings_as_interPhaseChangeFoam(self):
        # p_rgh and p_rghFinal differ: only the last pressure corrector of each outer iteration
        # takes the Final settings, as in v1912's solver.
        case = self.cavitating("cavStaticSolver", steps=2)
        with open(case.path("system", "fvSolution")) as f:
            text = f.read().replace(
                '"(p_rgh|p_rghFinal|pcorr|pcorrFinal)" { solver PCG; preconditioner DIC;',
                'p_rgh { solver PCG; preconditioner DIC; tolerance 1e-9; relTol 0.05; }\n'
                '    "(p_rghFinal|pcorr|pcorrFinal)" { solver PBiCGStab; preconditioner DIC;')
        with open(case.path("system", "fvSolution"), "w") as f:
            f.write(text)
        case.set("system/fvSolution", "PIMPLE/nOuterCorrectors", "2")
        _, log = case.run("cavStaticSolver")
        _, ref = case.run("interPhaseChangeFoam")
        pressure = [l.split(":")[0] for l in solver_lines(log) if "Solving for p_rgh," in l]
        self.assertEqual(pressure, ["DICPCG", "DICPBiCGStab"] * 4)
        self.assertEqual(history(log), history(ref))

    def test_sub_cycled_mass_flux_is_time_weighted(self):
        # Pure liquid without phase change: rhoPhi = rho1 phi however the step is cycled, so the
        # momentum solution must not depend on the number of sub-cycles.
        results = []
        for cycles in (1, 3):
            case = self.cavitating("cavStaticSolver", steps=2, nAlphaSubCycles=cycles,
                                   name="c%d" % cycles)
            case.set("constant/transportProperties", "pSat", "0")
            _, log = case.run("cavStaticSolver")
            self.assertEqual(len(self.fraction_lines(log)[0]), 2 * cycles)
            results.append(self.fields(case, "0.002", "U", "p_rgh"))
        flat = lambda values: [c for v in values for c in (v if isinstance(v, tuple) else (v,))]
        for a, b in zip(*results):
            for x, y in zip(flat(a), flat(b)):
                self.assertAlmostEqual(x, y, delta=1e-9 * max(1.0, abs(x)))

    def test_no_phase_change_keeps_liquid(self):
        case = self.cavitating("cavStaticSolver", steps=1)
        case.set("constant/transportProperties", "pSat", "0")
        _, log = case.run("cavStaticSolver")
        self.assertEqual(self.fraction_lines(log)[0], [("1", "1", "1")])

    def test_bad_controls(self):
        for controls, text in ((dict(MULESCorr="no", nAlphaCorr=0), "nAlphaCorr 0"),
                               (dict(nAlphaSubCycles=None), "nAlphaSubCycles")):
            with self.subTest(**controls):
                case = self.cavitating("cavStaticSolver", steps=1, **controls)
                code, log = case.run("cavStaticSolver", check=False)
                self.assertEqual(code, 1)
                self.assertIn("FOAM FATAL IO ERROR", log)
                self.assertIn(text, log)


class CavTransientSolver(CavitationCase):
    def moving(self, pimple="checkMeshCourantNo yes;", walls="movingWallVelocity",
               origin="(2 0.5 0.5)", **alpha):
        """The box turning as a whole; its walls move with it (v1912's moving-wall condition)
        unless another condition is given."""
        case = self.cavitating("cavTransientSolver", **alpha)
        case.write("constant/polyMesh/cellZones", ZONES, cls="regIOobject")
        case.write("constant/dynamicMeshDict", DYNAMIC.replace("(2 0.5 0.5)", origin))
        case.set("system/fvSolution", "PIMPLE", "{ momentumPredictor no; nOuterCorrectors 1; "
                 "nCorrectors 2; nNonOrthogonalCorrectors 0; %s }" % pimple)
        case.set("0/U", "boundaryField/walls", "{ type %s; value uniform (0 0 0); }" % walls)
        return case

    def test_walls_at_rest_give_out_the_liquid_they_take_in(self):
        # The box turns about an axis off its centre with its walls held at rest (a shroud inside
        # a rotor's mesh): in the mesh's frame fluid crosses the walls' faces, in through some and
        # out through others. Without phase change and with vapour in one cell away from the
        # outlet, the vapour volume must stay as it is, up to the change of what leaves within a
        # step (fluid enters with the fraction that left at the step's start). v1912 carries each
        # cell's own fraction both ways, so vapour comes and goes through the walls.
        vapour = {}
        for solver in ("cavTransientSolver", "interPhaseChangeDyMFoam"):
            case = self.moving(walls="noSlip", origin="(2 0.3 0.4)", name=solver)
            for rate in ("Cc", "Cv"):
                case.set("constant/transportProperties", "SchnerrSauerCoeffs/" + rate, "0")
            case.write("0/alpha.water", ALPHA.replace(
                "uniform 1;", "nonuniform List<scalar> 8(1 0.5 1 1 1 1 1 1);", 1),
                cls="volScalarField")
            _, log = case.run(solver)
            leak = sum(abs(f) for f in case.read_patch("0.003", "phi", "walls"))
            self.assertGreater(leak, 0.1)
            alpha = case.read_internal("0.003", "alpha.water")
            self.assertTrue(all(-1e-9 < a < 1 + 1e-9 for a in alpha), alpha)
            vapour[solver] = sum(1 - a for a in alpha)
        print("vapour volume (of 0.5): %r" % vapour)
        self.assertAlmostEqual(vapour["cavTransientSolver"], 0.5, delta=1e-4)
        self.assertGreater(abs(vapour["interPhaseChangeDyMFoam"] - 0.5), 1e-3)

    def test_rotating_mesh_matches_interPhaseChangeDyMFoam(self):
        case = self.moving()
        _, log = case.run("cavTransientSolver", "-rotatingVelocityFields")
        _, ref = case.run("interPhaseChangeDyMFoam")
        self.assertEqual(history(log), history(ref))

        starts = ["Creating field pTot\n\n", "No finite volume options present\n",
                  "    Adding to URel\n\n", "    Adding to Urt\n\n",
                  "Reading/calculating face velocity Uf\n\n", "Courant Number mean: ",
                  "\nStarting time loop\n\n", "Courant Number mean: ", "deltaT = 0.001\n"
                  "Time = 0.001\n\n", "Execution time for mesh.update() = ",
                  "time step continuity errors : sum local = ", "Mesh Courant Number mean: ",
                  "Phase-1 volume fraction = ", "Liquid phase volume fraction = ",
                  "Calculating pTot ... DONE\n", "ExecutionTime = "]
        at = 0
        for text in starts:
            found = log.find(text, at)
            self.assertGreaterEqual(found, 0, "%r after offset %d" % (text, at))
            at = found + len(text)
        for text in ("Execution time for mesh.update() = ", "time step continuity errors",
                     "Mesh Courant Number mean: ", "Calculating pTot ... DONE"):
            self.assertEqual(log.count(text), 3, text)
        self.assertEqual(len(self.fraction_lines(log)[0]), 3)
        self.assertIn("Computing URel... ...SBM source found:  omega = 10 | axis = (1 0 0) | "
                      "origin = (2 0.5 0.5) | rotatingZone = rotor\n", log)
        self.assertTrue(log.rstrip().endswith("End"))
        for f in ("pTot", "rAU", "Uf", "alpha.vapour", "URel", "Uart", "Uar", "Uat", "Urt"):
            self.assertTrue(os.path.exists(case.path("0.003", f)), f)
        self.assertFalse(os.path.exists(case.path("0.003", "rho")))
        self.assert_total_pressure(case, "0.003")

    def test_steady_start_steps_as_v1912(self):
        # Marked as a start from a steady state, a point steps as interPhaseChangeDyMFoam.
        first = self.moving(name="first", steps=1)
        first.set("system/controlDict", "writeInterval", "1")
        first.run("cavTransientSolver")
        self.assertTrue(os.path.exists(first.path("0.001", "Uf")))
        histories = []
        for solver in ("cavTransientSolver", "interPhaseChangeDyMFoam"):
            case = type(first)(os.path.join(self.tmp, solver))
            shutil.copytree(first.root, case.root)
            case.set("system/controlDict", "startFrom", "latestTime")
            case.set("system/controlDict", "endTime", "0.004")
            case.set("system/fvSolution", "PIMPLE/startFromSteadyState", "yes")
            _, log = case.run(solver)
            histories.append(history(log))
        self.assertEqual(len(self.fraction_lines(log)[0]), 3)
        self.assertEqual(histories[0], histories[1])

    def test_mesh_moves_at_every_outer_corrector(self):
        case = self.moving(pimple="nOuterCorrectors 2; moveMeshOuterCorrectors yes; "
                                  "correctPhi no;", steps=1)
        _, log = case.run("cavTransientSolver")
        self.assertEqual(log.count("Execution time for mesh.update() = "), 2)
        self.assertEqual(len(self.fraction_lines(log)[0]), 2)
        self.assertNotIn("continuity errors", log)
        self.assertNotIn("Mesh Courant", log)

    def test_static_mesh(self):
        case = self.cavitating("cavTransientSolver", steps=2)
        _, log = case.run("cavTransientSolver")
        _, ref = case.run("interPhaseChangeDyMFoam")
        self.assertEqual(history(log), history(ref))
        for text in ("Execution time for mesh.update()", "continuity errors", "Mesh Courant"):
            self.assertNotIn(text, log)
        self.assertTrue(os.path.exists(case.path("0.002", "Uf")))

    def test_options(self):
        case = self.cavitating("cavTransientSolver")
        _, log = case.run("cavTransientSolver", "-help")
        log = " ".join(log.split())
        for text in ("-rotatingVelocityFields Add rotating velocity fields",
                     "-postProcess Execute functionObjects only", "-parallel"):
            self.assertIn(text, log)
        self.assertNotIn("-correctPressure", log)
        code, _ = case.run("cavTransientSolver", "-postProcess", "-list")
        self.assertEqual(code, 0)

    def test_parallel_run_gives_the_serial_fractions(self):
        serial = self.moving(name="serial")
        _, slog = serial.run("cavTransientSolver")
        case = self.moving(name="parallel")
        case.write("system/decomposeParDict", "numberOfSubdomains 2;\nmethod simple;\n"
                   "coeffs { n (2 1 1); }\n")
        case.run("decomposePar")
        args = ["-n", "2", "--oversubscribe", "-x", "LD_LIBRARY_PATH", "-x", "WM_PROJECT_DIR",
                "-x", "PATH"]
        if os.geteuid() == 0:
            args.insert(0, "--allow-run-as-root")
        res = subprocess.run([os.environ.get("DUVANE_MPIEXEC") or "mpiexec", *args,
                              program("cavTransientSolver"), "-parallel", "-case", case.root],
                             env=foam_env(), stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             text=True, timeout=240)
        self.assertEqual(res.returncode, 0, res.stdout[-3000:])
        self.assertIn("nProcs : 2", res.stdout)
        # Means, minima and maxima are global: the same as serial up to the solver tolerance.
        s, p = self.fraction_lines(slog)[0], self.fraction_lines(res.stdout)[0]
        self.assertEqual(len(s), 3)
        self.assertEqual(len(p), 3)
        for a, b in zip(s, p):
            for u, v in zip(a, b):
                self.assertAlmostEqual(float(u), float(v), delta=1e-7)


if __name__ == "__main__":
    main()
