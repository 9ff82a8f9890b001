"""meshStage with the createPatch and checkMesh utilities on blockMesh boxes."""

import os
import re
import sys

sys.path.insert(0, os.environ.get("DUVANE_FOAM_TESTS",
                                  os.path.join(os.path.dirname(__file__), "../../solvers/tests")))
from foamcase import FoamTestCase, main  # noqa: E402

EXEC = ("-exec", "(", "createPatch", "checkMesh", ")")


def boundary_patches(case):
    """(name, type, nFaces) of every patch in constant/polyMesh/boundary, in order."""
    with open(case.path("constant", "polyMesh", "boundary")) as f:
        text = f.read()
    body = text[text.index("(", text.index("}")) + 1:]
    return [(m.group(1), m.group(2), int(m.group(3))) for m in
            re.finditer(r"(\w+)\s*\{[^}]*?type\s+(\w+);[^}]*?nFaces\s+(\d+);[^}]*\}", body)]


class MeshStageTest(FoamTestCase):

    def patch_dict(self, case, entries, point_sync="false"):
        case.write("system/createPatchDict", "pointSync %s;\npatches\n(\n%s\n);\n" % (point_sync, entries))

    def test_new_patch_from_patch_replaces_it_and_mesh_is_checked(self):
        case = self.box()
        self.patch_dict(case, "{ name inflow; patchInfo { type patch; } constructFrom patches; patches ( \"inl.*\" ); }")
        _, log = case.run("meshStage", *EXEC)
        for line in ("Adding new patch inflow as patch 3 from",
                     "Moving faces from patch inlet to patch 3",
                     "Doing topology modification to order faces.",
                     "Not synchronising points.",
                     "Removing zero-sized patch inlet type patch at position 0",
                     "Enabling all geometry checks.",
                     "    cells:            8",
                     "\nMesh OK.\n"):
            self.assertIn(line, log)
        self.assertLess(log.index("Removing zero-sized"), log.index("Enabling all geometry checks."))
        self.assertEqual(boundary_patches(case), [("outlet", "patch", 4), ("walls", "wall", 16),
                                                  ("inflow", "patch", 4)])
        # checkMesh reads the written mesh: the stock program agrees on it.
        _, stock = case.run("/usr/bin/checkMesh")
        self.assertIn("Mesh OK.", stock)
        self.assertIn("inflow", stock)

    def test_unknown_utility_is_fatal_with_the_valid_names(self):
        case = self.box()
        rc, log = case.run("meshStage", "-exec", "(", "CheckMesh", ")", check=False)
        self.assertEqual(rc, 1)
        self.assertIn("Unknown meshStage utility type CheckMesh", log)
        self.assertIn("From function static Foam::autoPtr<Foam::meshStageUtility> "
                      "Foam::meshStageUtility::New(Foam::word)\n", log)
        self.assertIn("in file meshStageUtility/meshStageUtility.C at line", log)
        self.assertRegex(log, r"Valid meshStage utility types are:\s*\n\s*2\s*\(\s*checkMesh\s+createPatch\s*\)")

    def test_existing_patch_keeps_its_type_and_empty_added_patch_stays(self):
        case = self.box()
        self.patch_dict(case, """
{ name walls; constructFrom patches; patches ( outlet ); }
{ name spare; patchInfo { type wall; } constructFrom patches; patches ( ); }""")
        _, log = case.run("meshStage", "-exec", "(", "createPatch", ")")
        self.assertIn("Patch 'walls' already exists.  Only moving patch faces - type will remain the same", log)
        self.assertIn("Removing zero-sized patch outlet type patch at position 1", log)
        self.assertEqual(boundary_patches(case), [("inlet", "patch", 4), ("walls", "wall", 20),
                                                  ("spare", "wall", 0)])

    def test_face_set_moves_only_its_boundary_faces(self):
        case = self.box()
        # Faces 12..15 are the inlet's, 0..11 internal.
        case.write("constant/polyMesh/sets/half", "2 ( 13 12 )\n", cls="faceSet")
        self.patch_dict(case, "{ name half; patchInfo { type patch; } constructFrom set; set half; }")
        _, log = case.run("meshStage", *EXEC)
        self.assertIn("Read 2 faces from faceSet half", log)
        self.assertEqual(boundary_patches(case)[0], ("inlet", "patch", 2))
        self.assertEqual(boundary_patches(case)[-1], ("half", "patch", 2))
        self.assertIn("Mesh OK.", log)

    def test_bad_sources_stop_before_the_mesh_changes(self):
        cases = [
            ("{ name p; patchInfo { type patch; } constructFrom Patches; patches ( inlet ); }",
             "Invalid source type Patches"),
            ("{ name p; patchInfo { type patch; } constructFrom set; set bad; }",
             "Face 0 specified in set bad is not an external face of the mesh."),
        ]
        for i, (entry, text) in enumerate(cases):
            with self.subTest(text=text):
                case = self.box(name="c%d" % i)
                case.write("constant/polyMesh/sets/bad", "2 ( 12 0 )\n", cls="faceSet")
                with open(case.path("constant/polyMesh/boundary")) as f:
                    before = f.read()
                self.patch_dict(case, entry)
                rc, log = case.run("meshStage", *EXEC, check=False)
                self.assertEqual(rc, 1)
                self.assertIn(text, log)
                self.assertNotIn("Enabling all geometry checks.", log)
                with open(case.path("constant/polyMesh/boundary")) as f:
                    self.assertEqual(f.read(), before)

    def test_cyclic_pair_dumps_nine_obj_files_and_synchronises_points(self):
        case = self.box(n=(2, 2, 1))
        bmd = case.path("system/blockMeshDict")
        with open(bmd) as f:
            text = f.read()
        text = text.replace("walls  { type wall;  faces ((0 1 5 4) (3 7 6 2) (0 3 2 1) (4 5 6 7)); }",
                            "walls  { type wall;  faces ((0 3 2 1) (4 5 6 7)); }\n"
                            "    front { type cyclic; neighbourPatch back; faces ((0 1 5 4)); }\n"
                            "    back  { type cyclic; neighbourPatch front; faces ((3 7 6 2)); }")
        with open(bmd, "w") as f:
            f.write(text)
        case.run("blockMesh")
        self.patch_dict(case, "", point_sync="true")
        _, log = case.run("meshStage", *EXEC, cwd=case.root)
        objs = sorted(f for f in os.listdir(case.root) if f.endswith(".obj"))
        self.assertEqual(objs, sorted(p + n for p in ("initial_", "coupled_", "final_")
                                      for n in ("front.obj", "back.obj", "frontback_match.obj")))
        self.assertIn("Dumping cyclic match as lines between face centres to", log)
        self.assertIn("Synchronising points.", log)
        self.assertIn("Points changed by average:0 max:0", log)
        self.assertIn("No patches removed.", log)
        with open(case.path("final_frontback_match.obj")) as f:
            lines = f.read().splitlines()
        self.assertEqual([l for l in lines if l.startswith("l ")], ["l 1 2", "l 3 4"])
        # The determinant check fails on this box; the verdict is the stock program's.
        verdict = re.findall(r"\n(Mesh OK\.|Failed \d+ mesh checks\.)\n", log)
        _, stock = case.run("/usr/bin/checkMesh", "-allGeometry")
        self.assertEqual(verdict, re.findall(r"\n(Mesh OK\.|Failed \d+ mesh checks\.)\n", stock))


if __name__ == "__main__":
    main()
