#!/usr/bin/env python3
"""The periodicAMI patch family on blockMesh sector pairs: the library's marker, the boundary
entries as checkMesh, renumberMesh, decomposePar and reconstructParMesh read and write them, the
owner's addressing and weights against hand values (pitches 30/45 degrees with segments 12/8,
and 1/1 against v1912's cyclicAMI), transfers of scalars, vectors and tensors in the face frames,
low-weight defaults, agglomeration, the finite-volume and point patches, and a parallel run."""

import math
import os
import re
import shutil
import subprocess

from bccase import main
from foamcase import foam_env, program
from sectorcase import SectorTestCase, interface_entries, key

LIBPATH = os.path.join(os.environ.get("DUVANE_FOAM_LIB", ""),
                       "libNYRAtransientBoundaryConditions.so")


class Library(SectorTestCase):
    def test_marker_is_exported_unmangled(self):
        out = subprocess.run(["nm", "-D", "--defined-only", LIBPATH], stdout=subprocess.PIPE,
                             text=True, check=True).stdout
        self.assertRegex(out, r"\bT libNYRAtransientBoundaryConditionsLoad\n")


class BoundaryEntries(SectorTestCase):
    def test_bad_entries_stop_checkMesh(self):
        own = "type periodicAMI; transform noOrdering; rotationCentre (0 0 0); segments 12;"
        cases = [
            ("no neighbour", own + " rotationAxis (0 0 1);",
             'No "neighbourPatch" or "coupleGroup" provided.'),
            ("own name", own + " neighbourPatch a_per; rotationAxis (0 0 1);",
             "Neighbour patch name a_per cannot be the same as this patch a_per"),
            ("zero axis", own + " neighbourPatch b_per; rotationAxis (0 0 0);",
             "Illegal rotationAxis (0 0 0)\nPlease supply a non-zero vector."),
            ("no axis", own + " neighbourPatch b_per;", "rotationAxis"),
            ("rotational against noOrdering",
             interface_entries("b_per", 12).replace("noOrdering", "rotational"),
             "Patch a_per has transform type rotational, neighbour patch b_per has transform "
             "type noOrdering"),
            ("surface", interface_entries("b_per", 12, extra="surface { type triSurfaceMesh; }"),
             "surface projection not supported"),
        ]
        for name, entries, message in cases:
            with self.subTest(name):
                case = self.pair(name=name.replace(" ", "_"), a_entries=entries)
                code, log = case.run("checkMesh", check=False)
                self.assertEqual(code, 1, log[-2000:])
                self.assertIn(message, log)
                if name != "no axis":
                    self.assertIn("periodicAMI/patches/periodicAMIPolyPatch", log)

    def test_valid_pair_through_the_mesh_utilities(self):
        # Side b as the case writer leaves a former mixing plane of a transient point
        case = self.pair(
            a_entries=interface_entries("b_per", 12, axis="(0 0 2)"),
            b_entries=interface_entries("a_per", 8, lwc="0", extra="transientType periodicAMI;"))
        code, log = case.run("checkMesh")
        self.assertIn("Mesh OK.", log)

        def check(root=""):
            a = self.boundary_entry(case, "a_per", root)
            b = self.boundary_entry(case, "b_per", root)
            self.assertEqual(a["type"], "periodicAMI")
            self.assertEqual(a["neighbourPatch"], "b_per")
            self.assertEqual(a["transform"], "noOrdering")
            self.assertEqual(a["rotationAxis"], "(0 0 1)")
            self.assertEqual(a["rotationCentre"], "(0 0 0)")
            self.assertEqual(a["segments"], "12")
            self.assertEqual(float(a["lowWeightCorrection"]), 0.2)
            self.assertIn("periodicAMI", a["inGroups"])
            self.assertEqual((b["segments"], b["neighbourPatch"]), ("8", "a_per"))
            self.assertNotIn("lowWeightCorrection", b)
            self.assertNotIn("flipNormals", a)
            self.assertNotIn("surface", a)

        case.run("renumberMesh", "-overwrite")
        check()
        case.write("system/decomposeParDict", "numberOfSubdomains 2;\nmethod simple;\n"
                   "coeffs { n (2 1 1); }\n")
        case.write("0/T", "dimensions [0 0 0 1 0 0 0];\ninternalField uniform 1;\n"
                   "boundaryField { \".*\" { type zeroGradient; } \".*_side.\" { type cyclic; } "
                   "\".*_per\" { type periodicAMI; } }\n", cls="volScalarField")
        case.run("decomposePar")
        check("processor0")
        check("processor1")
        os.rename(case.path("constant/polyMesh"), case.path("constant/polyMesh.orig"))
        case.run("reconstructParMesh", "-constant")
        check()
        shutil.rmtree(case.path("0"))
        case.run("reconstructPar", "-withZero")
        self.assertTrue(os.path.exists(case.path("0/T")))
        # the interface entries come back as written from the partner side, with "value"
        for patch in ("a_per", "b_per"):
            self.assertEqual(case.read_patch(0, "T", patch), "1")
        code, log = case.run("checkMesh")
        self.assertIn("Mesh OK.", log)


class Transforms(SectorTestCase):
    def test_noOrdering_leaves_positions_alone(self):
        d = self.drive(self.pair(), ["transforms"])
        w = d.line("TRANSFORM")[0].split(" ", 2)[2]
        self.assertTrue(w.startswith("0() 0() 0 1(1) "), w)
        v = [float(x) for x in re.sub(r"[()]", " ", w[len("0() 0() 0 1(1) "):]).split()]
        self.assertEqual(v[0:3], v[3:6])
        self.assertEqual(v[0:3], v[6:9])

    def test_rotational_sides_of_a_sector(self):
        # a's sides as a rotational pair: the plane at 0 degrees and the one at 30 degrees
        case = self.pair()
        entries = "type periodicAMI; neighbourPatch %s; transform rotational; " \
                  "rotationAxis (0 0 1); rotationCentre (0 0 0); segments 1;"
        self.set_patch(case, "a_side0", entries % "a_side1")
        self.set_patch(case, "a_side1", entries % "a_side0")
        with open(case.path("system/controlDict"), "a") as f:
            f.write("DebugSwitches { periodicAMI 1; }\n")
        d = self.drive(case, ["transforms"], patch="a_side0")
        m = re.search(r"swept angle: (\S+) \[deg\]", d.log)
        self.assertAlmostEqual(float(m.group(1)), 30.0, delta=1e-9)
        v = [float(x) for x in re.sub(r"[()]", " ", d.line("TRANSFORM")[0][15:]).split()]
        forward, reverse = v[1:10], v[11:20]
        self.assertEqual(v[0], 1)
        self.assertEqual(v[10], 1)
        c, s = math.cos(math.radians(30)), math.sin(math.radians(30))
        for g, e in zip(reverse, (c, -s, 0, s, c, 0, 0, 0, 1)):
            self.assertAlmostEqual(g, e, delta=1e-12)
        for i in range(3):
            for j in range(3):
                self.assertAlmostEqual(forward[3 * i + j], reverse[3 * j + i], delta=1e-15)
        self.assertEqual(v[20], 0)
        p, there, back, normal = v[23:26], v[26:29], v[29:32], v[32:35]
        self.assertAlmostEqual(angle(p), 0.0, delta=1e-9)
        self.assertAlmostEqual(angle(there), 30.0, delta=1e-9)
        self.assertAlmostEqual(radius(there), radius(p), delta=1e-12)
        for a, b in zip(back, p):
            self.assertAlmostEqual(a, b, delta=1e-12)
        # side 0's outward normal, turned onto side 1, points into the sector there
        for g, e in zip(normal, (s, -c, 0)):
            self.assertAlmostEqual(g, e, delta=1e-12)


class FormerMixingPlane(SectorTestCase):
    def test_transient_change_of_a_mixing_plane_pair(self):
        # The stationary mesh holds a mixing-plane pair; the transient point's changeDictionary
        # turns it into periodicAMI as the case writer writes it, over the entries left behind
        case = self.pair(a_entries="type patch;", b_entries="type patch;")
        with open(case.path("system/controlDict")) as f:
            text = f.read()
        with open(case.path("system/controlDict"), "w") as f:
            f.write(text.replace('libs ("', 'libs ("libNYRAmixingPlaneBoundaryConditions.so" "'))

        def change(body):
            case.write("system/changeDictionaryDict", "boundary\n{\n%s\n}\n" % body)
            case.run("changeDictionary")

        def pair_entries(entries):
            body = ""
            for me, other, n in (("a", "b", 12), ("b", "a", 8)):
                lines = "".join("        %s %s;\n" % kv for kv in entries(other + "_per", n))
                body += "    %s_per\n    {\n%s    }\n" % (me, lines)
            return body

        change(pair_entries(lambda other, n: (
            ("type", "mixingInterfacePatch"), ("transientType", "periodicAMI"),
            ("samplePatch", other), ("division", "radial"), ("axis", "(0 0 1)"),
            ("origin", "(0 0 0)"), ("segments", str(n)), ("planes", "2"))))
        code, log = case.run("checkMesh")
        self.assertEqual(self.boundary_entry(case, "a_per")["type"], "mixingInterfacePatch")
        change(pair_entries(lambda other, n: (
            ("type", "periodicAMI"), ("transientType", "periodicAMI"),
            ("rotationAxis", "(0 0 1)"), ("rotationCentre", "(0 0 0)"),
            ("neighbourPatch", other), ("segments", str(n)),
            ("transform", "noOrdering"), ("lowWeightCorrection", "0.2"))))
        code, log = case.run("checkMesh")
        self.assertIn("Mesh OK.", log)
        d = self.drive(case, ["addressing"])
        self.assertEqual((len(d.src), len(d.tgt)), (12, 18))
        for faces in (d.src, d.tgt):
            for c, (s, pairs) in faces.items():
                self.assertAlmostEqual(s, 1.0, delta=1e-6)
        case.run("renumberMesh", "-overwrite")
        a = self.boundary_entry(case, "a_per")
        self.assertEqual((a["type"], a["neighbourPatch"], a["segments"], a["rotationAxis"]),
                         ("periodicAMI", "b_per", "12", "(0 0 1)"))
        self.assertNotIn("planes", a)


class Interpolation(SectorTestCase):
    def test_pitches_30_and_45_with_segments_12_and_8(self):
        case = self.pair()
        d = self.drive(case, ["addressing"])
        self.assertIn("AMI: Creating addressing and weights between 12 source faces and 18 "
                      "target faces", d.log)
        self.assertEqual(d.log.count("     Calculate intermediate addressing and weights "
                                     "between "), 2)
        self.assertIn("     Calculate intermediate addressing and weights between 12 source "
                      "faces and 18 target faces", d.log)
        self.assertIn("     Calculate intermediate addressing and weights between 18 source "
                      "faces and 12 target faces", d.log)
        m = re.search(r"AMI: Patch source sum\(weights\) min/max/average = (\S+), (\S+), (\S+)",
                      d.log)
        for v in m.groups():
            self.assertAlmostEqual(float(v), 1.0, delta=1e-6)
        self.assertNotIn("faces with weights less than", d.log)
        self.assertEqual(len(d.src), 12)
        self.assertEqual(len(d.tgt), 18)
        # A face of a (5 degrees wide) meets, over the 12 copies, three faces of b, 15 degrees
        # apart, four times each; a face of b meets two faces of a, 15 degrees apart.
        for faces, other, copies, nbrs in ((d.src, d.tgt, 12, 3), (d.tgt, d.src, 8, 2)):
            for c, (s, pairs) in faces.items():
                self.assertAlmostEqual(s, 1.0, delta=1e-6)
                self.assertEqual(len(pairs), nbrs, c)
                r = radius(c)
                for p, w in pairs:
                    self.assertIn(p, other)
                    self.assertAlmostEqual(radius(p), r, delta=1e-5)
                    self.assertAlmostEqual(w, 1.0 / nbrs, delta=1e-9)
                    gap = (angle(p) - angle(c)) % 15.0
                    self.assertAlmostEqual(min(gap, 15.0 - gap), 0.0, delta=1e-4)

    def test_unaligned_faces_cover_within_the_chord_error(self):
        # faces of 5 and 4.1 degrees: faces of b straddle the seams between the copies of a's
        # ring; what stays uncovered is the gap between the two sides' chords
        case = self.pair(b=(45, 11), nr=1)
        d = self.drive(case, ["addressing"])
        for faces in (d.src, d.tgt):
            for c, (s, pairs) in faces.items():
                self.assertAlmostEqual(s, 1.0, delta=1e-3, msg=c)

    def test_segments_1_give_cyclicAMI_weights(self):
        entries = "type periodicAMI; neighbourPatch %s; transform noOrdering; " \
                  "rotationAxis (0 0 1); rotationCentre (0 0 0); segments 1;"
        case = self.pair(a=(30, 6), b=(30, 5), a_entries=entries % "b_per",
                         b_entries=entries % "a_per")
        d = self.drive(case, ["addressing"])
        ref = self.pair(a=(30, 6), b=(30, 5), name="cyclicAMI",
                        a_entries="type cyclicAMI; neighbourPatch b_per; transform noOrdering;",
                        b_entries="type cyclicAMI; neighbourPatch a_per; transform noOrdering;")
        _, log = ref.run("checkMesh", "-writeAllFields", check=False)
        c = self.drive(ref, ["addressing"])
        for mine, theirs in ((d.src, c.src), (d.tgt, c.tgt)):
            self.assertEqual(sorted(mine), sorted(theirs))
            for face, (s, pairs) in mine.items():
                ts, tpairs = theirs[face]
                self.assertAlmostEqual(s, ts, delta=1e-12)
                self.assertEqual(sorted(p for p, _ in pairs), sorted(p for p, _ in tpairs), face)
                for p, w in pairs:
                    self.assertAlmostEqual(w, dict(tpairs)[p], delta=1e-12)
        # non-trivial: faces of 5 and 6 degrees overlap partly
        self.assertTrue(any(len(p) == 2 for _, p in d.src.values()))

    def test_target_of_smaller_radius_runs_with_low_faces_counted(self):
        case = self.pair(radii_a=(1, 1.5, 2), radii_b=(1, 1.25, 1.5), nr=1)
        d = self.drive(case, ["addressing", "transfers"])
        self.assertIn("AMI: Patch source identified 6 faces with weights less than 0.2", d.log)
        self.assertNotIn("AMI: Patch target identified", d.log)
        low = [c for c, (s, _) in d.src.items() if s < 0.2]
        self.assertEqual(len(low), 6)
        for c in low:
            self.assertGreater(radius(c), 1.5)
            # uncovered faces keep their defaults whole, vectors and tensors alike
            self.assertEqual(d.xfer[("scalar", "SRC")][c], [-7.0])
            for name in ("radial", "axial", "circumferential", "normal"):
                for g, e in zip(d.xfer[(name, "SRC")][c], (1, 2, 3)):
                    self.assertAlmostEqual(g, e, delta=1e-12)
            for name in ("identity", "tensorZero"):
                for g, e in zip(d.xfer[(name, "SRC")][c], range(1, 10)):
                    self.assertAlmostEqual(g, e, delta=1e-12)
        covered = [c for c, (s, _) in d.src.items() if s >= 0.2]
        self.assertEqual(len(covered), 6)
        for c in covered:
            self.assertEqual(d.xfer[("tensorZero", "SRC")][c], [0.0] * 9)


class Transfers(SectorTestCase):
    def test_wrong_size(self):
        d = self.drive(self.pair(), ["wrongSize"], check=False)
        self.assertNotEqual(d.code, 0)
        self.assertIn("Supplied field size is not equal to target patch size\n"
                      "    source patch   = 12\n    target patch   = 18\n"
                      "    supplied field = 17", d.log)

    def test_partner_has_no_interpolation(self):
        d = self.drive(self.pair(), ["partnerAMI"], check=False)
        self.assertNotEqual(d.code, 0)
        self.assertIn("AMI interpolator only available to owner patch", d.log)

    def test_low_weight_sums_take_defaults_strictly_below_the_correction(self):
        d = self.drive(self.pair(), ["lowWeight"])
        self.assertEqual(d.line("LOW"), ["PAMI LOW -1 3"])

    def test_values_keep_their_frame_components(self):
        d = self.drive(self.pair(), ["addressing", "transfers"])
        for side, faces in (("SRC", d.src), ("TGT", d.tgt)):
            for c, (s, pairs) in faces.items():
                r = unit((c[0], c[1], 0.0))
                t = (-r[1], r[0], 0.0)
                n = (0, 0, 1.0) if side == "SRC" else (0, 0, -1.0)
                xfer = lambda name: d.xfer[(name, side)][c]
                self.assertVector(xfer("radial"), r)
                self.assertVector(xfer("axial"), (0, 0, 1))
                self.assertVector(xfer("circumferential"), t)
                self.assertVector(xfer("normal"), [-x for x in n])
                self.assertVector(xfer("identity"), (1, 0, 0, 0, 1, 0, 0, 0, 1))
                # r r of the partner faces arrives as r r of this face
                self.assertVector(xfer("symmRadial"),
                                  (r[0] * r[0], r[0] * r[1], 0, r[1] * r[1], 0, 0))
                self.assertVector(xfer("spherical"), (2,))
                # scalars: weighted sum of the partner values (their polar angles)
                expected = sum(w * math_angle(p) for p, w in pairs)
                self.assertAlmostEqual(xfer("scalar")[0], expected, delta=1e-5)

    def assertVector(self, got, expected):
        # expected values come from face centres rounded to 1e-6
        self.assertEqual(len(got), len(expected))
        for g, e in zip(got, expected):
            self.assertAlmostEqual(g, e, delta=1e-5, msg=(got, expected))


class Agglomeration(SectorTestCase):
    def case(self):
        # faces of areas 1:3 in each 5 degree column, the same on both sides
        return self.pair(a=(30, 6), b=(30, 6), radii_a=(1, 1.75 ** 0.5, 2), nr=1,
                         segments=(1, 1))

    def test_size_mismatch(self):
        d = self.drive(self.case(), ["agglomerateWrongSize"], check=False, extra="coarseAngle 5;")
        self.assertNotEqual(d.code, 0)
        self.assertIn("Size mismatch.\nSource patch size:12\nSource agglomeration size:11\n"
                      "Target patch size:12\nTarget agglomeration size:12", d.log)

    def test_fine_areas_1_and_3_give_coarse_weight_1(self):
        d = self.drive(self.case(), ["agglomerate"], extra="coarseAngle 5;")
        self.assertEqual(d.line("COARSELWC"), ["PAMI COARSELWC -1"])
        self.assertEqual(sorted(d.coarse), list(range(6)))
        for facei, (area, s, pairs) in d.coarse.items():
            self.assertEqual([p for p, _ in pairs], [facei])
            self.assertAlmostEqual(pairs[0][1], 1.0, delta=1e-12)
            self.assertAlmostEqual(s, 1.0, delta=1e-12)


class FvAndPointPatches(SectorTestCase):
    def test_symmetric_pair(self):
        case = self.pair(a=(30, 6), b=(30, 6), segments=(1, 1))
        d = self.drive(case, ["fvPatch", "pointPatch"])
        own = {side: {c: v[5:8] for c, v in d.fv[side].items()} for side in ("SRC", "TGT")}
        for side, other in (("SRC", "TGT"), ("TGT", "SRC")):
            for c, v in d.fv[side].items():
                coupled, w, delta = v[0], v[1], v[2:5]
                self.assertEqual(coupled, 1.0)
                self.assertAlmostEqual(w, 0.5, delta=1e-9)
                # noOrdering: d - e, e the partner's delta carried in the face frames
                e = own[other][c]
                for i in range(3):
                    self.assertAlmostEqual(delta[i], own[side][c][i] - e[i], delta=1e-9)
                self.assertAlmostEqual(delta[2], 1.0 if side == "SRC" else -1.0, delta=1e-9)
        self.assertEqual(d.line("POINT"), ["PAMI POINT periodicAMI periodicAMI 0 a_per 21"])

    def test_empty_neighbour_is_not_coupled_in_serial(self):
        case = self.pair(b=(45, 9))
        # b_per loses its faces to b_end
        path = case.path("constant/polyMesh/boundary")
        with open(path) as f:
            text = f.read()
        text = re.sub(r"(b_per\s*\{[^}]*nFaces\s+)18;", r"\g<1>0;", text)
        text = re.sub(r"(b_end\s*\{[^}]*nFaces\s+)18;(\s*startFace\s+)99;", r"\g<1>36;\g<2>81;",
                      text)
        with open(path, "w") as f:
            f.write(text)
        d = self.drive(case, ["fvPatch"])
        self.assertEqual(len(d.fv["SRC"]), 12)
        for c, v in d.fv["SRC"].items():
            self.assertEqual(v[0], 0.0)
            self.assertVector(v[2:5], v[5:8])
        self.assertEqual(d.line("FVEMPTY"), ["PAMI FVEMPTY TGT 0"])

    def assertVector(self, got, expected):
        for g, e in zip(got, expected):
            self.assertAlmostEqual(g, e, delta=1e-12)


class Parallel(SectorTestCase):
    def test_three_processors_one_without_interface_faces(self):
        serial = self.pair(nz=2, name="serial")
        s = self.drive(serial, ["addressing", "agglomerate"], extra="coarseAngle 5;")
        case = self.pair(nz=2, name="parallel")
        # blockMesh numbers the cells block by block (one block per radial band), then around,
        # then layer by layer; a: 6 faces around, b: 9
        procs = []
        for b, (around, touching) in enumerate(((6, 1), (9, 0))):
            for band in range(2):
                for layer in range(2):
                    for a in range(around):
                        if layer != touching:
                            procs.append(2)
                        else:
                            procs.append(0 if (a < around // 2) == (b == 0) else 1)
        case.write("constant/cellDecomposition", "%d (%s)\n" % (len(procs),
                   " ".join(map(str, procs))), cls="labelList")
        case.write("system/decomposeParDict", "numberOfSubdomains 3;\nmethod manual;\n"
                   "coeffs { dataFile \"cellDecomposition\"; }\n")
        case.run("decomposePar")
        case.write("system/periodicAMIDriverDict", "patch a_per;\ntests (addressing agglomerate);"
                   "\ncoarseAngle 5;\n")
        mpiexec = os.environ.get("DUVANE_MPIEXEC") or "mpiexec"
        args = ["-n", "3", "--oversubscribe", "-x", "LD_LIBRARY_PATH", "-x", "WM_PROJECT_DIR",
                "-x", "PATH"]
        if os.geteuid() == 0:
            args.insert(0, "--allow-run-as-root")
        res = subprocess.run([mpiexec, *args, program("periodicAMIDriver"), "-parallel",
                              "-case", case.root], env=foam_env(), stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True, timeout=240)
        self.assertEqual(res.returncode, 0, res.stdout[-3000:])
        from sectorcase import Driver
        p = Driver(res.stdout)
        self.assertEqual(p.line("SINGLEPROC"), ["PAMI SINGLEPROC -1"] * 3)
        self.assertIn("AMI: Creating addressing and weights between 12 source faces and 18 "
                      "target faces", p.log)
        for mine, ref in ((p.src, s.src), (p.tgt, s.tgt)):
            self.assertEqual(sorted(mine), sorted(ref))
            for c, (sm, pairs) in mine.items():
                rs, rpairs = ref[c]
                self.assertAlmostEqual(sm, rs, delta=1e-12)
                self.assertEqual(sorted(x for x, _ in pairs), sorted(x for x, _ in rpairs))
                for (x, w) in pairs:
                    self.assertAlmostEqual(w, dict(rpairs)[x], delta=1e-12)
        self.assertEqual(sorted(p.line("NFACES")),
                         ["PAMI NFACES 0 6 10", "PAMI NFACES 1 6 8", "PAMI NFACES 2 0 0"])
        # coarse level: the two radial faces of a column make one coarse face; the coarse
        # transfer of b's column numbers gives each of a's columns what the serial run gives
        coarse = lambda d: {int(x.split()[2]): float(x.split()[3])
                            for x in d.line("COARSEXFER")}
        self.assertEqual(sorted(coarse(s)), list(range(6)))
        # columns i and i + 3 of a meet the same columns of b
        self.assertEqual(len({round(v, 9) for v in coarse(s).values()}), 3)
        self.assertEqual(sorted(coarse(p)), sorted(coarse(s)))
        for column, v in coarse(p).items():
            self.assertAlmostEqual(v, coarse(s)[column], delta=1e-12)


def radius(c):
    return (c[0] ** 2 + c[1] ** 2) ** 0.5


def angle(c):
    import math
    return math.degrees(math.atan2(c[1], c[0]))


def math_angle(c):
    import math
    return math.atan2(c[1], c[0])


def unit(v):
    m = sum(x * x for x in v) ** 0.5
    return tuple(x / m for x in v)


if __name__ == "__main__":
    main()
