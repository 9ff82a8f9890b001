#!/usr/bin/env python3
"""Pressure conditions evaluated by the driver on tiny boxes: fixedMeanValue, outletVent,
hydrostaticTotalPressure, pressureFixedMassFlowRate."""

from bccase import BcTestCase, field_list, main


def by_y(run, patch, values):
    """Values sorted by the face centres' y."""
    return [v for _, v in sorted(zip((c[1] for c in run.centres(patch)), values))]


class FixedMeanValue(BcTestCase):
    def three_faces(self):
        # Outlet faces of areas 1, 1 and 2 next to cells holding 1, 2 and 3
        return self.box(n=(1, 3, 1), size=(1, 4, 1), grading="(1 ((0.5 2 1) (0.5 1 1)) 1)")

    def test_scalar_shift_held_within_a_step_and_written_back(self):
        case = self.three_faces()
        self.field(case, "p", "vs", "p", [1, 2, 3],
                   {"outlet": "type fixedMeanValue; meanValue constant 10; value uniform 0;"})
        run = self.drive(case, ["p"], ["outlet"], steps=2, updates=2, perturb={"p": 2},
                         write=True)
        self.assertValues(sorted(a[0] for a in run.areas("outlet")), [1, 1, 2])
        self.assertValues(by_y(run, "outlet", run.get("p", "outlet", 1, 1)), [8.75, 9.75, 10.75])
        # Cells doubled between updates: the second update of the step holds the values ...
        self.assertValues(by_y(run, "outlet", run.get("p", "outlet", 1, 2)), [8.75, 9.75, 10.75])
        # ... the next step recomputes from cells 2 4 6 (mean 4.5), and again from 4 8 12
        self.assertValues(by_y(run, "outlet", run.get("p", "outlet", 2, 1)), [7.5, 9.5, 11.5])
        self.assertValues(by_y(run, "outlet", run.get("p", "outlet", 2, 2)), [7.5, 9.5, 11.5])

        entry = self.patch_entry(case, 2, "p", "outlet")
        self.assertIn("fixedMeanValue", entry)
        self.assertIn("meanValue", entry)
        self.controlDict(case, startFrom="latestTime")
        again = self.drive(case, ["p"], ["outlet"], steps=0)
        self.assertValues(again.get("p", "outlet", 0, 0), run.get("p", "outlet", 2, 2))

    def test_vector_field(self):
        case = self.box(n=(1, 2, 1))
        self.field(case, "U", "vv", "U", [(0, 1, 0), (2, 1, 0)],
                   {"outlet": "type fixedMeanValue; meanValue constant (1 0 0); "
                              "value uniform (0 0 0);"})
        run = self.drive(case, ["U"], ["outlet"])
        self.assertValues(by_y(run, "outlet", run.get("U", "outlet")), [(0, 0, 0), (2, 0, 0)])

    def test_without_value_starts_at_the_first_table_value(self):
        case = self.three_faces()
        self.field(case, "p", "vs", "p", [1, 2, 3],
                   {"outlet": "type fixedMeanValue; meanValue table ((0 4) (10 14));"})
        run = self.drive(case, ["p"], ["outlet"])
        self.assertValues(run.get("p", "outlet", 0, 0), [4, 4, 4])
        self.assertValues(by_y(run, "outlet", run.get("p", "outlet")), [3.75, 4.75, 5.75])

    def test_missing_mean_value_is_fatal(self):
        case = self.three_faces()
        self.field(case, "p", "vs", "p", 0, {"outlet": "type fixedMeanValue; value uniform 0;"})
        run = self.drive(case, ["p"], ["outlet"], check=False)
        self.assertNotEqual(run.code, 0)
        self.assertIn("meanValue", run.log)


class OutletVent(BcTestCase):
    def vent(self, U0, rho="rho", p0=100000, pMax=200000, relax=0.3):
        case = self.box(n=(1, 1, 1))
        self.field(case, "U", "vv", "U", (0, 0, 0),
                   {"outlet": "type fixedValue; value uniform (%g 0 0);" % U0})
        self.field(case, "rho", "vs", "rho", 1.2, {})
        self.field(case, "p", "vs", "pa" if rho != "none" else "p", p0,
                   {"outlet": "type outletVent; p0 uniform %g; resistance constant 2; "
                              "relax %g; pMax %g; rhoName %s; value uniform %g;"
                              % (p0, relax, pMax, rho, p0)})
        return case

    def test_first_computation_relaxation_and_hold(self):
        case = self.vent(10)
        run = self.drive(case, ["p"], ["outlet"], steps=1, updates=2, vs=["rho"], vv=["U"])
        self.assertValues(run.get("p", "outlet", 1, 1), [100120])
        self.assertValues(run.get("p", "outlet", 1, 2), [100120])
        self.assertEqual(run.log.count(" patch:outlet pressure: 100120 pressureNoRelax: 100120 "
                                       "density: 1.2 velocity: 10\n"), 1)

        # At rest first (relaxed pressure 100000), then 10 m/s: 0.3 x 100120 + 0.7 x 100000
        case = self.vent(0)
        self.field(case, "U", "vv", "U", (0, 0, 0),
                   {"outlet": "type fixedValue; value uniform (-10 0 0);"}, time="2")
        run = self.drive(case, ["p"], ["outlet"], steps=2, vs=["rho"], vv=["U"], inputs=["U"],
                         write=True)
        self.assertValues(run.get("p", "outlet", 1, 1), [100000])
        self.assertValues(run.get("p", "outlet", 2, 1), [100036])
        entry = self.patch_entry(case, 2, "p", "outlet")
        for key in ("rhoName", "resistance", "relax", "pMax", "p0", "value"):
            self.assertIn(key, entry)
        self.assertNotIn("UName", entry)

    def test_kinematic_and_capped(self):
        case = self.vent(10, rho="none", p0=10, pMax=105, relax=1)
        run = self.drive(case, ["p"], ["outlet"], vv=["U"])
        self.assertValues(run.get("p", "outlet"), [105])
        self.assertIn(" patch:outlet pressure: 105 pressureNoRelax: 105 velocity: 10\n", run.log)
        self.assertNotIn("density", run.log)


class PressureFixedMassFlowRate(BcTestCase):
    def test_controller_steps_once_per_time_step(self):
        # Outlet of area 1, density 1: the mass flow is the outlet velocity
        case = self.box(n=(1, 1, 1))
        flows = [9, 8, 8.5, 12, 13, 12.5]
        for t, m in enumerate(flows, 1):
            self.field(case, "U", "vv", "U", (0, 0, 0),
                       {"outlet": "type fixedValue; value uniform (%g 0 0);" % m}, time=str(t))
        self.field(case, "U", "vv", "U", (0, 0, 0), {})
        self.field(case, "rho", "vs", "rho", 1, {})
        self.field(case, "phi", "ss", "phi", 0, {})
        self.field(case, "p", "vs", "p", 0, {
            "outlet": "type pressureFixedMassFlowRate; massFlowRate 10; pValue 1000; pMax 2000; "
                      "pMin 500; speedCoeff 0.1; value uniform 1000;"})
        run = self.drive(case, ["p"], ["outlet"], steps=6, updates=3, vs=["rho"], vv=["U"],
                         ss=["phi"], inputs=["U"], write=True)
        expected = [1000, 900, 900, 990, 1089, 1089]
        for t, e in enumerate(expected, 1):
            for u in (1, 2, 3):
                self.assertValues(run.get("p", "outlet", t, u), [e])
        self.assertIn("pressure on the patch: outlet has been set to: 900 phi = 8 phi2 = 0\n",
                      run.log)
        self.assertEqual(run.log.count("pressure on the patch"), 6)
        entry = self.patch_entry(case, 6, "p", "outlet")
        self.assertRegex(entry, r"pValue\s+1089")

    def test_reverse_flow_goes_to_the_minimum(self):
        case = self.box(n=(1, 1, 1))
        self.field(case, "U", "vv", "U", (0, 0, 0),
                   {"outlet": "type fixedValue; value uniform (-0.1 0 0);"})
        self.field(case, "rho", "vs", "rho", 1, {})
        self.field(case, "phi", "ss", "phi", 0, {})
        self.field(case, "p", "vs", "p", 0, {
            "outlet": "type pressureFixedMassFlowRate; massFlowRate 10; pValue 1000; pMax 2000; "
                      "pMin 500; speedCoeff 0.1; value uniform 1000;"})
        run = self.drive(case, ["p"], ["outlet"], vs=["rho"], vv=["U"], ss=["phi"])
        self.assertValues(run.get("p", "outlet"), [500])


class HydrostaticTotalPressure(BcTestCase):
    def test_column_and_inflow(self):
        # Inlet spanning z = 0 to 2 with two faces centred at 0.5 and 1.5
        case = self.box(n=(1, 1, 2), size=(1, 1, 2))
        self.field(case, "U", "vv", "U", (0, 0, 0),
                   {"inlet": "type fixedValue; value uniform (3 0 0);"})
        self.field(case, "phi", "ss", "phi", 0,
                   {"inlet": "type calculated; value " + field_list([0.2, -0.2]) + ";"})
        self.field(case, "p", "vs", "p", 0,
                   {"inlet": "type hydrostaticTotalPressure; pInletCenter 10;"})
        run = self.drive(case, ["p"], ["inlet"], vv=["U"], ss=["phi"], write=True)
        self.assertValues(run.get("p", "inlet", 0, 0), [0, 0])
        z = [c[2] for c in run.centres("inlet")]
        p0 = [10 - (zi - 1) * 9.81 for zi in z]
        self.assertValues(run.get("p", "inlet"), [p0[0], p0[1] - 4.5])
        self.assertIn("pInletCenter", self.patch_entry(case, 1, "p", "inlet"))

    def test_missing_centre_pressure_names_the_file(self):
        case = self.box(n=(1, 1, 1))
        self.field(case, "p", "vs", "p", 0, {"inlet": "type hydrostaticTotalPressure;"})
        run = self.drive(case, ["p"], ["inlet"], check=False)
        self.assertEqual(run.code, 1)
        self.assertIn(" keyword pInletCenter not found in file ", run.log)
        self.assertRegex(run.log, r"in file \S*/0/p\b")
        self.assertIn("hydrostaticTotalPressureFvPatchScalarField::"
                      "hydrostaticTotalPressureFvPatchScalarField()", run.log)


if __name__ == "__main__":
    main()
