#!/usr/bin/env python3
"""The mixingInterfacePatch patch on blockMesh fixtures: the library marker, the refusals of the
boundary entries, the band edges and face weights (through the mixingBands test program), the
boundary file written back by renumberMesh, the debug summary and the edges on 2 ranks."""

import math
import os
import subprocess

from bccase import main
from foamcase import FOAM_LIB
from mixingcase import IN, OUT, MixingTestCase, interface_entries, parse_bands

BIG = 1e30


class Marker(MixingTestCase):
    def test_unmangled_load_function(self):
        lib = os.path.join(FOAM_LIB, "libNYRAmixingPlaneBoundaryConditions.so")
        out = subprocess.run(["nm", "-D", lib], stdout=subprocess.PIPE, text=True,
                             check=True).stdout
        self.assertRegex(out, r"\bT libNYRAmixingPlaneBoundaryConditionsLoad\n")


class Refusals(MixingTestCase):
    CASES = [
        ("axis (0 0 0)", dict(axis="(0 0 0)"), "%s: Axis needs to be nonzero vector." % OUT),
        ("division none", dict(division="none"),
         '%s: Please specify either "radial" or "axial" division mode in the boundary file.'
         % OUT),
        ("both", dict(extra="distances (2);"),
         '%s: Please specify either "distances" (= list of separation distances), or "planes" '
         '(= number of MXP strips/rings) in the boundary file.' % OUT),
        ("neither", dict(planes=None),
         '%s: Please specify either "distances"' % OUT),
        ("planes 0", dict(planes=0), "%s: There must be at least one mixing plane!" % OUT),
        ("descending distances", dict(planes=None, extra="distances (2.5 1.5);"),
         '%s: the "distances" must ascend from 0' % OUT),
        ("unknown division", dict(division="sideways"), "sideways"),
    ]

    def test_each_bad_entry_stops_checkMesh(self):
        case = self.annulus(build=False)
        case.run("blockMesh")
        boundary = case.path("constant", "polyMesh", "boundary")
        with open(boundary) as f:
            pristine = f.read()
        for label, entries, text in self.CASES:
            with self.subTest(label):
                with open(boundary, "w") as f:
                    f.write(pristine)
                self.interface(case, interface_entries(IN, **entries), interface_entries(OUT))
                code, log = case.run("checkMesh", check=False)
                self.assertEqual(code, 1, log[-2000:])
                self.assertIn("\n    " + text if label != "unknown division" else text, log)
                if label != "unknown division":
                    self.assertIn("mixingInterface/mixingInterfacePolyPatch", log)
        # the enumeration reader lists the valid words
        self.assertIn("sideways is not in enumeration: 3(none axial radial)", log)


class Bands(MixingTestCase):
    def bands(self, case, dict_text=None, check=True):
        if dict_text is not None:
            case.write("system/mixingBandsDict", dict_text)
        code, log = case.run("mixingBands", check=check)
        edges, bands = parse_bands(log)
        return code, log, edges, bands

    def test_edge_table(self):
        radial = [
            ("planes 2 on r in [1, 3]", dict(), [0, 2, BIG]),
            ("planes 1", dict(planes=1), [0, BIG]),
            ("distances (0 0.5)", dict(planes=None, extra="distances (0 0.5);"), [0, 0.5, BIG]),
            ("distances (0.5)", dict(planes=None, extra="distances (0.5);"), [0, 0.5, BIG]),
            ("empty distances", dict(planes=None, extra="distances ();"), [0, BIG]),
            ("axis (0 0 2)", dict(axis="(0 0 2)"), [0, 2, BIG]),
        ]
        for label, entries, expected in radial:
            with self.subTest(label):
                case = self.annulus(name=label.replace(" ", "_"),
                                    out_entries=interface_entries(IN, **entries))
                _, _, edges, _ = self.bands(case)
                self.assertValues(edges[OUT], expected, tol=1e-12)

        # axial: a box whose inlet spans z in [0, 1]
        case = self.box(n=(1, 2, 2), name="axial")
        self.interface_box(case, "planes 2;")
        _, _, edges, _ = self.bands(case)
        self.assertValues(edges["inlet"], [-BIG, 0.5, BIG], tol=1e-12)
        self.interface_box(case, "planes 1;")
        self.assertValues(self.bands(case)[2]["inlet"], [-BIG, BIG])
        self.interface_box(case, "distances ();")
        self.assertValues(self.bands(case)[2]["inlet"], [-BIG, BIG])

    def interface_box(self, case, bands):
        case.run("blockMesh")
        path = case.path("constant", "polyMesh", "boundary")
        with open(path) as f:
            text = f.read()
        for patch, sample in (("inlet", "outlet"), ("outlet", "inlet")):
            text = text.replace(
                "    %s\n    {\n        type            patch;" % patch,
                "    %s\n    {\n        type mixingInterfacePatch; samplePatch %s; "
                "division axial; axis (0 0 1); segments 1; %s" % (patch, sample, bands))
        with open(path, "w") as f:
            f.write(text)

    def test_face_weights_over_bands(self):
        # Cells from r = 2 to 2.5 straddle the edge at 2.25: half of each such face on each side
        case = self.annulus(out_entries=interface_entries(IN, planes=None,
                                                          extra="distances (2.25);"))
        _, _, edges, bands = self.bands(case)
        self.assertValues(edges[OUT], [0, 2.25, BIG])
        for side in (OUT, IN):
            total, listed = {}, {}
            for patch, band, s, centre, w in bands:
                if s != side or patch != OUT:
                    continue
                key = tuple(round(c, 9) for c in centre)
                total[key] = total.get(key, 0) + w
                if w > 1e-9:
                    listed.setdefault(key, set()).add(band)
            self.assertEqual(len(total), 12)
            for key, w in total.items():
                self.assertAlmostEqual(w, 1, delta=1e-9, msg=(side, key))
            straddling = [k for k in listed if 2.0 < math.hypot(k[0], k[1]) < 2.5]
            self.assertEqual(len(straddling), 3)
            for k in straddling:
                self.assertEqual(listed[k], {0, 1})
                weights = [w for p, b, s, c, w in bands
                           if s == side and p == OUT and tuple(round(x, 9) for x in c) == k]
                # the arc-bounded faces put a little more than half inside the 2.25 cylinder
                self.assertAlmostEqual(weights[0], 0.5, delta=0.05)

    def test_overlap_of_triangles(self):
        case = self.annulus()
        # edge at distance 0.8 from the axis dipping into the cylinder of radius 1
        segment = math.acos(0.8) - 0.8 * 0.6
        _, _, _, _ = self.bands(case, """
triangles
(
    (((2 0 0) (0.8 -1 0) (0.8 1 0)) 1)
    (((0.1 0 0) (0.2 0 0) (0.2 0.1 0)) 1)
    (((2 0 0) (3 0 0) (3 1 0)) 1)
    (((0.5 0 0) (1.5 0 0) (1.5 0.01 0)) 1)
);
band 0;
""")
        log = case.run("mixingBands")[1]
        areas = [float(l.split()[1]) for l in log.splitlines() if l.startswith("MXPOVERLAP")]
        self.assertAlmostEqual(areas[0], segment, delta=1e-12)
        self.assertAlmostEqual(areas[1], 0.005, delta=1e-15)
        self.assertEqual(areas[2], 0)
        # half of a thin triangle from r 0.5 to 1.5 lies within r 1
        self.assertAlmostEqual(areas[3], 0.5 * 0.5 * 0.005, delta=1e-7)

    def test_band_beyond_the_last_is_fatal(self):
        case = self.annulus(out_entries=interface_entries(IN, planes=None,
                                                          extra="distances (1.5 2.5);"))
        code, log, edges, _ = self.bands(case, "band 3;\n", check=False)
        self.assertEqual(code, 1, log[-2000:])
        self.assertIn("The requested mixing plane number 3 is not available (max 2).", log)


class BoundaryFile(MixingTestCase):
    def test_written_back_and_read_again(self):
        for distances in ("(0 0.5)", "(0.5)"):
            with self.subTest(distances):
                case = self.annulus(name="d%d" % len(distances), out_entries=interface_entries(
                    IN, planes=None, extra="distances %s;" % distances))
                case.run("renumberMesh", "-overwrite")
                with open(case.path("constant", "polyMesh", "boundary")) as f:
                    text = f.read()
                self.assertIn("distances       ( 0.5 );", text)
                self.assertNotIn("transientType", text)
                self.assertIn("samplePatch     %s;" % IN, text)
                self.assertIn("inGroups        1(mixingInterfacePatch);", text)
                _, log = case.run("mixingBands")
                edges, _ = parse_bands(log)
                self.assertValues(edges[OUT], [0, 0.5, BIG])
                self.assertValues(edges[IN], [0, 2, BIG], tol=1e-12)

    def test_debug_summary(self):
        case = self.annulus()
        self.controlDict(case, extra="DebugSwitches { mixingInterfacePatch 1; }")
        _, log = case.run("checkMesh")
        self.assertIn("Created mixingInterface patch %s with the following attributes:\n"
                      "    origin:   (0 0 0)\n    axis:     (0 0 1)\n    segments: 1\n"
                      "    division: radial\n    number of mixing planes: 2\n\n" % OUT, log)
        self.controlDict(case)
        _, log = case.run("checkMesh")
        self.assertNotIn("Created mixingInterface patch", log)

    def test_two_ranks_get_the_serial_edges(self):
        # split across the radius: each rank holds only part of the patch's extent
        case = self.annulus(n=(4, 3, 3))
        log = self.decompose(case)
        self.assertIn("Processor 1", log)
        with open(case.path("processor0", "constant", "polyMesh", "boundary")) as f:
            self.assertIn("planes          2;", f.read())
        _, plog = self.mpirun(case, "mixingBands")
        edges = [l for l in plog.splitlines() if "MXPEDGES %s " % OUT in l]
        self.assertEqual(len(edges), 2, plog[-2000:])
        for line in edges:
            values = [float(v) for v in line.split("MXPEDGES %s " % OUT)[1].split()]
            self.assertValues(values, [0, 2, BIG], tol=1e-12)
        _, rlog = self.mpirun(case, "renumberMesh", "-overwrite")
        _, clog = self.mpirun(case, "checkMesh")
        self.assertIn("Mesh OK.", clog)


if __name__ == "__main__":
    main()
