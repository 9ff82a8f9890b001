"""What writing, meshing and cleaning a case does to its folder, run as a user runs Duvane: nothing
outside the case is written or deleted through a link, the setup file and the user's files stay,
and what the case made earlier goes when it is stale.
"""
import hashlib
import os
import re
import shutil
import subprocess
import time
import unittest

from test_duvane import DUVANE, SLEEPER, TempDir, copy_example, duva_logs, main, read, run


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
    level only, and the example script makes the folders above it. The script runs in a copy of the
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
        for case in ("runs/fan-case", "deeper/runs/fan-case", "fan-case"):
            with self.subTest(case=case):
                for name in ("Duvane.args", "Duvane.parent"):
                    if os.path.exists(os.path.join(tree, "build/bin", name)):
                        os.remove(os.path.join(tree, "build/bin", name))
                result = subprocess.run(["bash", "scripts/run-example.sh", case], cwd=tree, env=env,
                                        capture_output=True, text=True, timeout=60)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                args = read(os.path.join(tree, "build/bin/Duvane.args")).split("\n")
                self.assertEqual(args[:6], ["-setup", "examples/axialFan/axialFan.nyra", "-dir", case, "-write",
                                            "-exec"], args)
                self.assertTrue(os.path.exists(os.path.join(tree, "build/bin/Duvane.parent")))
                # The case folder itself is Duvane's to make.
                self.assertFalse(os.path.exists(os.path.join(tree, case)))


if __name__ == "__main__":
    main()
