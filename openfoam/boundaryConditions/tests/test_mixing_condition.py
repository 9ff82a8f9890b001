#!/usr/bin/env python3
"""The mixingInterface condition evaluated by the driver on the two-block annulus (and a box for
a face on the axis): band means of scalars, meanValue, faces partly in a band without sample
faces, the pressure and mode rules, the velocity built from the other side's band flux and
flux-weighted components, the segment and density ratios, and the refusals."""

import math

from bccase import field_list, fmt, main
from mixingcase import IN, OUT, MixingTestCase, interface_entries

MXP = "type mixingInterface; value uniform %s;"


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    m = math.sqrt(dot(a, a))
    return tuple(x / m for x in a)


def scale(a, s):
    return tuple(x * s for x in a)


def add(*vs):
    return tuple(sum(c) for c in zip(*vs))


class Condition(MixingTestCase):
    def cells(self, case, duct, rotor, n=(4, 3, 3)):
        """Cell values by block-local index (i radial, j around, k along z)."""
        values = []
        for fn in (duct, rotor):
            for k in range(n[2]):
                for j in range(n[1]):
                    for i in range(n[0]):
                        values.append(fn(i, j, k))
        return values

    def one_band(self, **kw):
        entries = dict(planes=1)
        out = dict(entries, **kw.pop("out", {}))
        inn = dict(entries, **kw.pop("inn", {}))
        return self.annulus(out_entries=interface_entries(IN, **out),
                            in_entries=interface_entries(OUT, **inn), **kw)

    def radius_index(self, centre, r0=1.0, dr=0.5):
        return int((math.hypot(centre[0], centre[1]) - r0) / dr)

    def test_scalar_band_means(self):
        case = self.annulus()
        # duct at 300, rotor cells rising with the radius: the rotor's faces take the duct's 300
        self.field(case, "T", "vs", "T", self.cells(case, lambda i, j, k: 300.0,
                                                   lambda i, j, k: 10.0 + i), {IN: MXP % 0})
        self.controlDict(case, extra="DebugSwitches { mixingInterface 1; }")
        run = self.drive(case, ["T"], [IN, OUT], steps=2)
        self.assertValues(run.get("T", IN), [300.0] * 12)
        self.assertValues(run.get("T", IN, 0, 0), [0.0] * 12)
        self.assertEqual(run.log.count("operating on field:T patch:%s  avg:300  min:300  max:300 "
                                       "mode:unknown\n" % IN), 2)
        self.controlDict(case)

        # the duct's faces take the rotor's band means; bands at r = 2
        self.field(case, "T", "vs", "T", self.cells(case, lambda i, j, k: 10.0 + i,
                                                   lambda i, j, k: 300.0 + 100 * (i // 2)),
                   {OUT: MXP % 0})
        run = self.drive(case, ["T"], [OUT])
        for c, v in zip(run.centres(OUT), run.get("T", OUT)):
            r = math.hypot(c[0], c[1])
            # the chord-bounded faces between r = 2 and 2.5 dip a few per cent below r = 2, so
            # they reach into the inner band and mix both means a little
            expected = 300.0 if r < 2 else 400.0
            self.assertAlmostEqual(v, expected, delta=1.0 if r < 2 else 5.0 if r < 2.5 else 1e-9,
                                   msg=r)

    def test_mean_value_keeps_the_profile(self):
        case = self.one_band()
        self.field(case, "T", "vs", "T", self.cells(case, lambda i, j, k: 300.0,
                                                   lambda i, j, k: 10.0 + i),
                   {IN: "type mixingInterface; meanValue yes; value uniform 0;"})
        run = self.drive(case, ["T"], [IN], write=True)
        areas = [math.sqrt(dot(a, a)) for a in run.areas(IN)]
        P = [10.0 + self.radius_index(c) for c in run.centres(IN)]
        mean = sum(a * p for a, p in zip(areas, P)) / sum(areas)
        self.assertValues(run.get("T", IN), [p + 300.0 - mean for p in P])
        entry = self.patch_entry(case, 1, "T", IN)
        self.assertRegex(entry, r"meanValue\s+yes;")
        self.assertRegex(entry, r"mode\s+unknown;")
        self.assertIn("value", entry)

    def test_face_partly_in_a_band_without_sample_faces(self):
        # rotor reaches r = 3, duct only r = 2: band [2.5, 1e30] has no sample faces
        case = self.annulus(r_rotor=(1.0, 3.0), r=(1.0, 2.0), n=(2, 3, 3), m=(2, 3, 3),
                            out_entries=interface_entries(IN, planes=1),
                            in_entries=interface_entries(OUT, planes=None,
                                                         extra="distances (2.5);"))
        self.field(case, "T", "vs", "T", 300.0, {IN: MXP % 0})
        run = self.drive(case, ["T"], [IN])
        case.write("system/mixingBandsDict", "band 0;\n")
        weights = {}
        for line in case.run("mixingBands")[1].splitlines():
            if line.startswith("MXPBAND %s 0 %s" % (IN, IN)):
                centre = line.split("(")[1].split(")")[0]
                weights[tuple(round(float(x), 6) for x in centre.split())] = float(line.split()[-1])
        for c, v in zip(run.centres(IN), run.get("T", IN)):
            w = weights[tuple(round(x, 6) for x in c)]
            if math.hypot(c[0], c[1]) < 2:
                self.assertAlmostEqual(w, 1, delta=1e-12)
            else:
                # about the area fraction below r = 2.5 of the (facetted) ring from 2 to 3
                self.assertAlmostEqual(w, (2.5 ** 2 - 4) / (9 - 4), delta=0.04)
            self.assertAlmostEqual(v, 300.0 * w, delta=1e-9)

    def test_modes_on_pressure_and_other_fields(self):
        adjacent = lambda i, j, k: 10.0 + i  # noqa: E731
        for field, mode, rule in [("p", "inlet", "cells"), ("p", "outlet", "mean"),
                                  ("p", "unknown", "band"), ("T", "inlet", "band"),
                                  ("T", "outlet", "cells")]:
            with self.subTest(field=field, mode=mode):
                case = self.one_band(name="%s_%s" % (field, mode))
                self.field(case, field, "vs", field,
                           self.cells(case, lambda i, j, k: 300.0, adjacent),
                           {IN: "type mixingInterface; mode %s; value uniform 0;" % mode})
                run = self.drive(case, [field], [IN])
                P = [10.0 + self.radius_index(c) for c in run.centres(IN)]
                expected = {"cells": P, "band": [300.0] * 12,
                            "mean": [0.5 * (300.0 + p) for p in P]}[rule]
                self.assertValues(run.get(field, IN), expected)

    def velocity_case(self, name="case", out=None, inn=None, phi=0.1, rho=None, swirl=0.5,
                      entry=MXP % "(0 0 0)", own_phi=None):
        case = self.one_band(name=name, out=out or {}, inn=inn or {})

        def swirling(i, j, k):
            # solid-body swirl with an axial part; cell centres are not needed, only the shape
            t = math.radians(10 + 20 * j)
            rr = 1.25 + 0.5 * i
            return (-swirl * rr * math.sin(t), swirl * rr * math.cos(t), 1.0 + 0.1 * i)

        self.field(case, "U", "vv", "U", self.cells(case, swirling, lambda i, j, k: (0, 0, 0.2)),
                   {IN: entry})
        boundary = {OUT: "type calculated; value %s;" % (
            field_list(phi, "scalar") if isinstance(phi, list) else "uniform %s" % fmt(phi))}
        if own_phi is not None:
            boundary[IN] = "type calculated; value uniform %s;" % fmt(own_phi)
        self.field(case, "phi", "ss", "phi", 0, boundary)
        vs = []
        if rho is not None:
            self.field(case, "rho", "vs", "rho", rho, {})
            vs = ["rho"]
        return case, vs

    def reference(self, run, phi, q=1.0, rho=1.0):
        """The band step for one band with all weights 1."""
        axis = (0, 0, 1)
        As, F, T, R = 0, 0, 0, 0
        for c, S, U, f in zip(run.centres(OUT), run.areas(OUT), run.get("U", OUT), phi):
            a = math.sqrt(dot(S, S))
            n = scale(S, 1 / a)
            t = unit(cross(axis, unit(c)))
            r = unit(cross(n, t))
            As += a
            F += f
            T += f * dot(U, t)
            R += f * dot(U, r)
        Ao = sum(math.sqrt(dot(S, S)) for S in run.areas(IN))
        Fm, Tm, Rm = F * q / Ao, T * q / Ao, R * q / Ao
        out = []
        for c, S in zip(run.centres(IN), run.areas(IN)):
            a = math.sqrt(dot(S, S))
            m = scale(S, -1 / a)
            t = unit(cross(axis, unit(c)))
            r = unit(cross(m, t))
            ut, ur = (Tm / Fm, Rm / Fm) if Fm != 0 else (0, 0)
            out.append(add(scale(m, Fm / rho), scale(t, ut), scale(r, ur)))
        return out, Fm

    def test_velocity_normal_speed_and_components(self):
        case, vs = self.velocity_case()
        run = self.drive(case, ["U"], [IN, OUT], ss=["phi"], vs=vs, write=True)
        expected, Fm = self.reference(run, [0.1] * 12)
        self.assertAlmostEqual(Fm, 1.2 / sum(math.sqrt(dot(S, S)) for S in run.areas(IN)))
        got = run.get("U", IN)
        self.assertValues(got, expected)
        for U, S in zip(got, run.areas(IN)):
            # into the rotor, with the duct's swirl
            self.assertGreater(U[2], 0)
            self.assertAlmostEqual(U[2], Fm, delta=1e-12)
        self.assertGreater(max(abs(U[0]) + abs(U[1]) for U in got), 0.1)
        self.assertRegex(self.patch_entry(case, 1, "U", IN), r"meanValue\s+no;")

    def test_velocity_ratios(self):
        base_case, _ = self.velocity_case(name="base")
        base = self.drive(base_case, ["U"], [IN, OUT], ss=["phi"]).get("U", IN)
        for label, kw, factor, normal_only in [
                ("segments 2 against 4", dict(out=dict(segments=2), inn=dict(segments=4)), 0.5, False),
                ("rho 2", dict(rho=2.0), 0.5, True),
                ("zero flux", dict(phi=0.0), 0.0, False)]:
            with self.subTest(label):
                case, vs = self.velocity_case(name=label.replace(" ", "_"), **kw)
                got = self.drive(case, ["U"], [IN, OUT], ss=["phi"], vs=vs).get("U", IN)
                for g, b in zip(got, base):
                    self.assertAlmostEqual(g[2], factor * b[2], delta=1e-12)
                    if normal_only:
                        # the density scales the normal speed only
                        self.assertAlmostEqual(g[0], b[0], delta=1e-12)
                    elif factor == 0:
                        self.assertEqual(tuple(g), (0, 0, 0))
                    else:
                        # mean components are ratios of fluxes: unchanged
                        self.assertAlmostEqual(g[0], b[0], delta=1e-12)

    def test_velocity_modes(self):
        for mode, rho in (("inlet", None), ("outlet", None), ("inlet", 2.0), ("outlet", 2.0)):
            with self.subTest(mode=mode, rho=rho):
                case, vs = self.velocity_case(
                    name="%s_%s" % (mode, rho), rho=rho, own_phi=-0.05,
                    entry="type mixingInterface; mode %s; value uniform (0 0 0);" % mode)
                run = self.drive(case, ["U"], [IN, OUT], ss=["phi"], vs=vs)
                bands, _ = self.reference(run, [0.1] * 12, rho=rho or 1.0)
                for V, S, got in zip(bands, run.areas(IN), run.get("U", IN)):
                    a = math.sqrt(dot(S, S))
                    n = scale(S, 1 / a)
                    # this side's flux per unit area, a volume flux also with a density
                    un = -0.05 / a / (rho or 1.0)
                    N = scale(n, 0.5 * (un + dot(n, V)))
                    tangential = V if mode == "inlet" else (0, 0, 0.2)
                    expected = add(N, tangential, scale(n, -dot(n, tangential)))
                    self.assertValues([got], [expected], tol=1e-12)

    def test_face_on_the_axis_gets_only_the_normal_part(self):
        case = self.box(n=(1, 1, 1))
        path = case.path("constant", "polyMesh", "boundary")
        with open(path) as f:
            text = f.read()
        for patch, sample in (("inlet", "outlet"), ("outlet", "inlet")):
            text = text.replace(
                "    %s\n    {\n        type            patch;" % patch,
                "    %s\n    {\n        type mixingInterfacePatch; samplePatch %s; division axial;"
                " axis (1 0 0); origin (0 0.5 0.5); segments 1; planes 1;" % (patch, sample))
        with open(path, "w") as f:
            f.write(text)
        self.field(case, "U", "vv", "U", (1, 1, 0.5), {"inlet": MXP % "(0 0 0)"})
        self.field(case, "phi", "ss", "phi", 0, {"outlet": "type calculated; value uniform 0.3;"})
        run = self.drive(case, ["U"], ["inlet"], ss=["phi"])
        self.assertValues(run.get("U", "inlet"), [(0.3, 0, 0)])

    def test_refusals(self):
        cases = [
            ("vector not named U", "V", MXP % "(0 0 0)", {},
             "\n    The vector specialization of mixing plane can be used only for velocity "
             "(\"U\") boundary conditions."),
            ("mode sideways", "U", "type mixingInterface; mode sideways; value uniform (0 0 0);",
             {}, "sideways is not in enumeration: 3(unknown inlet outlet)"),
            ("segments 0", "U", MXP % "(0 0 0)", dict(out=dict(segments=0)),
             "%s: \"segments\" 0 must be 1 or more" % OUT),
        ]
        for label, name, entry, kw, text in cases:
            with self.subTest(label):
                case = self.one_band(name=label.replace(" ", "_"), **kw)
                self.field(case, name, "vv", "U", (0, 0, 1), {IN: entry})
                self.field(case, "phi", "ss", "phi", 0, {})
                run = self.drive(case, [name], [IN], ss=["phi"], check=False)
                self.assertEqual(run.code, 1, run.log[-2000:])
                self.assertIn(text, run.log)


if __name__ == "__main__":
    main()
