#!/usr/bin/env python3
"""The example as a perfect-gas turbine (3000 RPM, driven from a total-pressure inlet at 1.04e5
and 1.08e5 Pa into 1e5 Pa) and compressor (4500 RPM, total-pressure inlet at 1e5 Pa, outlet at
1.002e5 Pa), total temperature 293 K at the inlet, through Duvane as a user meets them: at their
default pressure form (transonic) "-write" refuses them naming "transonic" and the inlet; with the
remedy the message gives ("transonic no") each point ends, after 400 iterations, with the rise of
the mass-flow-averaged total temperature through the rotor within a tenth of the shaft power of
v1912's forces function object over mass flow and Cp, the same mass through the rotor within 0.5%
and an efficiency in (0, 1]."""

import os
import shutil

import test_rotorEnergyBalance as balance
from foamcase import Case, FoamTestCase, main, run_in_budget

ITERATIONS = 400


def machine(kind):
    """The setup edits of the turbine or the compressor, the pressures of its points."""
    if kind == "turbine":
        rpm, p0, outlet, points = "3000_RPM", "1.04e5_Pa 1.08e5_Pa", "1e5_Pa 1e5_Pa", 2
    else:
        rpm, p0, outlet, points = "4500_RPM", "1e5_Pa", "1.002e5_Pa", 1
    return ((r"^type fan$", "type " + kind),
            (r"^physicalModel incompressible$", "physicalModel compressible\nequationOfState perfectGas"),
            (r"^referencePressure .*$", "referencePressure 1e5_Pa"),
            (r"1500_RPM", rpm),
            (r"^1_numberOfPoints .*$", "1_numberOfPoints %d" % points),
            (r"^1_inletBoundaryCondition-type .*$", "1_inletBoundaryCondition-type totalPressure\n"
             "1_inletBoundaryCondition-temperatureBCType totalTemperature\n"
             "1_inletBoundaryCondition-1_totalTemperature" + " 293_K" * points),
            (r"^1_inletBoundaryCondition-1_volumetricFlowRate .*$",
             "1_inletBoundaryCondition-1_totalPressure " + p0),
            (r"^(1_outletBoundaryCondition-1_fixedPressure) .*$", r"\1 " + outlet),
            (r"^initialPressure 0_Pa$", "initialPressure 1e5_Pa\ninitialTemperature 293_K"))


def common(points):
    return (balance.COMMON[0], (r"^1_iterations .*$", "1_iterations" + " %d" % ITERATIONS * points))


class TotalPressureInlet(FoamTestCase):
    face_values = balance.RotorEnergyBalance.face_values
    through_rotor = balance.RotorEnergyBalance.through_rotor
    shaft_moments = balance.RotorEnergyBalance.shaft_moments

    def write_refused(self, name, text):
        setup = os.path.join(self.tmp, name + ".nyra")
        with open(setup, "w") as f:
            f.write(text)
        root = os.path.join(self.tmp, name)
        code, out = run_in_budget(self, [balance.DUVANE, "-setup", setup, "-dir", root, "-write"],
                                  self.tmp, name)
        self.assertNotEqual(code, 0, out[-3000:])
        self.assertIn('(keyword "transonic", yes by default for a compressor or a turbine) does not '
                      'converge with the total-pressure inlet of inlet boundary condition #1 (keyword '
                      '"1_inletBoundaryCondition-type" is "totalPressure")', out)
        self.assertIn('Set "transonic no"', out)
        self.assertFalse(os.path.exists(os.path.join(root, "system", "controlDict")))

    def check_point(self, case, time, omega, turbine, efficiency):
        m_in, m_out, T0_in, T0_out = self.through_rotor(case, time)
        power = -omega * self.shaft_moments(case)[time][3]
        due = power / (m_in * balance.CP)
        rise = T0_out - T0_in
        print("%s t=%d: mdot %.4f / %.4f kg/s, rise %.4f K, shaft power %.2f W, due %.4f K, "
              "efficiency %.4f" % (os.path.basename(case.root), time, m_in, m_out, rise, power, due,
                                   efficiency))
        self.assertAlmostEqual(m_out / m_in, 1.0, delta=0.005)
        # A turbine takes work from the flow, a compressor gives it
        self.assertLess(power, 0) if turbine else self.assertGreater(power, 0)
        self.assertLessEqual(abs(rise - due), 0.1 * abs(due),
                             "rise %.4f K, due %.4f K" % (rise, due))
        self.assertGreater(efficiency, 0)
        self.assertLessEqual(efficiency, 1)

    def test_refused_transonic_and_the_remedy_converges(self):
        self.assertTrue(os.path.exists(balance.DUVANE), "Duvane is not built: " + balance.DUVANE)
        shutil.copytree(os.path.join(balance.ROOT, "examples", "axialFan", "geometry"),
                        os.path.join(self.tmp, "geometry"))
        studies = {"turbine": 2, "compressor": 1}
        for kind, points in studies.items():
            self.write_refused(kind + "-transonic", balance.setup_text(machine(kind), common(points)))
        cases = {}

        def run(kind):
            edits = machine(kind) + ((r"^type (\w+)$", r"type \1\ntransonic no"),)
            text = balance.setup_text(edits, common(studies[kind]))
            times = ",".join(str(ITERATIONS * (p + 1)) for p in range(studies[kind]))
            root, _ = balance.run_duvane(self, kind, text, 1)
            case = Case(root)
            case.set("system/controlDict", "writeFormat", "ascii")
            case.run("foamFormatConvert", "-constant", "-time", times)
            case.write("system/energyCheckDict", balance.FORCES % "1e5")
            case.run("compSteadySolver", "-postProcess", "-dict", "system/energyCheckDict", "-time", times)
            cases[kind] = case

        balance.in_waves(self, (tuple(studies),), run)
        for kind, points in studies.items():
            case = cases[kind]
            with open(case.path("postProcessing", "efficiency-0", "0", "efficiency.csv")) as f:
                rows = [l for l in f if l.strip()]
            header = [h.strip() for h in rows[0].lstrip("#").split(",")]
            efficiency = {int(float(r.split(",")[0])): float(r.split(",")[header.index("efficiency[-]")])
                          for r in rows[1:]}
            rpm = 3000 if kind == "turbine" else 4500
            for point in range(1, points + 1):
                time = point * ITERATIONS
                with self.subTest(machine=kind, point=point):
                    self.check_point(case, time, rpm * 2 * 3.141592653589793 / 60, kind == "turbine",
                                     efficiency[time])


if __name__ == "__main__":
    main()
