"""The NYRAForceCoeffs function object in a simpleFoam run on the box: header and cells,
coefficients from OpenFOAM's forces, averages, the final table and a restart's own table."""

import os

from machinecase import FoamTestCase, include_functions, machine_box, main
from foamcase import dat_table
from test_efficiency import efficiency_files


def rows(path):
    with open(path) as f:
        lines = f.read().splitlines()
    return lines[0], lines[1:]


class ForceCoeffsRunTest(FoamTestCase):

    def test_tables_coefficients_and_restart(self):
        case = machine_box(self)
        include_functions(case, efficiency_files())
        _, log = case.run("simpleFoam")
        out = case.path("postProcessing/forces-0/0")
        header, main_rows = rows(os.path.join(out, "NYRAForceCoeffs.csv"))
        cells = ["# time,", "F_x[N],", "F_x-avg[N],", "F_y[N],", "F_y-avg[N],", "F_z[N],",
                 "F_z-avg[N],", "Torque_x[Nm],", "Torque_x-avg[Nm],", "Torque_y[Nm],",
                 "Torque_y-avg[Nm],", "Torque_z[Nm],", "Torque_z-avg[Nm],", "Torque_ax[Nm],",
                 "Torque_ax-avg[Nm],", "Cl[-],", "Cl-avg[-],", "Cd[-],", "Cd-avg[-],", "Cm[-],",
                 "Cm-avg[-]"]
        self.assertEqual(header, "".join(c.rjust(30) for c in cells))
        self.assertTrue(header.startswith(" " * 23 + "# time,"))
        self.assertEqual(len(main_rows), 4)

        forces = dat_table(case.path("postProcessing/wallForces/0/force.dat"))
        moments = dat_table(case.path("postProcessing/wallForces/0/moment.dat"))
        q = 0.5 * 1000 * 1 * 1
        table = []
        for row, F, M in zip(main_rows, forces, moments):
            cells = row.split(",")
            self.assertEqual(len(cells), 21)
            self.assertTrue(all(len(c) == 29 for c in cells[:-1]), row)
            self.assertEqual(len(cells[-1]), 30)
            v = [float(c) for c in cells]
            table.append(v)
            self.assertAlmostEqual(v[1], F[1], delta=1e-9 * abs(F[1]))
            self.assertAlmostEqual(v[11], M[3], delta=1e-9 * abs(M[3]))
            self.assertAlmostEqual(v[13], M[3], delta=1e-9 * abs(M[3]))      # torque axis z
            self.assertAlmostEqual(v[15], F[2] / (0.1 * q), delta=1e-12)     # liftDir (0 2 0) -> y
            self.assertAlmostEqual(v[17], F[1] / (0.1 * q), delta=1e-9 * abs(v[17]))
            self.assertAlmostEqual(v[19], M[3] / (0.1 * 1 * q), delta=1e-9 * abs(v[19]))
        # The window of 3 is longer than half the point of 4 steps: the point's end averages its
        # newest half, rows 3 and 4
        self.assertAlmostEqual(table[3][2], sum(r[1] for r in table[2:4]) / 2, delta=1e-9 * abs(table[3][2]))

        _, final_rows = rows(os.path.join(out, "NYRAForceCoeffs-final.csv"))
        self.assertEqual(len(final_rows), 1)
        self.assertEqual(final_rows[0], main_rows[3][:-30] + main_rows[3][-29:])
        self.assertIn("NYRAForceCoeffs forces-0 write:\n    F_x [N] = ", log)
        self.assertIn("\n    Cm [-] = ", log)

        # A new run from the same start time keeps the earlier tables
        case.run("simpleFoam")
        self.assertTrue(os.path.exists(os.path.join(out, "NYRAForceCoeffs_0.csv")))
        self.assertEqual(rows(os.path.join(out, "NYRAForceCoeffs.csv"))[1], main_rows)


if __name__ == "__main__":
    main()
