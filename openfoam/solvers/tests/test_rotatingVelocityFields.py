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

    def test_interface_angles_of_every_iteration(self):
        # An interfaces object reads URel every iteration: with results written only at the end,
        # each row's angles at the rotor's outlet are those of that iteration's velocity, as a run
        # that writes every iteration gives it.
        mrf = MRF.replace("nonRotatingPatches ()", "nonRotatingPatches (inlet outlet)").replace(
            "origin (0.5 0.5 0)", "origin (0 0 0)")
        angles = """
outAngles
{
    type interfaces; libs ("libNYRAinterfaces.so");
    writeControl timeStep; writeInterval 1;
    patches (outlet); fields (p); weightField phi; rhoInf 1; pRef 0;
    calculateAngles on; axis (0 0 1); omega 10; orientation axial;
}
"""
        rows = {}
        for name, interval in (("every", 1), ("last", 4)):
            case = self.box(name=name, endTime=4, U="(1 0.2 0.1)")
            case.write("constant/polyMesh/cellZones", ZONES, cls="regIOobject")
            case.write("constant/MRFProperties", mrf)
            case.write("system/angles.fun", angles)
            with open(case.path("system/controlDict")) as f:
                text = f.read()
            with open(case.path("system/controlDict"), "w") as f:
                f.write(text.replace("writeInterval 1;", "writeInterval %d;" % interval).replace(
                    "functions {}", 'functions { #include "angles.fun" }'))
            case.run("incSteadySolver", "-rotatingVelocityFields")
            with open(case.path("postProcessing/outAngles/0/interfaces.csv")) as f:
                rows[name] = {round(float(r.split(",")[0])): [float(c) for c in r.split(",")[1:-1]]
                              for r in f if not r.startswith("#")}
            if interval == 1:
                every = case
        self.assertEqual(set(rows["last"]), {1, 2, 3, 4})
        every.run("postProcess", "-func", "writeCellCentres")
        omega = (0.0, 0.0, 10.0)
        a = (0.0, 0.0, 1.0)
        for t in (1, 2, 3, 4):
            C = every.read_patch(t, "C", "outlet")
            # The outlet's zero-gradient velocity: that of the cell next to each face
            cells = every.read_internal(t, "U")
            U = [cells[[centre(c) for c in range(8)].index((f[0] - 0.25, f[1], f[2]))] for f in C]
            phi = every.read_patch(t, "phi", "outlet")
            S = W = Sm = 0.0
            for c, u, w in zip(C, U, phi):
                u = sub(u, cross(omega, c))
                r = sub(c, tuple(x * dot(c, a) for x in a))
                rh = tuple(x / math.sqrt(dot(r, r)) for x in r)
                th = cross(a, rh)
                um = sub(u, tuple(x * dot(u, th) for x in th))
                m = math.degrees(math.acos(max(-1, min(1, dot(a, um) / math.sqrt(dot(um, um))))))
                if dot(rh, u) < 0 and m < 179.9:
                    m = -m
                uc = sub(u, tuple(x * dot(rh, u) for x in rh))
                ci = math.degrees(math.acos(max(-1, min(1, dot(th, uc) / math.sqrt(dot(uc, uc))))))
                if dot(a, u) < 0:
                    ci = -ci
                S, Sm, W = S + abs(w) * ci, Sm + abs(w) * m, W + abs(w)
            for name in ("every", "last"):
                with self.subTest(time=t, run=name):
                    self.assertAlmostEqual(rows[name][t][2], S / W, places=6)
                    self.assertAlmostEqual(rows[name][t][4], Sm / W, places=6)
        # The iterations differ, so stale angles would show.
        self.assertNotAlmostEqual(rows["last"][1][2], rows["last"][4][2], places=3)


if __name__ == "__main__":
    main()
