#!/usr/bin/env python3
"""Rotating-frame velocity fields (-rotatingVelocityFields) through MRF zones and through the
solid-body rotation entries of dynamicMeshDict, on an 8-cell box whose cells form zone rotor."""

import math
import os

from foamcase import FoamTestCase, main

ZONES = """
1
(
rotor
{
    type cellZone;
    cellLabels List<label> 8(0 1 2 3 4 5 6 7);
}
)
"""
MRF = """
MRF1
{
    cellZone rotor; active yes; nonRotatingPatches (); origin (0.5 0.5 0); axis (0 0 1); omega 10;
}
"""
SBM = "rotor { rotatingMotionCoeffs { omega 10; axis %s; origin (0.5 0.5 0); } }\n"
ORIGIN = (0.5, 0.5, 0.0)


def centre(c):
    i, j, k = c % 2, (c // 2) % 2, c // 4
    return (0.25 + 0.5 * i, 0.25 + 0.5 * j, 0.25 + 0.5 * k)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


class RotatingVelocityFields(FoamTestCase):
    def rotor_box(self, walls="noSlip;"):
        case = self.box(endTime=2, U="(1 0 0)")
        case.write("constant/polyMesh/cellZones", ZONES, cls="regIOobject")
        if walls != "noSlip;":
            with open(case.path("0/U")) as f:
                text = f.read()
            with open(case.path("0/U"), "w") as f:
                f.write(text.replace("walls  { type noSlip; }", "walls  { %s }" % walls))
        return case

    def assertVectorsClose(self, got, want):
        for g, w in zip(got, want):
            for a, b in zip(g, w):
                self.assertAlmostEqual(a, b, places=8)

    def check_components(self, case, t=2):
        U, Uart = case.read_internal(t, "U"), case.read_internal(t, "Uart")
        a = (0, 0, 1)
        want = []
        for c, u in enumerate(U):
            r = sub(centre(c), ORIGIN)
            axr = cross(a, r)
            tang = tuple(x / max(math.sqrt(dot(axr, axr)), 2.220446049250313e-16) for x in axr)
            rad = cross(axr, a)
            rad = tuple(x / max(math.sqrt(dot(rad, rad)), 2.220446049250313e-16) for x in rad)
            want.append((dot(u, a), dot(u, rad), dot(u, tang)))
        self.assertVectorsClose(Uart, want)
        Urt = case.read_internal(t, "Urt")
        self.assertVectorsClose([(x[0], x[1], 0) for x in Urt], [(u[0], u[1], 0) for u in U])

    def test_mrf_route(self):
        case = self.rotor_box()
        case.write("constant/MRFProperties", MRF)
        _, log = case.run("incSteadySolver", "-rotatingVelocityFields")
        self.assertIn("Computing URel...MRF Source found\n", log)
        self.assertIn('Calculating Uart...reading MRF source ...MRF source "MRF1" :  omega = 10 '
                      '| axis = (0 0 1) | origin = (0.5 0.5 0)\n', log)
        U, URel = case.read_internal(2, "U"), case.read_internal(2, "URel")
        omega = (0, 0, 10)
        self.assertVectorsClose(URel, [sub(u, cross(omega, sub(centre(c), ORIGIN)))
                                       for c, u in enumerate(U)])
        self.check_components(case)

    def test_solid_body_route(self):
        case = self.rotor_box(walls="type fixedValue; value uniform (0 0 1);")
        case.write("constant/dynamicMeshDict", SBM % "(0 0 2)")
        _, log = case.run("incSteadySolver", "-rotatingVelocityFields")
        self.assertIn("Computing URel... ...SBM source found:  omega = 10 | axis = (0 0 2) | "
                      "origin = (0.5 0.5 0) | rotatingZone = rotor\n", log)
        self.assertIn("Calculating Uart ...SBM source found:  omega = 10 | axis = (0 0 2) | "
                      "origin = (0.5 0.5 0)\n", log)
        U, URel = case.read_internal(2, "U"), case.read_internal(2, "URel")
        omega = (0, 0, 10)
        self.assertVectorsClose(URel, [sub(u, cross(omega, sub(centre(c), ORIGIN)))
                                       for c, u in enumerate(U)])
        # Moving walls are at rest in the rotating frame.
        self.assertEqual(case.read_patch(2, "URel", "walls"), "(0 0 0)")
        # Inlet faces (x = 0): U - Omega x r.
        inlet = sorted(case.read_patch(2, "URel", "inlet"))
        want = sorted(sub((1, 0, 0), cross(omega, (-0.5, y - 0.5, 0)))
                      for y in (0.25, 0.75) for _ in (0, 1))
        self.assertVectorsClose(inlet, want)
        self.check_components(case)

    def test_stationary_wall_moves_backwards(self):
        case = self.rotor_box(walls="type fixedValue; value uniform (0 0 0);")
        case.write("constant/dynamicMeshDict", SBM % "(0 0 1)")
        case.run("incSteadySolver", "-rotatingVelocityFields")
        walls = case.read_patch(2, "URel", "walls")
        speeds = sorted(round(math.hypot(w[0], w[1]), 6) for w in walls)
        self.assertEqual(len(walls), 16)
        self.assertEqual(set(speeds), {round(10 * math.hypot(0.25, 0.25), 6),
                                       round(10 * math.hypot(0.25, 0.5), 6)})

    def test_zero_axis_and_no_source(self):
        case = self.rotor_box()
        case.write("constant/dynamicMeshDict", SBM % "(0 0 0)")
        _, log = case.run("incSteadySolver", "-rotatingVelocityFields")
        self.assertIn(" | rotatingZone = rotor\n ...invalid axis, skiping\n", log)
        self.assertEqual(case.read_internal(2, "URel"), case.read_internal(2, "U"))
        self.assertEqual(case.read_internal(2, "Uart"), "(0 0 0)")

        case = self.rotor_box()
        case.write("constant/dynamicMeshDict", "rotor { rotatingMotionCoeffs { omega 10; } }\n")
        _, log = case.run("incSteadySolver", "-rotatingVelocityFields")
        self.assertIn("Computing URel... ...SBM source not found! Nothing to do... \n", log)

    def test_without_option_nothing_exists(self):
        case = self.rotor_box()
        case.write("constant/MRFProperties", MRF)
        _, log = case.run("incSteadySolver")
        self.assertNotIn("URel", log)
        self.assertNotIn("Uart", log)
        self.assertFalse(os.path.exists(case.path("2", "URel")))

    def test_only_at_write_times(self):
        case = self.rotor_box()
        case.write("constant/MRFProperties", MRF)
        case.set("system/controlDict", "writeInterval", "2")
        _, log = case.run("incSteadySolver", "-rotatingVelocityFields")
        self.assertEqual(log.count("Computing URel..."), 1)
        case.set("system/controlDict", "application", "compSteadySolver")
        _, log = case.run("incSteadySolver", "-rotatingVelocityFields")
        self.assertEqual(log.count("Computing URel..."), 2)
        self.assertEqual(log.count("Calculating Uart"), 1)


if __name__ == "__main__":
    main()
