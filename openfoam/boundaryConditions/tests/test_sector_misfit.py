#!/usr/bin/env python3
"""Couplings that do not fit their geometry, written and meshed by the command-line program from
the axial fan example: each is refused before the solver runs, with an error naming the pair.
The sector study (make-geometry.py --sector) with 72 degrees declared for the 90 degree rotor, the
stationary frame's origin moved by 0.02 m and its axis set to 1 0 0; the full example with the
duct's hub at 0.06 m against the rotor's 0.05 m, coupled by AMI and by a mixing plane; and a mixing
plane toward a component the setup does not have, refused when the case is written. The right
sector, meshed the same way, passes the checks, as does a 45 degree sector of both at the example's
cell size, whose sides declared as 9 segments are refused."""

import glob
import importlib.util
import os
import re
import shutil
import subprocess

from bccase import main
from foamcase import FOAM_BIN, FoamTestCase, require_built, run_in_budget
from test_sector_example import EXAMPLE, sector_setup


def geometry_module(work):
    spec = importlib.util.spec_from_file_location("make_geometry", os.path.join(work, "make-geometry.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class SectorMisfit(FoamTestCase):
    def setUp(self):
        super().setUp()
        require_built(self, "Duvane", "gridUnion", "meshStage")

    def mesh(self, name, edit, sector=True, hub=None, step="-mesh", segments=None):
        """Writes the study with edit applied to its setup text and runs step on it; returns the
        exit code, the output and the case directory. With segments, duct and rotor are both
        sectors of that many segments, the rotor's with one blade."""
        work = os.path.join(self.tmp, name)
        shutil.copytree(EXAMPLE, work)
        if segments:
            geometry = geometry_module(work)
            pitch = geometry.set_sector
            geometry.set_sector = lambda _: pitch(segments)
            geometry.write_parts(work, "geometrySector", geometry.sector_parts())
        elif sector:
            subprocess.run(["python3", "make-geometry.py", "--sector"], cwd=work, check=True,
                           stdout=subprocess.DEVNULL)
        if hub is not None:
            # the duct alone with another hub radius
            geometry = geometry_module(work)
            geometry.HUB = hub
            duct = {"inlet": geometry.annulus(-0.15, False),
                    "hub": geometry.cylinder(hub, -0.15, 0.0, False),
                    "shroud": geometry.cylinder(geometry.SHROUD, -0.15, 0.0, True),
                    "toRotor": geometry.annulus(0.0, True)}
            geometry.write_parts(work, "geometry", {"duct": duct})
        path = os.path.join(work, "axialFan.nyra")
        with open(path) as f:
            text = f.read()
        if sector:
            text = sector_setup(text, False, False, 1)
        if segments:
            for component, example in ((1, 6), (2, 4)):
                text = text.replace("\n%d_numberOfPeriodicSegments %d\n" % (component, example),
                                    "\n%d_numberOfPeriodicSegments %d\n" % (component, segments))
            # off the faces of the duct's background mesh
            text = text.replace("\n1_internalPoint 0.0866 0.05 -0.075\n",
                                "\n1_internalPoint 0.0871 0.0512 -0.0762\n")
        text = edit(text)
        with open(path, "w") as f:
            f.write(text)
        code, out = run_in_budget(self, [os.path.join(FOAM_BIN, "Duvane"), "-setup", "axialFan.nyra",
                                         "-dir", "case", "-write", step], work, "the study " + name)
        return code, out, os.path.join(work, "case")

    def refused(self, name, edit, pair, sector=True, hub=None):
        # meshing and calculation asked for: the solver never starts
        code, out, case = self.mesh(name, edit, sector, hub, step="-exec")
        self.assertNotEqual(code, 0, out[-3000:])
        self.assertRegex(out, pair, out[-3000:])
        self.assertIn("Mesh creation FAILED!", out)
        self.assertEqual(glob.glob(os.path.join(case, "logRun", "solve-*")), [])
        return out

    def test_right_sector_passes(self):
        code, out, case = self.mesh("right", lambda text: text)
        self.assertEqual(code, 0, out[-3000:])
        self.assertIn("check coupled patches", out)
        self.assertNotIn("does not fit", out)

    def test_misdeclared_sectors_refused(self):
        rotor = r'The periodic pair "rotor_periodic1_ami" - "rotor_periodic2_ami" does not fit'
        duct = r'The periodic pair "duct_periodic1_ami" - "duct_periodic2_ami" does not fit'
        cases = [
            ("72 degrees", lambda t: t.replace("\n2_numberOfPeriodicSegments 4\n",
                                               "\n2_numberOfPeriodicSegments 5\n"), rotor),
            ("origin moved", lambda t: t.replace("\n1_referenceFrame-rotating no\n",
                                                 "\n1_referenceFrame-rotating no\n"
                                                 "1_referenceFrame-origin 0.02 0 0\n"), duct),
            ("axis along x", lambda t: t.replace("\n1_referenceFrame-rotating no\n",
                                                 "\n1_referenceFrame-rotating no\n"
                                                 "1_referenceFrame-axis 1 0 0\n"), duct),
        ]
        for what, edit, pair in cases:
            with self.subTest(what):
                out = self.refused(re.sub(r"\W", "", what), edit, pair)
                if what != "72 degrees":
                    # the rotor's sides turn about the rotor's own frame, untouched
                    self.assertNotIn('"rotor_periodic1_ami" - "rotor_periodic2_ami" does not fit', out)

    def test_eighth_sector(self):
        # 45 degree sectors at the example's cell size: their snapped sides' areas differ by about
        # 1.9%, a turn of 1.1 degrees, which moves the rotor's outermost points by less than half
        # a face; declared as 9 segments (40 degrees), the same sides are refused with the remedy.
        code, out, case = self.mesh("eighth", lambda text: text, segments=8)
        self.assertEqual(code, 0, out[-3000:])
        self.assertIn("check coupled patches", out)
        self.assertNotIn("does not fit", out)
        nine = lambda t: t.replace("\n2_numberOfPeriodicSegments 8\n", "\n2_numberOfPeriodicSegments 9\n")
        code, out, case = self.mesh("ninth", nine, segments=8, step="-exec")
        self.assertNotEqual(code, 0, out[-3000:])
        self.assertRegex(out, r'The periodic pair "rotor_periodic1_ami" - "rotor_periodic2_ami" does not '
                              r'fit: .*Check the number of periodic segments', out[-3000:])
        self.assertNotIn('"duct_periodic1_ami" - "duct_periodic2_ami" does not fit', out)
        self.assertIn("Mesh creation FAILED!", out)
        self.assertEqual(glob.glob(os.path.join(case, "logRun", "solve-*")), [])

    def test_unequal_hub_radii_refused(self):
        mixing = lambda t: t.replace(
            "\n1_2_outletInterface toRotor\n",
            "\n1_2_outletInterface toRotor\n1_2_outletInterface-mixingPlanes 1\n")
        for what, edit, pair in [
                ("ami", lambda t: t, r'interface "interface_duct_rotor_outlet_ami" - '
                                     r'"interface_rotor_duct_inlet_ami" does not fit: its lowest radius'),
                ("mixing", mixing, r'interface "interface_duct_rotor_mxp_outlet" - '
                                   r'"interface_rotor_duct_mxp_inlet" does not fit: its lowest radius')]:
            with self.subTest(what):
                self.refused("hub" + what, edit, pair, sector=False, hub=0.06)

    def test_interface_toward_missing_component_refused(self):
        edit = lambda t: t + "2_4_outletInterface-mixingPlanes 1\n"
        code, out, case = self.mesh("missing", edit, sector=False)
        self.assertNotEqual(code, 0, out[-3000:])
        self.assertIn('"2_4_outletInterface-mixingPlanes" couples component 2 with component 4, but '
                      'component 4 does not exist', out)
        self.assertFalse(os.path.isdir(os.path.join(case, "constant", "polyMesh")))


if __name__ == "__main__":
    main()
