#!/usr/bin/env python3
"""incTransientSolver started from a steady state in a closed domain with a sliding interface:
v1912's mixerVesselAMI2D tutorial (rotor and stator walls, cyclicAMI, nu 1e-3), converged by
incSteadySolver in an MRF zone (the rotor's walls turn with it), then rotating on a moving mesh
with startFromSteadyState, its walls movingWallVelocity, so that they carry the motion. The start
is v1912's: with only U and p from the steady state (as mapFields gives a user) the pressure at
steps of 1e-5 and 1e-4 s is no further from v1912's pimpleFoam at 1e-6 s than 1.2 times
pimpleFoam's own at the same step and 0.05 of the pressure span, however the rotation speed is
written; the key changes nothing; with the steady flux as Duvane copies it the run on two ranks
gives the serial run's pressure, and a restart gives the fields of the run that went on."""

import os
import re
import shutil
import subprocess

from foamcase import FoamTestCase, foam_env, main, program, require_built

TUTORIAL = "incompressible/pimpleFoam/laminar/mixerVesselAMI2D"
STEPS = 60
DELTA_T = 1e-5
ITERATIONS = 300
MRF = ("MRF1 { cellZone rotor; active yes; nonRotatingPatches (); origin (0 0 0); axis (0 0 1);"
       " omega 6.2832; }\n")


SOLUTION = """
solvers
{
    "(p|pFinal|pcorr|pcorrFinal)" { solver GAMG; smoother GaussSeidel; cacheAgglomeration no;
                                    tolerance 1e-10;
                                    relTol 0; }
    "(U|UFinal)" { solver smoothSolver; smoother GaussSeidel; tolerance 1e-10; relTol 0; }
}
SIMPLE { nNonOrthogonalCorrectors 0; pRefCell 0; pRefValue 0; }
PIMPLE { correctPhi yes; nOuterCorrectors 2; nCorrectors 1; nNonOrthogonalCorrectors 0;
         pRefCell 0; pRefValue 0; startFromSteadyState %s; }
relaxationFactors { equations { U 0.7; "UFinal" 1; } fields { p 0.3; } }
"""


def continuity_errors(log):
    """The global continuity error of every pressure corrector, in order."""
    return [abs(float(v)) for v in
            re.findall(r"time step continuity errors : sum local = \S+, global = (\S+),", log)]


class SlidingInterfaceStart(FoamTestCase):
    def mixer(self, name, key="yes"):
        case = self.tutorial(TUTORIAL, name)
        subprocess.run("m4 system/blockMeshDict.m4 > system/blockMeshDict", shell=True,
                       cwd=case.root, check=True)
        case.run("blockMesh")
        case.run("topoSet")
        case.set("constant/transportProperties", "nu", "1e-3")
        case.write("system/fvSolution", SOLUTION % key)
        case.write("constant/g", "dimensions [0 1 -2 0 0 0 0];\nvalue (0 0 0);\n",
                   cls="uniformDimensionedVectorField")
        for key_, value in (("endTime", "%g" % (STEPS * DELTA_T)), ("deltaT", "%g" % DELTA_T),
                            ("adjustTimeStep", "no"), ("writeControl", "timeStep"),
                            ("writeInterval", "10"), ("writePrecision", "12"),
                            ("application", "incTransientSolver")):
            case.set("system/controlDict", key_, value)
        # The reference cell 0 stays the first cell of the first rank.
        case.write("system/decomposeParDict", "numberOfSubdomains 2;\nmethod simple;\n"
                   "coeffs { n (2 1 1); }\n")
        return case

    def steady(self):
        """The steady state: incSteadySolver on the static mesh, the rotor zone a rotating frame."""
        case = self.mixer("steady")
        os.remove(case.path("constant", "dynamicMeshDict"))
        case.write("constant/MRFProperties", MRF)
        for wall in ("rotor", "stator"):
            case.set("0/U", "boundaryField/" + wall, "{ type noSlip; }")
        with open(case.path("system/fvSchemes")) as f:
            text = f.read().replace("default         Euler;", "default steadyState;")
        with open(case.path("system/fvSchemes"), "w") as f:
            f.write(text.replace("Gauss linearUpwind", "bounded Gauss linearUpwind"))
        for key, value in (("endTime", "%d" % ITERATIONS), ("deltaT", "1"),
                           ("writeInterval", "%d" % ITERATIONS),
                           ("application", "incSteadySolver")):
            case.set("system/controlDict", key, value)
        case.run("incSteadySolver")
        return case

    def transient(self, steady, name, key, flux=False):
        """A transient point from the steady state: U and p, and with flux the steady flux as
        Duvane copies it."""
        case = self.mixer(name, key)
        shutil.rmtree(case.path("0"))
        shutil.copytree(steady.path("%d" % ITERATIONS), case.path("0"))
        shutil.rmtree(case.path("0", "uniform"), True)
        if not flux:
            os.remove(case.path("0", "phi"))
        for wall in ("rotor", "stator"):
            case.set("0/U", "boundaryField/" + wall,
                     "{ type movingWallVelocity; value uniform (0 0 0); }")
        return case

    def run_parallel(self, case):
        case.run("decomposePar")
        args = ["-n", "2", "--oversubscribe", "-x", "LD_LIBRARY_PATH", "-x", "WM_PROJECT_DIR",
                "-x", "PATH"]
        if os.geteuid() == 0:
            args.insert(0, "--allow-run-as-root")
        res = subprocess.run([os.environ.get("DUVANE_MPIEXEC") or "mpiexec", *args,
                              program("incTransientSolver"), "-parallel", "-case", case.root],
                             env=foam_env(), stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             text=True, timeout=600)
        self.assertEqual(res.returncode, 0, res.stdout[-3000:])
        case.run("reconstructPar")
        return res.stdout

    def test_start_serial_and_parallel(self):
        # The key changes nothing; from the steady flux the continuity errors stay at the level
        # of the run without it, and the run on two ranks gives the serial run's pressure.
        require_built(self, "incSteadySolver", "incTransientSolver")
        steady = self.steady()
        end = "%g" % (STEPS * DELTA_T)
        runs = {}
        for name, key, flux, parallel in (("without", "no", False, False),
                                          ("no flux", "yes", False, False),
                                          ("serial", "yes", True, False),
                                          ("parallel", "yes", True, True)):
            case = self.transient(steady, name.replace(" ", "-"), key, flux)
            if parallel:
                log = self.run_parallel(case)
            else:
                _, log = case.run("incTransientSolver")
            self.assertIn("\nEnd\n", log)
            runs[name] = (case, log)

        for f in ("p", "U", "phi"):
            with open(runs["without"][0].path(end, f)) as a, \
                    open(runs["no flux"][0].path(end, f)) as b:
                self.assertEqual(a.read(), b.read(), f)

        def pressure(name):
            """The pressure at the end, its mean removed (the ranks' reference cell is another)."""
            p = runs[name][0].read_internal(end, "p")
            return [v - sum(p) / len(p) for v in p]

        reference = max(continuity_errors(runs["without"][1]))
        serial, parallel = pressure("serial"), pressure("parallel")
        span = max(serial) - min(serial)
        error = max(abs(a - b) for a, b in zip(serial, parallel))
        figures = {"continuity without the key": reference,
                   "serial": continuity_errors(runs["serial"][1])[:3],
                   "parallel": continuity_errors(runs["parallel"][1])[:3],
                   "serial against parallel": error, "span": span}
        print(figures)
        for name in ("serial", "parallel"):
            errors = continuity_errors(runs[name][1])
            self.assertGreaterEqual(len(errors), 2 * STEPS, name)
            # After the first corrector, which mends the steady flux's own imbalance (the closed
            # domain's, gathered in the reference cell)
            self.assertLess(max(errors[1:]), max(10 * reference, 1e-12), figures)
        self.assertLess(error, 1e-3 * span, figures)

    def test_pressure_against_a_fine_step(self):
        # From U and p of the steady state, the largest pressure difference (mean removed, in
        # spans of the reference) from pimpleFoam at 1e-6 s, at 1e-4, 1e-3 and 5e-3 s, is no
        # larger than 1.2 times pimpleFoam's own at the same step and 0.05, the rotation speed
        # a bare number or a table.
        require_built(self, "incSteadySolver", "incTransientSolver")
        steady = self.steady()
        times = ("0.0001", "0.001", "0.005")

        def run(name, solver, deltaT, omega=None):
            case = self.transient(steady, name, "yes")
            for key_, value in (("deltaT", "%g" % deltaT), ("endTime", times[-1]),
                                ("writeControl", "adjustableRunTime"),
                                ("writeInterval", "0.0001")):
                case.set("system/controlDict", key_, value)
            if omega:
                case.set("constant/dynamicMeshDict", "omega", omega)
            if deltaT < 1e-5:
                # The reference at 1e-6 s, for speed in one outer corrector: its steps are small
                # enough for PISO, its solutions converged far below the differences measured.
                with open(case.path("system/fvSolution")) as f:
                    text = f.read().replace("nOuterCorrectors 2", "nOuterCorrectors 1")
                with open(case.path("system/fvSolution"), "w") as f:
                    f.write(text.replace("tolerance 1e-10", "tolerance 1e-8"))
            _, log = case.run(solver)
            self.assertIn("\nEnd\n", log)
            return case

        def pressure(case, t):
            p = case.read_internal(t, "p")
            mean = sum(p) / len(p)
            return [v - mean for v in p]

        reference = run("reference", "pimpleFoam", 1e-6)
        ref = {t: pressure(reference, t) for t in times}

        def distance(case):
            return [max(abs(a - b) for a, b in zip(pressure(case, t), ref[t]))
                    / (max(ref[t]) - min(ref[t])) for t in times]

        figures = {}
        for deltaT in (1e-5, 1e-4):
            theirs = distance(run("pimpleFoam-%g" % deltaT, "pimpleFoam", deltaT))
            for omega in (None, "table ((0 6.2832) (1 6.2832))"):
                name = "%s %g" % ("table" if omega else "number", deltaT)
                figures[name] = (distance(run(name.replace(" ", "-"), "incTransientSolver",
                                              deltaT, omega)), theirs)
        print(figures)
        for name, (ours, theirs) in figures.items():
            for t, a, b in zip(times, ours, theirs):
                self.assertLessEqual(a, 1.2 * b + 0.05, (name, t, figures))

    def test_restart_reproduces_the_uninterrupted_run(self):
        # A restart reads the face velocity back, and its fields are those of the run that went
        # on.
        require_built(self, "incSteadySolver", "incTransientSolver")
        steady = self.steady()
        whole = self.transient(steady, "whole", "yes", flux=True)
        whole.set("system/controlDict", "writeFormat", "binary")
        whole.set("system/controlDict", "writeInterval", "5")
        end = 20
        whole.set("system/controlDict", "endTime", "%g" % (end * DELTA_T))
        _, log = whole.run("incTransientSolver")
        restarted = self.restarted(whole, ["%g" % (n * DELTA_T) for n in (15, 20)])
        _, log = restarted.run("incTransientSolver")
        t = "%g" % (end * DELTA_T)
        for f in ("p", "U", "Uf", "phi"):
            with open(whole.path(t, f), "rb") as a, open(restarted.path(t, f), "rb") as b:
                self.assertEqual(a.read(), b.read(), f)


if __name__ == "__main__":
    main()
