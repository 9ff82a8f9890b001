"""Each operating point averages its own rows: the efficiency, interfaces and force-coefficient
objects with a window longer than the points (100 layers, or a time span longer than the run),
in a serial run, on 2 ranks, resumed in the middle of a point, and in a transient run. The
"-avg" columns of each final row must be the mean of rows of its own point: with the window of 100
layers, which reaches back to the point's first row, of the newest half of them (rounded up); with
the time span, of all of them."""

import glob
import os

from machinecase import (EFFICIENCY, FORCES, INTERFACES, FoamTestCase, include_functions,
                         machine_box, main, mpirun)

# Points of 3, 3 and 4 iterations
FINAL = (3, 6, 10)
TABLES = (("efficiency-0", "efficiency"), ("pipe-in", "interfaces"), ("pipe-mid", "interfaces"),
          ("forces-0", "NYRAForceCoeffs"))


def files(final, window="averagingWindow 100;"):
    times = "finalWriteTimes ( %s );" % " ".join("%g" % t for t in final)
    efficiency = EFFICIENCY % dict(i=0, outlet="outlet", omega=100, type="pump", pRef=0, extra="")
    out = {}
    for rel, text in (("system/efficiency-0.fun", efficiency), ("system/interfaces.fun", INTERFACES),
                      ("system/forces-0.fun", FORCES)):
        text = text.replace("averagingWindow 3;", window)
        text = text.replace("finalWriteTimes ( 2 4 );", times).replace("finalWriteTimes ( 4 );", times)
        out[rel] = text
    return out


def rows_of(path):
    """Time -> the row's numbers (time first)."""
    with open(path) as f:
        lines = [l for l in f.read().splitlines()[1:] if l.strip()]
    table = {}
    for line in lines:
        v = [float(c) for c in line.split(",") if c.strip()]
        table[v[0]] = v
    return table


def all_rows(case, name, table):
    """The rows of every run of the case (one directory per start time), later runs last."""
    rows = {}
    dirs = sorted(glob.glob(case.path("postProcessing", name, "*")), key=lambda d: float(os.path.basename(d)))
    for d in dirs:
        rows.update(rows_of(os.path.join(d, table + ".csv")))
    return rows, dirs


class PointAveragesTest(FoamTestCase):

    def check_points(self, case, final, label, layers=True):
        for name, table in TABLES:
            rows, dirs = all_rows(case, name, table)
            finals = {}
            for d in dirs:
                finals.update(rows_of(os.path.join(d, table + "-final.csv")))
            self.assertEqual(sorted(finals), [float(t) for t in final], "%s %s" % (label, name))
            start = 0.0
            for end in final:
                own = [rows[t] for t in sorted(rows) if start + 1e-9 < t <= end + 1e-9]
                self.assertGreater(len(own), 1)
                averaged = own[len(own) // 2:] if layers else own
                row = finals[end]
                self.assertEqual(row[1:], rows[end][1:], "%s %s: the final row is the table's" % (label, name))
                for k in range(1, len(row) - 1, 2):
                    mean = sum(r[k] for r in averaged) / len(averaged)
                    self.assertAlmostEqual(row[k + 1], mean, delta=1e-6 * abs(mean) + 1e-12,
                                           msg="%s %s point ending %g column %d" % (label, name, end, k))
                # The point's values change from row to row: a wider window would show
                if name == "efficiency-0":
                    before = [rows[t] for t in sorted(rows) if t <= start + 1e-9]
                    if before:
                        wider = sum(r[11] for r in before + own) / len(before + own)
                        self.assertGreater(abs(wider - row[12]), 1e-9 * abs(row[12]))
                start = end

    def test_serial_parallel_and_resumed_runs(self):
        serial = machine_box(self, name="serial", endTime=10)
        include_functions(serial, files(FINAL))
        serial.run("simpleFoam")
        self.check_points(serial, FINAL, "serial")

        parallel = machine_box(self, name="parallel", endTime=10)
        include_functions(parallel, files(FINAL))
        mpirun(parallel, "simpleFoam")
        self.check_points(parallel, FINAL, "2 ranks")

        # Stopped at 5, in the middle of the second point, then resumed on 2 ranks from the
        # decomposed time 5: the point's average still covers its rows 4 to 6
        resumed = machine_box(self, name="resumed", endTime=5)
        include_functions(resumed, files(FINAL))
        resumed.run("simpleFoam")
        self.assertTrue(os.path.isfile(resumed.path("5/uniform/functionObjects/functionObjectProperties")))
        resumed.set("system/controlDict", "endTime", "10")
        resumed.set("system/controlDict", "startTime", "5")
        mpirun(resumed, "simpleFoam")
        self.check_points(resumed, FINAL, "resumed")

    def test_a_propeller_at_rest_resumed_keeps_its_blank_coefficients(self):
        # Its coefficients and efficiency have no value at rest: blank in every row and left out of
        # the means, also across the history a resumed run takes back (the state holds no NaN)
        prop = EFFICIENCY % dict(i=1, outlet="outlet", omega=0, type="propeller", pRef=0, extra="")
        prop = prop.replace("averagingWindow 3;", "averagingWindow 100;").replace(
            "finalWriteTimes ( 2 4 );", "finalWriteTimes ( 3 6 10 );")
        runs = {}
        for name, stop in (("whole", 10), ("stopped", 5)):
            case = machine_box(self, name=name, endTime=stop)
            include_functions(case, {"system/efficiency-1.fun": prop})
            case.run("simpleFoam")
            if stop < 10:
                case.set("system/controlDict", "endTime", "10")
                case.set("system/controlDict", "startTime", "5")
                case.run("simpleFoam")
            rows = {}
            for d in sorted(glob.glob(case.path("postProcessing", "efficiency-1", "*")),
                            key=lambda d: float(os.path.basename(d))):
                with open(os.path.join(d, "efficiency.csv")) as f:
                    for line in f.read().splitlines()[1:]:
                        cells = line.split(",")[:-1]
                        rows[float(cells[0])] = [float(c) if c.strip() else None for c in cells[1:]]
            runs[name] = rows
        self.assertEqual(sorted(runs["whole"]), [float(t) for t in range(1, 11)])
        self.assertEqual(sorted(runs["stopped"]), sorted(runs["whole"]))
        blank = {0, 1, 54, 55, 56, 57, 58, 59}  # efficiency, adv_ratio, thrust_co, torque_co
        for t, row in runs["whole"].items():
            resumed = runs["stopped"][t]
            self.assertEqual({k for k, v in enumerate(row) if v is None}, blank, t)
            self.assertEqual({k for k, v in enumerate(resumed) if v is None}, blank, t)
            for k, (a, b) in enumerate(zip(row, resumed)):
                if a is not None:
                    self.assertAlmostEqual(a, b, delta=1e-6 * abs(a) + 1e-9, msg="time %g column %d" % (t, k))
        # At 10 the torque's mean is that of the point's newest half, rows 8 to 10
        torque = [runs["whole"][t][10] for t in (8.0, 9.0, 10.0)]
        self.assertAlmostEqual(runs["stopped"][10.0][11], sum(torque) / 3, delta=1e-6 * abs(sum(torque)))
        self.assertGreater(abs(torque[0] - torque[2]), 1e-9 * abs(torque[2]))

    def test_transient_run_with_a_time_window(self):
        case = machine_box(self, name="transient", endTime=1)
        include_functions(case, files((0.5, 1), window="transientWindow 5;"))
        case.set("system/controlDict", "deltaT", "0.1")
        case.set("system/fvSchemes", "ddtSchemes/default", "Euler")
        with open(case.path("system/fvSolution")) as f:
            text = f.read()
        text = text.replace("solvers\n{\n", "solvers\n{\n"
                            "    pFinal { solver PCG; preconditioner DIC; tolerance 1e-12; relTol 0; }\n"
                            "    UFinal { solver PBiCGStab; preconditioner DILU; tolerance 1e-12; relTol 0; }\n", 1)
        with open(case.path("system/fvSolution"), "w") as f:
            f.write(text + "PIMPLE { nOuterCorrectors 1; nCorrectors 2; nNonOrthogonalCorrectors 0; }\n")
        case.run("pimpleFoam")
        self.check_points(case, (0.5, 1), "transient", layers=False)


if __name__ == "__main__":
    main()
