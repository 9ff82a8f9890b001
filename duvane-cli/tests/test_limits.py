"""Runs Duvane against the limits of its surroundings: a case folder name too long for its report, a
disk that fills up during a run.

The program comes from the environment (DUVANE), as for test_duvane.py, whose helpers it uses.
"""
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from test_duvane import TempDir, copy_example, main, read, run


class LongCaseName(TempDir):
    """A case folder whose name its report folder cannot carry."""

    def test_a_name_too_long_for_the_report_folder_is_refused_at_the_write(self):
        copy_example(self, self.dir)
        limit = os.pathconf(self.dir, "PC_NAME_MAX")
        # "report-steadystate-" + name + "-efficiency1" must fit in one file name.
        longest = limit - len("report-steadystate--efficiency1")
        for length in (longest + 1, 240):
            with self.subTest(length=length):
                name = "c" * length
                result = run(["-setup", "axialFan.nyra", "-dir", name, "-write"], self.dir)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn("\nError: The case folder name \"%s\" is too long for the case's report: its report "
                              "folder \"report-steadystate-%s-efficiency1\" would be %d bytes long, longer than the "
                              "%d bytes a file name may have there.\n" % (name, name, length + 31, limit),
                              result.stdout)
                self.assertIn("\nWrite FAILED!\n", result.stdout)
                self.assertFalse(os.path.exists(os.path.join(self.dir, name)))
        name = "c" * longest
        result = run(["-setup", "axialFan.nyra", "-dir", name, "-write"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_a_report_that_cannot_make_its_folder_says_why(self):
        copy_example(self, self.dir)
        self.assertEqual(run(["-setup", "axialFan.nyra", "-dir", "c", "-write"], self.dir).returncode, 0)
        # Renamed after the write, as a user may do.
        name = "c" * 240
        os.rename(os.path.join(self.dir, "c"), os.path.join(self.dir, name))
        result = run(["-setup", "axialFan.nyra", "-dir", name, "-lightReport"], self.dir, timeout=300)
        self.assertEqual(result.returncode, 1, result.stdout)
        folder = os.path.join(os.path.realpath(self.dir), name, "report-steadystate-%s-efficiency1" % name)
        self.assertIn("\nError: Failed to create the report folder \"%s\": File name too long.\n" % folder,
                      result.stdout)
        self.assertIn("\nReport creation FAILED!\n", result.stdout)


def fill(disk, free):
    """Fills the file system of disk until only about free bytes are left."""
    with open(os.path.join(disk, "filler"), "ab", buffering=0) as f:
        while True:
            left = os.statvfs(disk).f_bavail * os.statvfs(disk).f_frsize
            if left <= free:
                return
            f.write(b"\0" * min(1 << 20, left - free))


class FullDisk(TempDir):
    """A run on a small file system that fills up ends with FAILED and the system's reason."""

    @classmethod
    def setUpClass(cls):
        cls.foam = shutil.which("blockMesh") is not None
        cls.meshed = tempfile.mkdtemp(prefix="duvane-cli-meshed-")
        if not cls.foam:
            return
        copy_example(unittest.TestCase(), cls.meshed)
        path = os.path.join(cls.meshed, "axialFan.nyra")
        text, replaced = re.subn(r"\n1_iterations [^\n]*", "\n1_iterations 3 3", read(path))
        assert replaced == 1
        with open(path, "w") as f:
            f.write(text)
        cls.written = run(["-setup", "axialFan.nyra", "-dir", "w", "-write"], cls.meshed, timeout=600)
        if cls.written.returncode == 0:
            cls.written = run(["-setup", "axialFan.nyra", "-dir", "c", "-write", "-mesh"], cls.meshed, timeout=600)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.meshed, ignore_errors=True)

    def setUp(self):
        super().setUp()
        if not self.foam:
            self.skipTest("OpenFOAM is not installed")
        self.assertEqual(self.written.returncode, 0, self.written.stdout)
        self.disk = os.path.join(self.dir, "disk")
        os.mkdir(self.disk)
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=30m", "tmpfs", self.disk], capture_output=True)
        if mounted.returncode != 0:
            self.skipTest("no tmpfs can be mounted here")
        self.mounted = True

    def tearDown(self):
        # Unmounted before the folder goes; a child that is still ending may hold it a moment.
        for attempt in range(50):
            if not getattr(self, "mounted", False) or subprocess.run(["umount", self.disk],
                                                                    capture_output=True).returncode == 0:
                break
            time.sleep(0.2)
        else:
            subprocess.run(["umount", "-l", self.disk])
        super().tearDown()

    def empty_disk(self):
        for name in os.listdir(self.disk):
            path = os.path.join(self.disk, name)
            shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)

    def case_on_disk(self, case="c"):
        shutil.copytree(os.path.join(self.meshed, case), os.path.join(self.disk, "c"), symlinks=True)
        shutil.copy(os.path.join(self.meshed, "axialFan.nyra"), self.disk)
        shutil.copytree(os.path.join(self.meshed, "geometry"), os.path.join(self.disk, "geometry"))
        return os.path.join(self.disk, "c")

    def assertFailedForSpace(self, result, failed):
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("\n" + failed + "\n", result.stdout)
        self.assertIn("No space left on device", result.stdout)
        self.assertNotIn("successfully done", result.stdout)

    def used(self):
        info = os.statvfs(self.disk)
        return (info.f_blocks - info.f_bavail) * info.f_frsize

    def calc_with_free(self, free):
        self.case_on_disk()
        fill(self.disk, free)
        result = run(["-setup", "axialFan.nyra", "-dir", "c", "-calc"], self.disk, timeout=300)
        yplus = [os.path.getsize(os.path.join(self.disk, "c", t, "yPlus"))
                 if os.path.exists(os.path.join(self.disk, "c", t, "yPlus")) else None for t in ("3", "6")]
        self.empty_disk()
        return result, yplus

    def test_a_calculation_that_fills_the_disk_fails_with_the_reason(self):
        # What the calculation writes, measured on the same file system.
        self.case_on_disk()
        before = self.used()
        result = run(["-setup", "axialFan.nyra", "-dir", "c", "-calc"], self.disk, timeout=300)
        self.assertEqual(result.returncode, 0, result.stdout)
        needed = self.used() - before
        complete = os.path.getsize(os.path.join(self.disk, "c", "6", "yPlus"))
        self.empty_disk()

        # With room to spare it ends well.
        result, yplus = self.calc_with_free(needed + (256 << 10))
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual(yplus, [complete, complete])
        # Little room: the solver's first results do not fit. Nearly enough: all but the last y+
        # field fits, which OpenFOAM cuts short and ends as if all were written.
        for free in (1 << 20, needed - (48 << 10)):
            with self.subTest(free=free):
                result, yplus = self.calc_with_free(free)
                self.assertFailedForSpace(result, "Calculation FAILED!")
                if free > (1 << 20):
                    self.assertEqual(yplus[0], complete)
                    self.assertLess(yplus[1] or 0, complete)

    def test_meshing_that_fills_the_disk_fails_with_the_reason(self):
        self.case_on_disk("w")
        fill(self.disk, 2 << 20)
        result = run(["-setup", "axialFan.nyra", "-dir", "c", "-mesh"], self.disk, timeout=300)
        self.assertFailedForSpace(result, "Mesh creation FAILED!")
        self.assertNotIn("Mesh successfully created", result.stdout)

    def test_a_report_on_a_full_disk_fails_with_the_reason(self):
        self.case_on_disk()
        fill(self.disk, 4096)
        result = run(["-setup", "axialFan.nyra", "-dir", "c", "-lightReport"], self.disk, timeout=300)
        self.assertFailedForSpace(result, "Report creation FAILED!")
        self.assertRegex(result.stdout, r'Failed to write file "[^"]+": No space left on device\.')

    def test_charts_that_a_full_disk_stops_say_the_reason(self):
        self.case_on_disk()
        result = run(["-setup", "axialFan.nyra", "-dir", "c", "-calc"], self.disk, timeout=300)
        self.assertEqual(result.returncode, 0, result.stdout[-3000:])
        # Room for the first charts' files, not for all the pictures of the report.
        fill(self.disk, 128 << 10)
        result = run(["-setup", "axialFan.nyra", "-dir", "c", "-report"], self.disk, timeout=300)
        self.assertFailedForSpace(result, "Report creation FAILED!")
        charts = [line for line in result.stdout.split("\n") if "could not be drawn" in line]
        self.assertTrue(charts, result.stdout[-3000:])
        for line in charts:
            self.assertIn("could not be drawn: gnuplot failed: No space left on device (see \"", line)


if __name__ == "__main__":
    main()
