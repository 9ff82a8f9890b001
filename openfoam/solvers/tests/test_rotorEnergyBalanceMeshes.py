#!/usr/bin/env python3
"""The compressor's energy balance on a machine other than the example's: six blades on a hub of
0.07 m (hub/tip ratio 0.47 against 0.33), meshed coarser, at a flow near stall and one well above
design. End to end through Duvane -write -exec as the example's balance: at the end of each point
the rise of the mass-flow-averaged total temperature through the rotor, from the written fields,
is the shaft power of v1912's forces function object over mass flow and Cp; the efficiency lies in
(0, 1]; no mass is lost through the rotor's walls, while the stationary shroud's facets let fluid
through in the rotating frame. Each point followed by a revolution on the static mesh in the
rotating frame (`transient semi`) ends with the same balance and its steady point's torque."""

import importlib.util
import os
import re

import test_rotorEnergyBalance as balance
from foamcase import main

SCRIPT = os.path.join(balance.ROOT, "examples", "axialFan", "make-geometry.py")

# Near stall and well above the example's design flows (1.784 and 2.497 kg/s at 4500 RPM)
MACHINE = tuple(e for e in balance.COMPRESSOR if "massFlowRate " not in e[1]) + (
    (r"^1_inletBoundaryCondition-1_volumetricFlowRate .*$",
     "1_inletBoundaryCondition-1_massFlowRate 0.9_kg/s 3.6_kg/s"),
    (r"^1_backgroundMeshSize .*$", "1_backgroundMeshSize 0.03 0.03 0.03"),
    (r"^2_backgroundMeshSize .*$", "2_backgroundMeshSize 0.027 0.027 0.027"))


def write_machine(target, blades, hub):
    """The example's surfaces with another blade count and hub radius, in target/geometry."""
    spec = importlib.util.spec_from_file_location("make_geometry", SCRIPT)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    module.BLADES, module.HUB = blades, hub
    module.main(target)


class OtherMachineEnergyBalance(balance.RotorEnergyBalance):
    # The example's own studies run in their own script
    test_boussinesq_fan_settles_at_its_defaults = None

    def shroud_crossing(self, case, time):
        """(out, in): the mass flows leaving and entering the rotor's shroud through its facets (the
        relative flux)."""
        patches = balance.boundary(case.path("constant", "polyMesh", "boundary"))
        self.assertIn("rotor_shroud_wall", patches)
        phi = case.read_patch(time, "phi", "rotor_shroud_wall")
        return sum(f for f in phi if f > 0), sum(f for f in phi if f < 0)

    def test_rise_of_total_temperature_is_the_shaft_work(self):
        self.assertTrue(os.path.exists(balance.DUVANE), "Duvane is not built: " + balance.DUVANE)
        write_machine(self.tmp, 6, 0.07)
        text = balance.setup_text(MACHINE)
        self.assertIn("0.9_kg/s 3.6_kg/s", text)
        self.assertEqual(len(re.findall(r"^\d_backgroundMeshSize 0\.02?[37] ", text, flags=re.M)), 2)
        case = self.run_study("six-blades", text, "1e5", 1, "compSteadySolver")
        omega = 4500 * 2 * 3.141592653589793 / 60
        self.check_points(case, omega, 0.05)
        for time in (balance.ITERATIONS, 2 * balance.ITERATIONS):
            with self.subTest(time=time):
                m_in = self.through_rotor(case, time)[0]
                out, into = self.shroud_crossing(case, time)
                print("t=%d: through the shroud's facets %.4f out, %.4f in (%.1f%% of the flow)"
                      % (time, out, into, 100 * out / m_in))
                # The case exercises the crossing: a share of the flow passes the shroud's facets
                self.assertGreater(out, 0.01 * m_in)
                self.assertAlmostEqual(-into / out, 1.0, delta=0.02)


def csv_column(path, name):
    """Time -> value of a column of an efficiency table."""
    with open(path) as f:
        rows = [l for l in f if l.strip()]
    header = [h.strip() for h in rows[0].lstrip("#").split(",")]
    return {float(r.split(",")[0]): float(r.split(",")[header.index(name)]) for r in rows[1:]}


class OtherMachineSemiTransient(balance.SemiTransientEnergyBalance):
    """The six-bladed machine's points, each followed by a revolution of compTransientSolver on the
    static mesh in the rotating frame at 4° steps (Courant numbers up to about 7 in the blade
    passages): at the end of each the balance of its steady point, and the steady point's
    torque."""
    test_heat_transfer_semi_transient_rise_is_the_shaft_work = None
    test_transonic_compressor_semi_transient_settles = None

    def test_semi_transient_rise_is_the_shaft_work(self):
        self.assertTrue(os.path.exists(balance.DUVANE), "Duvane is not built: " + balance.DUVANE)
        write_machine(self.tmp, 6, 0.07)
        root = self.run_semi("six-blades-semi", balance.setup_text(MACHINE + balance.SEMI_TRANSIENT),
                             1, "compTransientSolver")
        steady = csv_column(os.path.join(root, "postProcessing", "efficiency-0", "0",
                                         "efficiency.csv"), "torque[N.m]")
        omega = 4500 * 2 * 3.141592653589793 / 60
        for point in (1, 2):
            with self.subTest(point=point):
                case = os.path.join(root, "transient", "1_%d" % point)
                self.check_settled("six blades, semi", point, self.settled_point(case, omega), 0)
                torque = csv_column(os.path.join(case, "postProcessing", "efficiency-0", "0",
                                                 "efficiency.csv"), "torque[N.m]")
                torque, torque_steady = torque[max(torque)], steady[float(point * balance.ITERATIONS)]
                print("six blades, semi point %d: torque %.4f N.m against %.4f steady (%+.1f%%)"
                      % (point, torque, torque_steady, 100 * (torque / torque_steady - 1)))
                self.assertAlmostEqual(torque / torque_steady, 1.0, delta=0.05)

if __name__ == "__main__":
    main()
