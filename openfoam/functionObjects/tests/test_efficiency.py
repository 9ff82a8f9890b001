"""The efficiency function object in real simpleFoam runs on the box, with the three
function-object files included: table formats, rows, log lines, skipped rows, 2 ranks, and the
flow and torque against OpenFOAM's own surfaceFieldValue and forces."""

import math
import os
import re

from machinecase import (EFFICIENCY, FORCES, INTERFACES, REFERENCE, FoamTestCase, csv_rows,
                         include_functions, machine_box, main, mpirun)
from foamcase import dat_table

NAMES = ["efficiency", "massFlowIn", "massFlowOut", "volFlowIn", "volFlowOut", "torque", "power",
         "pIn", "pOut", "pTotIn", "pTotOut", "TIn", "TOut", "TTotIn", "TTotOut", "PTotRatio",
         "deltaPTot", "magUOut", "magUIn", "phi", "psi", "circAng", "head", "TTotRatio",
         "DeltaTTot", "effic_TT", "ax_force", "adv_ratio", "thrust_co", "torque_co"]
UNITS = ["[-]", "[kg/s]", "[kg/s]", "[m3/s]", "[m3/s]", "[N.m]", "[W]", "[Pa]", "[Pa]", "[Pa]",
         "[Pa]", "[K]", "[K]", "[K]", "[K]", "[-]", "[Pa]", "[m/s]", "[m/s]", "[-]", "[-]",
         "[deg]", "[m]", "[-]", "[K]", "[-]", "[N]", "[-]", "[-]", "[-]"]


def efficiency_files():
    return {
        # A pump on the walls; a fan whose outlet mean pressure is 0 (skipped rows); a propeller
        # at rest (its rows without the coefficients and efficiency that divide by its speed)
        "system/efficiency-0.fun": EFFICIENCY % dict(i=0, outlet="outlet", omega=100, type="pump", pRef=0,
                                                     extra="circAngPatches ( outlet ); URelName U;"),
        "system/efficiency-1.fun": EFFICIENCY % dict(i=1, outlet="outlet", omega=100, type="fan", pRef=0, extra=""),
        "system/efficiency-2.fun": EFFICIENCY % dict(i=2, outlet="mid", omega=0, type="propeller", pRef=0, extra=""),
        "system/interfaces.fun": INTERFACES,
        "system/forces-0.fun": FORCES,
        "system/reference.fun": REFERENCE,
    }


def table(case, name="efficiency-0", file="efficiency.csv"):
    return csv_rows(case.path("postProcessing", name, "0", file))


def values(row):
    cells = row.split(",")
    return [float(c) for c in cells[:-1]]


class EfficiencyRunTest(FoamTestCase):

    def run_case(self, name="pipe"):
        case = machine_box(self, name=name)
        include_functions(case, efficiency_files())
        _, log = case.run("simpleFoam")
        return case, log

    def test_tables_rows_and_log_lines(self):
        case, log = self.run_case()
        header, rows = table(case)
        expected = "#" + "time".rjust(11) + "," + "".join(
            (n + u).rjust(30) + "," + (n + "-avg" + u).rjust(30) + "," for n, u in zip(NAMES, UNITS))
        self.assertEqual(header, expected)
        self.assertEqual(len(rows), 4)
        for t, row in enumerate(rows, 1):
            cells = row.split(",")
            self.assertEqual(len(cells), 62)
            self.assertEqual(cells[-1], "")
            self.assertEqual(cells[0], str(t).rjust(12))
            self.assertTrue(all(len(c) == 30 for c in cells[1:-1]), row)
        v = [values(r) for r in rows]
        for r in v:
            self.assertAlmostEqual(r[1 + 2 * 3], 0.1, places=12)  # volFlowIn
            self.assertAlmostEqual(r[1 + 2 * 1], 100, places=9)  # massFlowIn, rhoInf 1000
        # averagingWindow 3 with final times 2 and 4: each point (rows 1-2, rows 3-4) averages
        # its own rows only, and as the window reaches back to the point's first row, its final
        # row reports the newest half of them (row 2, row 4)
        self.assertNotAlmostEqual(v[0][1], v[1][1], delta=1e-9 * abs(v[1][1]))
        self.assertAlmostEqual(v[1][2], v[1][1], delta=1e-12 * abs(v[1][1]))
        self.assertAlmostEqual(v[2][2], v[2][1], delta=1e-12 * abs(v[2][1]))
        self.assertAlmostEqual(v[3][2], v[3][1], delta=1e-12 * abs(v[3][1]))
        final_header, final_rows = table(case, file="efficiency-final.csv")
        self.assertEqual(final_header, header)
        self.assertEqual([r.split(",")[0].strip() for r in final_rows], ["2", "4"])
        self.assertEqual(final_rows[1], rows[3])

        # Log: first word the quantity, fourth its value
        flows = [l.split() for l in log.splitlines() if l.startswith(" volumetricFlowIn ")]
        self.assertEqual(len(flows), 4 * 3)
        self.assertEqual(flows[0][1:3], ["[m3/s]", "="])
        self.assertAlmostEqual(float(flows[0][3]), 0.1, places=12)
        self.assertIn(" head(pTot) [m] = ", log)
        self.assertRegex(log, r"\n efficiency \[-\] = [-+0-9.e]+\n")
        self.assertIn("efficiency efficiency-0:\n machineType = pump\n omega = (0 0 100)\n"
                      " CofR = (0 0 0)\n averagingWindow = 3\n", log)

        # The fan's outlet mean pressure is 0: no rows, no NaN
        self.assertEqual(log.count("Atempt to divide by zero: result[P_OUT] = 0. Function object efficiency-1 "
                                   "for this timestep will be skiped.\n"), 4)
        self.assertEqual(table(case, "efficiency-1"), (header, []))
        self.assertFalse(any("nan" in r or "inf" in r for r in rows))

        # The propeller at rest: a row at every write, its coefficients and efficiency blank (value
        # and average), every other field a number; said at every write
        self.assertEqual(log.count("Atempt to divide by zero: RPS = 0. Function object efficiency-2 leaves "
                                   "efficiency, adv_ratio, thrust_co and torque_co empty for this timestep.\n"), 4)
        self.assertNotIn("efficiency-2 for this timestep will be skiped", log)
        h, prop = table(case, "efficiency-2")
        self.assertEqual(h, header)
        self.assertEqual(len(prop), 4)
        blank = {"efficiency", "adv_ratio", "thrust_co", "torque_co"}
        for t, row in enumerate(prop, 1):
            cells = row.split(",")
            self.assertEqual(len(cells), 62)
            self.assertEqual(cells[0], str(t).rjust(12))
            for k, name in enumerate(NAMES):
                for cell in cells[1 + 2 * k:3 + 2 * k]:
                    self.assertEqual(len(cell), 30, row)
                    if name in blank:
                        self.assertEqual(cell.strip(), "", name)
                    else:
                        self.assertTrue(math.isfinite(float(cell)), name)
        _, prop_final = table(case, "efficiency-2", "efficiency-final.csv")
        self.assertEqual(prop_final, [prop[1], prop[3]])

    def test_cross_check_with_surfaceFieldValue_and_forces(self):
        case, _ = self.run_case()
        rows = [values(r) for r in table(case)[1]]
        flows = [r[1] for r in
                 dat_table(case.path("postProcessing/inletFlow/0/surfaceFieldValue.dat"))]
        moments = dat_table(case.path("postProcessing/wallForces/0/moment.dat"))
        self.assertEqual(len(flows), 4)
        self.assertEqual(len(moments), 4)
        for r, q, m in zip(rows, flows, moments):
            self.assertAlmostEqual(r[1 + 2 * 3], abs(q), delta=1e-8 * abs(q))
            torque = r[1 + 2 * 5]
            self.assertGreater(abs(m[3]), 1e-6)
            self.assertAlmostEqual(torque, abs(m[3]), delta=1e-8 * abs(m[3]))

        # The pump's pressures: kinematic means times rhoInf 1000 (pRef 0), the total pressure
        # adds the mean of |U|^2/2 over the same faces, the head is the rise over rho g
        pin = dat_table(case.path("postProcessing/inletPressure/0/surfaceFieldValue.dat"))
        pout = dat_table(case.path("postProcessing/outletPressure/0/surfaceFieldValue.dat"))
        self.assertEqual((len(pin), len(pout)), (4, 4))
        q = {n: 1 + 2 * i for i, n in enumerate(NAMES)}
        for r, a, b in zip(rows, pin, pout):
            self.assertGreater(abs(a[1]), 1e-6)
            self.assertAlmostEqual(r[q["pIn"]], 1000 * a[1], delta=1e-8 * abs(1000 * a[1]))
            self.assertAlmostEqual(r[q["pOut"]], 1000 * b[1], delta=1e-9)
            self.assertAlmostEqual(r[q["pTotIn"]], r[q["pIn"]] + 500 * r[q["magUIn"]] ** 2,
                                   delta=1e-8 * abs(r[q["pTotIn"]]))
            self.assertAlmostEqual(r[q["pTotOut"]], r[q["pOut"]] + 500 * r[q["magUOut"]] ** 2,
                                   delta=1e-8 * abs(r[q["pTotOut"]]) + 1e-9)
            self.assertAlmostEqual(r[q["deltaPTot"]], r[q["pTotOut"]] - r[q["pTotIn"]],
                                   delta=1e-8 * abs(r[q["pTotIn"]]))
            self.assertAlmostEqual(r[q["head"]], r[q["deltaPTot"]] / (1000 * 9.81),
                                   delta=1e-8 * abs(r[q["head"]]))
            self.assertAlmostEqual(r[q["PTotRatio"]], r[q["pTotOut"]] / r[q["pTotIn"]],
                                   delta=1e-8 * abs(r[q["PTotRatio"]]))

        # The propeller at rest (the same walls): its torque is the moment about the axis z, its
        # axial force the force along it (about none: the flow runs across the axis), its inflow
        # the pump's; its power none
        forces = dat_table(case.path("postProcessing/wallForces/0/force.dat"))
        self.assertEqual(len(forces), 4)
        for cells, r, m, f in zip(table(case, "efficiency-2")[1], rows, moments, forces):
            prop = {n: float(c) for n, c in zip(NAMES, cells.split(",")[1::2]) if c.strip()}
            self.assertAlmostEqual(prop["torque"], abs(m[3]), delta=1e-8 * abs(m[3]))
            self.assertAlmostEqual(prop["ax_force"], f[3], delta=1e-8 * abs(f[1]))
            self.assertAlmostEqual(prop["volFlowIn"], r[q["volFlowIn"]], delta=1e-12)
            self.assertAlmostEqual(prop["pTotIn"], r[q["pTotIn"]], delta=1e-8 * abs(r[q["pTotIn"]]))
            self.assertEqual(prop["power"], 0)

        # Shaft power from OpenFOAM's moment about the axis z at omega 100; the pump's
        # efficiency keeps the signs of the total-pressure drop and of that power
        for r, m in zip(rows, moments):
            Ps = 100 * m[3]
            self.assertAlmostEqual(r[q["power"]], abs(Ps), delta=1e-8 * abs(Ps))
            expected = (r[q["pTotIn"]] - r[q["pTotOut"]]) * (r[q["volFlowIn"]] + r[q["volFlowOut"]]) \
                / 2 / Ps
            self.assertAlmostEqual(r[q["efficiency"]], expected, delta=1e-8 * abs(expected))

    def test_circumferential_angle_field_and_column(self):
        case = machine_box(self)
        # On an outflow outlet inletOutlet is the zero gradient, with its face values written
        with open(case.path("0/U")) as f:
            text = f.read()
        with open(case.path("0/U"), "w") as f:
            f.write(text.replace("outlet { type zeroGradient; }",
                                 "outlet { type inletOutlet; inletValue uniform (0 0 0); "
                                 "value uniform (0 0 0); }"))
        include_functions(case, efficiency_files())
        case.run("simpleFoam")
        case.run("postProcess", "-func", "writeCellCentres", "-time", "1:4")

        def outlet(time, field):
            _, out = case.run("foamDictionary", case.path(str(time), field), "-entry",
                              "boundaryField/outlet/value", "-value")
            text = out[out.index("uniform"):]
            if field == "circAng":
                return [float(v) for v in re.findall(r"[-+0-9.eE]+", text.split("(", 1)[1])]
            return [tuple(float(c) for c in t.split()) for t in re.findall(r"\(([^()]*)\)", text)]

        rows = [values(r) for r in table(case)[1]]
        column = 1 + 2 * NAMES.index("circAng")
        self.assertEqual(rows[0][column], 0)
        for t in (1, 2, 3):
            C, U, angle = outlet(t, "C"), outlet(t, "U"), outlet(t, "circAng")
            self.assertEqual(len(angle), 4)
            for c, u, a in zip(C, U, angle):
                # axis z through the origin: radial (x y 0), velocity in the plane (ux uy 0)
                s = (c[0] * u[0] + c[1] * u[1]) / (math.hypot(u[0], u[1]) * math.hypot(c[0], c[1])
                                                   + 2.220446049250313e-16)
                self.assertAlmostEqual(a, math.degrees(math.asin(s)), delta=1e-4)  # 6 digits
            self.assertLess(min(angle), 89)
            # the next write averages the field over the set (equal face areas)
            self.assertAlmostEqual(rows[t][column], sum(angle) / 4, delta=1e-4)

    def test_two_ranks_give_the_serial_values(self):
        serial, _ = self.run_case("serial")
        case = machine_box(self, name="parallel")
        include_functions(case, efficiency_files())
        log = mpirun(case, "simpleFoam")
        self.assertFalse(os.path.exists(case.path("processor0", "postProcessing")))
        for name, file in (("efficiency-0", "efficiency.csv"), ("efficiency-0", "efficiency-final.csv"),
                           ("pipe-in", "interfaces.csv"), ("pipe-mid", "interfaces.csv"),
                           ("forces-0", "NYRAForceCoeffs.csv")):
            sh, srows = table(serial, name, file)
            ph, prows = table(case, name, file)
            self.assertEqual(sh, ph)
            self.assertEqual(len(prows), len(srows), name + "/" + file)
            sep = None if file.endswith("NYRAForceCoeffs.csv") else ","
            for s, p in zip(srows, prows):
                for a, b in zip(s.split(sep), p.split(sep)):
                    if a.strip():
                        a, b = float(a.strip(",")), float(b.strip(","))
                        self.assertAlmostEqual(a, b, msg=name, delta=1e-7 * abs(a) + 1e-9)
        self.assertEqual(log.count("\n volumetricFlowIn "), 4 * 3)


if __name__ == "__main__":
    main()
