#!/usr/bin/env python3
"""incTransientSolver started from a steady state in a closed domain with a sliding interface:
v1912's mixerVesselAMI2D tutorial (rotor and stator walls, cyclicAMI), converged by
incSteadySolver with the rotor's walls turning on the static mesh, then rotating on a moving mesh
with startFromSteadyState, serial and on two ranks. The start flux is divergence-free, the
continuity errors stay at the level of the run without the key, the mean pressure stays where the
run without the key has it, the two runs give the same pressure, and a restart gives the fields
of the run that went on. The rotor's walls start from rest here (the steady mesh did not move
them): the flow starts at once, as in v1912, and the pressure at steps of 1e-5 and 1e-4 s is no
further from v1912's pimpleFoam at 1e-6 s than pimpleFoam's own at the same step, however the
rotation speed is written."""

import os
import re
import shutil
import subprocess

from foamcase import FoamTestCase, foam_env, main, program, require_built

TUTORIAL = "incompressible/pimpleFoam/laminar/mixerVesselAMI2D"
STEPS = 60
DELTA_T = 1e-5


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
        """The steady state: 300 iterations of incSteadySolver on the static mesh, the rotor's
        walls turning in their planes."""
        case = self.mixer("steady")
        os.remove(case.path("constant", "dynamicMeshDict"))
        case.set("0/U", "boundaryField/rotor", "{ type rotatingWallVelocity; origin (0 0 0); "
                 "axis (0 0 1); omega 6.2832; value uniform (0 0 0); }")
        case.set("0/U", "boundaryField/stator", "{ type noSlip; }")
        with open(case.path("system/fvSchemes")) as f:
            text = f.read().replace("default         Euler;", "default steadyState;")
        with open(case.path("system/fvSchemes"), "w") as f:
            f.write(text.replace("Gauss linearUpwind", "bounded Gauss linearUpwind"))
        for key, value in (("endTime", "300"), ("deltaT", "1"), ("writeInterval", "300"),
                           ("application", "incSteadySolver")):
            case.set("system/controlDict", key, value)
        case.run("incSteadySolver")
        return case

    def transient(self, steady, name, key):
        case = self.mixer(name, key)
        shutil.rmtree(case.path("0"))
        shutil.copytree(steady.path("300"), case.path("0"))
        shutil.rmtree(case.path("0", "uniform"), True)
        # The transient points start without the steady flux.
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

    def test_start_from_a_steady_state_is_conservative(self):
        require_built(self, "incSteadySolver", "incTransientSolver")
        steady = self.steady()
        end = "%g" % (STEPS * DELTA_T)
        runs = {}
        for name, key, parallel in (("without", "no", False), ("serial", "yes", False),
                                    ("parallel", "yes", True)):
            case = self.transient(steady, name, key)
            if parallel:
                log = self.run_parallel(case)
            else:
                _, log = case.run("incTransientSolver")
            self.assertIn("\nEnd\n", log)
            runs[name] = (case, log)

        _, log = runs["serial"]
        m = re.search(r"Start flux made divergence-free: max \|div\(phi\)\| (\S+) -> (\S+)\n",
                      log)
        self.assertIsNotNone(m, log[:3000])
        print(m.group(0).strip())
        self.assertLess(float(m.group(2)), 1e-6 * float(m.group(1)) + 1e-12, m.group(0))

        def level(case, t):
            """The mean pressure, and the span of the field."""
            p = case.read_internal(t, "p")
            return sum(p) / len(p), max(p) - min(p)

        reference = max(continuity_errors(runs["without"][1]))
        serial = runs["serial"][0].read_internal(end, "p")
        parallel = runs["parallel"][0].read_internal(end, "p")
        span = max(serial) - min(serial)
        error = max(abs(a - b) for a, b in zip(serial, parallel))
        figures = {"continuity without the key": reference, "serial against parallel": error,
                   "span": span}
        for name in ("without", "serial", "parallel"):
            case, log = runs[name]
            figures[name] = (max(continuity_errors(log)),
                             [level(case, "%g" % (n * DELTA_T)) for n in range(10, STEPS + 1, 10)])
        print(figures)

        for name in ("serial", "parallel"):
            case, log = runs[name]
            errors = continuity_errors(log)
            self.assertGreaterEqual(len(errors), 2 * STEPS, name)
            self.assertLess(max(errors), max(10 * reference, 1e-12), figures)
            # The pressure level stays where the run without the key has it.
            for (mean, span_), (mean0, _) in zip(figures[name][1], figures["without"][1]):
                self.assertLess(abs(mean - mean0), 1e-3 * span_, figures)
        self.assertLess(error, 1e-3 * span, figures)


    def test_pressure_against_a_fine_step(self):
        # From the steady state the rotor's walls start from rest: with the key the largest
        # pressure difference (mean removed, in spans of the reference) from pimpleFoam at
        # 1e-6 s, at 1e-4, 3e-4 and 6e-4 s, is no larger than pimpleFoam's own at the same step.
        # The rotation speed as a bare number, a constant Function1 or a table turns the rotor
        # alike, and the flow spins up as fast.
        require_built(self, "incSteadySolver", "incTransientSolver")
        steady = self.steady()
        times = ("0.0001", "0.0003", "0.0006")

        def run(name, solver, key, deltaT, omega=None):
            case = self.transient(steady, name, key)
            for key_, value in (("deltaT", "%g" % deltaT),
                                ("endTime", "%g" % max(STEPS * deltaT, 6e-4)),
                                ("writeInterval", "%d" % round(1e-4 / deltaT))):
                case.set("system/controlDict", key_, value)
            if omega:
                case.set("constant/dynamicMeshDict", "omega", omega)
            _, log = case.run(solver)
            self.assertIn("\nEnd\n", log)
            return case, log

        def pressure(case, t):
            p = case.read_internal(t, "p")
            mean = sum(p) / len(p)
            return [v - mean for v in p]

        reference, _ = run("reference", "pimpleFoam", "no", 1e-6)
        ref = {t: pressure(reference, t) for t in times}

        def distance(case):
            return [max(abs(a - b) for a, b in zip(pressure(case, t), ref[t]))
                    / (max(ref[t]) - min(ref[t])) for t in times]

        figures, logs = {}, []
        for deltaT in (1e-5, 1e-4):
            ours, log = run("ours-%g" % deltaT, "incTransientSolver", "yes", deltaT)
            logs.append(log)
            theirs, _ = run("pimpleFoam-%g" % deltaT, "pimpleFoam", "no", deltaT)
            figures[deltaT] = (distance(ours), distance(theirs))
        print(figures)
        for deltaT, (ours, theirs) in figures.items():
            for t, a, b in zip(times, ours, theirs):
                self.assertLessEqual(a, b * (1 + 1e-6) + 1e-9, (deltaT, t, figures))
        for log in logs:
            self.assertIn("The moving walls start from rest", log)

        end = "%g" % (STEPS * 1e-5)
        speeds = {}
        for name, omega in (("bare", None), ("constant", "constant 6.2832"),
                            ("table", "table ((0 6.2832) (1 6.2832))")):
            case, _ = run("omega-" + name, "incTransientSolver", "yes", 1e-5, omega)
            speeds[name] = max(sum(c * c for c in u) ** 0.5 for u in case.read_internal(end, "U"))
        print(speeds)
        self.assertGreater(speeds["bare"], 0.3, speeds)
        for name in ("constant", "table"):
            self.assertLess(abs(speeds[name] - speeds["bare"]), 1e-3 * speeds["bare"], speeds)

    def test_restart_reproduces_the_uninterrupted_run(self):
        # A restart reads the face velocity back: it keeps the old flux but makes no new start
        # flux, and its fields are those of the run that went on.
        require_built(self, "incSteadySolver", "incTransientSolver")
        steady = self.steady()
        whole = self.transient(steady, "whole", "yes")
        whole.set("system/controlDict", "writeFormat", "binary")
        whole.set("system/controlDict", "writeInterval", "5")
        end = 20
        whole.set("system/controlDict", "endTime", "%g" % (end * DELTA_T))
        _, log = whole.run("incTransientSolver")
        self.assertIn("Start flux made divergence-free", log)
        restarted = self.restarted(whole, ["%g" % (n * DELTA_T) for n in (15, 20)])
        _, log = restarted.run("incTransientSolver")
        self.assertNotIn("Start flux", log)
        t = "%g" % (end * DELTA_T)
        for f in ("p", "U", "Uf", "phi"):
            with open(whole.path(t, f), "rb") as a, open(restarted.path(t, f), "rb") as b:
                self.assertEqual(a.read(), b.read(), f)


if __name__ == "__main__":
    main()
