#!/usr/bin/env python3
"""Early termination of steady runs: skip pairs in system/fvSolution jump the iteration count."""

import os
import re
import subprocess
import time

from foamcase import FoamTestCase, foam_env, main, program


def times(log):
    return [int(t) for t in re.findall(r"^Time = (\d+)$", log, re.M)]


class EarlyTermination(FoamTestCase):
    def run_with(self, skip, endTime):
        extra = "earlyTermination { skip %s; }\n" % skip if skip is not None else ""
        case = self.box(endTime=endTime, solution_extra=extra)
        case.set("system/controlDict", "writeInterval", "1000")
        return case.run("incSteadySolver", check=False)

    def test_jumps(self):
        # (skip list, end time, iterations expected in the log)
        table = [
            (None, 5, [1, 2, 3, 4, 5]),
            ("()", 5, [1, 2, 3, 4, 5]),
            ("((1 5))", 6, [1, 5, 6]),
            ("((50 120) (100 300))", 302, list(range(1, 51)) + [120, 300, 301, 302]),
            # t equal to A runs; t equal to B - 1 runs on without a jump.
            ("((3 6))", 6, [1, 2, 3, 6]),
            ("((1 3))", 4, [1, 2, 3, 4]),
            ("((3 5))", 6, [1, 2, 3, 4, 5, 6]),
        ]
        for skip, endTime, expected in table:
            with self.subTest(skip):
                rc, log = self.run_with(skip, endTime)
                self.assertEqual(rc, 0, log[-2000:])
                self.assertEqual(times(log), expected)
                self.assertTrue(log.rstrip().endswith("End"))

    def test_bad_entries_are_fatal(self):
        for solution in ("earlyTermination 5;\n", "earlyTermination { }\n",
                         "earlyTermination { skip (1 2 3); }\n"):
            with self.subTest(solution):
                case = self.box(endTime=2, solution_extra=solution)
                rc, log = case.run("incSteadySolver", check=False)
                self.assertNotEqual(rc, 0)
                self.assertIn("FOAM FATAL", log)

    def test_malformed_skip_names_the_entry_and_file(self):
        # Input errors, not aborts: exit code 1, no stack trace.
        for skip in ("(1 2 3)", "((1 2 3))", "((1 2) 3)", "((1.5 4))", "((1 4)) x", "5", "{ a 1; }"):
            with self.subTest(skip):
                case = self.box(endTime=2, solution_extra="earlyTermination { skip %s; }\n" % skip)
                rc, log = case.run("incSteadySolver", check=False)
                self.assertEqual(rc, 1, log[-2000:])
                self.assertIn("FOAM FATAL IO ERROR", log)
                self.assertIn("earlyTermination/skip", log)
                self.assertIn("file: " + case.path("system", "fvSolution"), log)
                self.assertNotIn("FOAM aborting", log)
                self.assertNotIn("Time = 1", log)

    def test_counted_lists_are_read(self):
        rc, log = self.run_with("1(2(1 5))", 6)
        self.assertEqual(rc, 0, log[-2000:])
        self.assertEqual(times(log), [1, 5, 6])


MPI_ARGS = ["-n", "2", "--oversubscribe", "-x", "LD_LIBRARY_PATH", "-x", "WM_PROJECT_DIR", "-x", "PATH"]


class ParallelEarlyTermination(FoamTestCase):
    """Every rank reads the pairs that the case processor appends to system/fvSolution while the
    solver runs; the ranks other than the master receive the re-read dictionary from it."""

    END = 100000

    def parallel_case(self, skip):
        case = self.box(n=(8, 4, 1), size=(2, 1, 0.1), endTime=self.END,
                        solution_extra="earlyTermination { skip %s; }\n" % skip)
        case.set("system/controlDict", "runTimeModifiable", "true")
        case.set("system/controlDict", "writeInterval", str(self.END))
        case.write("system/decomposeParDict", "numberOfSubdomains 2;\nmethod simple;\n"
                   "coeffs { n (2 1 1); delta 0.001; }\n")
        case.run("decomposePar")
        return case

    def start(self, case):
        mpiexec = os.environ.get("DUVANE_MPIEXEC") or "mpiexec"
        args = (["--allow-run-as-root"] if os.geteuid() == 0 else []) + MPI_ARGS
        return subprocess.Popen([mpiexec, *args, program("incSteadySolver"), "-parallel", "-case", case.root],
                                env=foam_env(), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    def finish(self, proc, lines, timeout=120):
        deadline = time.time() + timeout
        for line in proc.stdout:
            lines.append(line)
            if time.time() > deadline:
                proc.kill()
                break
        proc.wait(30)
        return "".join(lines)

    def test_pair_appended_while_running_jumps_on_every_rank(self):
        case = self.parallel_case("()")
        proc = self.start(case)
        lines = []
        try:
            for line in proc.stdout:
                lines.append(line)
                if line.startswith("Time = 20\n"):
                    break
            # The way the command "next" edits it; the time stamp lies beyond the skew of the
            # master's modification check.
            path = case.path("system", "fvSolution")
            with open(path) as f:
                text = f.read()
            with open(path, "w") as f:
                f.write(text.replace("skip ();", "skip ((20 %d));" % self.END))
            later = time.time() + 60
            os.utime(path, (later, later))
            log = self.finish(proc, lines)
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        self.assertEqual(proc.returncode, 0, log[-3000:])
        self.assertNotIn("FOAM FATAL", log)
        self.assertIn("Time = %d\n" % self.END, log)
        self.assertLess(len(times(log)), 5000)
        self.assertIn("\nEnd\n", log)
        for k in (0, 1):
            self.assertTrue(os.path.isdir(case.path("processor%d" % k, str(self.END))))

    def test_malformed_skip_ends_every_rank(self):
        case = self.parallel_case("(1 2 3)")
        proc = self.start(case)
        log = self.finish(proc, [])
        self.assertEqual(proc.returncode, 1, log[-3000:])
        self.assertIn("FOAM FATAL IO ERROR", log)
        self.assertIn("earlyTermination/skip", log)
        self.assertIn(os.path.join("system", "fvSolution"), log)
        self.assertNotIn("readRaw", log)


if __name__ == "__main__":
    main()
