#!/usr/bin/env python3
"""A propeller's transient point started from its converged steady point, end to end through
Duvane on two processes: the example fan's rotor in a bounding box (fixtures/propeller.nyra), 20
constant steps of 1 degree, at two rotation speeds. The point starts and steps as v1912's: its
rows are those of v1912's pimpleFoam run on a copy of the same transient point from the same
start, and after its first steps those of pimpleFoam continuing from its fields."""

import importlib.util
import math
import os
import shutil

from foamcase import Case, FoamTestCase, main, require_built
from test_transientStart import (HERE, ROOT, copy_start, for_pimpleFoam, pimpleFoam_rows,
                                 read_table, run_study, set_controls)


def propeller_geometry(target):
    """The surfaces of fixtures/propeller.nyra in target/geometry: the example's hub (closed by
    its end discs) and blades inside a closed cylinder, the freestream interface, in a box with
    its inlet below, outlet above and slip walls around."""
    spec = importlib.util.spec_from_file_location(
        "fanGeometry", os.path.join(ROOT, "examples", "axialFan", "make-geometry.py"))
    g = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(g)

    def disc(r, z, up):
        ring = g.ring(r, z)
        return [((0.0, 0.0, z),) + ((a, b) if up else (b, a))
                for a, b in zip(ring, ring[1:] + ring[:1])]

    def closed_cylinder(r, z0, z1, outward):
        return g.cylinder(r, z0, z1, outward) + disc(r, z1, outward) + disc(r, z0, not outward)

    def rect(a, b, c, d):
        return [(a, b, c), (a, c, d)]

    L, z0, z1 = 0.35, -0.35, 0.5
    corner = lambda x, y, z: (x * L, y * L, z)
    walls = (rect(corner(1, -1, z0), corner(1, 1, z0), corner(1, 1, z1), corner(1, -1, z1))
             + rect(corner(-1, -1, z0), corner(-1, -1, z1), corner(-1, 1, z1), corner(-1, 1, z0))
             + rect(corner(-1, 1, z0), corner(-1, 1, z1), corner(1, 1, z1), corner(1, 1, z0))
             + rect(corner(-1, -1, z0), corner(1, -1, z0), corner(1, -1, z1), corner(-1, -1, z1)))
    inlet = rect(corner(-1, -1, z0), corner(-1, 1, z0), corner(1, 1, z0), corner(1, -1, z0))
    outlet = rect(corner(-1, -1, z1), corner(1, -1, z1), corner(1, 1, z1), corner(-1, 1, z1))
    box = {"inlet": inlet, "outlet": outlet, "walls": walls,
           "toRotor": closed_cylinder(0.17, -0.04, 0.14, False)}
    rotor = {"fromBox": closed_cylinder(0.17, -0.04, 0.14, True),
             "hub": closed_cylinder(g.HUB, 0.0, 0.1, False),
             "blade": sum((g.blade(2 * math.pi * k / g.BLADES, 0.05) for k in range(g.BLADES)), [])}
    g.write_parts(target, "geometry", {"box": box, "rotor": rotor})


# The rotation speeds of the two operating points at an inflow of 5 m/s: advance ratios of 0.67
# and 0.40
SPEEDS = ("1500_RPM", "2500_RPM")


class PropellerStart(FoamTestCase):
    # The thrust and torque of every row lie within 0.5% of the steady point's of pimpleFoam's
    # row from the same start; the total-pressure rise of a few pascals, the small difference of
    # large totals, from row 15 on within 5% of the steady point's (the two programs' first-step
    # spikes differ in it up to 80% at 2500 RPM).
    def test_slow_rotor(self):
        case = self.study(SPEEDS[0])
        self.check_rows(case)
        self.check_continuation(case)

    def test_fast_rotor(self):
        self.check_rows(self.study(SPEEDS[1]))

    def study(self, speed):
        """Duvane's study of the fixture at the rotation speed; its root."""
        require_built(self, "Duvane")
        propeller_geometry(self.tmp)
        with open(os.path.join(HERE, "fixtures", "propeller.nyra")) as f:
            fixture = f.read()
        tag = speed.replace("_", "")
        setup = os.path.join(self.tmp, "propeller-%s.nyra" % tag)
        with open(setup, "w") as f:
            f.write(fixture.replace("1500_RPM", speed))
        case = os.path.join(self.tmp, "propeller-" + tag)
        run_study(self, setup, case, "incTransientSolver", 2)
        return case

    def check_rows(self, case):
        table = os.path.join("postProcessing", "efficiency-0", "0", "efficiency.csv")
        header, steady = read_table(os.path.join(case, table))
        _, transient = read_table(os.path.join(case, "transient", "1_1", table))
        reference = pimpleFoam_rows(self, case, table)
        self.assertEqual(len(transient), 20)
        self.assertEqual(len(reference), 20)
        for column in ("ax_force[N]", "torque[N.m]", "deltaPTot[Pa]"):
            k = header.index(column)
            want = steady[-1][k]
            print(os.path.basename(case), column, "steady %g, rows" % want,
                  [r[k] for r in transient], "pimpleFoam", [r[k] for r in reference])
            tolerance, first = (0.05, 15) if column == "deltaPTot[Pa]" else (0.005, 1)
            for step, (a, b) in enumerate(zip(transient, reference), 1):
                if step >= first:
                    self.assertLess(abs(a[k] - b[k]) / abs(want), tolerance, (column, step))

    def check_continuation(self, case, steps=5):
        # After its first steps the point steps as v1912's: the point rerun serially for 5
        # steps (as Duvane runs it), then continued to its end by incTransientSolver and by pimpleFoam from the same
        # fields, gives the same thrust and torque to 0.2% of the steady point's from the second
        # continued step on (pimpleFoam's first one reads back a flux it did not make), and its
        # own rows. The later rows' distance from the steady point is then the flow's.
        table = os.path.join("postProcessing", "efficiency-0")
        header, steady = read_table(os.path.join(case, table, "0", "efficiency.csv"))
        _, transient = read_table(os.path.join(case, "transient", "1_1", table, "0",
                                               "efficiency.csv"))
        first = Case(os.path.join(case, "transient", "first"))
        copy_start(os.path.join(case, "transient", "1_1"), first.root)
        controls = set_controls(first.root, writeControl="timeStep", writeInterval=str(steps))
        end = controls["endTime"]
        set_controls(first.root, endTime="%.9g" % (steps * float(controls["deltaT"])))
        first.run("incTransientSolver", "-rotatingVelocityFields")

        rows = {}
        for solver in ("incTransientSolver", "pimpleFoam"):
            copy = Case(os.path.join(case, "transient", "continued-" + solver))
            shutil.copytree(first.root, copy.root, ignore=shutil.ignore_patterns("postProcessing"))
            set_controls(copy.root, endTime=end)
            if solver == "pimpleFoam":
                for_pimpleFoam(copy.root)
            copy.run(solver, *(("-rotatingVelocityFields",) if solver != "pimpleFoam" else ()))
            path = os.path.join(copy.root, table)
            start, = os.listdir(path)
            rows[solver] = read_table(os.path.join(path, start, "efficiency.csv"))[1]
        ours, theirs = rows["incTransientSolver"], rows["pimpleFoam"]
        self.assertEqual(len(ours), len(transient) - steps)
        self.assertEqual(len(theirs), len(ours))
        for column in ("ax_force[N]", "torque[N.m]"):
            k = header.index(column)
            want = abs(steady[-1][k])
            print(os.path.basename(case), column, "continued", [r[k] for r in ours],
                  "pimpleFoam", [r[k] for r in theirs])
            for step, (a, b, c) in enumerate(zip(ours, theirs, transient[steps:]), steps + 1):
                self.assertLess(abs(a[k] - c[k]) / want, 1e-3, (column, step))
                if step > steps + 1:
                    self.assertLess(abs(a[k] - b[k]) / want, 0.002, (column, step))


if __name__ == "__main__":
    main()
