"""What writing, meshing and cleaning a case does to its folder, run as a user runs Duvane: nothing
outside the case is written or deleted through a link, the setup file and the user's files stay,
and what the case made earlier goes when it is stale.
"""
import ctypes
import hashlib
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import unittest

from test_duvane import DUVANE, SLEEPER, TempDir, copy_example, duva_logs, eventually, main, read, run


def contents(directory):
    """Every entry below directory: a file by its bytes' digest, a link by its target."""
    state = {}
    for base, dirs, files in os.walk(directory):
        for name in dirs + files:
            path = os.path.join(base, name)
            if os.path.islink(path):
                state[os.path.relpath(path, directory)] = "-> " + os.readlink(path)
            elif os.path.isfile(path):
                with open(path, "rb") as f:
                    state[os.path.relpath(path, directory)] = hashlib.sha1(f.read()).hexdigest()
            else:
                state[os.path.relpath(path, directory)] = "dir"
    return state


class Links(TempDir):
    """A link in the case folder is never followed to write or delete what lies outside the case."""

    def outside(self):
        outside = os.path.join(self.dir, "outside")
        self.write("outside/polyMesh/mylib.txt", "lib\n")
        self.write("outside/polyMesh/sub/x", "x\n")
        self.write("outside/polyMesh/points", "(shared points)\n")
        self.write("outside/system/controlDict", "my own controlDict\n")
        self.write("outside/setup.txt", "an outside file\n")
        self.write("outside/list.txt", "case-files.txt\n")
        return outside

    def test_a_write_through_a_link_leading_out_of_the_case_is_refused_before_anything_is_written(self):
        outside = self.outside()
        rows = [
            # (entry in the case folder, what it links to, the case file named)
            ("setup-empty.nyra", "../outside/setup.txt", "setup-empty.nyra"),
            ("case-files.txt", "../outside/list.txt", "case-files.txt"),
            ("system", "../outside/system", "system/controlDict"),
            ("system", os.path.join(outside, "system"), "system/controlDict"),
            ("system", "../outside/missing", "system/controlDict"),
        ]
        self.write("s.nyra", "class empty\n")
        for entry, link, named in rows:
            with self.subTest(entry=entry, link=link):
                case = os.path.join(self.dir, "case")
                shutil.rmtree(case, ignore_errors=True)
                os.mkdir(case)
                os.symlink(link, os.path.join(case, entry))
                before, case_before = contents(outside), contents(case)
                result = run(["-setup", "s.nyra", "-dir", "case", "-write"], self.dir)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn("\nError: The case file \"%s\" would be written through the link \"case/%s\", which "
                              "leads out of the case folder: nothing is written.\n" % (named, entry), result.stdout)
                self.assertIn("\nWrite FAILED!\n", result.stdout)
                self.assertEqual(contents(outside), before)
                self.assertEqual(contents(case), case_before)

        # A link that leads to a place inside the case is written through as before.
        case = os.path.join(self.dir, "inside")
        os.makedirs(os.path.join(case, "store"))
        os.symlink("store", os.path.join(case, "system"))
        result = run(["-setup", "s.nyra", "-dir", "inside", "-write"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertTrue(os.path.isfile(os.path.join(case, "store", "controlDict")))

    @unittest.skipUnless(os.path.isdir("/usr/share/openfoam"), "OpenFOAM is not installed")
    def test_the_mesh_step_never_empties_a_mesh_folder_through_a_link(self):
        copy_example(self, self.dir)
        outside = self.outside()
        rows = [
            # (link in the case, where it leads, link named)
            ("constant/polyMesh", "../../outside/polyMesh", "constant/polyMesh"),
            ("constant/polyMesh", "../store", "constant/polyMesh"),
            ("meshFactory/component2/constant/polyMesh", "../../../store", "meshFactory/component2/constant/polyMesh"),
        ]
        for entry, link, named in rows:
            with self.subTest(entry=entry, link=link):
                case = os.path.join(self.dir, "case")
                shutil.rmtree(case, ignore_errors=True)
                self.write("case/store/mine.txt", "kept\n")
                os.makedirs(os.path.dirname(os.path.join(case, entry)), exist_ok=True)
                os.symlink(link, os.path.join(case, entry))
                before = contents(outside)
                started = time.monotonic()
                result = run(["-setup", "axialFan.nyra", "-dir", "case", "-write", "-mesh"], self.dir, timeout=900)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertLess(time.monotonic() - started, 60, "refused before any program runs")
                self.assertIn("\": \"%s/%s\" is a symbolic link, and nothing is deleted through it. Replace it by a "
                              "folder.\n" % (os.path.realpath(case), named), result.stdout)
                self.assertIn("\nMesh creation FAILED!\n", result.stdout)
                self.assertEqual(contents(outside), before)
                self.assertEqual(read(os.path.join(case, "store", "mine.txt")), "kept\n")
                self.assertTrue(os.path.islink(os.path.join(case, entry)))


class StaleFiles(TempDir):
    """Only what the folder held before the first write is the user's; the case's own earlier files go."""

    def test_a_renamed_component_leaves_no_stale_files_after_a_clean(self):
        rows = [
            ("write, then clean alone", [["-write"], ["-clean"]]),
            ("write and clean at once", [["-write", "-clean"]]),
        ]
        for title, steps in rows:
            with self.subTest(title):
                shutil.rmtree(self.dir)
                os.mkdir(self.dir)
                copy_example(self, self.dir)
                self.write("notes.txt", "my notes\n")
                self.write("thesis/ch1.tex", "\\chapter{Fans}\n")
                self.write("figures/mine.gp", "plot x\n")
                first = run(["-setup", "axialFan.nyra", "-dir", ".", "-write"], self.dir)
                self.assertEqual(first.returncode, 0, first.stdout)
                old = set(name for name in os.listdir(os.path.join(self.dir, "figures")) if "rotor" in name)
                self.assertGreater(len(old), 5)
                setup = os.path.join(self.dir, "axialFan.nyra")
                text, replaced = re.subn(r"\n2_componentName rotor\b", "\n2_componentName impeller", read(setup))
                self.assertEqual(replaced, 1)
                self.write("axialFan.nyra", text)
                time.sleep(1.1)  # the next write's log has another name
                for step in steps:
                    result = run(["-setup", "axialFan.nyra", "-dir", "."] + step, self.dir)
                    self.assertEqual(result.returncode, 0, result.stdout)
                figures = set(os.listdir(os.path.join(self.dir, "figures")))
                self.assertEqual(old & figures, set(), "stale figures of the first write")
                self.assertTrue(any("impeller" in name for name in figures), figures)
                self.assertIn("mine.gp", figures)
                self.assertEqual(read(os.path.join(self.dir, "notes.txt")), "my notes\n")
                self.assertTrue(os.path.isfile(os.path.join(self.dir, "thesis", "ch1.tex")))
                self.assertEqual(len(duva_logs(self.dir)), 1, duva_logs(self.dir))
                self.assertEqual(read(setup), text)


@unittest.skipUnless(SLEEPER, "the test case class library is not given")
class UsersFiles(TempDir):
    """A clean keeps the user's files, its own output and the case's newest log, and says what it removed."""

    def test_a_case_file_list_the_system_did_not_write_is_kept_and_refused(self):
        for text in ("my cases: fan, pump\n", "", "notes.txt\ncase-files.txt\n"):
            with self.subTest(text=text):
                shutil.rmtree(self.dir)
                os.mkdir(self.dir)
                self.write("s.nyra", "class empty\n")
                self.write("case-files.txt", text)
                self.write("notes.txt", "my notes\n")
                self.write("thesis/ch1.tex", "\\chapter{Fans}\n")
                before = contents(self.dir)
                result = run(["-setup", "s.nyra", "-dir", ".", "-write"], self.dir)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn("Error: The file \"./case-files.txt\" is no case-file list written by Duvane", result.stdout)
                self.assertIn("\nWrite FAILED!\n", result.stdout)
                self.assertEqual(contents(self.dir), before)
                result = run(["-setup", "s.nyra", "-dir", ".", "-clean"], self.dir)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn("Error: File \"./case-files.txt\" is no case-file list written by Duvane (its first line "
                              "is not \"case-files.txt\"): it is the user's. Cannot clean.\n", result.stdout)
                self.assertEqual(contents(self.dir), before)

    def test_a_clean_keeps_its_own_output_and_the_newest_log_and_lists_what_it_removed(self):
        env = dict(os.environ, LD_PRELOAD=SLEEPER)
        self.write("s.nyra", "class sleeper\n")
        self.assertEqual(run(["-setup", "s.nyra", "-dir", "c", "-write"], self.dir, env=env).returncode, 0)
        case = os.path.join(self.dir, "c")
        rows = [
            # (runs after the write, each in its own second, leaving a log each)
            ("one report", 1),
            ("two reports", 2),
        ]
        for title, reports in rows:
            with self.subTest(title):
                for _ in range(reports):
                    time.sleep(1.1)
                    result = run(["-setup", "s.nyra", "-dir", "c", "-lightReport"], self.dir, env=env)
                    self.assertEqual(result.returncode, 0, result.stdout)
                logs = duva_logs(case)
                self.assertGreater(len(logs), 1)
                newest = max(logs, key=lambda name: os.path.getmtime(os.path.join(case, name)))
                self.write("c/100/U", "result\n")
                self.write("c/postProcessing/a/b.dat", "result\n")
                with open(os.path.join(case, "clean.log"), "w") as out, open(os.path.join(case, "err.txt"), "w") as err:
                    cleaned = subprocess.run([DUVANE, "-setup", "../s.nyra", "-dir", ".", "-clean"], cwd=case,
                                             env=env, stdout=out, stderr=err, stdin=subprocess.DEVNULL, timeout=60)
                output = read(os.path.join(case, "clean.log"))
                self.assertEqual(cleaned.returncode, 0, output)
                self.assertIn("Case successfully cleaned.", output)
                self.assertTrue(os.path.isfile(os.path.join(case, "err.txt")))
                self.assertEqual(duva_logs(case), [newest])
                self.assertFalse(os.path.exists(os.path.join(case, "100")))
                for name in [log for log in logs if log != newest] + ["100", "postProcessing", "report.txt"]:
                    self.assertIn("\n * %s\n" % name, output + "\n")
                    self.assertIn("\n * %s\n" % name, read(os.path.join(case, newest)) + "\n")
                self.assertNotIn(" * clean.log", output)
                os.remove(os.path.join(case, "clean.log"))
                os.remove(os.path.join(case, "err.txt"))

    def test_unusable_lines_of_a_hand_edited_list_are_named(self):
        self.write("s.nyra", "class empty\n")
        self.assertEqual(run(["-setup", "s.nyra", "-dir", "c", "-write"], self.dir).returncode, 0)
        case = os.path.join(self.dir, "c")
        for name in ("x.txt", "sub/x.txt", "notes.txt"):
            self.write(os.path.join("c", name), "mine\n")
        rows = [
            (os.path.join(os.path.realpath(case), "x.txt"), "it is an absolute path, and only paths relative to the "
                                                            "case folder are kept"),
            ("sub/../x.txt", "it passes through \"..\""),
            (" notes.txt", "it begins or ends with a blank and names nothing in the case folder"),
        ]
        listed = read(os.path.join(case, "case-files.txt"))
        self.write("c/case-files.txt", listed + "".join(line + "\n" for line, _ in rows))
        count = len(listed.split("\n"))
        result = run(["-setup", "s.nyra", "-dir", "c", "-clean"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        for number, (line, reason) in enumerate(rows, count):
            self.assertIn("\nWarning: Line %d of \"c/case-files.txt\", \"%s\", is not used: %s.\n" % (number, line, reason),
                          result.stdout)
        self.assertFalse(os.path.exists(os.path.join(case, "notes.txt")))

    def test_help_says_what_a_clean_keeps(self):
        result = run(["-help"], self.dir)
        self.assertIn("\n" + " " * 23 + "It keeps as well what the folder held before the case was first written into "
                      "it, the case's newest log\n" + " " * 23 + "and the files its own output goes to; older logs and "
                      "the files of earlier writes are removed.\n", result.stdout)



def fill(directory, count, text="outside\n"):
    os.makedirs(directory, exist_ok=True)
    for k in range(count):
        with open(os.path.join(directory, "f%d.txt" % k), "w") as f:
            f.write(text)


def fan_setup(test, directory, extra=""):
    """The example's setup in directory as fan.nyra, its lines replaced by extra's ("keyword value")."""
    copy_example(test, directory)
    text = read(os.path.join(directory, "axialFan.nyra"))
    for line in extra.strip().split("\n") if extra.strip() else []:
        keyword = line.split()[0]
        text, replaced = re.subn(r"\n%s [^\n]*" % re.escape(keyword), "\n" + line, text)
        if not replaced:
            text += line + "\n"
    with open(os.path.join(directory, "fan.nyra"), "w") as f:
        f.write(text)


@unittest.skipUnless(os.path.isdir("/usr/share/openfoam"), "OpenFOAM is not installed")
class StepLinks(TempDir):
    """Every folder a step, or a program it starts, writes into, empties or removes is looked at before it
    runs: a link there is refused naming it, and nothing outside the case changes."""

    def test_each_step_refuses_a_linked_output_folder(self):
        fan_setup(self, self.dir, "processors 2\ntransient yes\n1_transientTimes 0.05_s 0.05_s")
        result = run(["-setup", "fan.nyra", "-dir", "case", "-write"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        case = os.path.realpath(os.path.join(self.dir, "case"))
        outside = os.path.join(self.dir, "outside")
        rows = [
            # (step, entry of the case made a link to a folder outside, failure line)
            ("-mesh", "processor0", "Mesh creation FAILED!"),
            ("-mesh", "processor1", "Mesh creation FAILED!"),
            ("-mesh", "meshFactory/component1/processor0", "Mesh creation FAILED!"),
            ("-mesh", "meshFactory/component1/processor1", "Mesh creation FAILED!"),
            ("-calc", "processor0", "Calculation FAILED!"),
            ("-exec", "transient/1_1/0", "Mesh creation FAILED!"),
            ("-calc", "transient/1_1/0", "Calculation FAILED!"),
            ("-calc", "0", "Calculation FAILED!"),
            ("-calc", "postProcessing", "Calculation FAILED!"),
            ("-calc", "logRun", "Calculation FAILED!"),
            ("-calc", "80", "Calculation FAILED!"),
            ("-report", "figures", "Report creation FAILED!"),
            ("-report", "postProcessing", "Report creation FAILED!"),
            ("-lightReport", "report-steadystate-case-efficiency1", "Report creation FAILED!"),
        ]
        for step, entry, failed in rows:
            with self.subTest(step=step, entry=entry):
                link = os.path.join(case, entry)
                kept = os.path.join(self.dir, "kept")
                if os.path.isdir(link) and not os.path.islink(link):
                    os.rename(link, kept)
                shutil.rmtree(outside, ignore_errors=True)
                fill(outside, 5)
                os.makedirs(os.path.dirname(link), exist_ok=True)
                os.symlink(outside, link)
                before = contents(outside)
                try:
                    result = run(["-setup", "fan.nyra", "-dir", "case", step], self.dir, timeout=600)
                finally:
                    os.remove(link)
                    if os.path.isdir(kept):
                        os.rename(kept, link)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn("\nError: The folder \"%s\" of the case is a symbolic link: the " % link, result.stdout)
                self.assertIn(" step writes and deletes nothing through it, and nothing is done. Replace it by a "
                              "folder.\n", result.stdout)
                self.assertIn("\n%s\n" % failed, result.stdout)
                self.assertEqual(contents(outside), before)


class HardLinks(TempDir):
    """A file the system writes is a new file put at its name: other names of the old file keep its bytes."""

    @unittest.skipUnless(shutil.which("cp"), "no cp")
    def test_a_write_into_a_hard_linked_copy_leaves_the_original_as_it_was(self):
        fan_setup(self, self.dir)
        self.assertEqual(run(["-setup", "fan.nyra", "-dir", "caseA", "-write"], self.dir).returncode, 0)
        with open(os.path.join(self.dir, "caseA", "0", "U"), "a") as f:
            f.write("// edited by hand\n")
        subprocess.run(["cp", "-al", "caseA", "caseB"], cwd=self.dir, check=True)
        original = contents(os.path.join(self.dir, "caseA"))
        text = read(os.path.join(self.dir, "fan.nyra")).replace("1500_RPM", "3000_RPM")
        self.write("fan.nyra", text)
        result = run(["-setup", "fan.nyra", "-dir", "caseB", "-write"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual(contents(os.path.join(self.dir, "caseA")), original)
        self.assertIn("3000", read(os.path.join(self.dir, "caseB", "setup-nyra.nyra")))

    def test_files_hard_linked_to_outside_files_are_replaced_not_written_through(self):
        self.write("s.nyra", "class empty\n")
        rows = [
            # (name in the case, steps, the outside file's text)
            ("system/controlDict", ["-write"], "my own controlDict\n"),
            ("case-files.txt", ["-write"], None),
            ("duva.lock", ["-clean"], "mine\n"),
            ("duva.lock", ["-write"], "mine\n"),
        ]
        for name, steps, text in rows:
            with self.subTest(name=name, steps=steps):
                shutil.rmtree(os.path.join(self.dir, "c"), ignore_errors=True)
                self.assertEqual(run(["-setup", "s.nyra", "-dir", "c", "-write"], self.dir).returncode, 0)
                inside = os.path.join(self.dir, "c", name)
                theirs = os.path.join(self.dir, "theirs.txt")
                with open(theirs, "w") as f:
                    f.write(text if text is not None else read(inside))
                before = read(theirs)
                if os.path.exists(inside):
                    os.remove(inside)
                os.link(theirs, inside)
                result = run(["-setup", "s.nyra", "-dir", "c"] + steps, self.dir)
                self.assertEqual(result.returncode, 0, result.stdout)
                self.assertEqual(read(theirs), before)
                self.assertEqual(os.stat(inside).st_nlink, 1)
                os.remove(theirs)

    def test_a_log_name_linked_out_of_the_case_is_passed_over(self):
        # The log starts in the temporary folder and is moved into the case at the write: across file
        # systems it is copied, never to where a link at its name leads.
        here, shm = os.stat(self.dir), os.stat("/dev/shm") if os.path.isdir("/dev/shm") else None
        if shm is None or here.st_dev == shm.st_dev or not os.access("/dev/shm", os.W_OK):
            self.skipTest("no second writable file system")
        tmp = tempfile_in("/dev/shm")
        try:
            self.write("s.nyra", "class empty\n")
            os.mkdir(os.path.join(self.dir, "c"))
            outside = os.path.join(self.dir, "outside")
            os.mkdir(outside)
            now = time.time()
            for second in range(-2, 30):
                name = time.strftime("duva-%Y-%m-%d-%H-%M-%S.log", time.localtime(now + second))
                os.symlink(os.path.join(outside, name), os.path.join(self.dir, "c", name))
            result = run(["-setup", "s.nyra", "-dir", "c", "-write"], self.dir, env=dict(os.environ, TMPDIR=tmp))
            self.assertEqual(result.returncode, 0, result.stdout)
            self.assertEqual(os.listdir(outside), [])
            logs = [name for name in duva_logs(os.path.join(self.dir, "c"))
                    if not os.path.islink(os.path.join(self.dir, "c", name))]
            self.assertEqual(len(logs), 1, logs)
            self.assertIn("Write case DONE!", read(os.path.join(self.dir, "c", logs[0])))
        finally:
            shutil.rmtree(tmp, ignore_errors=True)


def tempfile_in(directory):
    import tempfile
    return tempfile.mkdtemp(prefix="duvane-tmp-", dir=directory)


SWAPPER = r"""
import ctypes, os, sys
libc = ctypes.CDLL(None, use_errno=True)
a, b = (os.fsencode(name) for name in sys.argv[1:3])
print("ready", flush=True)
while True:
    libc.renameat2(-100, a, -100, b, 2)  # AT_FDCWD, RENAME_EXCHANGE
"""


class SwappedFolders(TempDir):
    """A folder swapped for a link while a clean or a write walks the case is never followed."""

    def test_no_outside_file_is_lost_while_a_folder_and_a_link_are_swapped(self):
        if not hasattr(ctypes.CDLL(None), "renameat2"):
            self.skipTest("no renameat2")
        self.write("s.nyra", "class empty\n")
        self.assertEqual(run(["-setup", "s.nyra", "-dir", "c", "-write"], self.dir).returncode, 0)
        case = os.path.join(self.dir, "c")
        outside = os.path.join(self.dir, "outside")
        fill(outside, 2000)
        for trial in range(20):
            with self.subTest(trial=trial):
                if len(os.listdir(outside)) != 2000:
                    fill(outside, 2000)
                fill(os.path.join(case, "stale", "d"), 300, "stale\n")
                os.symlink(outside, os.path.join(case, "stale", "l"))
                swapper = subprocess.Popen([sys.executable, "-c", SWAPPER, "stale/d", "stale/l"], cwd=case,
                                           stdout=subprocess.PIPE, text=True)
                try:
                    self.assertEqual(swapper.stdout.readline(), "ready\n")
                    result = run(["-setup", "s.nyra", "-dir", "c", "-clean"], self.dir)
                finally:
                    swapper.kill()
                    swapper.wait()
                    swapper.stdout.close()
                self.assertEqual(len(os.listdir(outside)), 2000, result.stdout)
                # What moved away under the clean's feet may stay: it is named then, and the clean fails.
                if result.returncode != 0:
                    self.assertIn("\nError: The clean could not remove ", result.stdout)
                    self.assertIn("\nCleaning FAILED!\n", result.stdout)
                shutil.rmtree(os.path.join(case, "stale"), ignore_errors=True)

    def test_a_write_puts_no_file_outside_while_a_case_folder_and_a_link_are_swapped(self):
        if not hasattr(ctypes.CDLL(None), "renameat2"):
            self.skipTest("no renameat2")
        copy_example(self, self.dir)
        self.assertEqual(run(["-setup", "axialFan.nyra", "-dir", "c", "-write"], self.dir).returncode, 0)
        case = os.path.join(self.dir, "c")
        outside = os.path.join(self.dir, "outside")
        os.mkdir(outside)
        # (folder swapped, the link's name beside it): the charts' scripts, the OpenFOAM dictionaries
        rows = [("figures", "figures-link"), ("system", "system-link"),
                ("meshFactory/component1/system", "meshFactory/component1/system-link")]
        for trial in range(20):
            folder, link = rows[trial % len(rows)]
            with self.subTest(trial=trial, folder=folder):
                os.symlink(outside, os.path.join(case, link))
                swapper = subprocess.Popen([sys.executable, "-c", SWAPPER, folder, link], cwd=case,
                                           stdout=subprocess.PIPE, text=True)
                try:
                    self.assertEqual(swapper.stdout.readline(), "ready\n")
                    result = run(["-setup", "axialFan.nyra", "-dir", "c", "-write"], self.dir)
                finally:
                    swapper.kill()
                    swapper.wait()
                    swapper.stdout.close()
                    # The folder back at its name for the next trial.
                    for name in (folder, link):
                        if os.path.islink(os.path.join(case, name)):
                            os.remove(os.path.join(case, name))
                    if not os.path.isdir(os.path.join(case, folder)):
                        os.rename(os.path.join(case, link), os.path.join(case, folder))
                self.assertEqual(os.listdir(outside), [], result.stdout)
                if result.returncode != 0:
                    self.assertRegex(result.stdout, "\nError: The (case file \"[^\"]+\" would be written through the "
                                     "link \"c/%s\"|file \"[^\"]+\" is not written: \"[^\"]+/c/%s\" is a symbolic "
                                     "link that leads out of the case folder)" % ((re.escape(folder) + "(-link)?",) * 2))
                    self.assertIn("\nWrite FAILED!\n", result.stdout)

    def test_a_case_folder_given_as_a_link_is_resolved_at_the_start(self):
        self.write("s.nyra", "class empty\n")
        os.mkdir(os.path.join(self.dir, "real"))
        os.symlink("real", os.path.join(self.dir, "link"))
        result = run(["-setup", "s.nyra", "-dir", "link", "-write"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        real = os.path.realpath(os.path.join(self.dir, "real"))
        self.assertIn("\nThe case directory \"link\" leads to \"%s\": that folder is used.\n" % real, result.stdout)
        self.assertIn("successfully written to the directory \"%s\"" % real, result.stdout)
        self.assertTrue(os.path.isfile(os.path.join(real, "case-files.txt")))
        help_text = run(["-help"], self.dir).stdout
        self.assertIn("\n" + " " * 23 + "A name that is or passes through a symbolic link is resolved once, at the "
                      "start: every step works in the folder it led to then.\n", help_text)


class CleanReports(TempDir):
    """A clean says what it removed, names what it could not remove, and says when it was cut short."""

    def written(self):
        self.write("s.nyra", "class empty\n")
        result = run(["-setup", "s.nyra", "-dir", "c", "-write"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        return os.path.join(self.dir, "c")

    def test_a_clean_that_cannot_remove_everything_names_it_and_fails(self):
        case = self.written()
        stale = os.path.join(case, "stale")
        os.mkdir(stale)
        mounted = False
        if os.geteuid() == 0:
            # Root removes from a folder without write permission: a read-only file system holds it.
            if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", stale],
                              capture_output=True).returncode != 0:
                self.skipTest("no file system can be mounted here")
            mounted = True
        try:
            self.write("c/stale/a.txt", "a\n")
            self.write("c/stale/sub/b.txt", "b\n")
            self.write("c/gone.txt", "x\n")
            if mounted:
                subprocess.run(["mount", "-o", "remount,ro", stale], check=True)
            else:
                os.chmod(os.path.join(stale, "sub"), 0o555)
                os.chmod(stale, 0o555)
            result = run(["-setup", "s.nyra", "-dir", "c", "-clean"], self.dir)
        finally:
            if mounted:
                subprocess.run(["umount", stale])
            else:
                os.chmod(stale, 0o755)
                os.chmod(os.path.join(stale, "sub"), 0o755)
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("\nError: The clean could not remove 2 entries of the case:\n * stale/a.txt\n * stale/sub/b.txt\n",
                      result.stdout)
        self.assertIn("\n * gone.txt\n", result.stdout)
        self.assertIn("\nCleaning FAILED!\n", result.stdout)
        self.assertNotIn("Case successfully cleaned.", result.stdout)

    def test_a_signal_during_a_clean_is_said(self):
        case = self.written()
        for sig in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(signal=sig.name):
                # A clean of 40,000 files, signalled once its first folder is gone; one that ends
                # first on a fast machine is tried again.
                for attempt in range(3):
                    folders = [os.path.join(case, "stale", str(k)) for k in range(40)]
                    for folder in folders:
                        fill(folder, 1000, "")
                    process = subprocess.Popen([DUVANE, "-setup", "s.nyra", "-dir", "c", "-clean"], cwd=self.dir,
                                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True)
                    try:
                        self.assertTrue(eventually(lambda: process.poll() is not None or
                                                   not all(os.path.isdir(folder) for folder in folders), 30))
                        if process.poll() is None:
                            process.send_signal(sig)
                        output = process.communicate(timeout=60)[0]
                    finally:
                        if process.poll() is None:
                            process.kill()
                            process.communicate()
                    shutil.rmtree(os.path.join(case, "stale"), ignore_errors=True)
                    if process.returncode != 0:
                        break
                self.assertEqual(process.returncode, -sig, output)
                self.assertIn("\nCleaning INTERRUPTED: the case is cleaned in part only.\n", output)
                self.assertNotIn("Case successfully cleaned.", output)

    def test_a_link_removed_from_a_kept_folder_is_named_as_itself(self):
        case = self.written()
        os.symlink(self.dir, os.path.join(case, "system", "linkin"))
        result = run(["-setup", "s.nyra", "-dir", "c", "-clean"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn("\nThe clean removed:\n * system/linkin\n", result.stdout)
        self.assertTrue(os.path.isfile(os.path.join(case, "system", "controlDict")))


class FailedWrites(TempDir):
    """The files of a write that fails part way are the case's: a later write and clean treat them so."""

    def test_the_files_of_a_failed_write_are_not_kept_as_the_users(self):
        import resource
        fan_setup(self, self.dir)
        self.write("s.nyra", "class empty\n")

        def limited():
            # The file-size limit stops the write part way, as a full disk does.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (8192, resource.RLIM_INFINITY))

        failed = subprocess.run([DUVANE, "-setup", "fan.nyra", "-dir", "c", "-write"], cwd=self.dir,
                                capture_output=True, text=True, timeout=60, stdin=subprocess.DEVNULL,
                                preexec_fn=limited)
        self.assertEqual(failed.returncode, 1, failed.stdout)
        self.assertIn("\nWrite FAILED!\n", failed.stdout)
        case = os.path.join(self.dir, "c")
        left = [name for name in os.listdir(case) if name not in ("duva.lock", "case-files.txt")
                and not name.startswith("duva-")]
        self.assertTrue(left, "the write failed part way")
        result = run(["-setup", "s.nyra", "-dir", "c", "-write", "-clean"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        listed = read(os.path.join(case, "case-files.txt"))
        users = listed.split("// kept as the user's:\n")[1] if "// kept as the user's:\n" in listed else ""
        self.assertEqual(users, "", listed)
        for name in left:
            if name not in ("system", "constant", "0"):
                self.assertFalse(os.path.exists(os.path.join(case, name)), (name, result.stdout))
        self.assertFalse(os.path.exists(os.path.join(case, "setup-nyra.nyra")), result.stdout)

@unittest.skipUnless(shutil.which("blockMesh"), "OpenFOAM is not installed")
class RunLogs(TempDir):
    def test_a_clean_after_a_calculation_keeps_the_case_log_it_renamed(self):
        copy_example(self, self.dir)
        example = read(os.path.join(self.dir, "axialFan.nyra"))
        text, replaced = re.subn(r"\n1_iterations [^\n]*", "\n1_iterations 3 3", example)
        self.assertEqual(replaced, 1)
        self.write("fan.nyra", text)
        result = run(["-setup", "fan.nyra", "-dir", "case", "-write", "-exec"], self.dir, timeout=900)
        self.assertEqual(result.returncode, 0, result.stdout)
        case = os.path.join(self.dir, "case")
        logs = duva_logs(case)
        self.assertEqual(len(logs), 1, logs)
        self.assertTrue(os.path.isdir(os.path.join(case, "3")))
        result = run(["-setup", "fan.nyra", "-dir", "case", "-clean"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual(duva_logs(case), logs)
        log = read(os.path.join(case, logs[0]))
        self.assertIn("\nCalculation DONE!\n", log)
        self.assertIn("\nThe clean removed:\n * 3\n", log)
        self.assertFalse(os.path.exists(os.path.join(case, "3")))


class SetupAsCaseFile(TempDir):
    """No file of a step lands on the setup file."""

    def test_a_setup_where_a_file_of_the_write_goes_is_refused_and_kept(self):
        text = "# my setup\nclass empty\n"
        rows = [
            # (setup file, steps, message)
            ("case-files.txt", ["-write"], "The case file \"case-files.txt\" would overwrite the setup file \"%s\"."),
            ("duva.lock", ["-write"], "The case file \"duva.lock\" would overwrite the setup file \"%s\"."),
            ("duva.lock", ["-clean"], "The case's lock file \"%s\" is the setup file \"%s\": it is not written over."),
        ]
        for setup, steps, message in rows:
            with self.subTest(setup=setup, steps=steps):
                shutil.rmtree(self.dir)
                os.mkdir(self.dir)
                if steps == ["-clean"]:
                    self.write("s.nyra", text)
                    self.assertEqual(run(["-setup", "s.nyra", "-dir", ".", "-write"], self.dir).returncode, 0)
                    os.remove(os.path.join(self.dir, "s.nyra"))
                path = self.write(setup, text)
                before = contents(self.dir)
                result = run(["-setup", setup, "-dir", "."] + steps, self.dir)
                self.assertEqual(result.returncode, 1, result.stdout)
                full = os.path.join(os.path.realpath(self.dir), setup)
                expected = message % ((full, full) if message.count("%s") == 2 else full)
                self.assertIn("\nError: " + expected + "\n", result.stdout)
                self.assertEqual(read(path), text)
                self.assertEqual(contents(self.dir), before)


class ExampleScript(TempDir):
    """The README's main job with a case folder whose parent does not exist: Duvane makes the last
    level only, and the example script makes the folders above it; a relative case folder is taken
    from the folder the script is called from. The script runs in a copy of the
    source tree whose build, installer and OpenFOAM fetch are stubs; its Duvane records its call."""

    def test_the_script_makes_the_parent_that_duvane_does_not(self):
        self.write("s.nyra", "class empty\n")
        result = run(["-setup", "s.nyra", "-dir", "runs/fan-case", "-write"], self.dir)
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("Failed to create the case directory", result.stdout)
        self.assertFalse(os.path.exists(os.path.join(self.dir, "runs")))
        usage = run(["-help"], self.dir).stdout
        self.assertIn("Only its last level is made: the folders above it must exist.", usage)

        source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        tree = os.path.join(self.dir, "tree")
        os.makedirs(os.path.join(tree, "scripts"))
        shutil.copy(os.path.join(source, "scripts", "run-example.sh"), os.path.join(tree, "scripts"))
        for stub in ("install-deps.sh", "build-env.sh", "fetch-openfoam-src.sh"):
            self.write("tree/scripts/" + stub, "true\n")
        self.write("tree/examples/axialFan/make-geometry.py", "")
        # The stub Duvane: its arguments, and whether the case folder's parent exists when it runs.
        self.write("tree/build/bin/Duvane",
                   "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n"
                   "for a; do [ \"$prev\" = -dir ] && [ -d \"$(dirname \"$a\")\" ] && echo yes > \"$0.parent\"; "
                   "prev=$a; done\n")
        self.write("bin/cmake", "#!/bin/sh\nexit 0\n")
        for program in ("tree/build/bin/Duvane", "bin/cmake"):
            os.chmod(os.path.join(self.dir, program), 0o755)
        env = dict(os.environ, PATH=os.path.join(self.dir, "bin") + os.pathsep + os.environ["PATH"])
        elsewhere = os.path.join(self.dir, "elsewhere")
        os.mkdir(elsewhere)
        # (folder the script is called from, case argument): a relative case lies below the caller's folder.
        rows = [(elsewhere, "runs/fan-case"), (elsewhere, "fan-case"),
                (elsewhere, os.path.join(self.dir, "absolute", "fan-case")),
                (tree, "runs/fan-case"), (tree, "deeper/runs/fan-case"), (tree, "fan-case")]
        for cwd, case in rows:
            with self.subTest(cwd=cwd, case=case):
                for name in ("Duvane.args", "Duvane.parent"):
                    if os.path.exists(os.path.join(tree, "build/bin", name)):
                        os.remove(os.path.join(tree, "build/bin", name))
                result = subprocess.run(["bash", os.path.join(tree, "scripts", "run-example.sh"), case], cwd=cwd,
                                        env=env, capture_output=True, text=True, timeout=60)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                args = read(os.path.join(tree, "build/bin/Duvane.args")).split("\n")
                self.assertEqual(args[:3], ["-setup", "examples/axialFan/axialFan.nyra", "-dir"], args)
                self.assertEqual(os.path.realpath(args[3]), os.path.realpath(os.path.join(cwd, case)), args)
                self.assertEqual(args[4:6], ["-write", "-exec"], args)
                self.assertTrue(os.path.exists(os.path.join(tree, "build/bin/Duvane.parent")))
                # The case folder itself is Duvane's to make; nothing of it lands in the checkout.
                self.assertFalse(os.path.exists(os.path.join(cwd, case)))
                if cwd == elsewhere:
                    self.assertFalse(os.path.exists(os.path.join(tree, "runs")))
                    self.assertFalse(os.path.exists(os.path.join(tree, "fan-case")))
        # Without an argument the case is build/axialFan-case in the checkout, wherever it is called from.
        result = subprocess.run(["bash", os.path.join(tree, "scripts", "run-example.sh")], cwd=elsewhere, env=env,
                                capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        args = read(os.path.join(tree, "build/bin/Duvane.args")).split("\n")
        self.assertEqual(os.path.realpath(args[3]), os.path.realpath(os.path.join(tree, "build", "axialFan-case")))


if __name__ == "__main__":
    main()
