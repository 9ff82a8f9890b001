"""Runs the built Duvane program as a user does and checks its output, exit codes and files.

The program and the preloaded test case class come from the environment (DUVANE, DUVANE_SLEEPER).
"""
import os
import pty
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

DUVANE = os.environ.get("DUVANE", "")
SLEEPER = os.environ.get("DUVANE_SLEEPER", "")
BANNER_TITLE = "Duvane (v 2.1934 / 2.1934)"


def read(path):
    with open(path) as f:
        return f.read()


def run(args, cwd, env=None, timeout=60, stdin=None):
    return subprocess.run([DUVANE] + args, cwd=cwd, env=env, capture_output=True, text=True,
                          timeout=timeout, stdin=stdin if stdin is not None else subprocess.DEVNULL)


class TempDir(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="duvane-cli-")

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def write(self, name, text):
        path = os.path.join(self.dir, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
        return path


class Options(TempDir):
    def test_no_argument_prints_banner_command_line_and_usage(self):
        result = run([], self.dir)
        self.assertEqual(result.returncode, 1)
        lines = result.stdout.split("\n")
        banner = lines[:7]
        self.assertTrue(all(len(line) == 79 for line in banner), banner)
        self.assertEqual(banner[0], "/*" + "-" * 75 + "*\\")
        self.assertEqual(banner[6], "\\*" + "-" * 75 + "*/")
        self.assertEqual(banner[2][40:].rstrip(), "   " + BANNER_TITLE + (" " * 8) + "*")
        self.assertTrue(all(line[39] == "|" for line in banner[1:6]))
        self.assertEqual(lines[7:10], ["", "Command line used:", "   " + DUVANE + " "])
        self.assertEqual(lines[10], "")
        self.assertEqual(lines[11], "This program will set up an OpenFOAM case using settings from a text file.")
        self.assertIn("\n        > Duvane [options]\n", result.stdout)
        self.assertIn("\n    -help              Display this help.\n", result.stdout)
        self.assertIn("\n    -setup <filepath>  File that will be used to setup the case.\n", result.stdout)
        self.assertIn("\n" + " " * 23 + "is used to keep track of files that should not be deleted by this option.\n",
                      result.stdout)
        self.assertIn("\n    Write a case and execute it:\n        > Duvane -setup fan.nyra -dir fan-case -write -exec\n\n",
                      result.stdout)

    def test_the_usage_names_the_document_of_the_setup_format(self):
        result = run(["-help"], self.dir)
        self.assertIn("\nThe format of the configuration file is given in the documentation (docs/setup-format.md).\n",
                      result.stdout)
        document = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "setup-format.md")
        self.assertTrue(read(document).startswith("# The setup file format\n"))

    def test_short_and_long_help_print_the_usage_as_help_does(self):
        usage = run(["-help"], self.dir).stdout.split("Command line used:")[1].split("\n", 2)[2]
        self.assertIn("\nA setup file is a program: its \"userDefinedFunctions\" run Python scripts, and its "
                      "\"solverSteadyState\"\nand \"solverTransient\" name the programs that run the calculation. "
                      "Run only setups you trust.\n", usage)
        for option in ("-h", "--help"):
            with self.subTest(option=option):
                result = run(["-setup", "s.nyra", option, "-write"], self.dir)
                self.assertEqual(result.returncode, 1)
                self.assertNotIn("Unknown option", result.stdout)
                self.assertEqual(result.stdout.split("Command line used:")[1].split("\n", 2)[2], usage)
        self.assertEqual(os.listdir(self.dir), [])

    def test_option_errors_print_only_their_message(self):
        table = [
            (["-setup"], "The option \"-setup\" requires an argument!\n"),
            (["-write", "-dir"], "The option \"-dir\" requires an argument!\n"),
            (["-foam"], "The option \"-foam\" requires an argument.\n"),
            (["-write", "-Write"], "Unknown option \"-Write\".\n\n"),
            (["-setup", "x", "nonsense"], "Unknown option \"nonsense\".\n\n"),
        ]
        for args, expected in table:
            with self.subTest(args=args):
                result = run(args, self.dir)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, expected)

    def test_checks_after_the_options(self):
        table = [
            (["-dir", "c", "-help", "-bogus"], "Options:", "Unknown option"),
            (["-setup", "s.nyra", "-dir", "c"], "Options:", None),
            (["-setup", "s.nyra", "-mesh"],
             "You need to supply the case directory ('-dir' option) when not using '-write'.\n", "Options:"),
            (["-dir", "c", "-clean"], "You need to supply the input file ('-setup' option).\n", "Options:"),
        ]
        for args, expected, absent in table:
            with self.subTest(args=args):
                result = run(args, self.dir)
                self.assertEqual(result.returncode, 1)
                self.assertIn(BANNER_TITLE, result.stdout)
                self.assertIn("Command line used:\n   " + DUVANE + " " + " ".join(args) + " \n", result.stdout)
                self.assertIn(expected, result.stdout)
                if absent:
                    self.assertNotIn(absent, result.stdout)
        self.assertFalse(os.path.exists(os.path.join(self.dir, "c")), "nothing was written")


class Writing(TempDir):
    def test_write_an_empty_class_case(self):
        self.write("s.nyra", "class empty\n")
        result = run(["-setup", "s.nyra", "-dir", "c", "-write"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("\nCase successfully set up.\n\n", result.stdout)
        self.assertIn("\nThe case has been successfully written to the directory \"c\"\n\n\n", result.stdout)
        case = os.path.join(self.dir, "c")
        listed = read(os.path.join(case, "case-files.txt")).split()
        self.assertIn("system/controlDict", listed)
        self.assertIn("setup-empty.nyra", listed)
        if shutil.which("foamDictionary"):
            entry = subprocess.run(["foamDictionary", "-entry", "application", "-value",
                                   os.path.join(case, "system", "controlDict")],
                                  capture_output=True, text=True, timeout=30)
            self.assertEqual(entry.returncode, 0, entry.stdout + entry.stderr)

    def test_write_without_dir_takes_the_first_free_nyracase(self):
        self.write("s.nyra", "class empty\n")
        os.mkdir(os.path.join(self.dir, "nyracase0"))
        os.mkdir(os.path.join(self.dir, "nyracase1"))
        result = run(["-setup", "s.nyra", "-write"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn("The case has been successfully written to the directory \"./nyracase2\"", result.stdout)
        self.assertTrue(os.path.isfile(os.path.join(self.dir, "nyracase2", "case-files.txt")))

    def test_missing_setup_fails_the_setup_step(self):
        result = run(["-setup", "missing.nyra", "-dir", "c", "-write"], self.dir)
        self.assertEqual(result.returncode, 1)
        self.assertIn("Can't open file \"missing.nyra\".", result.stdout)
        self.assertIn("\nSetup FAILED!\n\n", result.stdout)
        self.assertNotIn("successfully", result.stdout)

    def test_clean_keeps_the_listed_files_and_never_reads_the_setup(self):
        self.write("s.nyra", "class empty\n")
        self.assertEqual(run(["-setup", "s.nyra", "-dir", "c", "-write"], self.dir).returncode, 0)
        extra = self.write("c/0/U", "left over\n")
        result = run(["-setup", "missing.nyra", "-dir", "c", "-clean"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn("\nCase successfully cleaned.\n", result.stdout)
        self.assertNotIn("Case successfully set up.", result.stdout)
        self.assertFalse(os.path.exists(extra))
        self.assertTrue(os.path.isfile(os.path.join(self.dir, "c", "system", "controlDict")))

    def test_write_then_clean(self):
        self.write("s.nyra", "class empty\n")
        # Made after the case was first written: what c held before stays the user's.
        self.assertEqual(run(["-setup", "s.nyra", "-dir", "c", "-write"], self.dir).returncode, 0)
        self.write("c/stale.txt", "old\n")
        result = run(["-setup", "s.nyra", "-dir", "c", "-clean", "-write"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertLess(result.stdout.index("successfully written"), result.stdout.index("successfully cleaned"))
        self.assertFalse(os.path.exists(os.path.join(self.dir, "c", "stale.txt")))

    def test_failed_step_exits_1(self):
        self.write("s.nyra", "class empty\n")
        result = run(["-setup", "s.nyra", "-dir", "c", "-mesh"], self.dir)
        self.assertEqual(result.returncode, 1)
        self.assertIn("\nMesh creation FAILED!\n\n", result.stdout)

    def test_a_keyword_line_of_any_length_is_read_without_a_crash(self):
        """A keyword is also an expression for other keys: one of 100,000 or 10,000,000 characters
        (letters, nested groups) is read by its exact name, never compiled, and shown shortened."""
        copy_example(self, self.dir)
        example = read(os.path.join(self.dir, "axialFan.nyra"))
        cases = (("type fan only", "type fan\n", "k" * 100000, 1),
                 ("100,000 letters", example, "k" * 100000, 0),
                 ("10,000,000 letters", example, "k" * 10000000, 0),
                 ("nested groups", example, "(" * 50000 + ")" * 50000, 0),
                 ("an index and letters", example, "1_" + "k" * 100000, 0))
        for n, (what, text, keyword, code) in enumerate(cases):
            with self.subTest(what):
                self.write("long.nyra", text + keyword + " 1\n")
                result = run(["-setup", "long.nyra", "-dir", "c%d" % n, "-write"], self.dir, timeout=180)
                out = result.stdout
                self.assertEqual(result.returncode, code, out[-3000:] + result.stderr[-3000:])
                shown = "%s... (%d characters)" % (keyword[:32], len(keyword))
                self.assertIn("Warning: The keyword \"%s...\" (%d characters) is longer than 256 characters: it is "
                              "no pattern for other keys, only its exact name is read.\n" % (keyword[:32], len(keyword)),
                              out)
                self.assertIn("There are some unused entries in the input file: " + shown, out)
                self.assertLess(len(out), 100000, "the keyword is not printed whole")
                self.assertIn("Setup FAILED!" if code else "successfully written", out)

    def test_a_bar_in_the_users_keywords_is_shown_whole(self):
        """Unused keywords holding a "|" are printed whole, and so is every keyword after them."""
        copy_example(self, self.dir)
        example = read(os.path.join(self.dir, "axialFan.nyra"))
        self.write("bars.nyra", example + "my|key 1\nfoo|bar 2\nzzz 3\n")
        result = run(["-setup", "bars.nyra", "-dir", "c", "-write"], self.dir, timeout=180)
        self.assertEqual(result.returncode, 0, result.stdout[-3000:] + result.stderr[-3000:])
        self.assertIn("Warning: There are some unused entries in the input file: foo|bar my|key zzz \n", result.stdout)
        log = duva_logs(os.path.join(self.dir, "c"))
        self.assertEqual(len(log), 1, log)
        self.assertIn("There are some unused entries in the input file: foo|bar my|key zzz \n",
                      read(os.path.join(self.dir, "c", log[0])))

    def test_a_long_value_is_shown_shortened(self):
        """A value of 10,000,000 characters is named in a message by its start and length (the
        custom fluid it makes then lacks its properties)."""
        copy_example(self, self.dir)
        example = read(os.path.join(self.dir, "axialFan.nyra"))
        value = "k" * 10000000
        self.write("long.nyra", re.sub(r"(?m)^fluidName .*$", "fluidName " + value, example))
        result = run(["-setup", "long.nyra", "-dir", "c", "-write"], self.dir, timeout=180)
        out = result.stdout
        self.assertEqual(result.returncode, 1, out[-3000:] + result.stderr[-3000:])
        self.assertIn("Setup FAILED!", out)
        self.assertIn("Warning: Unknown fluid \"%s...\" (%d characters), using \"custom\" instead.\n"
                      % (value[:32], len(value)), out)
        self.assertLess(len(out), 100000, "the value is not printed whole")


class Refusals(TempDir):
    """Inputs that are no case: a clear error and exit code 1, nothing written beside them."""

    def setUp(self):
        super().setUp()
        self.tmp = tempfile.mkdtemp(prefix="duvane-cli-tmp-")
        self.addCleanup(shutil.rmtree, self.tmp, True)
        self.env = dict(os.environ, TMPDIR=self.tmp)

    def refused(self, args, messages, failed):
        before, logs = snapshot(self.dir), duva_logs(self.tmp)
        # Random bytes of a setup may come back in a message: read as replacement characters.
        result = subprocess.run([DUVANE] + args, cwd=self.dir, env=self.env, capture_output=True, text=True,
                                errors="replace", timeout=120, stdin=subprocess.DEVNULL)
        self.assertEqual(result.returncode, 1, result.stdout)
        for message in messages:
            self.assertIn(message, result.stdout)
        self.assertIn("\n" + failed + "\n", result.stdout)
        self.assertNotIn("successfully written", result.stdout)
        self.assertEqual(snapshot(self.dir), before, "nothing is written or removed")
        self.assertEqual(duva_logs(self.tmp), logs)

    def test_files_that_are_no_setup_are_not_written_as_a_case(self):
        noise = random.Random(51).randbytes(4096).replace(b"type", b"tipe")
        table = [
            ("empty.nyra", b""),
            ("noise.nyra", noise),
            ("notype.nyra", b"numberOfRegions 1\n1_componentName duct\n1_filePath geometry\n"),
            ("nyra.nyra", b"class nyra\n"),
        ]
        for name, content in table:
            with open(os.path.join(self.dir, name), "wb") as f:
                f.write(content)
            path = os.path.join(os.path.realpath(self.dir), name)
            for steps in (["-write"], ["-allrun"], ["-mesh"]):
                with self.subTest(setup=name, steps=steps):
                    self.refused(["-setup", name, "-dir", "c"] + steps,
                                 ["Error: The setup file \"%s\" is not a case setup: it has no keyword \"type\".\n" % path],
                                 "Setup FAILED!")

    def test_an_empty_setup_name_fails_the_setup(self):
        for steps in (["-write"], ["-mesh"], ["-allrun"]):
            with self.subTest(steps=steps):
                self.refused(["-setup", "", "-dir", "c"] + steps, ["Error: Can't open file \"\".\n"], "Setup FAILED!")

    def test_a_foam_folder_that_does_not_exist_is_named_at_the_start(self):
        copy_example(self, self.dir)
        self.write("plain.txt", "not a folder\n")
        table = [
            ("no/such/openfoam", "The OpenFOAM folder \"no/such/openfoam\" given with '-foam' does not exist.\n"),
            ("plain.txt", "The OpenFOAM path \"plain.txt\" given with '-foam' is not a folder.\n"),
        ]
        for foam, message in table:
            self.refused_foam(foam, message)

    def refused_foam(self, foam, message):
        """Each action with the folder ends with message before anything is done."""
        for steps in (["-write", "-mesh"], ["-mesh"], ["-allrun"]):
            with self.subTest(foam=foam, steps=steps):
                before, logs = snapshot(self.dir), duva_logs(self.tmp)
                result = run(["-setup", "axialFan.nyra", "-dir", "c", "-foam", foam] + steps, self.dir, env=self.env)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertTrue(result.stdout.endswith("\n" + message + "\n"), result.stdout)
                self.assertEqual(snapshot(self.dir), before)
                self.assertEqual(duva_logs(self.tmp), logs)

    def test_a_foam_folder_without_openfoam_is_named_at_the_start(self):
        copy_example(self, self.dir)
        os.makedirs(os.path.join(self.dir, "empty"))
        self.write(os.path.join("libonly", "lib", "libOpenFOAM.so"), "")
        self.write(os.path.join("noControlDict", "etc", "bashrc"), "")
        for name in ("FOAM_APPBIN", "FOAM_LIBBIN"):
            self.env.pop(name, None)
        # Where Debian's programs and libraries are, the lookup takes them for a folder without bin and lib.
        debian = os.path.isfile("/usr/bin/blockMesh") and os.path.isfile("/usr/lib/libOpenFOAM.so")
        table = [
            ("empty", '"etc/controlDict"' + ("" if debian else ', "bin" and "lib"')),
            ("libonly", '"etc/controlDict"' + ("" if debian else ' and "bin"')),
            ("noControlDict", '"etc/controlDict"' + ("" if debian else ', "bin" and "lib"')),
        ]
        for foam, lacks in table:
            self.refused_foam(foam, "The folder \"%s\" given with '-foam' holds no OpenFOAM: it has no %s.\n"
                              % (foam, lacks))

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

    def test_names_too_long_for_file_names_are_refused_before_anything_is_written(self):
        copy_example(self, self.dir)
        text = read(os.path.join(self.dir, "axialFan.nyra"))
        table = [
            ("2_componentName", "r" * 300, "The name of component #2 (keyword \"2_componentName\") has 300 characters; "
             "as a part of the case's file names it may have at most 64."),
            ("1_componentName", "d" * 65, "The name of component #1 (keyword \"1_componentName\") has 65 characters; "
             "as a part of the case's file names it may have at most 64."),
        ]
        for keyword, value, message in table:
            with self.subTest(keyword=keyword, length=len(value)):
                changed, replaced = re.subn(r"\n%s [^\n]*" % keyword, "\n%s %s" % (keyword, value), text)
                self.assertEqual(replaced, 1)
                self.write("long.nyra", changed)
                self.refused(["-setup", "long.nyra", "-dir", "c", "-write"], ["Error: " + message + "\n"],
                             "Setup FAILED!")
                os.remove(os.path.join(self.dir, "long.nyra"))

    def test_a_bar_in_the_users_text_keeps_every_message_whole(self):
        copy_example(self, self.dir)
        text = read(os.path.join(self.dir, "axialFan.nyra"))
        self.write("scalar.nyra", text + "numberOfPassiveScalars 1\n1_passiveScalar-name a/b|touch\n")
        here = os.path.realpath(self.dir)
        table = [
            (["-setup", "axialFan.nyra", "-dir", "c|touch M12 x", "-write"],
             'The case directory "./c|touch M12 x" cannot be used: its path "%s/c|touch M12 x" holds a blank, '
             'which OpenFOAM removes from file names.' % here, "Write FAILED!"),
            (["-setup", "scalar.nyra", "-dir", "c", "-write"],
             'Name of passive scalar "a/b|touch" must be a plain file name, without "/", "\\" or "..".',
             "Setup FAILED!"),
        ]
        for args, message, failed in table:
            with self.subTest(args=args):
                self.refused(args, ["Error: " + message + "\n"], failed)

    def test_an_empty_case_directory_is_refused_for_every_action(self):
        copy_example(self, self.dir)
        table = [
            (["-write"], "Write FAILED!"),
            (["-allrun"], "Write FAILED!"),
            (["-mesh"], "Mesh creation FAILED!"),
            (["-calc"], "Calculation FAILED!"),
            (["-lightReport"], "Report creation FAILED!"),
            (["-report"], "Report creation FAILED!"),
            (["-clean"], "Cleaning FAILED!"),
        ]
        for steps, failed in table:
            with self.subTest(steps=steps):
                self.refused(["-setup", "axialFan.nyra", "-dir", ""] + steps, ["Error: Invalid directory!\n"], failed)

    def test_impossible_component_numbers_are_refused_naming_keyword_and_component(self):
        copy_example(self, self.dir)
        text = read(os.path.join(self.dir, "axialFan.nyra"))
        table = [
            ("1_numberOfPeriodicSegments", "-3", "The number of periodic segments of component #1 (keyword "
             "\"1_numberOfPeriodicSegments\") must be at least 1, found -3."),
            ("2_numberOfPeriodicSegments", "0", "The number of periodic segments of component #2 (keyword "
             "\"2_numberOfPeriodicSegments\") must be at least 1, found 0."),
        ]
        for keyword, value, message in table:
            with self.subTest(keyword=keyword, value=value):
                changed, replaced = re.subn(r"\n%s [^\n]*" % keyword, "\n%s %s" % (keyword, value), text)
                self.assertEqual(replaced, 1)
                self.write("bad.nyra", changed)
                self.refused(["-setup", "bad.nyra", "-dir", "c", "-write"], ["Error: " + message + "\n"],
                             "Setup FAILED!")
        # The example as it stands writes its case.
        result = run(["-setup", "axialFan.nyra", "-dir", "c", "-write"], self.dir, env=self.env)
        self.assertEqual(result.returncode, 0, result.stdout)


def process_groups_alive(group):
    """Processes of the given group that are not zombies."""
    alive = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                stat = f.read()
        except OSError:
            continue
        fields = stat[stat.rindex(")") + 2:].split()
        if fields[0] != "Z" and int(fields[2]) == group:
            alive.append(int(entry))
    return alive


def eventually(condition, seconds=20.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.02)
    return condition()


class Reader(threading.Thread):
    """Collects a child's standard output without blocking the test."""

    def __init__(self, stream):
        super().__init__(daemon=True)
        self.stream = stream
        self.text = ""
        self.lock = threading.Lock()
        self.start()

    def run(self):
        for chunk in iter(lambda: self.stream.read(1), ""):
            with self.lock:
                self.text += chunk

    def value(self):
        with self.lock:
            return self.text


@unittest.skipUnless(SLEEPER, "the test case class library is not given")
class Interrupts(TempDir):
    process = None

    def start(self, steps, stdin=subprocess.DEVNULL):
        """Duvane on a new case directory; the earlier run of the test must have ended."""
        if self.process:
            self.process.wait()
            self.process.stdout.close()
        self.seen = getattr(self, "seen", set())
        self.write("s.nyra", "class sleeper\n")
        self.runs = getattr(self, "runs", 0) + 1
        self.case = os.path.join(self.dir, "c%d" % self.runs)
        os.mkdir(self.case)
        env = dict(os.environ, LD_PRELOAD=SLEEPER)
        self.process = subprocess.Popen([DUVANE, "-setup", "s.nyra", "-dir", os.path.basename(self.case)] + steps, cwd=self.dir, env=env,
                                        stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.output = Reader(self.process.stdout)

    def tearDown(self):
        if self.process:
            if self.process.poll() is None:
                self.process.kill()
            self.process.wait()
            self.process.stdout.close()
            if self.process.stdin:
                self.process.stdin.close()
        super().tearDown()

    def child(self):
        """The process id of the running child once it has written it, after the previous one."""
        path = os.path.join(self.case, "child.pid")
        def written():
            try:
                text = read(path)
                return text.endswith("\n") and int(text) not in self.seen and process_groups_alive(int(text))
            except (OSError, ValueError):
                return False
        self.assertTrue(eventually(written), self.output.value())
        pid = int(read(path))
        self.seen.add(pid)
        return pid

    def commands(self):
        try:
            return read(os.path.join(self.case, "commands.txt")).split("\n")[:-1]
        except OSError:
            return []

    def test_the_last_report_option_sets_the_report_level(self):
        for steps, level in ((["-report", "-lightReport"], "0"), (["-lightReport", "-report"], "1")):
            with self.subTest(steps=steps):
                self.start(steps)
                self.assertEqual(self.process.wait(timeout=60), 0, self.output.value())
                self.output.join(10)  # the whole output has been read
                self.assertIn("\nReport successfully done.\n\n", self.output.value())
                self.assertEqual(read(os.path.join(self.case, "report.txt")), level + "\n")

    def test_signal_while_meshing_ends_children_then_duvane(self):
        for sig in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(signal=sig):
                self.start(["-mesh"])
                child = self.child()
                self.process.send_signal(sig)
                self.assertEqual(self.process.wait(timeout=30), -sig)
                self.assertTrue(eventually(lambda: not process_groups_alive(child)), "child group %d lives" % child)
                self.assertNotIn("Mesh successfully created.", self.output.value())
                self.assertNotIn("FAILED", self.output.value())

    def test_ctrl_c_during_calculation_runs_the_command_file(self):
        self.start(["-calc"])
        first = self.child()
        self.write(os.path.join(self.case, "duva-command.txt"), "next   other\n")
        self.process.send_signal(signal.SIGINT)
        self.assertTrue(eventually(lambda: self.commands() == ["next", "other"]), self.commands())
        self.assertIsNone(self.process.poll(), "the calculation goes on")
        self.assertTrue(process_groups_alive(first))
        self.assertNotIn("> ", self.output.value())

        # The file is read again at every Ctrl+C.
        self.write(os.path.join(self.case, "duva-command.txt"), "stop\n")
        self.process.send_signal(signal.SIGINT)
        self.assertEqual(self.process.wait(timeout=30), 0, self.output.value())
        self.output.join(10)  # the whole output has been read
        self.assertEqual(self.commands(), ["next", "other", "stop"])
        self.assertIn("\nCalculation successfully done.\n\n", self.output.value())
        self.assertTrue(eventually(lambda: not process_groups_alive(first)))

    def start_at_terminal(self, steps):
        """As start, with standard input a terminal at which the test types."""
        master, slave = pty.openpty()
        self.start(steps, stdin=slave)
        os.close(slave)
        self.addCleanup(os.close, master)
        # The terminal's echo is read away, so that it never fills up.
        threading.Thread(target=lambda: self.drain(master), daemon=True).start()
        return master

    @staticmethod
    def drain(fd):
        try:
            while os.read(fd, 1024):
                pass
        except OSError:
            pass

    def test_ctrl_c_during_calculation_without_file_prompts(self):
        terminal = self.start_at_terminal(["-calc"])
        self.child()
        self.process.send_signal(signal.SIGINT)
        self.assertTrue(eventually(lambda: self.output.value().endswith("> ")), self.output.value())
        self.assertIn("Sleeper commands:", self.output.value())
        os.write(terminal, b"next   \t\n")
        self.assertTrue(eventually(lambda: self.output.value().count("> ") == 2), self.output.value())
        os.write(terminal, b"\n")
        self.assertTrue(eventually(lambda: " * continuing...\n" in self.output.value()), self.output.value())
        self.assertEqual(self.commands(), ["help", "next"])
        self.assertIsNone(self.process.poll())

        self.write(os.path.join(self.case, "duva-command.txt"), "stop\n")
        self.process.send_signal(signal.SIGINT)
        self.assertEqual(self.process.wait(timeout=30), 0, self.output.value())

    def test_ctrl_c_without_terminal_or_file_stops_as_exit(self):
        for stdin in (subprocess.DEVNULL, subprocess.PIPE):
            with self.subTest(stdin=stdin):
                self.start(["-calc"], stdin=stdin)
                child = self.child()
                self.process.send_signal(signal.SIGINT)
                self.assertEqual(self.process.wait(timeout=30), 0, self.output.value())
                self.output.join(10)
                self.assertEqual(self.commands(), ["exit"])
                self.assertNotIn("> ", self.output.value())
                self.assertNotIn("continuing", self.output.value())
                self.assertTrue(eventually(lambda: not process_groups_alive(child)), "child group %d lives" % child)

    def test_the_program_ends_at_once_when_the_calculation_ends_at_the_prompt(self):
        terminal = self.start_at_terminal(["-calc", "-lightReport"])
        self.child()
        self.process.send_signal(signal.SIGINT)
        self.assertTrue(eventually(lambda: self.output.value().endswith("> ")), self.output.value())
        os.write(terminal, b"quitwrite\n")
        # No further line is typed: the prompt is left once the calculation is done.
        self.assertEqual(self.process.wait(timeout=30), 0, self.output.value())
        self.output.join(10)
        self.assertEqual(self.commands(), ["help", "quitwrite"])
        self.assertIn("> \nCalculation successfully done.\n\nReport successfully done.\n", self.output.value())
        self.assertNotIn("continuing", self.output.value())


def snapshot(directory):
    """Every entry below directory with its size and modification time."""
    state = {}
    for base, dirs, files in os.walk(directory):
        for name in dirs + files:
            path = os.path.join(base, name)
            info = os.lstat(path)
            state[os.path.relpath(path, directory)] = (info.st_size, info.st_mtime_ns)
    return state


def duva_logs(directory):
    return sorted(name for name in os.listdir(directory) if name.startswith("duva-") and name.endswith(".log"))


def copy_example(test, directory):
    """The example study's setup and geometry in directory."""
    example = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples", "axialFan")
    shutil.copy(os.path.join(example, "axialFan.nyra"), directory)
    made = subprocess.run([sys.executable, os.path.join(example, "make-geometry.py"), directory], cwd=directory,
                          capture_output=True, text=True, timeout=60)
    test.assertEqual(made.returncode, 0, made.stdout + made.stderr)


class SetupReading(TempDir):
    """What the usage says of how a setup is read and launched holds for the example's setup written
    with one change each: a keyword that is an expression stands for no key, bindToCore yes and
    hosts are kept but warned of, the hosts' counts are checked against processors, and the
    documented default class nyra written out is used."""

    def variant(self, name, old, new):
        text = read(os.path.join(self.dir, "axialFan.nyra"))
        if old:
            self.assertIn(old, text)
            text = text.replace(old, new)
        else:
            text += new
        self.write(name, text)
        return run(["-setup", name, "-dir", name[:-5], "-write"], self.dir)

    def test_the_usage_says_how_keywords_and_the_launch_are_read(self):
        usage = run(["-help"], self.dir).stdout
        self.assertIn("\nA setup file's keywords are taken as they are written. A keyword that is a regular "
                      "expression stands for\nother keys only in the installation's defaults file "
                      "(etc/DuvaneDefaults.nyra); in a setup file it is unused.\n", usage)
        self.assertIn("\"hosts\" and \"bindToCore\" are kept\nin the setup but not used for the launch (a warning "
                      "says so)", usage)
        self.assertIn("The counts of \"hosts\" must still add up to \"processors\".", usage)

    def test_the_setup_is_read_as_the_usage_says(self):
        copy_example(self, self.dir)
        unused = "Warning: There are some unused entries in the input file: "
        binding = "\"bindToCore yes\" is kept in the setup but not used for the launch"
        plain = self.variant("plain.nyra", "", "")
        self.assertEqual(plain.returncode, 0, plain.stdout)
        self.assertNotIn(unused, plain.stdout)
        self.assertNotIn(binding, plain.stdout)
        rows = [
            # (name, text replaced, by, exit code, said, not said)
            ("class.nyra", "", "class nyra\n", 0, None, unused),
            ("bound.nyra", "", "bindToCore yes\n", 0, binding, unused),
            ("unbound.nyra", "", "bindToCore no\n", 0, None, binding),
            ("hosts.nyra", "processors 1\n", "processors 4\nhosts a:1 b:1\n", 1,
             "Error: The process counts of the hosts (keyword \"hosts\") add up to 2, not to the 4 of "
             "\"processors\".", None),
            ("pattern.nyra", "2_backgroundMeshSize 0.02 0.02 0.02\n", "([0-9]+)_backgroundMeshSize 0.02 0.02 0.02\n", 1,
             "Required keyword \"2_backgroundMeshSize\"", None),
            ("name.nyra", "", "([0-9]+)_componentName part{1}\n", 0, unused + "([0-9]+)_componentName ", None),
        ]
        for name, old, new, code, said, unsaid in rows:
            with self.subTest(setup=name):
                result = self.variant(name, old, new)
                self.assertEqual(result.returncode, code, result.stdout)
                if said:
                    self.assertEqual(result.stdout.count(said), 1, result.stdout)
                if unsaid:
                    self.assertNotIn(unsaid, result.stdout)
        # The components keep the names the setup gives them.
        files = read(os.path.join(self.dir, "name", "case-files.txt"))
        self.assertIn("rotor", files)
        self.assertNotIn("part2", files)


@unittest.skipUnless(SLEEPER, "the test case class library is not given")
class Safety(TempDir):
    def test_a_case_in_use_is_refused_until_its_holder_dies(self):
        self.write("s.nyra", "class sleeper\n")
        case = os.path.join(self.dir, "c")
        env = dict(os.environ, LD_PRELOAD=SLEEPER)
        self.assertEqual(run(["-setup", "s.nyra", "-dir", "c", "-write"], self.dir, env=env).returncode, 0)
        first = subprocess.Popen([DUVANE, "-setup", "s.nyra", "-dir", "c", "-calc"], cwd=self.dir, env=env,
                                 stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                 text=True)
        output = Reader(first.stdout)
        try:
            self.assertTrue(eventually(lambda: os.path.exists(os.path.join(case, "child.pid"))), output.value())
            time.sleep(0.3)
            before = snapshot(case)
            message = "The case \"c\" is in use by process %d." % first.pid
            for steps in (["-calc"], ["-clean"], ["-mesh"], ["-write"], ["-lightReport"]):
                with self.subTest(steps=steps):
                    result = run(["-setup", "s.nyra", "-dir", "c"] + steps, self.dir, env=env, timeout=30)
                    self.assertEqual(result.returncode, 1, result.stdout)
                    self.assertEqual(result.stdout.count(message), 1, result.stdout)
                    self.assertEqual(snapshot(case), before)
            self.assertIsNone(first.poll(), "the first run goes on")
            first.kill()
            first.wait(timeout=30)
            result = run(["-setup", "s.nyra", "-dir", "c", "-lightReport"], self.dir, env=env, timeout=30)
            self.assertEqual(result.returncode, 0, result.stdout)
            self.assertIn("Report successfully done.", result.stdout)
        finally:
            if first.poll() is None:
                first.kill()
            first.wait()
            first.stdout.close()

    def test_clean_of_a_case_written_beside_its_setup_keeps_the_users_files(self):
        self.write("s.nyra", "class empty\n1_filePath geometry\n")
        self.write("geometry/duct/inlet.stl", "solid inlet\nendsolid inlet\n")
        self.assertEqual(run(["-setup", "s.nyra", "-dir", ".", "-write"], self.dir).returncode, 0)
        self.write("0/U", "result\n")
        result = run(["-setup", "s.nyra", "-dir", ".", "-clean"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual(read(os.path.join(self.dir, "s.nyra")), "class empty\n1_filePath geometry\n")
        self.assertTrue(os.path.isfile(os.path.join(self.dir, "geometry", "duct", "inlet.stl")))
        self.assertFalse(os.path.exists(os.path.join(self.dir, "0")))
        self.assertTrue(os.path.isfile(os.path.join(self.dir, "system", "controlDict")))

        # A list written with backslashes keeps its files.
        listed = read(os.path.join(self.dir, "case-files.txt")).replace("/", "\\")
        self.write("case-files.txt", listed)
        self.write("0/U", "result\n")
        result = run(["-setup", "s.nyra", "-dir", ".", "-clean"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertTrue(os.path.isfile(os.path.join(self.dir, "system", "controlDict")))
        self.assertTrue(os.path.isfile(os.path.join(self.dir, "system", "fvSolution")))
        self.assertFalse(os.path.exists(os.path.join(self.dir, "0")))

        # The setup file given to -clean alone is kept although the list does not name it.
        self.write("other.nyra", "class empty\n")
        self.write("stale.txt", "x\n")
        result = run(["-setup", "other.nyra", "-dir", ".", "-clean"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertTrue(os.path.isfile(os.path.join(self.dir, "other.nyra")))
        self.assertFalse(os.path.exists(os.path.join(self.dir, "stale.txt")))

    def test_ten_concurrent_writes_without_dir_take_ten_directories(self):
        self.write("s.nyra", "class empty\n")
        runs = [subprocess.Popen([DUVANE, "-setup", "s.nyra", "-write"], cwd=self.dir, stdin=subprocess.DEVNULL,
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True) for _ in range(10)]
        outputs = [r.communicate(timeout=60)[0] for r in runs]
        for r, out in zip(runs, outputs):
            self.assertEqual(r.returncode, 0, out)
        cases = sorted(name for name in os.listdir(self.dir) if name.startswith("nyracase"))
        self.assertEqual(cases, sorted("nyracase%d" % i for i in range(10)))
        for name in cases:
            self.assertTrue(os.path.isfile(os.path.join(self.dir, name, "case-files.txt")), name)

    def test_setup_that_is_no_regular_file_ends_at_once_and_leaves_no_log(self):
        tmp = os.path.join(self.dir, "tmp")
        os.mkdir(tmp)
        fifo = os.path.join(self.dir, "s.fifo")
        os.mkfifo(fifo)
        env = dict(os.environ, TMPDIR=tmp)
        table = [
            ("/dev/zero", "Can't read the setup file \"/dev/zero\": not a regular file."),
            ("s.fifo", "Can't read the setup file \"s.fifo\": not a regular file."),
            ("missing.nyra", "Can't open file \"missing.nyra\"."),
        ]
        for setup, message in table:
            with self.subTest(setup=setup):
                started = time.monotonic()
                result = run(["-setup", setup, "-dir", "c", "-write"], self.dir, env=env, timeout=20)
                self.assertLess(time.monotonic() - started, 10)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stdout)
                self.assertIn("\nSetup FAILED!\n", result.stdout)
                self.assertEqual(duva_logs(tmp), [])
                self.assertFalse(os.path.exists(os.path.join(self.dir, "c")))
        # A setup file beyond 64 MB is refused unread (sparse: it takes no space).
        with open(os.path.join(self.dir, "huge.nyra"), "wb") as f:
            f.truncate(64 * 1024 * 1024 + 1)
        result = run(["-setup", "huge.nyra", "-dir", "c", "-write"], self.dir, env=env, timeout=20)
        self.assertEqual(result.returncode, 1)
        self.assertIn("Can't read the setup file \"huge.nyra\": larger than 64 MB.", result.stdout)
        self.assertEqual(duva_logs(tmp), [])

    def copy_example(self):
        copy_example(self, self.dir)

    def test_clean_of_the_example_written_in_place_keeps_setup_and_geometry(self):
        self.copy_example()
        result = run(["-setup", "axialFan.nyra", "-dir", ".", "-write"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        geometry = sorted(os.listdir(os.path.join(self.dir, "geometry", "rotor")))
        self.write("notes/x.txt", "x\n")
        self.write("constant/polyMesh/points", "()\n")
        result = run(["-setup", "axialFan.nyra", "-dir", ".", "-clean"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertTrue(os.path.isfile(os.path.join(self.dir, "axialFan.nyra")))
        self.assertEqual(sorted(os.listdir(os.path.join(self.dir, "geometry", "rotor"))), geometry)
        self.assertEqual(len(os.listdir(os.path.join(self.dir, "geometry", "duct"))), 4)
        self.assertFalse(os.path.exists(os.path.join(self.dir, "notes")))
        self.assertFalse(os.path.exists(os.path.join(self.dir, "constant", "polyMesh", "points")))
        self.assertTrue(os.path.isfile(os.path.join(self.dir, "system", "controlDict")))

    @unittest.skipUnless(shutil.which("blockMesh"), "OpenFOAM is not installed")
    def test_a_running_solver_keeps_its_case_until_killed(self):
        self.copy_example()
        setup = os.path.join(self.dir, "axialFan.nyra")
        text, replaced = re.subn(r"\n1_iterations [^\n]*", "\n1_iterations 5000 5000", read(setup))
        self.assertEqual(replaced, 1)
        self.write("axialFan.nyra", text)
        result = run(["-setup", "axialFan.nyra", "-dir", "case", "-write", "-mesh"], self.dir, timeout=300)
        self.assertEqual(result.returncode, 0, result.stdout)
        case = os.path.join(self.dir, "case")
        first = subprocess.Popen([DUVANE, "-setup", "axialFan.nyra", "-dir", "case", "-calc"], cwd=self.dir,
                                 stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                 text=True)
        output = Reader(first.stdout)
        try:
            log = os.path.join(case, "logRun")
            self.assertTrue(eventually(lambda: "Time = 3" in self.solver_log(log), 120), output.value())
            message = "The case \"case\" is in use by process %d." % first.pid
            kept = lambda: {k: v for k, v in snapshot(os.path.join(case, "constant")).items()}
            mesh = kept()
            for steps in (["-calc"], ["-write", "-mesh"], ["-clean"]):
                with self.subTest(steps=steps):
                    result = run(["-setup", "axialFan.nyra", "-dir", "case"] + steps, self.dir, timeout=60)
                    self.assertEqual(result.returncode, 1, result.stdout)
                    self.assertIn(message, result.stdout)
                    self.assertEqual(kept(), mesh)
            self.assertTrue(os.path.isfile(os.path.join(case, "system", "controlDict")))
            self.assertIsNone(first.poll(), output.value())
            first.send_signal(signal.SIGKILL)
            first.wait(timeout=30)
            self.assertTrue(eventually(lambda: not self.processes_in(case), 30), self.processes_in(case))
            result = run(["-setup", "axialFan.nyra", "-dir", "case", "-clean"], self.dir, timeout=60)
            self.assertEqual(result.returncode, 0, result.stdout)
        finally:
            if first.poll() is None:
                first.kill()
            first.wait()
            first.stdout.close()

    @staticmethod
    def solver_log(log):
        try:
            return "".join(read(os.path.join(log, name)) for name in os.listdir(log) if "incSteadySolver" in name)
        except OSError:
            return ""

    @staticmethod
    def processes_in(directory):
        """Processes whose working directory lies in directory."""
        found = []
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                try:
                    if os.readlink("/proc/%s/cwd" % entry).startswith(directory):
                        found.append(int(entry))
                except OSError:
                    pass
        return found

    def test_user_script_writes_into_a_non_ascii_case_under_the_c_locale(self):
        self.write("hook.py", "with open(CaseDirectory.decode() + 'm.txt', 'w') as f:\n    f.write('ok')\n")
        self.write("s.nyra", "class sleeper\nuserDefinedFunctions hook.py afterWrite\n")
        env = dict(os.environ, LD_PRELOAD=SLEEPER, LANG="C", LC_ALL="C")
        env.pop("PYTHONUTF8", None)
        env.pop("PYTHONIOENCODING", None)
        result = run(["-setup", "s.nyra", "-dir", "c\u00e4", "-write"], self.dir, env=env)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertNotIn("UnicodeEncodeError", result.stdout + result.stderr)
        self.assertEqual(read(os.path.join(self.dir, "c\u00e4", "m.txt")), "ok")


class UserFiles(TempDir):
    """A case written into a folder of the user's leaves the user's files as they were."""

    def test_clean_after_write_and_run_keeps_what_the_folder_held_and_removes_the_results(self):
        copy_example(self, self.dir)
        setup = os.path.join(self.dir, "fan.nyra")
        text, replaced = re.subn(r"\n1_iterations [^\n]*", "\n1_iterations 3 3", read(os.path.join(self.dir, "axialFan.nyra")))
        self.assertEqual(replaced, 1)
        os.remove(os.path.join(self.dir, "axialFan.nyra"))
        self.write("fan.nyra", text)
        users = {"notes.txt": "my notes\n", os.path.join("thesis", "ch1.tex"): "\\chapter{Fans}\n"}
        for name, content in users.items():
            self.write(name, content)
        geometry = snapshot(os.path.join(self.dir, "geometry"))
        # The shell's redirection makes its output file before the program starts.
        with open(os.path.join(self.dir, "out.txt"), "w") as out:
            written = subprocess.run([DUVANE, "-setup", "fan.nyra", "-dir", ".", "-write"], cwd=self.dir, stdout=out,
                                     stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, timeout=120)
        self.assertEqual(written.returncode, 0, read(os.path.join(self.dir, "out.txt")))
        if shutil.which("blockMesh"):
            result = run(["-setup", "fan.nyra", "-dir", ".", "-exec"], self.dir, timeout=600)
            self.assertEqual(result.returncode, 0, result.stdout)
            made = ["3", "6", "postProcessing", "logRun", os.path.join("constant", "polyMesh")]
        else:
            made = []
        for name in ("100/U", "postProcessing/x.dat", "system/extra"):
            self.write(name, "made by a run\n")
        made += ["100", "system/extra"]
        for name in made:
            self.assertTrue(os.path.exists(os.path.join(self.dir, name)), name)
        result = run(["-setup", "fan.nyra", "-dir", ".", "-clean"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn("Case successfully cleaned.", result.stdout)
        for name, content in users.items():
            self.assertEqual(read(os.path.join(self.dir, name)), content)
        self.assertIn("The case has been successfully written", read(os.path.join(self.dir, "out.txt")))
        self.assertEqual(read(setup), text)
        self.assertEqual(snapshot(os.path.join(self.dir, "geometry")), geometry)
        for name in made:
            self.assertFalse(os.path.exists(os.path.join(self.dir, name)), name)
        self.assertTrue(os.path.isfile(os.path.join(self.dir, "system", "controlDict")))

    def test_a_setup_file_where_the_case_copy_goes_stays_byte_for_byte(self):
        copy_example(self, self.dir)
        os.rename(os.path.join(self.dir, "axialFan.nyra"), os.path.join(self.dir, "setup-nyra.nyra"))
        setup = os.path.join(self.dir, "setup-nyra.nyra")
        with open(setup, "rb") as f:
            before = f.read()
        self.assertIn(b"# Axial fan example study", before)
        result = run(["-setup", "setup-nyra.nyra", "-dir", ".", "-write"], self.dir)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn("\nWarning: The setup file \"%s\" is the case's copy \"setup-nyra.nyra\" of the setup: it is "
                      "kept as it is.\n" % os.path.join(os.path.realpath(self.dir), "setup-nyra.nyra"), result.stdout)
        with open(setup, "rb") as f:
            self.assertEqual(f.read(), before)
        self.assertIn("setup-nyra.nyra", read(os.path.join(self.dir, "case-files.txt")).split("\n"))
        self.assertEqual(run(["-setup", "setup-nyra.nyra", "-dir", ".", "-clean"], self.dir).returncode, 0)
        with open(setup, "rb") as f:
            self.assertEqual(f.read(), before)


# Mounting a small file system needs root: a group of its own, so that its skip hides no other test.
class FullDisk(TempDir):
    def copy_example(self):
        copy_example(self, self.dir)

    def test_write_on_a_full_disk_says_why_once_and_leaves_no_empty_file(self):
        self.copy_example()
        def empty_files(case):
            return sorted(os.path.relpath(os.path.join(base, name), case) for base, _, files in os.walk(case)
                          for name in files if os.path.getsize(os.path.join(base, name)) == 0)
        # The markers for ParaView are empty by design; a complete write shows which they are.
        reference = run(["-setup", "axialFan.nyra", "-dir", "ref", "-write"], self.dir)
        self.assertEqual(reference.returncode, 0, reference.stdout)
        meant = empty_files(os.path.join(self.dir, "ref"))
        disk = os.path.join(self.dir, "disk")
        os.mkdir(disk)
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=10m", "tmpfs", disk], capture_output=True)
        if mounted.returncode != 0:
            self.skipTest("no tmpfs can be mounted here")
        try:
            # Full but for 64 KB: the case starts to be written and runs out part way.
            filler = os.path.join(disk, "filler")
            with open(filler, "wb", buffering=0) as f:
                try:
                    while True:
                        f.write(b"\0" * 65536)
                        f.flush()
                except OSError:
                    pass
            os.truncate(filler, os.path.getsize(filler) - 65536)
            result = run(["-setup", "axialFan.nyra", "-dir", os.path.join(disk, "c"), "-write"], self.dir)
            self.assertEqual(result.returncode, 1, result.stdout)
            self.assertEqual(result.stdout.count("No space left on device"), 1, result.stdout)
            self.assertIn("\nWrite FAILED!\n", result.stdout)
            left = empty_files(os.path.join(disk, "c"))
            self.assertEqual([name for name in left if name not in meant], [], result.stdout)

            # A temporary directory that is full keeps the start of the case log in memory.
            with open(os.path.join(disk, "more"), "wb", buffering=0) as f:
                try:
                    while True:
                        f.write(b"\0" * 4096)
                        f.flush()
                except OSError:
                    pass
            result = run(["-setup", "axialFan.nyra", "-dir", "ok", "-write"], self.dir,
                         env=dict(os.environ, TMPDIR=disk))
            self.assertEqual(result.returncode, 0, result.stdout)
            self.assertIn("cannot be written; its lines are kept for the case log.", result.stdout)
            def log_lines(case):
                name, = duva_logs(os.path.join(self.dir, case))
                return read(os.path.join(self.dir, case, name)).split("\n")
            complete, kept = log_lines("ref"), log_lines("ok")
            self.assertEqual(len(kept), len(complete))
            self.assertEqual(kept[:3], complete[:3])
        finally:
            subprocess.run(["umount", disk])


# CTest's SKIP_RETURN_CODE: a group with a skipped test and no failure shows as skipped, not passed.
SKIPPED = 77


def main():
    """Runs the groups named on the command line of the script being run."""
    if not DUVANE:
        sys.exit("DUVANE must name the program to test")
    result = unittest.main(module="__main__", argv=[sys.argv[0]] + sys.argv[1:], verbosity=2, exit=False).result
    if not result.wasSuccessful() or result.testsRun == 0:
        sys.exit(1)
    sys.exit(SKIPPED if result.skipped else 0)


if __name__ == "__main__":
    main()
