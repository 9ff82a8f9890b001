#!/usr/bin/env python3
"""Turbomachinery inlet conditions evaluated by the driver on tiny boxes."""

import math
import shutil

from bccase import BcTestCase, field_list, fmt, main, parse_values


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def flux(run, patch, U):
    return sum(dot(u, s) for u, s in zip(U, run.areas(patch)))


class MassFlowUniform(BcTestCase):
    """turboMassFlowUniformDirectedInletVelocity on an inlet of area 2 (four faces)."""

    def inlet(self, entry, phi_dims="phi", rho=1.0, phi=0.0):
        case = self.box(n=(2, 2, 2), size=(1, 2, 1))
        self.field(case, "U", "vv", "U", (0, 0, 0),
                   {"inlet": "type turboMassFlowUniformDirectedInletVelocity; axis (1 0 0); "
                             "origin (0 1 0.5); " + entry})
        self.field(case, "phi", "ss", phi_dims, 0,
                   {"inlet": "type calculated; value %s;" % (
                       field_list(phi) if isinstance(phi, list) else "uniform %g" % phi)})
        self.field(case, "rho", "vs", "rho", 1.0,
                   {"inlet": "type calculated; value %s;" % (
                       field_list(rho) if isinstance(rho, list) else "uniform %g" % rho)})
        return case

    def test_axial_and_swirling_inflow_carry_the_flow_rate(self):
        for circ in (0, 30):
            case = self.inlet("flowRate constant 0.5; circAng %g; merAng 0; value uniform (0 0 0);"
                              % circ)
            run = self.drive(case, ["U"], ["inlet"], ss=["phi"], write=True)
            U = run.get("U", "inlet")
            self.assertAlmostEqual(flux(run, "inlet", U), -0.5, places=12)
            for u in U:
                self.assertAlmostEqual(u[0], 0.25, places=12)
                self.assertAlmostEqual(math.sqrt(dot(u, u)), 0.25 / math.cos(math.radians(circ)),
                                       places=12)
            self.assertIn("Computing inletVelocityDirection distribution on patch: inlet ... done",
                          run.log)
            entry = self.patch_entry(case, 1, "U", "inlet")
            for key in ("flowRate", "circAng", "merAng", "axis", "origin", "dynamic", "value"):
                self.assertIn(key, entry)
            # A restart reads the entry back and imposes the same velocities
            shutil.copy(case.path("0", "phi"), case.path("1", "phi"))
            self.controlDict(case, startFrom="latestTime")
            again = self.drive(case, ["U"], ["inlet"], ss=["phi"])
            self.assertValues(again.get("U", "inlet", 0, 0), U)
            self.assertValues(again.get("U", "inlet", 1, 1), U)

    def test_direction_in_the_inlet_plane_gives_no_velocity(self):
        case = self.inlet("flowRate constant 0.5; circAng 90; merAng 0; value uniform (0 0 0);")
        run = self.drive(case, ["U"], ["inlet"], ss=["phi"])
        # A direction in the plane of the inlet carries no flux: zero, not a division by zero
        self.assertValues(run.get("U", "inlet"), [(0, 0, 0)] * 4)

    def test_mass_flux_divides_by_the_face_density(self):
        case = self.inlet("flowRate constant 0.5; circAng 0; merAng 0; value uniform (0 0 0);",
                          phi_dims="mphi", rho=[1, 2, 1, 2])
        run = self.drive(case, ["U"], ["inlet"], ss=["phi"], vs=["rho"])
        self.assertValues(run.get("U", "inlet"), [(0.25, 0, 0), (0.125, 0, 0)] * 2)

    def test_table_follows_time(self):
        case = self.inlet("flowRate table ((0 0.5) (10 1.5)); circAng 0; merAng 0; "
                          "value uniform (0 0 0);")
        run = self.drive(case, ["U"], ["inlet"], ss=["phi"], steps=2)
        self.assertValues(run.get("U", "inlet", 1), [(0.3, 0, 0)] * 4)
        self.assertValues(run.get("U", "inlet", 2), [(0.35, 0, 0)] * 4)
        self.assertEqual(run.log.count("Computing inletVelocityDirection"), 1)

    def test_dynamic_scales_the_profile(self):
        case = self.inlet("flowRate constant 2; circAng 0; merAng 0; dynamic true; "
                          "value uniform (0.5 0 0);", phi=-0.25)
        run = self.drive(case, ["U"], ["inlet"], ss=["phi"])
        self.assertValues(run.get("U", "inlet"), [(1, 0, 0)] * 4)
        # A profile without flux is not scaled by an infinite factor
        case = self.inlet("flowRate constant 2; circAng 0; merAng 0; dynamic true; "
                          "value uniform (0 0 0);", phi=0)
        run = self.drive(case, ["U"], ["inlet"], ss=["phi"])
        self.assertValues(run.get("U", "inlet"), [(1, 0, 0)] * 4)

    def test_errors(self):
        cases = [("axis (0 0 0); flowRate constant 1; circAng 0; merAng 0; value uniform (0 0 0);",
                  "phi", "axis needs to be nonzero vector"),
                 ("flowRate constant 1; circAng 0; merAng 0; value uniform (0 0 0);", "pa",
                  "dimensions of phi are not correct"),
                 ("circAng 0; merAng 0; value uniform (0 0 0);", "phi", "flowRate")]
        for entry, dims, text in cases:
            case = self.inlet(entry, phi_dims=dims)
            run = self.drive(case, ["U"], ["inlet"], ss=["phi"], check=False)
            self.assertNotEqual(run.code, 0, text)
            self.assertIn(text, run.log)


class Directions(BcTestCase):
    """The two direction forms on faces at chosen centres; turboDirectedInletVelocity with UMag 1
    imposes the tabulated direction itself."""

    def tabulated(self, centres, tables, x0=0.0):
        case = self.strip(centres, x0=x0)
        self.field(case, "U", "vv", "U", (0, 0, 0), {"inlet": (
            "type turboDirectedInletVelocity; inletDirection uniform (1 0 0); "
            "value uniform (0 0 0); UMag (1); " + tables)})
        run = self.drive(case, ["U"], ["inlet"])
        return [u for _, u in sorted(zip((c[1] for c in run.centres("inlet")),
                                         run.get("U", "inlet")))]

    def test_tabulated_angles_interpolate_over_the_radius(self):
        # Faces at z = 0: radius |y|, radial (0 1 0), circumferential (0 0 -1) for y > 0
        tables = "rCoor (0.1 0.2); circAng (10 30); merAng (0 0);"
        for centres, angles in (([0.05, 0.15, 0.25], (10, 20, 30)), ([0.2, 0.3], (30, 30))):
            expected = [(math.cos(math.radians(c)), 0, -math.sin(math.radians(c)))
                        for c in angles]
            self.assertValues(self.tabulated(centres, tables), expected, msg=centres)

    def test_tabulated_meridional_angle_points_away_from_the_axis(self):
        U = self.tabulated([-3, 3], "rCoor (1); circAng (0); merAng (90);", x0=5)
        self.assertValues(U, [(0, -1, 0), (0, 1, 0)])
        # and a swirl of 90 turns the flow about the axis the same way on both sides
        U = self.tabulated([-3, 3], "rCoor (1); circAng (90); merAng (0);", x0=5)
        self.assertValues(U, [(0, 0, 1), (0, 0, -1)])

    def test_uniform_form_measures_the_radius_from_the_origin_line(self):
        # Face centre (5 1 0), area 1, outward normal (-1 0 0), flux -1; axis (0 0 2) through
        # (1 1 0): radial (1 0 0), direction (sin 45, 0, cos 45), face value direction / sin 45
        case = self.box(n=(1, 1, 1), origin=(5, 0.5, -0.5))
        self.field(case, "U", "vv", "U", (0, 0, 0), {"inlet": (
            "type turboPressureUniformDirectedInletVelocity; axis (0 0 2); origin (1 1 0); "
            "circAng 0; merAng 45; value uniform (0 0 0);")})
        self.field(case, "phi", "ss", "phi", 0, {"inlet": "type calculated; value uniform -1;"})
        run = self.drive(case, ["U"], ["inlet"], ss=["phi"])
        self.assertValues(run.get("U", "inlet"), [(1, 0, 1)])


class DirectedInlets(BcTestCase):
    """Tabulated, pressure-driven and radial inlets on one face of area 0.5 at (0, 0, 1)."""

    def face(self, entry, phi=-1.0, dims="phi", rho=1.0):
        # Inlet face centred at (0, 0, 1), area 0.5, outward normal (-1 0 0)
        case = self.box(n=(1, 1, 1), size=(1, 1, 0.5), origin=(0, -0.5, 0.75))
        self.field(case, "U", "vv", "U", (0, 0, 0), {"inlet": entry})
        self.field(case, "phi", "ss", dims, 0, {"inlet": "type calculated; value uniform %g;" % phi})
        self.field(case, "rho", "vs", "rho", rho, {})
        return case

    def check(self, entry, expected, tol=1e-9, **kw):
        case = self.face(entry, **{k: v for k, v in kw.items() if k in ("phi", "dims", "rho")})
        run = self.drive(case, ["U"], ["inlet"], ss=["phi"], vs=["rho"], write=True)
        self.assertValues(run.get("U", "inlet"), [expected], tol=tol, msg=entry)
        # The written entry reads back to the same velocity
        shutil.copy(case.path("0", "phi"), case.path("1", "phi"))
        shutil.copy(case.path("0", "rho"), case.path("1", "rho"))
        self.controlDict(case, startFrom="latestTime")
        again = self.drive(case, ["U"], ["inlet"], ss=["phi"], vs=["rho"])
        self.assertValues(again.get("U", "inlet", 1, 1), [expected], tol=tol, msg=entry)
        return run

    def test_directions_and_speeds(self):
        tab = "inletDirection uniform (1 0 0); value uniform (0 0 0); rCoor (0.5 1.5); "
        cases = [
            # tabulated, given speed: circAng 90 at (0 0 1) turns the flow to +y
            ("type turboDirectedInletVelocity; %s circAng (90 90); merAng (0 0); UMag (2 3);" % tab,
             (0, 2, 0), {}),
            # tabulated, constant flow rate over area 0.5
            ("type turboMassFlowDirectedInletVelocity; flowRate 0.5; %s circAng (0 0); "
             "merAng (0 0);" % tab, (1, 0, 0), {}),
            # tabulated, speed from the flux: normal component 2, along the 60 degree direction
            ("type turboPressureDirectedInletVelocity; %s circAng (60 60); merAng (0 0);" % tab,
             (2, 2 * math.tan(math.radians(60)), 0), {}),
            ("type turboPressureDirectedInletVelocity; %s circAng (0 0); merAng (0 0);" % tab,
             (1, 0, 0), {"dims": "mphi", "rho": 2}),
            # uniform form turns the opposite way about the axis
            ("type turboPressureUniformDirectedInletVelocity; axis (1 0 0); circAng 60; merAng 0; "
             "value uniform (0 0 0);", (2, -2 * math.tan(math.radians(60)), 0), {}),
            ("type turboPressureUniformDirectedInletVelocity; axis (1 0 0); circAng 0; merAng 0; "
             "value uniform (0 0 0);", (-2, 0, 0), {"phi": 1.0}),
            # inlet-outlet: an inflow face takes the directed velocity
            ("type turboPressureUniformDirectedInletOutletVelocity; axis (1 0 0); circAng 0; "
             "merAng 0; value uniform (0 0 0);", (2, 0, 0), {}),
            # radial: towards the centre in the plane normal to x at radAng 90
            ("type turboRadialPressureDirectedInletVelocity; axis (1 0 0); "
             "inletDirection uniform (1 0 0); value uniform (0 0 0);", (0, 0, 0), {}),
        ]
        for entry, expected, kw in cases:
            self.check(entry, expected, **kw)

    def test_outflow_face_of_the_inlet_outlet_takes_the_cell_value(self):
        case = self.face("type turboPressureUniformDirectedInletOutletVelocity; axis (1 0 0); "
                         "circAng 0; merAng 0; value uniform (0 0 0);", phi=0.0)
        self.field(case, "U", "vv", "U", (0.3, 0.4, 0),
                   {"inlet": "type turboPressureUniformDirectedInletOutletVelocity; axis (1 0 0); "
                             "circAng 0; merAng 0; value uniform (0 0 0);"})
        run = self.drive(case, ["U"], ["inlet"], ss=["phi"])
        self.assertValues(run.get("U", "inlet"), [(0.3, 0.4, 0)])
        entry = self.patch_entry(case, 0, "U", "inlet")
        self.assertNotIn("refValue", entry)

    def test_radial_directions_for_the_three_axes(self):
        # (axis, cofr, inlet face centre, radAng, written direction)
        h = math.sqrt(0.5)
        cases = [((1, 0, 0), (0, 0, 0), (5, 0, 2), 90, (0, 0, -1)),
                 ((1, 0, 0), (0, 0, 0), (5, 0, 2), 0, (0, 1, 0)),
                 ((1, 0, 0), (0, 0, 0), (5, 0, 2), 45, (0, h, -h)),
                 ((0, 1, 0), (0, 0, 0), (2, 5, 0), 90, (-1, 0, 0)),
                 ((0, 1, 0), (0, 0, 0), (2, 5, 0), 0, (0, 0, -1)),
                 ((0, 0, 1), (0, 0, 0), (2, 0, 5), 90, (0, 1, 0)),
                 ((0, 0, 1), (0, 0, 0), (2, 0, 5), 0, (-1, 0, 0)),
                 ((0, 0, 1), (1, 1, 0), (3, 1, 7), 0, (-1, 0, 0))]
        for axis, cofr, centre, rad, expected in cases:
            case = self.box(n=(1, 1, 1), origin=(centre[0], centre[1] - 0.5, centre[2] - 0.5))
            entry = ("type turboRadialPressureDirectedInletVelocity; axis %s; cofr %s; radAng %g; "
                     "inletDirection uniform (1 0 0); value uniform (0 0 0);"
                     % (fmt(axis), fmt(cofr), rad))
            self.field(case, "U", "vv", "U", (0, 0, 0), {"inlet": entry})
            self.field(case, "phi", "ss", "phi", 0, {"inlet": "type calculated; value uniform -1;"})
            run = self.drive(case, ["U"], ["inlet"], ss=["phi"], write=True)
            self.assertIn("... axis   = %s\nradAng = %g\ndone\n" % (fmt(axis), rad), run.log)
            _, out = case.run("foamDictionary", case.path("1", "U"), "-entry",
                              "boundaryField/inlet/inletDirection", "-value")
            written = parse_values(out.strip().splitlines()[-1].replace("uniform", ""))
            self.assertValues(written, [expected], tol=1e-6, msg=(axis, centre, rad))

        # Along -x the y-axis direction at radAng 90 points out of the domain: inflow goes
        # against it; an outflowing face gets -direction with a volumetric flux, 0 with a mass flux
        for phi, dims, rho, expected in ((-1, "phi", 1, (1, 0, 0)), (1, "phi", 1, (-1, 0, 0)),
                                         (-2, "mphi", 2, (1, 0, 0)), (2, "mphi", 2, (0, 0, 0))):
            case = self.box(n=(1, 1, 1), origin=(2, 4.5, -0.5))
            self.field(case, "U", "vv", "U", (0, 0, 0), {"inlet": (
                "type turboRadialPressureDirectedInletVelocity; axis (0 1 0); "
                "inletDirection uniform (1 0 0); value uniform (0 0 0);")})
            self.field(case, "phi", "ss", dims, 0,
                       {"inlet": "type calculated; value uniform %g;" % phi})
            self.field(case, "rho", "vs", "rho", rho, {})
            run = self.drive(case, ["U"], ["inlet"], ss=["phi"], vs=["rho"])
            self.assertValues(run.get("U", "inlet"), [expected], msg=(phi, dims))

    def test_table_errors(self):
        for entry, text in [
                ("rCoor (0.1 0.2); circAng (0); merAng (0 0);",
                 "Entry 'circAng' holds 1 values but 'rCoor' holds 2 radii"),
                ("rCoor (0.2 0.2); circAng (0 0); merAng (0 0);",
                 "Entry 'rCoor' is not strictly ascending")]:
            case = self.face("type turboPressureDirectedInletVelocity; inletDirection uniform "
                             "(1 0 0); value uniform (0 0 0); " + entry)
            run = self.drive(case, ["U"], ["inlet"], ss=["phi"], check=False)
            self.assertNotEqual(run.code, 0)
            self.assertIn(text, run.log)
        case = self.face("type turboRadialPressureDirectedInletVelocity; axis (2 0 0); "
                         "inletDirection uniform (1 0 0); value uniform (0 0 0);")
        run = self.drive(case, ["U"], ["inlet"], ss=["phi"], check=False)
        self.assertIn("axis parameter has to be set to (1,0,0) or (0,1,0) or (0,0,1)", run.log)


if __name__ == "__main__":
    main()
