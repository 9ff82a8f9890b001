"""Runs the built Duvane program on setups that name files its readers cannot use: fan curves,
point tables from CSV, STL surfaces and Fluent meshes that are none, files that are no regular
files, and a setup saved with a byte-order mark. Every run has a time limit: a reader that blocks
on a FIFO or reads a device without end fails its test instead of hanging it.

The program comes from the environment (DUVANE); the duct setup and its box from the case
writer's fixtures.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest

DUVANE = os.environ.get("DUVANE", "")
HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "..", "..", "duvane", "casewriter", "tests", "fixtures", "setupnyra")
# Generous under load: a setup of the duct takes well under a second.
TIME_LIMIT = 60


def setup_text(changes):
    """The duct fixture with keywords replaced (value None removes the keyword) or added."""
    with open(os.path.join(FIXTURES, "duct.nyra")) as f:
        lines = f.read().split("\n")
    out, done = [], set()
    for line in lines:
        key = line.split(" ", 1)[0]
        if key in changes:
            done.add(key)
            if changes[key] is not None:
                out.append(key + " " + changes[key])
        else:
            out.append(line)
    out += [key + " " + value for key, value in changes.items() if key not in done and value is not None]
    return "\n".join(out) + "\n"


class Case(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="duvane-readers-")
        shutil.copy(os.path.join(FIXTURES, "box.stl"), self.dir)

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.dir, name)

    def write(self, name, data):
        path = self.path(name)
        if os.path.lexists(path):
            os.remove(path) if not os.path.isdir(path) or os.path.islink(path) else shutil.rmtree(path)
        with open(path, "wb") as f:
            f.write(data if isinstance(data, bytes) else data.encode())
        return path

    def special(self, name, kind):
        """A FIFO, a directory or a link to a device under name."""
        path = self.path(name)
        if kind == "fifo":
            os.mkfifo(path)
        elif kind == "folder":
            os.mkdir(path)
        else:
            os.symlink(kind, path)
        return path

    def write_case(self, changes, text=None):
        """Sets up and writes the duct with the changes; the result and the program's output."""
        setup = self.path("duct.nyra")
        with open(setup, "wb") as f:
            f.write(text if text is not None else setup_text(changes).encode())
        case = self.path("case")
        shutil.rmtree(case, ignore_errors=True)
        start = time.monotonic()
        result = subprocess.run([DUVANE, "-setup", setup, "-dir", case, "-write"], cwd=self.dir,
                                capture_output=True, text=True, errors="replace", timeout=TIME_LIMIT,
                                stdin=subprocess.DEVNULL)
        return result, time.monotonic() - start

    def refused(self, changes, expected):
        """The setup fails with every text of expected in its output, and nothing is written."""
        result, _ = self.write_case(changes)
        out = result.stdout
        self.assertEqual(result.returncode, 1, out[out.find("cores:"):])
        self.assertIn("\nSetup FAILED!\n", out)
        self.assertNotIn("Case successfully set up.", out)
        for text in expected:
            self.assertIn(text, out, out[out.find("cores:"):])
        self.assertFalse(os.path.exists(self.path("case")), "nothing is written")
        return out


OUTLET_FAN = {
    "1_outletBoundaryCondition-type": "fanPressure",
    "1_outletBoundaryCondition-1_fixedPressure": None,
    "1_outletBoundaryCondition-2_fixedPressure": None,
    "1_outletBoundaryCondition-fanPressureP0": "500_Pa",
}


class FanCurves(Case):
    def fan(self, curve):
        return dict(OUTLET_FAN, **{"1_outletBoundaryCondition-fanPressureFile": curve})

    def test_a_curve_is_read_and_stored_kinematic(self):
        self.write("curve.dat", "// flow rate, pressure rise\n(\n    (0 500)\n    (0.5 300)\n    (1 0)\n)\n")
        result, _ = self.write_case(self.fan("curve.dat"))
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn("Case successfully set up.", result.stdout)
        with open(self.path("case/constant/fanCurve-outlet-0")) as f:
            self.assertIn("(0 0.5)\n    (0.5 0.3)\n    (1 0)\n", f.read())

    def test_a_file_that_is_no_curve_fails_the_setup_naming_file_and_line(self):
        headline = "of outlet boundary condition #1 is no list of (flow rate, pressure) pairs"
        table = [
            ("empty", "", "it holds no list"),
            ("csv", "0,500\n1,0\n", "line 1: \"(\" or the number of rows is expected, not \"0,500\""),
            ("header", "FoamFile\n{\n    version 2.0;\n    class   dictionary;\n(\n    (0 1)\n)\n",
             "line 1: the FoamFile header that begins here is not closed"),
            ("comment", "(\n    (0 1)\n/* (1 0)\n)\n", "line 3: the comment that begins here is not closed"),
            ("nan", "(\n    (0 500)\n    (nan 300)\n)\n", "line 3: the flow rate \"nan\" is no finite number"),
            ("inf", "(\n    (0 inf)\n)\n", "line 2: the pressure \"inf\" is no finite number"),
            ("huge", "(\n    (0 500)\n    (1e400 0)\n)\n", "line 3: the flow rate \"1e400\" is no finite number"),
            ("word", "(\n    (0 x)\n)\n", "line 2: the pressure \"x\" is no number"),
            ("unsorted", "(\n    (0 500)\n    (1 300)\n    (0.5 0)\n)\n",
             "line 4: the flow rate 0.5 does not rise above the 1 of the row before"),
            ("repeated", "(\n    (0 500)\n    (0 300)\n)\n",
             "line 3: the flow rate 0 does not rise above the 0 of the row before"),
            ("unclosed", "(\n    (0 500)\n    (1 300)\n", "line 1: the list that begins here is not closed"),
            ("count", "3\n(\n    (0 500)\n    (1 0)\n)\n", "line 2: the list holds 2 rows, not the 3 given before it"),
            ("bigcount", "99999999999\n(\n    (0 500)\n    (1 0)\n)\n",
             "line 2: the list holds 2 rows, not the 99999999999 given before it"),
            ("hugecount", "\n99999999999999999999\n(\n    (0 500)\n    (1 0)\n)\n",
             "line 2: the number of rows \"99999999999999999999\" is larger than any list"),
            ("negativecount", "-5\n(\n    (0 500)\n    (1 0)\n)\n",
             "line 1: \"(\" or the number of rows is expected, not \"-5\""),
            ("bomcsv", "\ufeff0,500\n1,0\n", "line 1: \"(\" or the number of rows is expected, not \"0,500\""),
        ]
        for name, text, problem in table:
            with self.subTest(curve=name):
                curve = self.write(name + ".dat", text)
                out = self.refused(self.fan(name + ".dat"), ["The fan curve \"" + curve + "\" " + headline,
                                                            "The fan curve \"" + curve + "\", " + problem + ".\n"])
                self.assertNotIn("successfully", out)

    def test_a_curve_saved_with_a_byte_order_mark_is_read(self):
        self.write("curve.dat", "\ufeff// flow rate, pressure rise\n2\n(\n    (0 500)\n    (1 0)\n)\n")
        result, _ = self.write_case(self.fan("curve.dat"))
        self.assertEqual(result.returncode, 0, result.stdout[-3000:])
        with open(self.path("case/constant/fanCurve-outlet-0")) as f:
            self.assertIn("(0 0.5)\n    (1 0)\n", f.read())

    def test_no_regular_file_is_read_as_a_curve(self):
        for name, kind in [("fifo.dat", "fifo"), ("zero.dat", "/dev/zero"), ("random.dat", "/dev/urandom"),
                           ("folder.dat", "folder")]:
            with self.subTest(curve=name):
                curve = self.special(name, kind)
                self.refused(self.fan(name), ["The fan curve \"" + curve + "\", not a regular file.\n"])


class InputsInTheCase(Case):
    """Inputs the setup names that lie where the write puts a case file of its own."""

    def rewrite(self, changes):
        """Writes the setup and the case again into the folder "case" that is there."""
        setup = self.path("again.nyra")
        with open(setup, "w") as f:
            f.write(setup_text(changes))
        return subprocess.run([DUVANE, "-setup", setup, "-dir", self.path("case"), "-write"], cwd=self.dir,
                              capture_output=True, text=True, errors="replace", timeout=TIME_LIMIT,
                              stdin=subprocess.DEVNULL)

    def test_an_input_at_the_name_of_a_case_file_is_refused_and_kept(self):
        curve = "// flow rate, pressure rise\n(\n    (0 500)\n    (1 0)\n)\n"
        self.write("curve.dat", curve)
        fan = dict(OUTLET_FAN, **{"1_outletBoundaryCondition-fanPressureFile": "curve.dat"})
        first, _ = self.write_case(fan)
        self.assertEqual(first.returncode, 0, first.stdout[-3000:])
        written = set()
        for top, _, names in os.walk(self.path("case")):
            written.update(os.path.relpath(os.path.join(top, name), self.path("case")) for name in names)
        # The case's own converted curve, and a file the write makes from the setup alone.
        table = [("constant/fanCurve-outlet-0", "1_outletBoundaryCondition-fanPressureFile", fan),
                 ("system/controlDict", "1_outletBoundaryCondition-fanPressureFile", fan)]
        self.assertTrue(all(name in written for name, _, _ in table), sorted(written))
        for name, keyword, changes in table:
            with self.subTest(input=name):
                inside = self.path("case/" + name)
                with open(inside, "w") as f:
                    f.write(curve)
                before = os.stat(inside)
                result = self.rewrite(dict(changes, **{keyword: "case/" + name}))
                self.assertEqual(result.returncode, 1, result.stdout[-3000:])
                self.assertIn("The case file \"" + name + "\" would overwrite the file \"" + inside
                              + "\" that the setup names in \"" + keyword + "\": nothing is written.", result.stdout)
                with open(inside) as f:
                    self.assertEqual(f.read(), curve)
                self.assertEqual(os.stat(inside).st_mtime_ns, before.st_mtime_ns)
                self.assertNotIn("Writing file", result.stdout)
        # A case written again from a curve outside it is no overwrite of the converted curve.
        self.write("case/constant/fanCurve-outlet-0", "stale\n")
        result = self.rewrite(fan)
        self.assertEqual(result.returncode, 0, result.stdout[-3000:])
        with open(self.path("case/constant/fanCurve-outlet-0")) as f:
            self.assertIn("(0 0.5)\n    (1 0)\n", f.read())


class Scripts(Case):
    def test_a_script_that_is_no_regular_file_or_too_large_is_refused_before_anything_is_written(self):
        big = self.path("big.py")
        with open(big, "wb") as f:
            f.truncate(70 << 20)
        table = [("fifo.py", self.special("fifo.py", "fifo"), "not a regular file"),
                 ("zero.py", self.special("zero.py", "/dev/zero"), "not a regular file"),
                 ("big.py", big, "larger than 64 MB")]
        for name, path, reason in table:
            with self.subTest(script=name):
                self.refused({"userDefinedFunctions": name + " afterWrite"},
                             ["The user defined function \"" + path + "\" cannot be used: " + reason + ".\n"])

    def test_a_script_is_copied_and_run(self):
        self.write("hook.py", "open(CaseDirectory.decode() + '/hook-ran', 'w').write('yes')\n")
        result, _ = self.write_case({"userDefinedFunctions": "hook.py afterWrite"})
        self.assertEqual(result.returncode, 0, result.stdout[-3000:])
        with open(self.path("case/scripts/hook.py")) as f:
            self.assertIn("hook-ran", f.read())
        self.assertTrue(os.path.exists(self.path("case/hook-ran")))


TRANSIENT = {"transient": "yes", "1_transientTimes": "0.01_s 0.02_s", "2_transientTimes": "0.01_s",
             "transientWindow": "0.005_s"}
TABLE_KEY = "1_inletBoundaryCondition-1_massFlowRate-2_csv"


class PointTables(Case):
    def table(self, name):
        return dict(TRANSIENT, **{TABLE_KEY: name})

    def named(self, path):
        return "CSV file \"" + path + "\" for inlet boundary condition #1, point #2"

    def test_a_table_becomes_the_rows_of_the_point(self):
        # Text after the number of a field (a unit, say) is passed over.
        self.write("m.csv", "time,massFlow\n0,10\n0.01,12 kg/s\n")
        result, _ = self.write_case(self.table("m.csv"))
        self.assertEqual(result.returncode, 0, result.stdout)
        with open(self.path("case/transient/1_2/system/changeDictionaryDict.bc")) as f:
            bc = f.read()
        # kg/s over the density of 1000 kg/m^3.
        self.assertIn("( 0 0.01 )", bc)
        self.assertIn("( 0.01 0.012 )", bc)

    def test_a_table_that_is_none_fails_the_setup_naming_file_and_line(self):
        table = [
            ("empty", "", ", the file is empty."),
            ("header", "time,massFlow\n", ", it holds no rows of numbers."),
            ("word", "time,massFlow\n0,abc\n", ", line 2: \"abc\" is no number."),
            ("nan", "0,nan\n", ", line 1: \"nan\" is no finite number."),
            ("inf", "0,10\n0.01,inf\n", ", line 2: \"inf\" is no finite number."),
            ("huge", "0,1e400\n", ", line 1: \"1e400\" is no finite number."),
            ("late", "0,10\ntime,massFlow\n", ", line 2: \"time\" is no number."),
            ("unsorted", "0,10\n0.02,11\n0.01,12\n", ", line 3: the time 0.01 does not rise above the 0.02 of the row before."),
            ("repeated", "0,10\n0,11\n", ", line 2: the time 0 does not rise above the 0 of the row before."),
        ]
        for name, text, problem in table:
            with self.subTest(table=name):
                path = self.write(name + ".csv", text)
                self.refused(self.table(name + ".csv"), [self.named(path) + problem + "\n"])

    def test_a_missing_table_or_one_that_is_no_regular_file_is_named(self):
        self.refused(self.table("missing.csv"),
                     [self.named(self.path("missing.csv")) + " cannot be read: No such file or directory.\n"])
        for name, kind in [("fifo.csv", "fifo"), ("zero.csv", "/dev/zero"), ("random.csv", "/dev/urandom"),
                           ("folder.csv", "folder")]:
            with self.subTest(table=name):
                path = self.special(name, kind)
                self.refused(self.table(name), [self.named(path) + " cannot be read: not a regular file.\n"])


def binary_stl(triangles, extra=b""):
    """A binary STL of triangles, each three vertices of three coordinates."""
    data = b"binary".ljust(80, b" ") + struct.pack("<I", len(triangles))
    for t in triangles:
        data += struct.pack("<3f", 0, 0, 1) + b"".join(struct.pack("<3f", *v) for v in t) + struct.pack("<H", 0)
    return data + extra


ASCII_FACET = "solid in\n facet normal 0 0 1\n  outer loop\n   vertex 0 0 0\n   vertex 1 0 0\n   vertex %s\n" \
              "  endloop\n endfacet\nendsolid in\n"


class Geometry(Case):
    def stl(self, name):
        return {"1_filePath": name}

    def test_surfaces_that_are_none_fail_the_setup_naming_the_file(self):
        nan = float("nan")
        table = [
            ("nul", b"\0" * 1000, "The binary STL file \"%s\" holds 916 bytes after its 0 triangles: its "
                                  "triangle count is wrong, or it is no STL file."),
            ("nanvertex", binary_stl([[(0, 0, 0), (1, 0, 0), (0, 1, 0)], [(0, 0, 0), (nan, 0, 0), (0, 1, 0)]]),
             "Triangle #2 of the binary STL file \"%s\" has a vertex coordinate that is no finite number."),
            ("infvertex", binary_stl([[(0, 0, 0), (1, 0, float("inf")), (0, 1, 0)]]),
             "Triangle #1 of the binary STL file \"%s\" has a vertex coordinate that is no finite number."),
            ("nan", ASCII_FACET % "nan 1 0", "\" has a vertex without three finite coordinates at line 6: "
                                             "\"nan\" is no finite number."),
            ("huge", ASCII_FACET % "0 1e400 0", "\" has a vertex without three finite coordinates at line 6: "
                                                "\"1e400\" is no finite number."),
            ("words", ASCII_FACET % "a b c", "\" has a vertex without three finite coordinates at line 6: "
                                             "\"a\" is no number."),
            ("short", ASCII_FACET % "0 1", "\" has a vertex without three finite coordinates at line 6: "
                                           "the line ends."),
            ("empty", b"", "\" is empty."),
            ("forty", b"solid in\n" + b"x" * 30 + b"\n", "The STL file \"%s\" holds no vertex."),
        ]
        for name, data, error in table:
            with self.subTest(surface=name):
                path = self.write(name + ".stl", data)
                named = error % path if "%s" in error else "The STL file \"" + path + error
                self.refused(self.stl(name + ".stl"), [named + "\n", "Failed to analyze STL files for component 1."])

    def test_no_regular_file_is_read_as_a_surface(self):
        for name, kind in [("fifo.stl", "fifo"), ("zero.stl", "/dev/zero"), ("random.stl", "/dev/urandom")]:
            with self.subTest(surface=name):
                path = self.special(name, kind)
                self.refused(self.stl(name), ["The STL file \"" + path + "\" cannot be read: not a regular file.\n"])

    def mesh(self, name):
        return {"1_filePath": "", "1_meshPath": name}

    def test_a_fluent_mesh_nested_without_end_is_refused_in_a_few_seconds(self):
        depth = 100000
        path = self.write("nested.msh", "(0 " + "(" * depth + ")" * depth + ")\n")
        result, seconds = self.write_case(self.mesh("nested.msh"))
        self.assertEqual(result.returncode, 1, result.stdout[-2000:])
        self.assertIn("The MSH file nests lists more than 256 deep.\n", result.stdout)
        self.assertIn("Failed to read the MSH file \"" + path + "\".\n", result.stdout)
        self.assertIn("\nSetup FAILED!\n", result.stdout)
        self.assertLess(seconds, 10)

    def test_mesh_points_that_are_none_and_impossible_counts_are_refused_naming_file_and_point(self):
        head = "FoamFile\n{\n    version 2.0;\n    format ascii;\n    class %s;\n    object %s;\n}\n"
        os.makedirs(self.path("foam/constant/polyMesh"))
        self.write("foam/constant/polyMesh/boundary",
                   head % ("polyBoundaryMesh", "boundary") + "1\n(\n in { type patch; nFaces 0; startFace 0; }\n)\n")
        for name, kind in [("faces", "faceList"), ("owner", "labelList"), ("neighbour", "labelList")]:
            self.write("foam/constant/polyMesh/" + name, head % (kind, name) + "0\n(\n)\n")
        body = "(\n(0 0 0)\n(%s)\n(1 1 0)\n)\n"
        points = self.path("foam") + "/constant//polyMesh/points"
        table = [
            ("3\n" + body % "nan 0 0", "Point 1 \"(nan 0 0)\" of \"%s\" is no point of three finite numbers."),
            ("3\n" + body % "0 inf 0", "Point 1 \"(0 inf 0)\" of \"%s\" is no point of three finite numbers."),
            ("3\n" + body % "0 0 1e400", "Point 1 \"(0 0 1e400)\" of \"%s\" is no point of three finite numbers."),
            ("1000000000000\n" + body % "1 0 0",
             "The number of points \"1000000000000\" before the list of \"%s\" is no possible count."),
            ("9223372036854775808\n" + body % "1 0 0",
             "The number of points \"9223372036854775808\" before the list of \"%s\" is no possible count."),
            ("-5\n" + body % "1 0 0", "The number of points \"-5\" before the list of \"%s\" is no possible count."),
            ("5\n" + body % "1 0 0", "The list of \"%s\" holds 3 points, not the 5 it declares."),
        ]
        for text, error in table:
            with self.subTest(points=text.split("\n(")[0] + " " + text.split("\n")[3]):
                self.write("foam/constant/polyMesh/points", head % ("vectorField", "points") + text)
                self.refused(self.mesh("foam"), ["Error: " + error % points + "\n"])

    def test_a_cgns_file_that_is_none_is_named_as_cgns(self):
        for name, data, what in [("empty.cgns", b"", "it is empty"),
                                 ("garbage.cgns", b"garbage\n" * 100, "it is neither ADF nor HDF5 CGNS data"),
                                 ("upper.CGNS", b"\0" * 4096, "it is neither ADF nor HDF5 CGNS data")]:
            with self.subTest(mesh=name):
                path = self.write(name, data)
                out = self.refused(self.mesh(name), ["The file \"" + path + "\" is no CGNS mesh: " + what + ".\n"])
                self.assertNotIn("MSH", out)

    def test_a_corrupt_compressed_surface_names_the_file(self):
        import gzip
        with open(os.path.join(FIXTURES, "box.stl"), "rb") as f:
            packed = bytearray(gzip.compress(f.read() * 20))
        # The deflate data damaged in the middle, the gzip header intact.
        for k in range(len(packed) // 2, len(packed) // 2 + 40):
            packed[k] ^= 0x5A
        path = self.write("broken.stl.gz", bytes(packed))
        out = self.refused(self.stl("broken.stl.gz"),
                           ["The STL file \"" + path + "\" cannot be read: damaged compressed data ("])
        self.assertNotIn("<fd:", out)

    def test_no_regular_file_is_read_as_a_fluent_mesh(self):
        for name, kind in [("fifo.msh", "fifo"), ("zero.msh", "/dev/zero"), ("random.msh", "/dev/urandom")]:
            with self.subTest(mesh=name):
                path = self.special(name, kind)
                self.refused(self.mesh(name), ["Failed to open the file \"" + path + "\": not a regular file.\n"])


class SetupText(Case):
    def test_repeated_warnings_are_counted_after_the_first_few(self):
        lines = 200000
        text = setup_text({}) + "repeatedKeyword 1\n" * lines
        result, _ = self.write_case({}, text.encode())
        out = result.stdout
        self.assertEqual(result.returncode, 0, out[-3000:])
        shown = out.count("Duplicate definition of the keyword \"repeatedKeyword\". Using the last one.\n")
        self.assertEqual(shown, 5)
        self.assertIn("%d more warnings like \"Duplicate definition of the keyword \"repeatedKeyword\". Using the last "
                      "one.\" are not shown.\n" % (lines - 1 - 5), out)
        self.assertLess(len(out), 100000)

    def test_unusable_lines_of_the_case_file_list_are_counted_after_the_first_few(self):
        result, _ = self.write_case({})
        self.assertEqual(result.returncode, 0, result.stdout[-3000:])
        lines = 200000
        with open(self.path("case/case-files.txt"), "a") as f:
            f.write("/absolute/path\n" * lines)
        result = subprocess.run([DUVANE, "-setup", self.path("duct.nyra"), "-dir", self.path("case"), "-clean"],
                                cwd=self.dir, capture_output=True, text=True, errors="replace", timeout=TIME_LIMIT,
                                stdin=subprocess.DEVNULL)
        out = result.stdout
        self.assertEqual(result.returncode, 0, out[-3000:])
        self.assertEqual(out.count("\nWarning: Line "), 5, out[-3000:])
        self.assertIn("%d more warnings like \"Line " % (lines - 5), out)
        self.assertLess(len(out), 100000)

    def test_a_large_setup_of_unknown_keywords_takes_memory_in_proportion(self):
        count = 200000
        text = setup_text({}) + "".join("unknownKeyword%07d 1\n" % k for k in range(count))
        setup = self.write("large.nyra", text)
        with open(self.path("large.out"), "w+") as out:
            child = subprocess.Popen([DUVANE, "-setup", setup, "-dir", self.path("case"), "-write"], cwd=self.dir,
                                     stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
            _, status, usage = os.wait4(child.pid, 0)
            child.returncode = os.waitstatus_to_exitcode(status)
            out.seek(0)
            shown = out.read()
        self.assertEqual(child.returncode, 0, shown[-3000:])
        # Some 30 bytes for each byte of the 4.8 MB setup (the duct alone takes well under 100
        # MB), where an expression compiled for every keyword took some 120.
        peak = usage.ru_maxrss * 1024
        self.assertLess(peak, 60 * len(text), "peak %d MB for %d MB of setup" % (peak >> 20, len(text) >> 20))
        # The unused keywords are named by the first hundred and counted.
        self.assertLess(len(shown), 100000, shown[:3000])
        self.assertIn("There are some unused entries in the input file: unknownKeyword0000000 ", shown)
        self.assertIn(" and %d more\n" % (count - 100), shown)

    def test_a_setup_saved_with_a_byte_order_mark_is_read(self):
        text = setup_text({"type": None})
        result, _ = self.write_case({}, ("\ufefftype stator\n" + text).encode())
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn("Case successfully set up.", result.stdout)
        self.assertTrue(os.path.exists(self.path("case/system/controlDict")))


if __name__ == "__main__":
    if not DUVANE:
        sys.exit("DUVANE must name the program to test")
    result = unittest.main(argv=[sys.argv[0]] + sys.argv[1:], verbosity=2, exit=False).result
    sys.exit(0 if result.wasSuccessful() and result.testsRun > 0 else 1)
