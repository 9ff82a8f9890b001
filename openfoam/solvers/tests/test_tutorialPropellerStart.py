#!/usr/bin/env python3
"""v1912's tutorial propeller started from its steady point, end to end through Duvane: the
tutorial's surfaces (incompressible/pimpleFoam/RAS/propeller) as a rotor in a bounding box
(fixtures/tutorialPropeller.nyra), 158 rad/s, 20 constant steps of 1 degree, after 100 and 300
steady iterations at inlets of 3 and 5 m/s, on two processes and serially. The point starts and
steps as v1912's: its rows are those of v1912's pimpleFoam run on a copy of the same transient
point from the same start."""

import gzip
import importlib.util
import os
import re
from concurrent.futures import ThreadPoolExecutor

from foamcase import TUTORIALS, FoamTestCase, main, program, require_built, run_in_budget
from test_transientStart import (HERE, ROOT, copy_start, pimpleFoam_rows, read_table,
                                 run_study)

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


# (steady iterations, inlet speed in m/s)
POINTS = ((100, 3), (100, 5), (300, 3), (300, 5))
COLUMNS = ("ax_force[N]", "torque[N.m]", "deltaPTot[Pa]")


def point_setup(text, iterations, inlet, processes):
    edits = ((r"^1_iterations .*$", "1_iterations %d" % iterations),
             (r"^(1_inletBoundaryCondition-1_fixedVelocity|initialVelocity) .*$",
              r"\1 0 -%g 0" % inlet),
             (r"^processors .*$", "processors %d" % processes))
    for pattern, replacement in edits:
        text, n = re.subn(pattern, replacement, text, flags=re.M)
        assert n, pattern
    return text


TABLE = os.path.join("postProcessing", "efficiency-0", "0", "efficiency.csv")


def serial_rows(test, case):
    """incTransientSolver run serially on a copy of the transient point from its start (as
    Duvane starts it, without its processes): the rows of its efficiency table."""
    copy = os.path.join(case, "transient", "serial")
    copy_start(os.path.join(case, "transient", "1_1"), copy)
    code, out = run_in_budget(test, [program("incTransientSolver"), "-case", copy,
                                     "-rotatingVelocityFields"], copy, "serial incTransientSolver")
    test.assertEqual(code, 0, out[-3000:])
    return read_table(os.path.join(copy, TABLE))[1]


class TutorialPropellerStart(FoamTestCase):
    def run_point(self, fixture, iterations, inlet):
        """Duvane's study of one point on two processes; its steady point's last row and the
        transient rows: its own, serial and pimpleFoam's."""
        name = "propeller-%d-%g" % (iterations, inlet)
        setup = os.path.join(self.tmp, name + ".nyra")
        with open(setup, "w") as f:
            f.write(point_setup(fixture, iterations, inlet, 2))
        case = os.path.join(self.tmp, name)
        run_study(self, setup, case, "incTransientSolver", 2)
        header, steady = read_table(os.path.join(case, TABLE))
        rows = {"2 processes": read_table(os.path.join(case, "transient", "1_1", TABLE))[1],
                "serial": serial_rows(self, case),
                "pimpleFoam": pimpleFoam_rows(self, case, TABLE)}
        return header, steady[-1], rows

    def test_first_row_and_later_rows_against_pimpleFoam(self):
        # The first row lies within 0.5% of the steady value of pimpleFoam's first row from the
        # same start, rows 5 to 20 within 1% of pimpleFoam's rows. The serial run is held to
        # these as it stands, the run on two processes (against the serial pimpleFoam) to 0.2%
        # of the steady value more. Two studies at a time: four processes.
        require_built(self, "Duvane", "incTransientSolver")
        tutorial_geometry(self.tmp)
        with open(os.path.join(HERE, "fixtures", "tutorialPropeller.nyra")) as f:
            fixture = f.read()
        with ThreadPoolExecutor(2) as pool:
            runs = [(point, pool.submit(self.run_point, fixture, *point)) for point in POINTS]
        print("steady iterations, inlet | column | steady | first row: 2 processes / serial / "
              "pimpleFoam | rows 5-20, largest distance from pimpleFoam's: 2 processes / serial")
        slack = {"2 processes": 0.002, "serial": 0.0}
        failures = []
        for (iterations, inlet), run in runs:
            header, steady, rows = run.result()
            for n, r in rows.items():
                self.assertEqual(len(r), 20, (iterations, inlet, n))
            reference = rows["pimpleFoam"]
            for column in COLUMNS:
                k = header.index(column)
                want = steady[k]
                first = {n: (r[0][k] - want) / abs(want) for n, r in rows.items()}
                later = {n: max(abs(a[k] - b[k]) for a, b in zip(rows[n][4:], reference[4:]))
                         / abs(want) for n in slack}
                print("%d, %g m/s | %s | %g | %+.1f%% / %+.1f%% / %+.1f%% | %.2f%% / %.2f%%"
                      % (iterations, inlet, column, want, 100 * first["2 processes"],
                         100 * first["serial"], 100 * first["pimpleFoam"],
                         100 * later["2 processes"], 100 * later["serial"]))
                for n, allowed in slack.items():
                    what = "%d, %g m/s, %s, %s: " % (iterations, inlet, column, n)
                    if abs(first[n] - first["pimpleFoam"]) > 0.005 + allowed:
                        failures.append(what + "first row %+.1f%%, pimpleFoam's %+.1f%%"
                                        % (100 * first[n], 100 * first["pimpleFoam"]))
                    if later[n] >= 0.01 + allowed:
                        failures.append(what + "rows 5-20 up to %.2f%% from pimpleFoam's"
                                        % (100 * later[n]))
        self.assertFalse(failures, "\n" + "\n".join(failures))


if __name__ == "__main__":
    main()
