"""gridUnion merges component cases into the empty mesh of a final case."""

import os
import re
import shutil
import sys

sys.path.insert(0, os.environ.get("DUVANE_FOAM_TESTS",
                                  os.path.join(os.path.dirname(__file__), "../../solvers/tests")))
from foamcase import Case, FoamTestCase, main  # noqa: E402

EMPTY_MESH = {"boundary": "polyBoundaryMesh", "points": "vectorField", "faces": "faceList",
              "owner": "labelList", "neighbour": "labelList"}


def cell_zones(case):
    """Zone name -> list of cell labels of constant/polyMesh/cellZones."""
    with open(case.path("constant/polyMesh/cellZones")) as f:
        text = f.read()
    zones = {}
    for m in re.finditer(r"(\w+)\s*\{\s*type\s+cellZone;\s*cellLabels\s+List<label>\s*"
                         r"(?:(\d+)\s*\(([^)]*)\)|(\d+)\s*\{\s*(\d+)\s*\})", text):
        if m.group(3) is not None:
            zones[m.group(1)] = [int(v) for v in m.group(3).split()]
        else:
            zones[m.group(1)] = [int(m.group(5))] * int(m.group(4))
    return zones


class GridUnionTest(FoamTestCase):

    def setUp(self):
        super().setUp()
        self.c1 = self.box(n=(2, 2, 2), name="component1")
        self.c2 = self.box(n=(3, 2, 2), name="component2")
        # component2 stands beside component1: x from 1 to 2
        self.c2.run("transformPoints", "-translate", "(1 0 0)")
        self.final = Case(os.path.join(self.tmp, "final"))
        shutil.copytree(self.c1.path("system"), self.final.path("system"))
        for name, cls in EMPTY_MESH.items():
            self.final.write("constant/polyMesh/" + name, "\n0()\n", cls=cls)

    def union(self, *args, check=True):
        return self.final.run("gridUnion", *args, check=check, cwd=self.final.root)

    def test_merges_components_into_zones_and_reference_frames(self):
        _, log = self.union("-mergeCases", "(", "../component1", self.c2.root, ")",
                            "-meshNames", "(", "rotor", "stator", ")",
                            "-rotorZones", "( ( rotor_zone ) ( ) ( \"s.*\" rotor_zone stator_zone ) )")
        self.assertIn("Mesh to add #1 (rotor): ../component1\n", log)
        self.assertIn("Mesh to add #2 (stator): %s\n" % self.c2.root, log)
        self.assertIn('Adding zone "stator_zone" (12 cells)', log)
        zones = cell_zones(self.final)
        self.assertEqual(zones["rotor_zone"], list(range(8)))
        self.assertEqual(zones["stator_zone"], list(range(8, 20)))
        self.assertEqual(zones["referenceFrame1"], list(range(8)))
        self.assertNotIn("referenceFrame2", zones)
        # Overlapping zones of one group: every cell once, in group order.
        self.assertEqual(zones["referenceFrame3"], list(range(8, 20)) + list(range(8)))
        _, check = self.final.run("/usr/bin/checkMesh")
        self.assertIn("    cells:            20", check)
        self.assertIn("Mesh OK.", check)
        # The component cases stay as they were.
        self.assertFalse(os.path.exists(self.c1.path("constant/polyMesh/cellZones")))

    def test_scale_and_shared_mesh_name(self):
        self.union("-mergeCases", "(", self.c1.root, self.c2.root, ")",
                   "-meshNames", "(", "blade", "blade", ")", "-scale", "0.001")
        self.assertEqual(cell_zones(self.final)["blade_zone"], list(range(20)))
        _, check = self.final.run("/usr/bin/checkMesh")
        self.assertIn("Overall domain bounding box (0 0 0) (0.002 0.001 0.001)", check)

    def test_errors(self):
        cases = [
            (("-mergeCases", "(", self.c1.root, ")", "-meshNames", "(", "a", "b", ")"),
             "Incompatible number of arguments -mergeCases and -meshNames"),
            (("-mergeCases", "(", self.c1.root, ")", "-meshNames", "(", "a", ")",
              "-rotorZones", "((a_zone) (rotor.*))"), 'Zone "rotor.*" not found.'),
            # A factor of 0 would collapse the mesh to the origin, a negative one invert every cell.
            (("-mergeCases", "(", self.c1.root, ")", "-meshNames", "(", "a", ")", "-scale", "0"),
             "Mesh scale factor -scale 0 must be a positive number."),
            (("-mergeCases", "(", self.c1.root, ")", "-meshNames", "(", "a", ")", "-scale", "-0.001"),
             "Mesh scale factor -scale -0.001 must be a positive number."),
            (("-mergeCases", "()", "-meshNames", "()", "-scale", "0"),
             "Mesh scale factor -scale 0 must be a positive number."),
        ]
        for args, text in cases:
            with self.subTest(text=text):
                rc, log = self.union(*args, check=False)
                self.assertEqual(rc, 1)
                self.assertIn(text, log)
                with open(self.final.path("constant/polyMesh/points")) as f:
                    self.assertIn("\n0()\n", f.read())

    def test_empty_case_list(self):
        _, log = self.union("-mergeCases", "()", "-meshNames", "(x)")
        self.assertIn("No meshes to merge.\nEnd.", log)


if __name__ == "__main__":
    main()
