"""What the programs a step starts (OpenFOAM's, gnuplot, xsltproc) write stays in the case, run as a
user runs Duvane: no write reaches another name of a file (a hard link) or a folder outside through a
link at any depth, the user's files in the mesh folders are kept or refused, a report reads only the
case's own tables, and the case lock holds while its files are renamed or removed.
"""
import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from test_duvane import DUVANE, SLEEPER, TempDir, eventually, main, read, run
from test_case_folder import contents, fan_setup

HAS_FOAM = shutil.which("blockMesh") is not None


class CalculatedCase:
    """The example with three iterations a point, written, meshed, calculated and reported once for
    the tests of a group; each test works on a copy."""

    root = None

    @classmethod
    def prepared(cls, test):
        if cls.root is None:
            cls.root = tempfile.mkdtemp(prefix="duvane-programs-")
            fan_setup(test, cls.root, "1_iterations 3 3")
            result = run(["-setup", "fan.nyra", "-dir", "case", "-write", "-exec", "-lightReport"], cls.root,
                         timeout=900)
            test.assertEqual(result.returncode, 0, result.stdout)
        return cls.root

    @classmethod
    def remove(cls):
        if cls.root:
            shutil.rmtree(cls.root, ignore_errors=True)
            cls.root = None


def copy_case(source, target, hard=False):
    subprocess.run(["cp", "-al" if hard else "-a", source, target], check=True)


def one_file(case, pattern):
    """The case-relative name of the first file below case whose relative name matches pattern."""
    for base, dirs, files in sorted(os.walk(case)):
        dirs.sort()
        for name in sorted(files):
            relative = os.path.relpath(os.path.join(base, name), case)
            if re.fullmatch(pattern, relative):
                return relative
    raise AssertionError("no file %s below %s" % (pattern, case))


@unittest.skipUnless(HAS_FOAM, "OpenFOAM is not installed")
class ProgramWrites(TempDir):
    """Hard links at every file a program writes, links at the deep folders it writes."""

    @classmethod
    def tearDownClass(cls):
        CalculatedCase.remove()

    def setUp(self):
        super().setUp()
        self.base = CalculatedCase.prepared(self)
        for name in os.listdir(self.base):
            if name != "case":
                copy_case(os.path.join(self.base, name), os.path.join(self.dir, name))

    def test_a_hard_linked_copy_and_outside_hard_links_are_never_written_through(self):
        original = os.path.join(self.dir, "original")
        copy_case(os.path.join(self.base, "case"), original)
        case = os.path.join(self.dir, "case")
        copy_case(original, case, hard=True)
        # Besides the copy's own links, outside files linked at files each program writes.
        outside = os.path.join(self.dir, "outside")
        os.mkdir(outside)
        written = [one_file(case, p) for p in (r"postProcessing/efficiency-0/0/efficiency[^/]*\.(csv|dat)",
                                               r"meshFactory/component1/constant/extendedFeatureEdgeMesh/[^/]*\.obj",
                                               r"figures/[^/]*\.png", r"constant/polyMesh/owner", r"0/U", r"3/U")]
        for k, name in enumerate(written):
            # The case's bytes under another name outside, as a user's backup by hard link would be.
            theirs = os.path.join(outside, "file%d" % k)
            shutil.copy(os.path.join(case, name), theirs)
            os.remove(os.path.join(case, name))
            os.link(theirs, os.path.join(case, name))
        before, outside_before = contents(original), contents(outside)
        # A longer last point: the calculation goes on from the copy's last time step.
        self.write("more.nyra", read(os.path.join(self.dir, "fan.nyra")).replace("1_iterations 3 3",
                                                                                 "1_iterations 3 5"))
        outputs = []
        for steps in (["-setup", "more.nyra", "-write", "-calc"], ["-setup", "more.nyra", "-lightReport"],
                      ["-setup", "fan.nyra", "-write", "-mesh"]):
            with self.subTest(steps=steps):
                result = run(steps[:2] + ["-dir", "case"] + steps[2:], self.dir, timeout=900)
                outputs.append(result.stdout)
                self.assertEqual(result.returncode, 0, result.stdout)
                self.assertEqual(contents(original), before)
                self.assertEqual(contents(outside), outside_before)
        self.assertRegex(outputs[0], "\n[0-9]+ files of the case had other names \\(hard links\\), \"[^\"]+\" first: "
                         "each is now the case's own copy, so that renumberMesh writes none of the others.\n")
        for name in written:
            self.assertEqual(os.stat(os.path.join(case, name)).st_nlink, 1, name)

    def test_a_link_at_a_deep_folder_a_program_writes_or_the_report_reads_is_refused_naming_it(self):
        case = os.path.join(self.dir, "case")
        copy_case(os.path.join(self.base, "case"), case)
        outside = os.path.join(self.dir, "outside")
        # A longer last point, so that the calculation starts its programs.
        self.write("more.nyra", read(os.path.join(self.dir, "fan.nyra")).replace("1_iterations 3 3",
                                                                                 "1_iterations 3 5"))
        rows = [
            # (step, folder of the case made a link to a copy of it outside, failure line)
            ("-calc", "postProcessing/efficiency-0/0", "Calculation FAILED!"),
            ("-calc", "3/uniform", "Calculation FAILED!"),
            ("-mesh", "meshFactory/component1/constant/extendedFeatureEdgeMesh", "Mesh creation FAILED!"),
            ("-lightReport", "postProcessing/merged-stationary/efficiency-0", "Report creation FAILED!"),
            ("-lightReport", "postProcessing/efficiency-0/0", "Report creation FAILED!"),
        ]
        for step, folder, failed in rows:
            with self.subTest(step=step, folder=folder):
                inside = os.path.join(case, folder)
                self.assertTrue(os.path.isdir(inside), folder)
                shutil.rmtree(outside, ignore_errors=True)
                kept = os.path.join(self.dir, "kept")
                os.rename(inside, kept)
                shutil.copytree(kept, outside)
                os.symlink(outside, inside)
                before = contents(outside)
                try:
                    steps = ["-setup", "more.nyra", "-write", "-calc"] if step == "-calc" else ["-setup", "fan.nyra", step]
                    result = run(steps[:2] + ["-dir", "case"] + steps[2:], self.dir, timeout=600)
                finally:
                    os.remove(inside)
                    os.rename(kept, inside)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertRegex(result.stdout, "\nError: The entry \"%s\" of the case is a symbolic link to \"%s\": "
                                 % (re.escape(os.path.realpath(inside)), re.escape(os.path.realpath(outside))))
                self.assertIn("\n%s\n" % failed, result.stdout)
                for done in ("Calculation successfully done.", "Report successfully done.", "Mesh successfully created."):
                    self.assertNotIn(done, result.stdout)
                self.assertEqual(contents(outside), before)


SWAP_ONCE = r"""
import ctypes, os, random, sys, time
libc = ctypes.CDLL(None, use_errno=True)
a, b, program, seed = os.fsencode(sys.argv[1]), os.fsencode(sys.argv[2]), sys.argv[3], int(sys.argv[4])
random.seed(seed)

here = os.getcwd()

def running():
    # The program started in this case folder (others may run elsewhere on the machine).
    for pid in os.listdir("/proc"):
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                name = os.path.basename(f.read().split(b"\0")[0]).decode()
            if name == program and os.readlink("/proc/%s/cwd" % pid) == here:
                return True
        except (OSError, ValueError):
            pass
    return False

print("ready", flush=True)
# Once the program runs, after a moment of its run: the folder and the link change places once.
while not running():
    time.sleep(0.002)
time.sleep(random.uniform(0, 0.05))
libc.renameat2(-100, a, -100, b, 2)  # AT_FDCWD, RENAME_EXCHANGE
print("swapped", flush=True)
"""


@unittest.skipUnless(HAS_FOAM and shutil.which("gnuplot"), "OpenFOAM or gnuplot is not installed")
class SwappedWhileRunning(TempDir):
    """A folder swapped for a link while a program writes into it: the step fails naming the link, or
    nothing lies outside."""

    @classmethod
    def tearDownClass(cls):
        CalculatedCase.remove()

    def trials(self, steps, folder, program, count=20):
        """count runs of steps(trial), each with folder swapped once for a link to an outside folder
        while program runs; the number of runs in which the swap came."""
        if not hasattr(ctypes.CDLL(None), "renameat2"):
            self.skipTest("no renameat2")
        base = CalculatedCase.prepared(self)
        for name in os.listdir(base):
            copy_case(os.path.join(base, name), os.path.join(self.dir, name))
        case = os.path.join(self.dir, "case")
        outside = os.path.join(self.dir, "outside")
        link = folder + "-link"
        swaps = failures = 0
        for trial in range(count):
            with self.subTest(trial=trial):
                shutil.rmtree(outside, ignore_errors=True)
                os.mkdir(outside)
                os.symlink(outside, os.path.join(case, link))
                swapper = subprocess.Popen([sys.executable, "-c", SWAP_ONCE, folder, link, program, str(trial)],
                                           cwd=os.path.realpath(case), stdout=subprocess.PIPE, text=True)
                try:
                    self.assertEqual(swapper.stdout.readline(), "ready\n")
                    step = steps(trial)
                    result = run(step[:2] + ["-dir", "case"] + step[2:], self.dir, timeout=600)
                finally:
                    swapper.kill()
                    swapped = swapper.communicate()[0] == "swapped\n"
                    for name in (folder, link):
                        if os.path.islink(os.path.join(case, name)):
                            os.remove(os.path.join(case, name))
                    if not os.path.isdir(os.path.join(case, folder)):
                        os.rename(os.path.join(case, link), os.path.join(case, folder))
                swaps += swapped
                shown = os.path.join(os.path.realpath(case), folder)
                if result.returncode != 0:
                    failures += 1
                    self.assertTrue(swapped, result.stdout)
                    self.assertRegex(result.stdout, "\nError: (While [^ ]+ ran, \"%s\" of the case became a symbolic "
                                     "link to \"%s\"|The entry \"%s\" of the case is a symbolic link|The folder \"%s\" "
                                     "of the case is a symbolic link|The file \"[^\"]+\" is not written: \"%s\" is a "
                                     "symbolic link)" % ((re.escape(shown), re.escape(os.path.realpath(outside))) +
                                                          (re.escape(shown),) * 3))
                    self.assertNotIn("successfully done", result.stdout)
                else:
                    self.assertEqual(os.listdir(outside), [], result.stdout)
        sys.stderr.write("%s swapped in %d of %d runs; %d failed naming the link, the others left nothing outside\n"
                         % (folder, swaps, count, failures))
        return swaps

    def test_charts_of_a_report_whose_figures_folder_is_swapped(self):
        swaps = self.trials(lambda trial: ["-setup", "fan.nyra", "-report"], "figures", "gnuplot")
        self.assertGreaterEqual(swaps, 15)

    def test_tables_of_a_calculation_whose_post_processing_folder_is_swapped(self):
        def steps(trial):
            # One iteration more in the last point at each trial, so that each runs the solver.
            self.write("more.nyra", read(os.path.join(self.dir, "fan.nyra")).replace(
                "1_iterations 3 3", "1_iterations 3 %d" % (4 + trial)))
            return ["-setup", "more.nyra", "-write", "-calc"]
        swaps = self.trials(steps, "postProcessing", "incSteadySolver")
        self.assertGreaterEqual(swaps, 15)


@unittest.skipUnless(SLEEPER, "the test case class library is not given")
class LockHeld(TempDir):
    """The case lock holds while a step runs, whatever becomes of its lock file."""

    def test_a_second_step_is_refused_after_the_lock_file_is_removed_or_renamed(self):
        self.write("s.nyra", "class sleeper\n")
        case = os.path.join(self.dir, "c")
        env = dict(os.environ, LD_PRELOAD=SLEEPER)
        self.assertEqual(run(["-setup", "s.nyra", "-dir", "c", "-write"], self.dir, env=env).returncode, 0)
        rows = [
            ("removed", lambda lock: os.remove(lock)),
            ("renamed", lambda lock: os.rename(lock, lock + ".moved")),
            ("replaced", lambda lock: (os.remove(lock), open(lock, "w").close())),
        ]
        for title, change in rows:
            with self.subTest(title=title):
                first = subprocess.Popen([DUVANE, "-setup", "s.nyra", "-dir", "c", "-calc"], cwd=self.dir, env=env,
                                         stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                         stderr=subprocess.STDOUT, text=True)
                try:
                    pid = os.path.join(case, "child.pid")
                    self.assertTrue(eventually(lambda: os.path.exists(pid)))
                    change(os.path.join(case, "duva.lock"))
                    result = run(["-setup", "s.nyra", "-dir", "c", "-calc"], self.dir, env=env, timeout=30)
                    self.assertEqual(result.returncode, 1, result.stdout)
                    self.assertRegex(result.stdout, "\nError: The case \"c\" is in use by (process %d|another "
                                     "process)\\.\n" % first.pid)
                    self.assertIsNone(first.poll(), "the first run goes on")
                finally:
                    first.kill()
                    first.communicate(timeout=30)
                    for name in ("child.pid", "duva.lock.moved"):
                        if os.path.exists(os.path.join(case, name)):
                            os.remove(os.path.join(case, name))
        result = run(["-setup", "s.nyra", "-dir", "c", "-lightReport"], self.dir, env=env, timeout=30)
        self.assertEqual(result.returncode, 0, result.stdout)


class MeshFolderFiles(TempDir):
    """A file of the user's in a folder the mesh step replaces is refused by the write, or by the mesh
    step for a list that keeps it, naming it; it stays."""

    def test_the_write_refuses_to_keep_a_file_where_the_mesh_goes(self):
        rows = [
            # (user's file made before the first write, the folder named)
            ("constant/polyMesh/notes.txt", "constant/polyMesh"),
            ("constant/polyMesh/sub/x", "constant/polyMesh"),
            ("meshFactory/final/constant/polyMesh/notes.txt", "meshFactory/final/constant/polyMesh"),
            ("meshFactory/component1/processor0/mine", "meshFactory/component1/processor0"),
        ]
        fan_setup(self, self.dir)
        for name, folder in rows:
            with self.subTest(name=name):
                case = os.path.join(self.dir, "case")
                shutil.rmtree(case, ignore_errors=True)
                self.write("case/" + name, "mine\n")
                before = contents(case)
                result = run(["-setup", "fan.nyra", "-dir", "case", "-write"], self.dir)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertRegex(result.stdout, "\nError: The entry \"%s\" of the case folder \"[^\"]*case\" is kept as "
                                 "the user's, but a file in %s cannot be kept: the mesh step replaces that folder. "
                                 "Move it out of %s. Nothing is written.\n" % ((re.escape(name.replace("/sub/x", "/sub")),)
                                                                              + (re.escape(folder),) * 2))
                self.assertIn("\nWrite FAILED!\n", result.stdout)
                self.assertEqual(contents(case), before)

    def test_the_setups_geometry_in_a_mesh_folder_is_refused(self):
        fan_setup(self, self.dir)
        os.makedirs(os.path.join(self.dir, "case", "constant", "polyMesh"))
        shutil.move(os.path.join(self.dir, "geometry"), os.path.join(self.dir, "case", "constant", "polyMesh", "geo"))
        text = read(os.path.join(self.dir, "fan.nyra")).replace("_filePath geometry/", "_filePath case/constant/polyMesh/geo/")
        self.write("fan.nyra", text)
        before = contents(os.path.join(self.dir, "case"))
        result = run(["-setup", "fan.nyra", "-dir", "case", "-write"], self.dir)
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("\" is kept as the user's, but a file in constant/polyMesh cannot be kept: the mesh step "
                      "replaces that folder.", result.stdout)
        self.assertEqual(contents(os.path.join(self.dir, "case")), before)

    @unittest.skipUnless(HAS_FOAM, "OpenFOAM is not installed")
    def test_the_mesh_step_refuses_a_list_that_keeps_a_file_where_the_mesh_goes(self):
        fan_setup(self, self.dir)
        result = run(["-setup", "fan.nyra", "-dir", "case", "-write"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        case = os.path.join(self.dir, "case")
        listed = read(os.path.join(case, "case-files.txt"))
        self.assertNotIn("// kept as the user's:\n", listed)
        # A list that an earlier build wrote, keeping a file in the mesh folder.
        self.write("case/case-files.txt", listed + "// kept as the user's:\nconstant/polyMesh/notes.txt\n")
        self.write("case/constant/polyMesh/notes.txt", "mine\n")
        started = time.monotonic()
        result = run(["-setup", "fan.nyra", "-dir", "case", "-mesh"], self.dir, timeout=300)
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertLess(time.monotonic() - started, 60, "refused before any program runs")
        self.assertIn("\nError: The entry \"constant/polyMesh/notes.txt\" of the case folder \"%s\" is kept as the "
                      "user's, but a file in constant/polyMesh cannot be kept: the mesh step replaces that folder. Move "
                      "it out of constant/polyMesh. Nothing is meshed.\n" % os.path.realpath(case), result.stdout)
        self.assertIn("\nMesh creation FAILED!\n", result.stdout)
        self.assertEqual(read(os.path.join(case, "constant/polyMesh/notes.txt")), "mine\n")
        self.assertFalse(os.path.exists(os.path.join(case, "logRun")))


if __name__ == "__main__":
    main()
