"""The interfaces function object in a simpleFoam run on the box: table header and cells,
kinematic pressure in Pa, flow with its multiplier, a face-zone set, flow angles, final rows."""

import math
import os

from machinecase import FoamTestCase, csv_rows, include_functions, machine_box, main
from foamcase import dat_table
from test_efficiency import efficiency_files


class InterfacesRunTest(FoamTestCase):

    def test_tables_values_and_log(self):
        case = machine_box(self)
        include_functions(case, efficiency_files())
        _, log = case.run("simpleFoam")

        header, rows = csv_rows(case.path("postProcessing/pipe-in/0/interfaces.csv"))
        columns = [("p", " [Pa]"), ("phi", " [m3s-1]"), ("magU", " [m/s]"), ("circAng", " [deg]"),
                   ("meriAng", " [deg]")]
        self.assertEqual(header, "#" + "time [s]".rjust(11) + "," + "".join(
            (n + u).rjust(20) + "," + ("average" + u).rjust(20) + "," for n, u in columns))
        self.assertEqual(len(rows), 4)
        for t, row in enumerate(rows, 1):
            cells = row.split(",")
            self.assertEqual(cells[0], str(t).rjust(12))
            self.assertEqual(cells[-1], "")
            self.assertTrue(all(len(c) == 20 for c in cells[1:-1]), row)
            v = [float(c) for c in cells[:-1]]
            self.assertGreater(v[1], 100000)           # kinematic p x 1000 + pRef
            self.assertAlmostEqual(v[3], 0.2, places=12)   # multiplier 2 x 0.1 m3/s
            self.assertAlmostEqual(v[5], 1, places=9)     # uniform inlet speed
            self.assertAlmostEqual(v[7], 90, places=6)    # axial flow along the axis: no swirl
            self.assertAlmostEqual(v[9], 0, places=6)
        # p: the kinematic mean (flux weights of a uniform inflow are area weights) x rhoInf 1000
        # + pRef 100000, the column labelled [Pa]
        pin = dat_table(case.path("postProcessing/inletPressure/0/surfaceFieldValue.dat"))
        for row, ref in zip(rows, pin):
            p = float(row.split(",")[1])
            self.assertAlmostEqual(p, 1000 * ref[1] + 100000, delta=1e-9 * p)
        first = [float(c) for c in rows[0].split(",")[:-1]]
        self.assertEqual(first[2], first[1])
        # final times 2 and 4 with a window of 3: the second point's average covers its own rows
        # 3 and 4 only, and at its end, where the window reaches back to its first row, the
        # newest half of them (row 4)
        last = [[float(c) for c in r.split(",")[:-1]] for r in rows[2:]]
        self.assertAlmostEqual(last[0][2], last[0][1], delta=1e-6)
        self.assertAlmostEqual(last[-1][2], last[-1][1], delta=1e-6)

        _, mid = csv_rows(case.path("postProcessing/pipe-mid/0/interfaces.csv"))
        self.assertAlmostEqual(float(mid[0].split(",")[3]), 0.1, places=12)
        _, final = csv_rows(case.path("postProcessing/pipe-in/0/interfaces-final.csv"))
        self.assertEqual(final, [rows[1], rows[3]])

        self.assertIn("interfaces pipe-in:\n region: region0\n patches: inlet \n faceZones: \n"
                      " weight field: phi\n fields: 5(p phi magU circAng meriAng)\n", log)
        self.assertRegex(log, r"Field averages: p = [0-9.e+]+ phi = 0.2 magU = [0-9.e+-]+ "
                              r"circAng = [0-9.e+-]+ meriAng = [-0-9.e+]+ \n")

    def test_flow_angles_of_a_swirling_inlet(self):
        # The inlet imposes U = (1 0.3 -0.2) on its four faces of equal area (flux weights equal)
        u = (1.0, 0.3, -0.2)
        case = machine_box(self)
        with open(case.path("0/U")) as f:
            text = f.read()
        with open(case.path("0/U"), "w") as f:
            f.write(text.replace("inlet  { type fixedValue; value uniform (1 0 0); }",
                                 "inlet  { type fixedValue; value uniform (1 0.3 -0.2); }"))
        body = ""
        for name, omega, orientation in (("axial", 100, "axial"), ("reversed", -500, "axial"),
                                         ("radial", 1, "radial")):
            body += """%s
{
    type interfaces; functionObjectLibs ( "libNYRAinterfaces.so" );
    writeControl timeStep; writeInterval 1;
    fields ( p ); calculateAngles on; weightField phi; log true;
    axis ( 2 0 0 ); omega %g; orientation %s; patches ( inlet ); URelName U;
}
""" % (name, omega, orientation)
        include_functions(case, {"system/interfaces.fun": body})
        case.run("simpleFoam")

        def dot(a, b):
            return sum(x * y for x, y in zip(a, b))

        def minus(a, b, f=1.0):
            return tuple(x - f * y for x, y in zip(a, b))

        def unit(a):
            m = math.sqrt(dot(a, a))
            return tuple(x / m for x in a)

        def acosd(x):
            return math.degrees(math.acos(max(-1.0, min(1.0, x))))

        a = (1.0, 0.0, 0.0)
        for name, sense, orientation in (("axial", 1, "axial"), ("reversed", -1, "axial"),
                                         ("radial", 1, "radial")):
            circ, meri = [], []
            for y in (0.05, 0.15):
                for z in (0.125, 0.375):
                    r = unit((0.0, y, z))
                    t = unit((0.0, -sense * z, sense * y))     # sense x (a x r)
                    um = minus(u, t, dot(u, t))
                    m = acosd(dot(a, um) / math.sqrt(dot(um, um)))
                    meri.append(-m if dot(r, u) < 0 and m < 179.9 else m)
                    if orientation == "radial":
                        uc = minus(u, a, dot(a, u))
                        c = acosd(dot(t, uc) / math.sqrt(dot(uc, uc)))
                        circ.append(-c if dot(r, u) < 0 else c)
                    else:
                        uc = minus(u, r, dot(r, u))
                        c = acosd(dot(t, uc) / math.sqrt(dot(uc, uc)))
                        circ.append(-c if dot(a, u) < 0 else c)
            _, rows = csv_rows(case.path("postProcessing", name, "0", "interfaces.csv"))
            self.assertEqual(len(rows), 4)
            for row in rows:
                v = [float(c) for c in row.split(",")[:-1]]
                self.assertAlmostEqual(v[3], sum(circ) / 4, delta=1e-8, msg=name)
                self.assertAlmostEqual(v[5], sum(meri) / 4, delta=1e-8, msg=name)
            if name == "axial":
                axial_circ = sum(circ) / 4
            if name == "reversed":
                # the reversed sense of rotation measures the swirl from the other side
                self.assertAlmostEqual(sum(circ) / 4, 180 - axial_circ, delta=1e-9)
        self.assertTrue(os.path.exists(case.path("1", "circularAngle")))
        self.assertTrue(os.path.exists(case.path("1", "meridionalAngle")))

    def test_unknown_set_member_is_named(self):
        case = machine_box(self)
        include_functions(case, {"system/interfaces.fun":
                                 efficiency_files()["system/interfaces.fun"].replace("( inlet )", "( nowhere )")})
        # OpenFOAM's function-object list reports the error and runs on without the object
        _, log = case.run("simpleFoam", check=False)
        self.assertIn('Found neither patch nor faceZone matching "nowhere" in region region0', log)
        self.assertFalse(os.path.exists(case.path("postProcessing", "pipe-in")))


if __name__ == "__main__":
    main()
