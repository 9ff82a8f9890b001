#!/usr/bin/env python3
"""Isentropic total temperature, temperature-driven directed inlet and externally heated wall,
evaluated by the driver (with v1912's fluidThermo where they need the thermophysical model)."""

import math
import re
import shutil

from bccase import BcTestCase, field_list, main

# v1912's universal gas constant, J/(kmol K), from its Avogadro and Boltzmann constants
RR = 1e3 * 6.0221417930e23 * 1.38065e-23
EPS = 2.0 ** -52


def thermo(case, Cp, R=287.0, mu=1.8e-5):
    """A perfect gas of constant Cp and gas constant R (so Cv = Cp - R)."""
    case.write("constant/thermophysicalProperties", """
thermoType
{
    type hePsiThermo; mixture pureMixture; transport const; thermo hConst;
    equationOfState perfectGas; specie specie; energy sensibleEnthalpy;
}
mixture
{
    specie { molWeight %.17g; }
    thermodynamics { Cp %.17g; Hf 0; }
    transport { mu %.17g; Pr 0.7; }
}
""" % (RR / R, Cp, mu))


class Isentropic(BcTestCase):
    def inlet(self, entry, p, Cp=1005.0):
        case = self.strip([0.5, 1.5, 2.5])
        thermo(case, Cp)
        self.field(case, "p", "vs", "pa", 1e5,
                   {"inlet": "type fixedValue; value %s;" % field_list(p)})
        self.field(case, "T", "vs", "T", 300, {"inlet": entry})
        return case

    def test_isentropic_relation_with_the_model_gamma(self):
        entry = ("type isentropicTotalTemperature; p p; T0 nonuniform List<scalar> 3(300 300 310);"
                 " p0 nonuniform List<scalar> 3(100000 100000 90000);")
        for Cp, T80 in ((1004.5, 281.4703), (1005.0, 281.4792)):
            case = self.inlet(entry, [1e5, 8e4, 72000], Cp=Cp)
            run = self.drive(case, ["T"], ["inlet"], thermo=True, write=True)
            # without value: the total temperatures until the first update
            self.assertValues(run.get("T", "inlet", 0, 0), [300, 300, 310])
            g = (Cp / (Cp - 287) - 1) / (Cp / (Cp - 287))
            T = run.get("T", "inlet")
            self.assertValues(T, [300, 300 * 0.8 ** g, 310 * 0.8 ** g], tol=1e-7)
            self.assertAlmostEqual(T[1], T80, delta=1e-4)

        # the written entry reads back to the same condition
        text = self.patch_entry(case, 1, "T", "inlet")
        for key in ("p               p;", "T0", "p0", "value"):
            self.assertIn(key, text)
        self.controlDict(case, startFrom="latestTime")
        shutil.copy(case.path("0", "p"), case.path("1", "p"))
        again = self.drive(case, ["T"], ["inlet"], thermo=True)
        self.assertValues(again.get("T", "inlet", 0, 0), T)
        self.assertValues(again.get("T", "inlet", 1, 1), T)

    def test_errors(self):
        case = self.inlet("type isentropicTotalTemperature; T0 uniform 300; p0 uniform 1e5;",
                          [1e5] * 3)
        run = self.drive(case, ["T"], ["inlet"], thermo=True, check=False)
        self.assertNotEqual(run.code, 0)
        self.assertIn("'p'", run.log)
        # no thermophysical model registered: OpenFOAM's lookup error at the first update
        case = self.inlet("type isentropicTotalTemperature; p p; T0 uniform 300; p0 uniform 1e5;",
                          [1e5] * 3)
        run = self.drive(case, ["T"], ["inlet"], vs=["p"], check=False)
        self.assertNotEqual(run.code, 0)
        self.assertIn("thermophysicalProperties", run.log)


class DirectedByTemperature(BcTestCase):
    def face(self, entry, phi=-1.0, dims="phi", origin=(0, -0.5, 0.75)):
        # one inlet face, area 0.5, outward normal (-1 0 0)
        case = self.box(n=(1, 1, 1), size=(1, 1, 0.5), origin=origin)
        self.field(case, "U", "vv", "U", (0, 0, 0), {"inlet": entry})
        self.field(case, "phi", "ss", dims, 0, {"inlet": "type calculated; value uniform %g;" % phi})
        return case

    def test_volumetric_flux_sets_the_speed(self):
        base = "type temperatureDirectedInletVelocity; T0 uniform 300; " \
               "inletDirection uniform (2 0 0); value uniform (0 0 0); "
        cases = [("cylindricalCS off; omega (0 0 0);", (0, -0.5, 0.75), (2, 0, 0)),
                 # the volumetric branch ignores the cylindrical switch
                 ("cylindricalCS on; omega (0 0 0);", (0, -0.5, 0.75), (2, 0, 0)),
                 # frame velocity omega x C = (0 10 0) at the face centre (1 0 0)
                 ("cylindricalCS no; omega (0 0 10);", (1, -0.5, -0.25), (2, -10, 0))]
        for entry, origin, expected in cases:
            case = self.face(base + entry, origin=origin)
            run = self.drive(case, ["U"], ["inlet"], ss=["phi"], write=True)
            self.assertValues(run.get("U", "inlet"), [expected], msg=entry)
        text = self.patch_entry(case, 1, "U", "inlet")
        for key in ("cylindricalCS", "omega", "T0", "inletDirection", "value"):
            self.assertIn(key, text)
        self.assertNotIn("phi", text)
        shutil.copy(case.path("0", "phi"), case.path("1", "phi"))
        self.controlDict(case, startFrom="latestTime")
        again = self.drive(case, ["U"], ["inlet"], ss=["phi"])
        self.assertValues(again.get("U", "inlet", 0, 0), [(2, -10, 0)])
        self.assertValues(again.get("U", "inlet", 1, 1), [(2, -10, 0)])

    def test_mass_flux_speed_from_the_total_temperature(self):
        # faces centred at (0 0 0) (on the z axis), (0 2 0) and (0 4 0)
        case = self.strip([0, 2, 4], z=(-0.5, 0.5))
        thermo(case, 1005.0)
        self.field(case, "p", "vs", "pa", 1e5, {})
        self.field(case, "T", "vs", "T", 295, {"inlet": "type fixedValue; value uniform 295;"})
        self.field(case, "phi", "ss", "mphi", 0, {"inlet": "type calculated; value uniform -1;"})
        dirs = "nonuniform List<vector> 3((1 0 1) (0 1 0) (1 0 0))"
        T0 = "nonuniform List<scalar> 3(300 300 295)"
        for cyl, expected_dirs in (("off", [(1 / math.sqrt(2), 0, 1 / math.sqrt(2)), (0, 1, 0),
                                            (1, 0, 0)]),
                                   ("on", [(0, 0, 1 / math.sqrt(2)), (-1, 0, 0), (0, 1, 0)])):
            self.field(case, "U", "vv", "U", (0, 0, 0), {
                "inlet": "type temperatureDirectedInletVelocity; T0 %s; inletDirection %s; "
                         "cylindricalCS %s; omega (0 0 0); value uniform (0 0 0);"
                         % (T0, dirs, cyl)})
            run = self.drive(case, ["U"], ["inlet"], ss=["phi"], thermo=True, assign={"U": (1, 0, 0)})
            # no drop (T0 = T): the least speed, never the root of a negative number
            speeds = [math.sqrt(2 * 1005 * 5)] * 2 + [math.sqrt(2 * 1005 * EPS)]
            self.assertValues(run.get("U", "inlet"),
                              [tuple(s * c for c in d) for s, d in zip(speeds, expected_dirs)],
                              msg=cyl)
            self.assertAlmostEqual(speeds[0], 100.2496, delta=1e-4)
            self.assertAlmostEqual(speeds[2], 6.68e-7, delta=1e-9)
            # operator=: the stored directions times their projection of the given value
            self.assertValues(run.get("U", "inlet", 1, 2), [(1, 0, 1), (0, 0, 0), (1, 0, 0)])

    def test_assignment_projects_on_the_stored_direction(self):
        for d, expected in (((0.6, 0.8, 0), (0.36, 0.48, 0)), ((2, 0, 0), (4, 0, 0))):
            case = self.face("type temperatureDirectedInletVelocity; T0 uniform 300; "
                             "inletDirection uniform (%g %g %g); cylindricalCS off; "
                             "omega (0 0 0); value uniform (0 0 0);" % d)
            run = self.drive(case, ["U"], ["inlet"], ss=["phi"], assign={"U": (1, 0, 0)})
            self.assertValues(run.get("U", "inlet", 1, 2), [expected])

    def test_flux_of_other_dimensions_stops(self):
        for dims in ("pa", "none"):
            case = self.face("type temperatureDirectedInletVelocity; T0 uniform 300; "
                             "inletDirection uniform (1 0 0); cylindricalCS off; "
                             "omega (0 0 0); value uniform (0 0 0);", dims=dims)
            run = self.drive(case, ["U"], ["inlet"], ss=["phi"], check=False)
            self.assertNotEqual(run.code, 0)
            self.assertIn("temperatureDirectedInletVelocityFvPatchVectorField::updateCoeffs()",
                          run.log)
            self.assertIn("dimensions of phi are not correct\n    on patch inlet of field U "
                          "in file \"%s\"" % case.path("0", "U"), run.log)


class HeatedWall(BcTestCase):
    """A wall "hot" of area 1 with 4 faces, delta coefficient 1000, fluid kappa 0.025."""

    def wall(self, entry, Tcell=350.0, controls=""):
        case = self.box(n=(1, 2, 2), size=(0.002, 1, 1),
                        patches={"hot": "wall", "outlet": "patch", "walls": "wall"})
        if controls:
            self.controlDict(case, extra=controls)
        self.field(case, "kappa", "vs", "kappa", 0.025, {})
        self.field(case, "T", "vs", "T", Tcell, {
            "hot": "type externalHeatedWallHeatFluxTemperature; kappaMethod lookup; "
                   "kappa kappa; value uniform 320; " + entry})
        return case

    def coeffs(self, case, time=1):
        out = {}
        for key in ("refValue", "refGradient", "valueFraction"):
            _, text = case.run("foamDictionary", case.path(str(time), "T"), "-entry",
                               "boundaryField/hot/" + key, "-value")
            # "uniform x" or "nonuniform List<scalar> 4(x x x x)": one value on every face
            nums = [float(v) for v in re.findall(r"-?\d[\d.eE+-]*", text.split("\n", 3)[-1]
                                                 if "FOAM Warning" in text else text)]
            if "nonuniform" in text:
                nums = nums[1:]
            self.assertTrue(nums and max(nums) - min(nums) < 1e-9 * max(1, abs(nums[0])), text)
            out[key] = nums[0]
        return out

    def run_wall(self, case, **kw):
        return self.drive(case, ["T"], ["hot"], vs=["kappa"], write=True, **kw)

    def test_modes(self):
        h = "h uniform 10; Ta uniform 300;"
        layer = " wallThickness 0.01; wallKappa 1; wallHeatSource %g;"
        hp = 1 / (1 / 10 + 0.01)
        cases = [
            ("q uniform 1000;", 0.0, 40000.0, 0.0),
            (h + layer % 0, 300.0, 0.0, hp / (hp + 25)),
            (h + layer % 100000, 405.0, 0.0, hp / (hp + 25)),
            (h, 300.0, 0.0, 10 / 35.0),
        ]
        for entry, ref, grad, frac in cases:
            case = self.wall(entry)
            run = self.run_wall(case)
            self.assertValues(run.deltas("hot"), [1000] * 4)
            # until the first update: the reference value is the face value
            self.assertValues(run.get("T", "hot", 0, 0), [320] * 4)
            got = self.coeffs(case)
            self.assertValues([got["refValue"], got["refGradient"], got["valueFraction"]],
                              [ref, grad, frac], tol=1e-5, msg=entry)  # foamDictionary: 6 digits
            # the mixed evaluation: q/kappa above the cell, or the film-weighted mean
            expected = 350 + grad / 1000 if frac == 0 else frac * ref + (1 - frac) * 350
            self.assertValues(run.get("T", "hot"), [expected] * 4, msg=entry)
        self.assertAlmostEqual(hp, 9.0909, delta=1e-4)
        self.assertAlmostEqual(hp / (hp + 25), 0.2666, delta=1e-4)
        self.assertAlmostEqual(10 / 35.0, 0.2857, delta=1e-4)

    def test_written_entry_reads_back(self):
        for entry, keys in (("h uniform 10; Ta uniform 300;",
                             ("wallThickness", "wallKappa", "wallHeatSource", "Ta", "kappaMethod")),
                            ("q nonuniform List<scalar> 4(1000 2000 3000 4000);", ("q",))):
            case = self.wall(entry)
            run = self.run_wall(case)
            text = self.patch_entry(case, 1, "T", "hot")
            for key in keys:
                self.assertIn(key, text, entry)
            self.controlDict(case, startFrom="latestTime")
            shutil.copy(case.path("0", "kappa"), case.path("1", "kappa"))
            again = self.drive(case, ["T"], ["hot"], vs=["kappa"])
            self.assertValues(again.get("T", "hot", 0, 0), run.get("T", "hot"))
            self.assertValues(again.get("T", "hot", 1, 1), run.get("T", "hot"))

    def test_debug_line(self):
        case = self.wall("q uniform 1000;",
                         controls="DebugSwitches { externalHeatedWallHeatFluxTemperature 1; }")
        run = self.run_wall(case)
        line = [l for l in run.log.splitlines() if l.startswith("region0:hot:T")][0]
        self.assertTrue(line.startswith("region0:hot:T : heat transfer rate:"), line)
        rate = float(line.split("heat transfer rate:")[1].split()[0])
        self.assertAlmostEqual(rate, 1000.0, delta=1e-6)
        self.assertIn(" walltemperature  min:", line)

    def test_entries_that_select_no_mode_stop(self):
        for entry in ("q uniform 1; h uniform 10; Ta uniform 300;", "q uniform 1; h uniform 10;",
                      "q uniform 1; Ta uniform 300;", "h uniform 10;", ""):
            case = self.wall(entry)
            run = self.run_wall(case, check=False)
            self.assertNotEqual(run.code, 0, entry)
            self.assertIn("\n patch type 'wall' either q or h and Ta were not found '\n for patch "
                          "hot of field T in file \"%s\"" % case.path("0", "T"), run.log)
        run = self.run_wall(self.wall("h uniform 10; Ta uniform 300; wallThickness 0.01;"),
                            check=False)
        self.assertNotEqual(run.code, 0)
        self.assertIn("wallKappa", run.log)


if __name__ == "__main__":
    main()
