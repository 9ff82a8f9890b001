#!/usr/bin/env python3
"""A transient point started from its converged steady point, end to end through Duvane: the
example fan (incompressible, moving mesh), the example as a compressible fan and as a water pump
with cavitation, each over its first steps of 1e-6 s and more. Every point starts and steps as
v1912's, with its first-step pressure spike: the fan's rows are those of v1912's pimpleFoam
started on a copy of the same transient point, within 0.5% of the steady value; the others run
their rows (the pump's steady point above the vapour pressure everywhere at a system pressure of
10 bar, below it on the blades at 1 atm). The stationary inlet's flow angles are the same in
every row."""

import os
import re
import shutil
import subprocess

from foamcase import FoamTestCase, foam_env, main, require_built

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
DUVANE = os.path.join(os.environ.get("DUVANE_FOAM_BIN", ""), "Duvane")
EXAMPLE = os.path.join(ROOT, "examples", "axialFan", "axialFan.nyra")
COLUMNS = ("ax_force[N]", "torque[N.m]", "deltaPTot[Pa]")
VAPOUR_PRESSURE = 2315.1  # Pa, water at 293 K (the cavitation object's saturated vapour pressure)


def transient_point(text, iterations):
    """One steady point of the given iterations, then a transient point of a few adaptive steps
    (deltaT from 1e-6 s)."""
    edits = ((r"^transient no$", "transient yes\ntimeStep adaptive\nCo 20"),
             (r"^1_numberOfPoints .*$", "1_numberOfPoints 1"),
             (r"^1_iterations .*$", "1_iterations %d\n1_transientTimes 0.000006_s" % iterations),
             (r"^averagingWindow .*$", "averagingWindow 1"),
             (r"^(1_(?:in|out)letBoundaryCondition-1_\w+) (\S+) \S+$", r"\1 \2"))
    for pattern, replacement in edits:
        text = re.sub(pattern, replacement, text, flags=re.M)
    return text


def pump(text, pressure="1_atm"):
    edits = ((r"^type fan$", "type pump"), (r"^fluidName air$", "fluidName water"),
             (r"^referencePressure .*$", "referencePressure " + pressure),
             (r"^referenceDensity .*$", "referenceDensity 998_kg/m^3\nreferenceTemperature 293_K\n"
                                        "multiphaseCavitation SchnerrSauer"))
    for pattern, replacement in edits:
        text = re.sub(pattern, replacement, text, flags=re.M)
    return text


def steady_minimum_pressure(case, rho, pRef):
    """The steady point's lowest pressure in Pa (absolute): the last minimum of the kinematic p its
    bounding reports, times the density, plus the reference pressure."""
    logs = os.path.join(case, "logRun")
    log = [f for f in os.listdir(logs) if re.match(r"solve-out-\d+-incSteadySolver-1\.log$", f)][0]
    with open(os.path.join(logs, log)) as f:
        values = re.findall(r"pMin \(cell\) = ([^,\s]+)", f.read())
    return float(values[-1]) * rho + pRef


def read_table(path):
    """Header cells and rows of numbers of a function object's CSV table."""
    with open(path) as f:
        lines = [l for l in f if l.strip()]
    header = [c.strip() for c in lines[0].lstrip("#").split(",")]
    rows = [[float(c) for c in l.split(",") if c.strip()] for l in lines[1:] if not l.startswith("#")]
    return header, rows


def run_study(test, setup, case, program, processes):
    """Duvane writes and calculates the setup into case; the calculation succeeds with the
    transient program on the given number of processes."""
    res = subprocess.run([DUVANE, "-setup", setup, "-dir", case, "-write", "-exec"],
                         cwd=os.path.dirname(setup), env=foam_env(), stdin=subprocess.DEVNULL,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                         timeout=1800)
    test.assertEqual(res.returncode, 0, res.stdout[-3000:])
    test.assertIn("Calculation successfully done.", res.stdout)
    test.assertIn(" * run %s (%d processes)" % (program, processes), res.stdout)


def copy_start(point, copy):
    """A copy of a transient point's case at its start: its first time and its settings."""
    shutil.copytree(point, copy, ignore=shutil.ignore_patterns("postProcessing", "processor*"))
    times = sorted((d for d in os.listdir(copy) if re.fullmatch(r"[\d.e+-]+", d)), key=float)
    for d in times[1:]:
        shutil.rmtree(os.path.join(copy, d))


def set_controls(case, **values):
    """Sets top-level entries of a case's controlDict (its #include lines kept as they are);
    returns the entries as they were."""
    path = os.path.join(case, "system", "controlDict")
    with open(path) as f:
        text = f.read()
    old = dict(re.findall(r"^(\w+) +([^;\n]*);", text, re.M))
    for key, value in values.items():
        text, n = re.subn(r"^%s .*$" % key, "%s %s;" % (key, value), text, flags=re.M)
        assert n == 1, key
    with open(path, "w") as f:
        f.write(text)
    return old


def for_pimpleFoam(copy):
    """A copy of a transient point set for v1912's pimpleFoam: the total pressure that the
    efficiency table reads made by v1912's pressure function object, the other function objects
    left out."""
    path = os.path.join(copy, "system", "controlDict")
    with open(path) as f:
        text = f.read()
    text = re.sub(r'^\s*#include "(forces-0|interfaces)\.fun"\n', "", text, flags=re.M)
    pTot = ("    pTot { type pressure; libs (fieldFunctionObjects); mode total; rho rhoInf;"
            " rhoInf 1; result pTot; writeControl none; }\n")
    text = text.replace("functions\n{\n", "functions\n{\n" + pTot, 1)
    with open(path, "w") as f:
        f.write(text)


def pimpleFoam_rows(test, case, table):
    """v1912's pimpleFoam on a copy of the transient point beside it, from the same start fields
    and time steps: the rows of its efficiency table."""
    copy = os.path.join(case, "transient", "pimpleFoam")
    copy_start(os.path.join(case, "transient", "1_1"), copy)
    for_pimpleFoam(copy)
    res = subprocess.run(["pimpleFoam", "-case", copy], env=foam_env(), stdin=subprocess.DEVNULL,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=900)
    test.assertEqual(res.returncode, 0, res.stdout[-3000:])
    return read_table(os.path.join(copy, table))[1]


# (name, setup text, transient program, for a pump: whether its steady point lies above the
#  vapour pressure everywhere)
def variants():
    with open(EXAMPLE) as f:
        fan = f.read()
    with open(os.path.join(HERE, "fixtures", "axialFan-compressible.nyra")) as f:
        compressible = f.read()
    return (("fan", transient_point(fan, 80), "incTransientSolver", None),
            ("compressible", transient_point(compressible, 80), "compTransientSolver", None),
            ("pump", transient_point(pump(fan, "10_bar"), 80), "cavTransientSolver", True),
            ("cavitating pump", transient_point(pump(fan), 80), "cavTransientSolver", False))


class TransientStart(FoamTestCase):
    def test_first_rows_continue_the_steady_point(self):
        require_built(self, "Duvane")
        shutil.copytree(os.path.join(ROOT, "examples", "axialFan", "geometry"),
                        os.path.join(self.tmp, "geometry"))
        for name, text, program, aboveVapour in variants():
            with self.subTest(case=name):
                setup = os.path.join(self.tmp, name.replace(" ", "-") + ".nyra")
                with open(setup, "w") as f:
                    f.write(text)
                case = os.path.join(self.tmp, name.replace(" ", "-"))
                run_study(self, setup, case, program, 1)
                if aboveVapour is not None:
                    pRef = 1e6 if aboveVapour else 101325
                    pMin = steady_minimum_pressure(case, 998, pRef)
                    self.assertEqual(pMin > VAPOUR_PRESSURE, aboveVapour, pMin)

                table = os.path.join("postProcessing", "efficiency-0", "0", "efficiency.csv")
                header, steady = read_table(os.path.join(case, table))
                _, transient = read_table(os.path.join(case, "transient", "1_1", table))
                self.assertGreater(len(transient), 3)
                for column in COLUMNS:
                    k = header.index(column)
                    print(name, column, "steady %g, first rows" % steady[-1][k],
                          [r[k] for r in transient[:3]])

                # In every step v1912's pimpleFoam's row from the same start.
                if program == "incTransientSolver":
                    reference = pimpleFoam_rows(self, case, table)
                    self.assertEqual(len(reference), len(transient))
                    for column in COLUMNS:
                        k = header.index(column)
                        want = steady[-1][k]
                        print(name, column, "pimpleFoam rows", [r[k] for r in reference])
                        for ours, theirs in zip(transient, reference):
                            self.assertLess(abs(ours[k] - theirs[k]), 0.005 * abs(want),
                                            (column, ours[0]))

                # The stationary inlet's fixed axial inflow: the same angles in every row.
                for part in ("", os.path.join("transient", "1_1")):
                    path = os.path.join(case, part, "postProcessing", "duct-in", "0",
                                        "interfaces.csv")
                    header, rows = read_table(path)
                    for column in ("circAng [deg]", "meriAng [deg]"):
                        k = header.index(column)
                        values = [r[k] for r in rows]
                        self.assertLess(max(values) - min(values), 1e-6, (path, column, values))


if __name__ == "__main__":
    main()
