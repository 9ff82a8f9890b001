#!/usr/bin/env python3
"""The mapped mixing-plane conditions (mixingPlane, mixingPlaneVelocity,
mixingPlaneVelocityAllowingBackwardFlowZ, mixingPlaneVelocityConservingMLE) evaluated by the
driver on mapped patches of tiny boxes and of the two-block annulus."""

import math
import re

from bccase import main
from mixingcase import IN, OUT, MixingTestCase


def mapped(case, patch, sample, mode="nearestPatchFace", offset="(1 0 0)"):
    """Makes a patch of the written mesh a mappedPatch sampling another patch."""
    path = case.path("constant", "polyMesh", "boundary")
    with open(path) as f:
        text = f.read()
    old = "    %s\n    {\n        type            patch;" % patch
    assert old in text, patch
    text = text.replace(old, "    %s\n    {\n        type mappedPatch; sampleMode %s; "
                        "sampleRegion region0; samplePatch %s; offsetMode uniform; offset %s;"
                        % (patch, mode, sample, offset))
    with open(path, "w") as f:
        f.write(text)


def rotate_z_to(a, v):
    """v turned by the rotation that takes the z axis onto the unit vector a."""
    k = (-a[1], a[0], 0.0)  # z x a
    sin = math.sqrt(k[0] ** 2 + k[1] ** 2)
    cos = a[2]
    k = tuple(x / sin for x in k)
    kv = sum(x * y for x, y in zip(k, v))
    kxv = (k[1] * v[2] - k[2] * v[1], k[2] * v[0] - k[0] * v[2], k[0] * v[1] - k[1] * v[0])
    return tuple(v[i] * cos + kxv[i] * sin + k[i] * kv * (1 - cos) for i in range(3))


class MappedScalar(MixingTestCase):
    def test_area_weighted_mean_of_the_sample_patch(self):
        # outlet faces of areas 0.25 and 0.75 holding 10 and 20
        case = self.box(n=(1, 2, 1), grading="(1 3 1)")
        mapped(case, "inlet", "outlet")
        self.field(case, "T", "vs", "T", 1.0, {
            "inlet": "type mixingPlane; setAverage true; average 4; value uniform 0;",
            "outlet": "type fixedValue; value nonuniform List<scalar> 2(10 20);"})
        run = self.drive(case, ["T"], ["inlet", "outlet"], steps=2, updates=2, write=True)
        self.assertValues(sorted(a[0] for a in run.areas("outlet")), [0.25, 0.75])
        self.assertValues(run.get("T", "inlet", 1, 1), [17.5, 17.5])
        self.assertValues(run.get("T", "inlet", 2, 2), [17.5, 17.5])
        entry = self.patch_entry(case, 2, "T", "inlet")
        self.assertRegex(entry, r"fieldName\s+T;")
        # as the stream writes bools
        self.assertRegex(entry, r"setAverage\s+0;")
        self.assertNotIn("average ", entry.replace("setAverage", ""))
        self.assertRegex(entry, r"interpolationScheme\s+cell;")
        self.assertNotIn("meanValue", entry)

    def test_mean_value_shifts_the_cells(self):
        case = self.box(n=(1, 3, 1))
        mapped(case, "inlet", "outlet")
        self.field(case, "T", "vs", "T", [1.0, 2.0, 3.0], {
            "inlet": "type mixingPlane; meanValue true; value uniform 0;",
            "outlet": "type fixedValue; value uniform 10;"})
        run = self.drive(case, ["T"], ["inlet"], steps=2, write=True)
        order = sorted(range(3), key=lambda i: run.centres("inlet")[i][1])
        self.assertValues([run.get("T", "inlet")[i] for i in order], [9, 10, 11])
        self.assertEqual(run.log.count("meanValue mixingPlane\n"), 2)
        self.assertRegex(self.patch_entry(case, 2, "T", "inlet"), r"meanValue\s+true;")

    def test_refused_modes_and_patches(self):
        cases = [
            ("nearestCell", "nearestCell", "interpolationScheme cell;",
             "Works only for NEARESTPATCHFACE or NEARESTPATCHFACEAMI not for: 0"),
            ("nearestCell without a scheme", "nearestCell", "", "interpolationScheme"),
            ("nearestPatchPoint", "nearestPatchPoint", "", "Unknown sampling mode: 3"),
            ("not mapped", None, "",
             "\n    patch type 'patch' not type 'mappedPatchBase'\n    for patch inlet of field T"),
        ]
        for label, mode, extra, text in cases:
            with self.subTest(label):
                case = self.box(n=(1, 1, 1), name=label.replace(" ", "_"))
                if mode:
                    mapped(case, "inlet", "outlet", mode=mode)
                self.field(case, "T", "vs", "T", 1.0, {
                    "inlet": "type mixingPlane; %s value uniform 0;" % extra,
                    "outlet": "type fixedValue; value uniform 10;"})
                run = self.drive(case, ["T"], ["inlet"], check=False)
                self.assertNotEqual(run.code, 0)
                self.assertIn(text, run.log)


class MappedVelocity(MixingTestCase):
    def box_case(self, kind, phi, U_out, U_in="(7 0 0)", name="case", size=(1, 1, 1),
                 origin=(0, 0, 0), extra=""):
        case = self.box(n=(1, 1, 1), size=size, origin=origin, name=name)
        mapped(case, "inlet", "outlet")
        self.field(case, "U", "vv", "U", (5, 0, 0), {
            "inlet": "type %s; %s value uniform %s;" % (kind, extra, U_in),
            "outlet": "type fixedValue; value uniform %s;" % U_out})
        self.field(case, "phi", "ss", "phi", 0, {"outlet": "type calculated; value uniform %s;"
                                                 % phi})
        self.field(case, "rho", "vs", "rho", 1.0, {})
        return case

    def test_x_class_meters_the_flux_along_the_normal(self):
        case = self.box_case("mixingPlaneVelocity", 2, "(5 0 0)")
        run = self.drive(case, ["U"], ["inlet"], ss=["phi"], vs=["rho"], write=True)
        self.assertValues(run.get("U", "inlet"), [(2, 0, 0)])
        S = run.areas("inlet")[0]
        self.assertAlmostEqual(sum(u * s for u, s in zip(run.get("U", "inlet")[0], S)), -2)
        entry = self.patch_entry(case, 1, "U", "inlet")
        for key in ("fieldName", "setAverage", "average", "interpolationScheme", "value"):
            self.assertIn(key, entry)

        # a backward mean axial component still points the velocity along +x
        case = self.box_case("mixingPlaneVelocity", 2, "(-3 0 0)", name="backward_axial")
        run = self.drive(case, ["U"], ["inlet"], ss=["phi"], vs=["rho"])
        self.assertValues(run.get("U", "inlet"), [(2, 0, 0)])

    def test_x_class_keeps_the_faces_on_backflow(self):
        case = self.box_case("mixingPlaneVelocity", -2, "(5 0 0)")
        run = self.drive(case, ["U"], ["inlet"], ss=["phi"], vs=["rho"])
        self.assertValues(run.get("U", "inlet"), [(7, 0, 0)])
        self.assertIn("patch inlet, time 1: the net flow on sample patch outlet runs back into "
                      "its region; the face values are kept.", run.log)
        self.assertNotIn("(100 -50 0)", run.log)

    def test_z_class_keeps_the_sense_and_bounds(self):
        # purely axial mean: no radial projection, every face bounded
        case = self.box_case("mixingPlaneVelocityAllowingBackwardFlowZ", 2, "(0 0 5)")
        run = self.drive(case, ["U"], ["inlet"], ss=["phi"], vs=["rho"], write=True)
        self.assertValues(run.get("U", "inlet"), [(1e-9, 1e-9, 1e-9)])
        self.assertIn("mixingPlaneVelocityAllowingBackwardFlowZ: BOUNDING velocity to "
                      "(1e-09, 1e-09, 1e-09) m.s^-1 !  Bounded in 1 faces.", run.log)
        entry = self.patch_entry(case, 1, "U", "inlet")
        self.assertNotIn("setAverage", entry)

        # a box off the axis: inward radial mean -2 keeps pointing inward
        case = self.box_case("mixingPlaneVelocityAllowingBackwardFlowZ", 2, None,
                             name="inward", origin=(1, 0, 0), size=(1, 1, 1))
        # outlet at x = 2 centred (2, 0.5, 0.5): radial direction (2, 0.5)/r
        c = (2.0, 0.5)
        r = math.hypot(*c)
        self.field(case, "U", "vv", "U", (0, 0, 0), {
            "inlet": "type mixingPlaneVelocityAllowingBackwardFlowZ; value uniform (0 0 0);",
            "outlet": "type fixedValue; value uniform (%r %r 0);" % (-2 * c[0] / r, -2 * c[1] / r)})
        run = self.drive(case, ["U"], ["inlet"], ss=["phi"], vs=["rho"])
        U = run.get("U", "inlet")[0]
        ci = run.centres("inlet")[0]
        ri = math.hypot(ci[0], ci[1])
        e = (ci[0] / ri, ci[1] / ri, 0)
        self.assertLess(sum(a * b for a, b in zip(U, e)), 0)
        # |flux along the radial direction| equals the sample's mean flux per unit area
        area = math.sqrt(sum(s * s for s in run.areas("inlet")[0]))
        self.assertAlmostEqual(abs(sum(a * b for a, b in zip(U, e))) * area, 2.0 * area, delta=1e-9)


class ConservingMLE(MixingTestCase):
    ENTRY = ("type mixingPlaneVelocityConservingMLE; setAverage false; average (0 0 0); "
             "axis %s; remoteSectorsCount %d; ownSectorsCount %d; value uniform (0 0 0);")

    def test_x_axis_full_circumference_flux(self):
        # off the axis so that the faces have a frame; sample flux 2, 4 sectors; own 2 sectors
        case = self.box(n=(1, 1, 1), size=(1, 2, 2), origin=(0, 1, 1))
        mapped(case, "inlet", "outlet")
        self.field(case, "U", "vv", "U", (5, 0, 0), {
            "inlet": self.ENTRY % ("(1 0 0)", 4, 2),
            "outlet": "type fixedValue; value uniform (5 0 0);"})
        self.field(case, "phi", "ss", "phi", 0, {"outlet": "type calculated; value uniform 2;"})
        self.field(case, "rho", "vs", "rho", 1.0, {})
        run = self.drive(case, ["U"], ["inlet"], ss=["phi"], vs=["rho"], write=True)
        self.assertValues(run.get("U", "inlet"), [(1, 0, 0)])
        entry = self.patch_entry(case, 1, "U", "inlet")
        self.assertRegex(entry, r"remoteSectorsCount\s+4;")
        self.assertRegex(entry, r"ownSectorsCount\s+2;")

    def test_annulus_carries_flux_and_swirl_about_its_axis(self):
        # the annulus about z, and turned so that its axis is (1 1 1)
        for axis, turn in (("(0 0 5)", None), ("(1 1 1)", "((0 0 1) (1 1 1))")):
            with self.subTest(axis=axis):
                self.check_annulus(axis, turn)

    def check_annulus(self, axis, turn):
        case = self.annulus(n=(2, 3, 1), build=False, name="turned" if turn else "z")
        case.run("blockMesh")
        omega, u = 0.5, 2.0
        cells = []
        for blk in range(2):
            for j in range(3):
                for i in range(2):
                    t = math.radians(10 + 20 * j)
                    rr = 1.5 + i
                    cells.append((-omega * rr * math.sin(t), omega * rr * math.cos(t), u)
                                 if blk == 0 else (0, 0, 0))
        a = (0, 0, 1)
        if turn:
            case.run("transformPoints", "-rotate", turn)
            a = tuple(x / math.sqrt(3) for x in (1, 1, 1))
            cells = [rotate_z_to(a, c) for c in cells]
        # the rotor's side mapped onto the duct's
        mapped(case, IN, OUT, offset="(0 0 0)")
        self.field(case, "U", "vv", "U", cells, {IN: self.ENTRY % (axis, 6, 4)})
        self.field(case, "phi", "ss", "phi", 0, {OUT: "type calculated; value uniform 0.3;"})
        self.field(case, "rho", "vs", "rho", 1.0, {})
        self.controlDict(case, extra="DebugSwitches { mixingPlaneVelocityConservingMLE 1; }")
        run = self.drive(case, ["U"], [IN, OUT], ss=["phi"], vs=["rho"])
        # the diagnostic comparison of both sides' flows: the tangential momentum flow is
        # carried over whole
        m = re.search(r"mixingPlaneVelocityConservingMLE patch:%s own/sample energy, mass, "
                      r"momentum \(3\), angular momentum, axial: \(([^)]*)\)" % IN, run.log)
        self.assertIsNotNone(m, run.log[-2000:])
        self.assertAlmostEqual(float(m.group(1).split()[3]), 1.0, delta=1e-9)
        self.assertIn("mapped on field:U patch:%s" % IN, run.log)
        W = sum(math.sqrt(sum(s * s for s in S)) for S in run.areas(IN))
        flux = 6 * 0.3 * 6

        def frame(c):
            along = sum(x * y for x, y in zip(c, a))
            d = [x - along * y for x, y in zip(c, a)]
            r = math.sqrt(sum(x * x for x in d))
            er = [x / r for x in d]
            et = [a[1] * er[2] - a[2] * er[1], a[2] * er[0] - a[0] * er[2],
                  a[0] * er[1] - a[1] * er[0]]
            return er, et

        dot = lambda x, y: sum(p * q for p, q in zip(x, y))  # noqa: E731
        mean_t = sum(dot(U, frame(c)[1]) for c, U in zip(run.centres(OUT), run.get("U", OUT))) / 6
        self.assertAlmostEqual(mean_t, omega * 2.0, delta=0.1)
        for c, U in zip(run.centres(IN), run.get("U", IN)):
            er, et = frame(c)
            # the whole flux of 6 remote sectors spread over 4 own sectors, into the rotor
            self.assertAlmostEqual(dot(U, a), flux / (4 * W), delta=1e-9)
            self.assertAlmostEqual(dot(U, et), mean_t, delta=1e-9)
            self.assertAlmostEqual(dot(U, er), 0, delta=1e-9)

    def test_refusals(self):
        for label, entry, text in [
                ("zero axis", self.ENTRY % ("(0 0 0)", 1, 1),
                 "obligatory (vector) parameter 'axis' has zero magnitude!"),
                ("remoteSectorsCount 0", self.ENTRY % ("(1 0 0)", 0, 1),
                 "obligatory (positive integer) parameter 'remoteSectorsCount' is not positive!"),
                ("ownSectorsCount 0", self.ENTRY % ("(1 0 0)", 1, 0),
                 "obligatory (positive integer) parameter 'ownSectorsCount' is not positive!"),
                ("zero flux", self.ENTRY % ("(1 0 0)", 1, 1), "no flux through sample patch")]:
            with self.subTest(label):
                case = self.box(n=(1, 1, 1), origin=(0, 1, 1), name=label.replace(" ", "_"))
                mapped(case, "inlet", "outlet")
                self.field(case, "U", "vv", "U", (5, 0, 0), {
                    "inlet": entry, "outlet": "type fixedValue; value uniform (5 0 0);"})
                self.field(case, "phi", "ss", "phi", 0, {})
                self.field(case, "rho", "vs", "rho", 1.0, {})
                run = self.drive(case, ["U"], ["inlet"], ss=["phi"], vs=["rho"], check=False)
                self.assertEqual(run.code, 1, run.log[-1500:])
                self.assertIn(text, run.log)
                if label != "zero flux":
                    self.assertIn("for patch inlet of field U in file", run.log)


if __name__ == "__main__":
    main()
