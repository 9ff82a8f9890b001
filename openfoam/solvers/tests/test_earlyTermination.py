#!/usr/bin/env python3
"""Early termination of steady runs: skip pairs in system/fvSolution jump the iteration count."""

import re

from foamcase import FoamTestCase, main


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


if __name__ == "__main__":
    main()
