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
        ]
        for name, text, problem in table:
            with self.subTest(curve=name):
                curve = self.write(name + ".dat", text)
                out = self.refused(self.fan(name + ".dat"), ["The fan curve \"" + curve + "\" " + headline,
                                                            "The fan curve \"" + curve + "\", " + problem + ".\n"])
                self.assertNotIn("successfully", out)

    def test_no_regular_file_is_read_as_a_curve(self):
        for name, kind in [("fifo.dat", "fifo"), ("zero.dat", "/dev/zero"), ("random.dat", "/dev/urandom"),
                           ("folder.dat", "folder")]:
            with self.subTest(curve=name):
                curve = self.special(name, kind)
                self.refused(self.fan(name), ["The fan curve \"" + curve + "\", not a regular file.\n"])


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

    def test_no_regular_file_is_read_as_a_fluent_mesh(self):
        for name, kind in [("fifo.msh", "fifo"), ("zero.msh", "/dev/zero"), ("random.msh", "/dev/urandom")]:
            with self.subTest(mesh=name):
                path = self.special(name, kind)
                self.refused(self.mesh(name), ["Failed to open the file \"" + path + "\": not a regular file.\n"])


class SetupText(Case):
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
