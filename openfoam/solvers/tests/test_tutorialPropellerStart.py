#!/usr/bin/env python3
"""v1912's tutorial propeller started from its steady point, end to end through Duvane: the
tutorial's surfaces (incompressible/pimpleFoam/RAS/propeller) as a rotor in a bounding box
(fixtures/tutorialPropeller.nyra), 158 rad/s, 100 steady iterations. At 5 m/s, 20 constant steps
of 1 degree on two processes and serially: the point starts and steps as v1912's, its rows those
of v1912's pimpleFoam run on a copy of the same transient point from the same start. At 1 m/s,
where the box outlet has backflow faces (inletOutlet takes them as inflow), serially at steps of
0.5 and 2 degrees: the rows are pimpleFoam's to 1e-6 of their span."""

import gzip
import importlib.util
import os
import re
from concurrent.futures import ThreadPoolExecutor

from foamcase import (TUTORIALS, Case, FoamTestCase, main, program, require_built,
                      run_in_budget)
from test_transientStart import (HERE, ROOT, copy_start, for_pimpleFoam, read_table, run_study,
                                 set_controls)

TUTORIAL = os.path.join(TUTORIALS, "incompressible", "pimpleFoam", "RAS", "propeller")
SURFACES = os.path.join(TUTORIAL, "constant", "triSurface")
PROPELLER = os.path.join(TUTORIALS, "resources", "geometry", "propellerTip.obj.gz")


def read_obj(path):
    """The triangles of a Wavefront OBJ surface (gzipped or not) as vertex triples; polygons are
    fanned into triangles."""
    opener = gzip.open if path.endswith(".gz") else open
    points, triangles = [], []
    with opener(path, "rt") as f:
        for line in f:
            words = line.split()
            if not words:
                continue
            if words[0] == "v":
                points.append(tuple(float(w) for w in words[1:4]))
            elif words[0] == "f":
                ids = [int(w.split("/")[0]) for w in words[1:]]
                ids = [i - 1 if i > 0 else len(points) + i for i in ids]
                triangles += [(points[ids[0]], points[ids[k]], points[ids[k + 1]])
                              for k in range(1, len(ids) - 1)]
    return triangles


def tutorial_geometry(target):
    """The surfaces of fixtures/tutorialPropeller.nyra in target/geometry: the tutorial's
    propeller as the rotor's blade and the stem inside the small inner cylinder as its hub, the
    small inner cylinder as the freestream interface of both components, in a box around it with
    the inlet above (y = 0.2), the outlet below (y = -0.8) and slip walls around (x, z = ±0.3)."""
    spec = importlib.util.spec_from_file_location(
        "fanGeometry", os.path.join(ROOT, "examples", "axialFan", "make-geometry.py"))
    g = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(g)

    cylinder = read_obj(os.path.join(SURFACES, "innerCylinderSmall.obj.gz"))
    L, y0, y1 = 0.3, -0.8, 0.2

    def rect(a, b, c, d):
        return [(a, b, c), (a, c, d)]

    corner = lambda x, y, z: (x * L, y, z * L)
    walls = (rect(corner(1, y0, -1), corner(1, y1, -1), corner(1, y1, 1), corner(1, y0, 1))
             + rect(corner(-1, y0, -1), corner(-1, y0, 1), corner(-1, y1, 1), corner(-1, y1, -1))
             + rect(corner(-1, y0, 1), corner(1, y0, 1), corner(1, y1, 1), corner(-1, y1, 1))
             + rect(corner(-1, y0, -1), corner(-1, y1, -1), corner(1, y1, -1), corner(1, y0, -1)))
    inlet = rect(corner(-1, y1, -1), corner(-1, y1, 1), corner(1, y1, 1), corner(1, y1, -1))
    outlet = rect(corner(-1, y0, -1), corner(1, y0, -1), corner(1, y0, 1), corner(-1, y0, 1))
    box = {"inlet": inlet, "outlet": outlet, "walls": walls,
           "toRotor": [(a, c, b) for a, b, c in cylinder]}
    rotor = {"fromBox": cylinder, "blade": read_obj(PROPELLER),
             "hub": read_obj(os.path.join(SURFACES, "propellerStem1.obj.gz"))}
    g.write_parts(target, "geometry", {"box": box, "rotor": rotor})


COLUMNS = ("ax_force[N]", "torque[N.m]", "deltaPTot[Pa]", "efficiency[-]")
TABLE = os.path.join("postProcessing", "efficiency-0", "0", "efficiency.csv")
DEGREE = 3.141592653589793 / 180 / 158  # s, a degree of the rotor at 158 rad/s


def point_setup(text, inlet, processes, degrees, steps):
    """The fixture at an inlet speed in m/s, on the processes, with the steps in degrees."""
    edits = ((r"^(1_inletBoundaryCondition-1_fixedVelocity|initialVelocity) .*$",
              r"\1 0 -%g 0" % inlet),
             (r"^processors .*$", "processors %d" % processes),
             (r"^deltaT .*$", "deltaT %g_degrees" % degrees),
             (r"^1_transientTimes .*$", "1_transientTimes %g_degrees" % (degrees * steps)))
    for pattern, replacement in edits:
        text, n = re.subn(pattern, replacement, text, flags=re.M)
        assert n, pattern
    return text


def copy_rows(test, case, name, solver, degrees=None, steps=None):
    """The solver run serially on a copy of the transient point from its start (as Duvane starts
    it, without its processes), at other steps when given: the rows of its efficiency table."""
    copy = os.path.join(case, "transient", name)
    copy_start(os.path.join(case, "transient", "1_1"), copy)
    if degrees is not None:
        set_controls(copy, deltaT="%.17g" % (degrees * DEGREE),
                     endTime="%.17g" % (steps * degrees * DEGREE))
    args = [program(solver), "-case", copy]
    if solver == "pimpleFoam":
        for_pimpleFoam(copy)
    else:
        args.append("-rotatingVelocityFields")
    code, out = run_in_budget(test, args, copy, "%s on %s" % (solver, name))
    test.assertEqual(code, 0, out[-3000:])
    return read_table(os.path.join(copy, TABLE))[1]


def outlet_flux(test, case):
    """(sum of |phi|, net phi) over the box outlet's faces at the transient point's start."""
    copy = Case(os.path.join(case, "transient", "ascii"))
    copy_start(os.path.join(case, "transient", "1_1"), copy.root)
    start = min((d for d in os.listdir(copy.root) if re.fullmatch(r"[\d.e+-]+", d)), key=float)
    copy.set("system/controlDict", "writeFormat", "ascii")
    copy.run("foamFormatConvert", "-time", start)
    with open(copy.path("constant", "polyMesh", "boundary")) as f:
        patch = re.findall(r"^\s*(\w*outlet\w*)\s*$", f.read(), re.M)
    test.assertEqual(len(patch), 1, patch)
    phi = copy.read_patch(start, "phi", patch[0])
    return sum(abs(f) for f in phi), sum(phi)


class TutorialPropellerStart(FoamTestCase):
    def setUp(self):
        super().setUp()
        require_built(self, "Duvane", "incTransientSolver")
        tutorial_geometry(self.tmp)
        with open(os.path.join(HERE, "fixtures", "tutorialPropeller.nyra")) as f:
            self.fixture = f.read()

    def study(self, name, inlet, processes, degrees, steps):
        """Duvane's study of the point; its root, steady point's header and last row, and rows."""
        setup = os.path.join(self.tmp, name + ".nyra")
        with open(setup, "w") as f:
            f.write(point_setup(self.fixture, inlet, processes, degrees, steps))
        case = os.path.join(self.tmp, name)
        run_study(self, setup, case, "incTransientSolver", processes)
        header, steady = read_table(os.path.join(case, TABLE))
        rows = read_table(os.path.join(case, "transient", "1_1", TABLE))[1]
        self.assertEqual(len(rows), steps)
        return case, header, steady[-1], rows

    def test_start_against_pimpleFoam(self):
        # The first row lies within 0.5% of the steady value of pimpleFoam's first row from the
        # same start, rows 5 to 20 within 1% of pimpleFoam's rows. The serial run is held to
        # these as it stands, the run on two processes (against the serial pimpleFoam) to 0.2%
        # of the steady value more.
        case, header, steady, ours = self.study("propeller-5", 5, 2, 1, 20)
        with ThreadPoolExecutor(2) as pool:
            runs = {n: pool.submit(copy_rows, self, case, n, n)
                    for n in ("incTransientSolver", "pimpleFoam")}
        rows = {"2 processes": ours, "serial": runs["incTransientSolver"].result(),
                "pimpleFoam": runs["pimpleFoam"].result()}
        print("column | steady | first row: 2 processes / serial / pimpleFoam | rows 5-20, largest "
              "distance from pimpleFoam's: 2 processes / serial")
        slack = {"2 processes": 0.002, "serial": 0.0}
        failures = []
        reference = rows["pimpleFoam"]
        for n, r in rows.items():
            self.assertEqual(len(r), 20, n)
        for column in COLUMNS[:3]:
            k = header.index(column)
            want = steady[k]
            first = {n: (r[0][k] - want) / abs(want) for n, r in rows.items()}
            later = {n: max(abs(a[k] - b[k]) for a, b in zip(rows[n][4:], reference[4:]))
                     / abs(want) for n in slack}
            print("%s | %g | %+.1f%% / %+.1f%% / %+.1f%% | %.2f%% / %.2f%%"
                  % (column, want, 100 * first["2 processes"], 100 * first["serial"],
                     100 * first["pimpleFoam"], 100 * later["2 processes"],
                     100 * later["serial"]))
            for n, allowed in slack.items():
                what = "%s, %s: " % (column, n)
                if abs(first[n] - first["pimpleFoam"]) > 0.005 + allowed:
                    failures.append(what + "first row %+.1f%%, pimpleFoam's %+.1f%%"
                                    % (100 * first[n], 100 * first["pimpleFoam"]))
                if later[n] >= 0.01 + allowed:
                    failures.append(what + "rows 5-20 up to %.2f%% from pimpleFoam's"
                                    % (100 * later[n]))
        self.assertFalse(failures, "\n" + "\n".join(failures))

    def test_backflow_outlet_against_pimpleFoam(self):
        # At 1 m/s part of the outlet takes flow in. The study's rows at 0.5 degrees, and
        # incTransientSolver's on a copy at 2 degrees, are pimpleFoam's from the same start to
        # 1e-6 of the span of pimpleFoam's rows and the steady value, in every column.
        case, header, steady, ours = self.study("propeller-1", 1, 1, 0.5, 10)
        magnitude, net = outlet_flux(self, case)
        print("outlet: |phi| %.4g, net %.4g m^3/s" % (magnitude, net))
        self.assertGreater(magnitude, 1.05 * abs(net))
        with ThreadPoolExecutor(3) as pool:
            runs = {(n, d): pool.submit(copy_rows, self, case, "%s-%g" % (n, d), n,
                                        *((d, 5) if d != 0.5 else ()))
                    for n, d in (("pimpleFoam", 0.5), ("pimpleFoam", 2),
                                 ("incTransientSolver", 2))}
        cases = {0.5: (ours, runs["pimpleFoam", 0.5].result()),
                 2: (runs["incTransientSolver", 2].result(), runs["pimpleFoam", 2].result())}
        failures = []
        for degrees, (a, b) in cases.items():
            self.assertEqual(len(a), len(b), degrees)
            for column in COLUMNS:
                k = header.index(column)
                values = [r[k] for r in b] + [steady[k]]
                span = max(values) - min(values)
                worst = max(abs(x[k] - y[k]) for x, y in zip(a, b))
                print("%g degrees | %s | steady %g | rows %s | pimpleFoam %s | largest distance "
                      "%.3g of the span %.4g" % (degrees, column, steady[k],
                                                 [r[k] for r in a], [r[k] for r in b],
                                                 worst / span, span))
                if worst > 1e-6 * span:
                    failures.append("%g degrees, %s: %.3g of the span from pimpleFoam's"
                                    % (degrees, column, worst / span))
        self.assertFalse(failures, "\n" + "\n".join(failures))


if __name__ == "__main__":
    main()
