"""Runs Duvane against the limits of its surroundings: an OpenFOAM folder without OpenFOAM, a case
folder name too long for its report, a disk that fills up during a run.

The program comes from the environment (DUVANE), as for test_duvane.py, whose helpers it uses.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from test_duvane import DUVANE, SKIPPED, TempDir, copy_example, duva_logs, read, run, snapshot


class FoamFolder(TempDir):
    """A '-foam' folder is checked for OpenFOAM's "etc", "bin" and "lib" before anything is done."""

    def setUp(self):
        super().setUp()
        self.tmp = tempfile.mkdtemp(prefix="duvane-cli-tmp-")
        self.addCleanup(shutil.rmtree, self.tmp, True)
        self.env = dict(os.environ, TMPDIR=self.tmp)
        for name in ("FOAM_APPBIN", "FOAM_LIBBIN"):
            self.env.pop(name, None)

    def test_a_folder_without_openfoam_is_refused_at_the_start_naming_it(self):
        copy_example(self, self.dir)
        os.makedirs(os.path.join(self.dir, "empty"))
        self.write(os.path.join("libonly", "lib", "libOpenFOAM.so"), "")
        self.write(os.path.join("noControlDict", "etc", "bashrc"), "")
        debian = os.path.isfile("/usr/bin/blockMesh") and os.path.isfile("/usr/lib/libOpenFOAM.so")
        # Where Debian's programs and libraries are, the lookup takes them for a folder without bin and lib.
        rest = "" if debian else ', "bin" and "lib"'
        table = [
            ("empty", '"etc/controlDict"' + rest),
            ("libonly", '"etc/controlDict"' + ("" if debian else ' and "bin"')),
            ("noControlDict", '"etc/controlDict"' + rest),
        ]
        for foam, lacks in table:
            for steps in (["-write", "-mesh"], ["-mesh"], ["-allrun"]):
                with self.subTest(foam=foam, steps=steps):
                    before, logs = snapshot(self.dir), duva_logs(self.tmp)
                    result = run(["-setup", "axialFan.nyra", "-dir", "c", "-foam", foam] + steps, self.dir,
                                 env=self.env)
                    self.assertEqual(result.returncode, 1, result.stdout)
                    self.assertTrue(result.stdout.endswith(
                        "\nThe folder \"%s\" given with '-foam' holds no OpenFOAM: it has no %s.\n\n" % (foam, lacks)),
                        result.stdout)
                    self.assertNotIn("blockMesh", result.stdout)
                    self.assertEqual(snapshot(self.dir), before)
                    self.assertEqual(duva_logs(self.tmp), logs)

    def test_debians_openfoam_folder_and_a_copy_of_its_etc_are_taken(self):
        if not os.path.isfile("/usr/share/openfoam/etc/controlDict"):
            self.skipTest("Debian's OpenFOAM is not installed")
        copy_example(self, self.dir)
        os.makedirs(os.path.join(self.dir, "copy", "etc"))
        shutil.copy("/usr/share/openfoam/etc/controlDict", os.path.join(self.dir, "copy", "etc"))
        self.assertEqual(run(["-setup", "axialFan.nyra", "-dir", "c", "-write"], self.dir, env=self.env).returncode, 0)
        for foam in ("/usr/share/openfoam", "/usr/share/openfoam/", "copy"):
            with self.subTest(foam=foam):
                # A report of the unmeshed case reaches the library, which takes the folder.
                result = run(["-setup", "axialFan.nyra", "-dir", "c", "-foam", foam, "-lightReport"], self.dir,
                             env=self.env, timeout=300)
                self.assertNotIn("holds no OpenFOAM", result.stdout)
                self.assertIn("Case successfully set up.", result.stdout)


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

    def case_on_disk(self):
        shutil.copytree(os.path.join(self.meshed, "c"), os.path.join(self.disk, "c"), symlinks=True)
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

    def test_a_report_on_a_full_disk_fails_with_the_reason(self):
        self.case_on_disk()
        fill(self.disk, 4096)
        result = run(["-setup", "axialFan.nyra", "-dir", "c", "-lightReport"], self.disk, timeout=300)
        self.assertFailedForSpace(result, "Report creation FAILED!")
        self.assertRegex(result.stdout, r'Failed to write file "[^"]+": No space left on device\.')


if __name__ == "__main__":
    if not DUVANE:
        sys.exit("DUVANE must name the program to test")
    result = unittest.main(argv=[sys.argv[0]] + sys.argv[1:], verbosity=2, exit=False).result
    if not result.wasSuccessful() or result.testsRun == 0:
        sys.exit(1)
    sys.exit(SKIPPED if result.skipped else 0)
