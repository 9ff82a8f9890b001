#!/usr/bin/env python3
"""The further field classes of the periodicAMI library: point fields summed across the
interface, surface and point field files that give "periodicAMI" to a wall, the coarse multigrid
interface's addressing, and the uniformOutletInlet condition driven face by face by a flux."""

import math
import os
import re

from bccase import LIBS, BcTestCase, field_list, main
from sectorcase import LIB, SectorTestCase, nums

TLIBS = LIBS[:-1] + ' "libNYRAtransientBoundaryConditions.so")'


class PointFields(SectorTestCase):
    def test_interpolated_points_see_both_sides(self):
        case = self.pair(nz=2)
        # 1 in the cells of side a (z < 0), 2 in those of side b
        os.makedirs(case.path("0"), exist_ok=True)
        case.run("postProcess", "-func", "writeCellCentres", "-time", "0")
        C = case.read_internal(0, "C")
        T = [1.0 if c[2] < 0 else 2.0 for c in C]
        case.write("0/T", "dimensions [0 0 0 1 0 0 0];\ninternalField %s;\n"
                   "boundaryField { \".*\" { type zeroGradient; } \".*_per\" { type periodicAMI; }"
                   " \".*_side.\" { type cyclic; } }\n" % field_list(T), cls="volScalarField")
        d = self.drive(case, ["pointInterpolate"])
        self.assertIn("PAMI POINTTYPE periodicAMI", d.log)
        rows = d.line("POINTVAL")
        self.assertEqual(len(rows), (7 * 3) + (10 * 3))
        inner = 0
        for r in rows:
            side = r.split(" ")[2]
            x, y, _, v = nums(r.split(" ", 3)[3])
            angle = math.degrees(math.atan2(y, x))
            if min(abs(angle), abs(angle - (30 if side == "SRC" else 45))) < 1e-6:
                # points shared with the cyclic sides also take the sides' sums
                continue
            inner += 1
            # each side's interface points take the partner's cells in as well
            self.assertGreater(v, 1.05, r)
            self.assertLess(v, 1.95, r)
        self.assertEqual(inner, 5 * 3 + 8 * 3)

    def test_kept_point_field_follows_a_moved_mesh(self):
        # the point field's face-to-point interpolation is built before the mesh stretches
        case = self.pair()
        d = self.drive(case, ["pointCache"])
        moved, change, stale = d.line("POINTCACHE")[0].split()[2:]
        self.assertEqual(moved, "1")
        self.assertGreater(float(change), 1e-3)
        self.assertLess(float(stale), 1e-12)

    def test_periodicAMI_on_a_wall_stops(self):
        for kind, cls, test in (("pT", "pointScalarField", "readPointField"),
                                ("sT", "surfaceScalarField", "readSurfaceField")):
            with self.subTest(kind):
                case = self.pair(name=kind)
                value = "" if kind == "pT" else " value uniform 0;"
                case.write("0/" + kind, "dimensions [0 0 0 1 0 0 0];\ninternalField uniform 0;\n"
                           "boundaryField { \".*\" { type calculated; value uniform 0; }"
                           " \".*_per\" { type periodicAMI;%s } \".*_side.\" { type cyclic;%s }"
                           " a_wall { type periodicAMI;%s } }\n"
                           % (value, value, value), cls=cls)
                d = self.drive(case, [test], check=False)
                self.assertEqual(d.code, 1, d.log[-2000:])
                m = re.search(r"patch (\d+) not periodicAMI type\. Patch type = wall",
                                            d.log)
                self.assertIsNotNone(m, d.log[-2000:])
                # a_wall is the third patch of side a in the boundary file
                self.assertEqual(m.group(1), "2")

    def test_surface_and_point_fields_on_the_interface_load(self):
        case = self.pair(name="ok")
        case.write("0/pT", "dimensions [0 0 0 1 0 0 0];\ninternalField uniform 0;\n"
                   "boundaryField { \".*\" { type calculated; } \".*_per\" { type periodicAMI; }"
                   " \".*_side.\" { type cyclic; } }\n", cls="pointScalarField")
        case.write("0/sT", "dimensions [0 0 0 1 0 0 0];\ninternalField uniform 0;\n"
                   "boundaryField { \".*\" { type calculated; value uniform 0; }"
                   " \".*_per\" { type periodicAMI; value uniform 3; }"
                   " \".*_side.\" { type cyclic; value uniform 0; } }\n", cls="surfaceScalarField")
        d = self.drive(case, ["readPointField", "readSurfaceField"])
        self.assertEqual(d.line("READ"), ["PAMI READ periodicAMI", "PAMI READ periodicAMI"])


class Multigrid(SectorTestCase):
    def test_coarse_faces_in_order_of_first_appearance(self):
        # one radial band: 6 owner faces, 9 partner faces
        case = self.pair(nr=1)
        d = self.drive(case, ["gamg"], extra="restrict (5 5 3 5 3 8);\n"
                                              "nbrRestrict (4 4 4 7 7 7 1 1 1);")
        line = d.line("GAMG")[0]
        self.assertIn("3(5 3 8) 6(0 0 1 0 1 2)", line)
        # the coarse interpolation covers every coarse face
        sums = line.split("6(0 0 1 0 1 2) ")[1]
        m = re.fullmatch(r"3\{(\S+)\}", sums)
        sums = [float(m.group(1))] * 3 if m else nums(sums)[1:]
        self.assertEqual(len(sums), 3)
        for s in sums:
            self.assertAlmostEqual(s, 1.0, delta=1e-9)

    def test_write_is_not_implemented(self):
        case = self.pair(nr=1)
        d = self.drive(case, ["gamgWrite"], check=False,
                       extra="restrict (0 1 2 3 4 5);\nnbrRestrict (0 1 2 3 4 5 6 7 8);")
        self.assertNotEqual(d.code, 0)
        self.assertIn("Not implemented", d.log)
        self.assertIn("periodicAMIGAMGInterface::write", d.log)


class UniformOutletInlet(BcTestCase):
    def case(self, entry, phi=(1, -1, 0, 2), phi_name="phi", endTime=100):
        case = self.box(n=(1, 2, 2))
        self.controlDict(case, endTime=endTime)
        case.set("system/controlDict", "libs", TLIBS)
        self.field(case, "T", "vs", "T", [1, 2, 3, 4], {"outlet": entry})
        self.field(case, phi_name, "ss", "phi", 0, {"outlet": "type calculated; value %s;"
                                                    % field_list(list(phi))})
        return case

    def test_outflow_faces_take_the_value(self):
        case = self.case("type uniformOutletInlet; uniformOutletValue constant 5;")
        run = self.drive(case, ["T"], ["outlet"], ss=["phi"], write=True)
        # as read: the uniform value everywhere
        self.assertValues(run.get("T", "outlet", 0, 0), [5, 5, 5, 5])
        cells = [1, 2, 3, 4]
        got = run.get("T", "outlet")
        phi = (1, -1, 0, 2)
        # outlet face i lies next to cell i of the 1x2x2 block
        self.assertValues(got, [5 if f > 0 else c for f, c in zip(phi, cells)])
        entry = self.patch_entry(case, 1, "T", "outlet")
        self.assertIn("uniformOutletValue constant 5;", entry)
        self.assertIn("value", entry)
        self.assertNotIn("phi", entry)

    def test_flux_name_and_table_value(self):
        case = self.case("type uniformOutletInlet; phi phiAlt; "
                         "uniformOutletValue table ((0 0) (10 20));", phi=(1, 1, -1, 0),
                         phi_name="phiAlt")
        run = self.drive(case, ["T"], ["outlet"], ss=["phiAlt"], steps=3, write=True)
        for step in (1, 2, 3):
            got = run.get("T", "outlet", step, 1)
            self.assertValues(got, [2 * step, 2 * step, 3, 4])
        entry = self.patch_entry(case, 3, "T", "outlet")
        self.assertRegex(entry, r"\bphi\s+phiAlt;")
        self.assertIn("uniformOutletValue table", entry)


if __name__ == "__main__":
    main()
