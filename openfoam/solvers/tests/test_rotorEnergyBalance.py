#!/usr/bin/env python3
"""End to end through Duvane -write -exec on the axial fan example: a compressor (perfect gas,
4500 RPM) and a Boussinesq heat-transfer fan at its default relaxation (1500 RPM, settled over 400
iterations a point), adiabatic walls, two points each, serial and on two processes. At the end of
each point the rise of the mass-flow-averaged total temperature through the rotor, from the
written fields, is the shaft power of v1912's forces function object over mass flow and Cp; the
efficiency lies in (0, 1]; no mass is lost through the rotor's walls. The same at the example's
1500 RPM for the compressor at the example's volumetric flows and for the heat-transfer fan as a
perfect gas, whose torque and total-pressure rise over density are, as those of the compressor at
1500 RPM and of the Boussinesq fan relaxed as the perfect gas, the incompressible example's at the
same volumetric flows and iterations; the Boussinesq fan's at its default relaxation are the
perfect gas's at that relaxation."""

import glob
import os
import re
import shutil
import threading

from foamcase import Case, FoamTestCase, dat_table, main, run_in_budget

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
DUVANE = os.path.join(os.environ.get("DUVANE_FOAM_BIN", ""), "Duvane")

CP = 1005.0
ITERATIONS = 80
ROTOR_IN, ROTOR_OUT = "interface_rotor_duct_inlet_ami", "rotor_outlet"

# Both fluids: air's molar weight and Cp, two points that settle within their iterations. Each
# point runs to its scheduled end: the convergence check, made once a minute, would end a point at
# an iteration set by the machine's pace (a 60-second check lands on another iteration under load)
COMMON = ((r"^(physicalModel \w+)$", r"\1\nmolarWeight 28.96\nCp 1005_J/(kg.K)\nconvergenceCheck no"),
          (r"^1_iterations .*$", "1_iterations %d %d" % (ITERATIONS, ITERATIONS)))

# The example as the compressor (consistent pressure form: it settles within the points)
COMPRESSOR = ((r"^type fan$", "type compressor\ntransonic no"),
              (r"^physicalModel incompressible$", "physicalModel compressible\n"
               "equationOfState perfectGas"),
              (r"^referencePressure .*$", "referencePressure 1e5_Pa"),
              (r"1500_RPM", "4500_RPM"),
              (r"^1_inletBoundaryCondition-type .*$", "1_inletBoundaryCondition-type massFlowRate\n"
               "1_inletBoundaryCondition-temperatureBCType totalTemperature\n"
               "1_inletBoundaryCondition-1_totalTemperature 293_K 293_K"),
              (r"^1_inletBoundaryCondition-1_volumetricFlowRate .*$",
               "1_inletBoundaryCondition-1_massFlowRate 1.784_kg/s 2.497_kg/s"),
              (r"^(1_outletBoundaryCondition-1_fixedPressure) .*$", r"\1 1e5_Pa 1e5_Pa"),
              (r"^initialPressure 0_Pa$", "initialPressure 1e5_Pa\ninitialTemperature 293_K"))

# The example as a compressor at its speed and volumetric flows with the transonic defaults, the
# inflow at a total temperature
TRANSONIC = ((r"^type fan$", "type compressor"),
             (r"^physicalModel incompressible$", "physicalModel compressible\n"
              "equationOfState perfectGas"),
             (r"^referencePressure .*$", "referencePressure 1e5_Pa"),
             (r"^(1_inletBoundaryCondition-type .*)$", r"\1\n"
              "1_inletBoundaryCondition-temperatureBCType totalTemperature\n"
              "1_inletBoundaryCondition-1_totalTemperature 293_K 293_K"),
             (r"^(1_outletBoundaryCondition-1_fixedPressure) .*$", r"\1 1e5_Pa 1e5_Pa"),
             (r"^initialPressure 0_Pa$", "initialPressure 1e5_Pa\ninitialTemperature 293_K"))

# The compressor at the example's speed and volumetric flows (the inlet's mass flow at 1e5 Pa and
# 293 K)
RHO_INLET = 1e5 / (8314.46 / 28.96 * 293)
LOW_MACH = tuple(e for e in COMPRESSOR if e[1] != "4500_RPM" and "massFlowRate " not in e[1]) + (
    (r"^1_inletBoundaryCondition-1_volumetricFlowRate .*$",
     "1_inletBoundaryCondition-1_massFlowRate %.4f_kg/s %.4f_kg/s" % (0.5 * RHO_INLET,
                                                                       0.7 * RHO_INLET)),)

BOUSSINESQ = ((r"^physicalModel incompressible$", "physicalModel heatTransfer\n"
               "equationOfState Boussinesq\nBoussinesq-beta 3.4e-3"),
              (r"^referencePressure .*$", "referencePressure 1_atm\nreferenceTemperature 293_K"),
              (r"^1_inletBoundaryCondition-type .*$",
               "1_inletBoundaryCondition-type volumetricFlowRate\n"
               "1_inletBoundaryCondition-temperatureBCType fixedTemperature\n"
               "1_inletBoundaryCondition-1_fixedTemperature 293_K 293_K"),
              (r"^(1_outletBoundaryCondition-1_fixedPressure) .*$", r"\1 101325_Pa 101325_Pa"),
              (r"^initialPressure 0_Pa$", "initialPressure 101325_Pa\ninitialTemperature 293_K"))

# The Boussinesq fan relaxed as the perfect gas is by default: a settled SIMPLE point's torque
# moves with the velocity's relaxation, and at the same relaxation the two fluids agree
BOUSSINESQ_AS_GAS = BOUSSINESQ + (
    (r"^(referenceTemperature .*)$", r"\1\np_relax 0.3\nU_relax 0.7\nt_relax 0.7\nT_relax 0.7"),)

# The heat-transfer fan as a perfect gas
HEAT = tuple((pattern, replacement.replace("equationOfState Boussinesq\nBoussinesq-beta 3.4e-3",
                                           "equationOfState perfectGas"))
             for pattern, replacement in BOUSSINESQ)

# The Boussinesq fan at its default relaxation (U 0.3, T 0.2) settles within 400 iterations a
# point: its torque by the 250th, its total temperature by the 300th
SETTLED = 400
SETTLED_COMMON = (COMMON[0], (r"^1_iterations .*$", "1_iterations %d %d" % (SETTLED, SETTLED)))

# The perfect gas relaxed as the Boussinesq fan is by default
HEAT_AS_BOUSSINESQ = HEAT + (
    (r"^(referenceTemperature .*)$",
     r"\1\np_relax 0.5\nU_relax 0.3\nrho_relax 0.1\nT_relax 0.2\nt_relax 0.3"),)

# v1912's own moment of pressure and friction on the rotor's walls about the axis, evaluated on
# the written fields by the solver's post-processing mode
FORCES = """FoamFile { version 2.0; format ascii; class dictionary; object energyCheckDict; }
functions
{
    shaftForces
    {
        type forces;
        libs ("libforces.so");
        patches (rotor_blade_wall rotor_hub_wall);
        rho rhoInf;
        rhoInf 1;
        pRef %s;
        CofR (0 0 0);
        log false;
    }
}
"""


def setup_text(edits, common=COMMON):
    with open(os.path.join(ROOT, "examples", "axialFan", "axialFan.nyra")) as f:
        text = f.read()
    for pattern, replacement in edits + common:
        text = re.sub(pattern, replacement, text, count=1, flags=re.M)
    return text


def read_list(path):
    with open(path) as f:
        text = f.read()
    body = text[text.index("FoamFile"):]
    m = re.search(r"\n(\d+)\s*\(", body)
    return [int(v) for v in body[m.end():body.index(")", m.end())].split()[:int(m.group(1))]]


def boundary(path):
    with open(path) as f:
        text = f.read()
    return {m.group(1): (int(m.group(2)), int(m.group(3))) for m in re.finditer(
        r"(\w+)\s*\{[^}]*?nFaces\s+(\d+);\s*startFace\s+(\d+);", text)}


def run_duvane(test, name, text, processors):
    """The study of the setup text on the processors through Duvane -write -exec in the test's
    folder; its root and Duvane's output."""
    text = re.sub(r"^processors 1$", "processors %d" % processors, text, flags=re.M)
    setup = os.path.join(test.tmp, name + ".nyra")
    with open(setup, "w") as f:
        f.write(text)
    root = os.path.join(test.tmp, name)
    code, out = run_in_budget(test, [DUVANE, "-setup", setup, "-dir", root, "-write", "-exec"],
                              test.tmp, name)
    test.assertEqual(code, 0, out[-3000:])
    test.assertIn("Calculation successfully done.", out)
    test.assertNotIn("converged after", out)
    return root, out


def in_waves(test, waves, work):
    """work(name) for every name, the names of a wave at once and the waves one after another;
    fails the test with what any of them raised."""
    failures = []

    def run(name):
        try:
            work(name)
        except BaseException as e:  # reported below, in this thread
            failures.append("%s: %s" % (name, e))

    for wave in waves:
        threads = [threading.Thread(target=run, args=(n,)) for n in wave]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
    test.assertEqual(failures, [])


class RotorEnergyBalance(FoamTestCase):
    def face_values(self, case, time, field, patch, owner, patches):
        """A patch's face values; for patches that keep none (zero gradient) the face cells'."""
        with open(case.path(str(time), field)) as f:
            text = f.read()
        block = text[text.index("boundaryField"):]
        block = block[re.search(r"\b%s\b\s*\{" % re.escape(patch), block).end():]
        n, start = patches[patch]
        if "value" in block[:block.index("}")]:
            v = case.read_patch(time, field, patch)
        else:
            cells = case.read_internal(time, field)
            v = [cells[owner[start + i]] for i in range(n)] if isinstance(cells, list) else cells
        if isinstance(v, str):
            v = v.strip("()").split()
            v = tuple(float(c) for c in v) if len(v) == 3 else float(v[0])
        return v if isinstance(v, list) else [v] * n

    def through_rotor(self, case, time):
        """(mass flow in, out, mass-flow-averaged total temperature in, out) from the fields."""
        owner = read_list(case.path("constant", "polyMesh", "owner"))
        patches = boundary(case.path("constant", "polyMesh", "boundary"))
        result = []
        for patch in (ROTOR_IN, ROTOR_OUT):
            phi = self.face_values(case, time, "phi", patch, owner, patches)
            T = self.face_values(case, time, "T", patch, owner, patches)
            U = self.face_values(case, time, "U", patch, owner, patches)
            m = sum(phi)
            T0 = sum(f * (t + sum(c * c for c in u) / (2 * CP)) for f, t, u in zip(phi, T, U)) / m
            result.append((abs(m), T0))
        (m_in, T0_in), (m_out, T0_out) = result
        return m_in, m_out, T0_in, T0_out

    def shaft_moments(self, case):
        """Time -> row of v1912's moment table (the total moment's components after the time)."""
        moments = {}
        for path in glob.glob(case.path("postProcessing", "shaftForces", "*", "moment*.dat")):
            moments.update({int(round(r[0])): r for r in dat_table(path)})
        return moments

    def per_density(self, case, time, gas):
        """(moment about the axis, rise of the mass-flow-averaged total pressure) through the
        rotor over the inlet's mass-flow-averaged density (1 for a kinematic incompressible
        case)."""
        owner = read_list(case.path("constant", "polyMesh", "owner"))
        patches = boundary(case.path("constant", "polyMesh", "boundary"))
        flows, p0 = [], []
        for patch in (ROTOR_IN, ROTOR_OUT):
            phi = self.face_values(case, time, "phi", patch, owner, patches)
            p = self.face_values(case, time, "p", patch, owner, patches)
            U = self.face_values(case, time, "U", patch, owner, patches)
            rho = (self.face_values(case, time, "rho", patch, owner, patches) if gas
                   else [1.0] * len(phi))
            flows.append(sum(f * r for f, r in zip(phi, rho)) / sum(phi))
            p0.append(sum(f * (x + 0.5 * r * sum(c * c for c in u))
                          for f, x, r, u in zip(phi, p, rho, U)) / sum(phi))
        rho_in = flows[0]
        return self.shaft_moments(case)[time][3] / rho_in, (p0[1] - p0[0]) / rho_in

    def run_study(self, name, text, pRef, processors, solver, iterations=ITERATIONS):
        root, _ = run_duvane(self, name, text, processors)
        case = Case(root)
        times = "%d,%d" % (iterations, 2 * iterations)
        case.set("system/controlDict", "writeFormat", "ascii")
        case.run("foamFormatConvert", "-constant", "-time", times)
        case.write("system/energyCheckDict", FORCES % pRef)
        case.run(solver, "-postProcess", "-dict", "system/energyCheckDict", "-time", times)
        return case

    def check_points(self, case, omega, tolerance, iterations=ITERATIONS):
        """Per point: the balance, the mass through the rotor and the efficiency; returns the
        (rise, shaft power) of each point."""
        moments = self.shaft_moments(case)
        with open(case.path("postProcessing", "efficiency-0", "0", "efficiency.csv")) as f:
            rows = [l for l in f if l.strip()]
        header = [h.strip() for h in rows[0].lstrip("#").split(",")]
        efficiency = {int(float(r.split(",")[0])): float(r.split(",")[header.index("efficiency[-]")])
                      for r in rows[1:]}
        figures = []
        for time in (iterations, 2 * iterations):
            with self.subTest(time=time):
                m_in, m_out, T0_in, T0_out = self.through_rotor(case, time)
                self.assertAlmostEqual(m_out / m_in, 1.0, delta=0.005)
                # total moment about z: the first three columns after the time
                power = -omega * moments[time][3]
                self.assertGreater(power, 0)
                due = power / (m_in * CP)
                rise = T0_out - T0_in
                self.assertLessEqual(abs(rise - due), 0.1 * due + tolerance,
                                     "rise %.4f K, shaft power %.2f W over mdot Cp %.4f K"
                                     % (rise, power, due))
                self.assertGreater(efficiency[time], 0)
                self.assertLessEqual(efficiency[time], 1)
                print("%s t=%d: mdot %.4f / %.4f kg/s, rise %.4f K, shaft power %.2f W, due %.4f K, "
                      "efficiency %.4f" % (os.path.basename(case.root), time, m_in, m_out, rise,
                                           power, due, efficiency[time]))
                figures.append((rise, power))
        return figures

    def test_rise_of_total_temperature_is_the_shaft_work(self):
        self.assertTrue(os.path.exists(DUVANE), "Duvane is not built: " + DUVANE)
        shutil.copytree(os.path.join(ROOT, "examples", "axialFan", "geometry"),
                        os.path.join(self.tmp, "geometry"))
        studies = {
            "compressor": (setup_text(COMPRESSOR), "1e5", 1, "compSteadySolver"),
            "compressor-2": (setup_text(COMPRESSOR), "1e5", 2, "compSteadySolver"),
            "low-mach": (setup_text(LOW_MACH), "1e5", 1, "compSteadySolver"),
            "heat": (setup_text(HEAT), "101325", 1, "heatSteadySolver"),
            "boussinesq-as-gas": (setup_text(BOUSSINESQ_AS_GAS), "101325", 1, "heatSteadySolver"),
            "incompressible": (setup_text((), COMMON[1:]), "0", 1, "incSteadySolver"),
        }
        cases = {}

        def run(name):
            cases[name] = self.run_study(name, *studies[name])

        # In waves of three processes
        in_waves(self, (("compressor", "compressor-2"), ("boussinesq-as-gas", "low-mach", "heat"),
                        ("incompressible",)), run)
        omega_compressor = 4500 * 2 * 3.141592653589793 / 60
        serial = self.check_points(cases["compressor"], omega_compressor, 0.05)
        parallel = self.check_points(cases["compressor-2"], omega_compressor, 0.05)
        for (rise1, power1), (rise2, power2) in zip(serial, parallel):
            self.assertAlmostEqual(rise2 / rise1, 1.0, delta=0.02)
            self.assertAlmostEqual(power2 / power1, 1.0, delta=0.02)
        omega = 1500 * 2 * 3.141592653589793 / 60
        self.check_points(cases["boussinesq-as-gas"], omega, 0.02)
        self.check_points(cases["low-mach"], omega, 0.05)
        self.check_points(cases["heat"], omega, 0.02)
        # At the example's speed the gas models are the incompressible fan, after their density
        for name in ("low-mach", "heat", "boussinesq-as-gas"):
            for time in (ITERATIONS, 2 * ITERATIONS):
                with self.subTest(model=name, time=time):
                    torque, rise = self.per_density(cases[name], time, True)
                    torque_inc, rise_inc = self.per_density(cases["incompressible"], time, False)
                    print("%s t=%d: torque/rho %.6f against %.6f (%+.2f%%), total-pressure rise/rho "
                          "%.3f against %.3f (%+.2f%%)" % (
                              name, time, torque, torque_inc, 100 * (torque / torque_inc - 1), rise,
                              rise_inc, 100 * (rise / rise_inc - 1)))
                    self.assertAlmostEqual(torque / torque_inc, 1.0, delta=0.02)
                    self.assertAlmostEqual(rise / rise_inc, 1.0, delta=0.02)


    def test_boussinesq_fan_settles_at_its_defaults(self):
        """The Boussinesq fan at its default relaxation, 400 iterations a point, serial and on two
        processes: the balance at each point's end, and the torque and total-pressure rise over
        density of the perfect gas at the same relaxation."""
        self.assertTrue(os.path.exists(DUVANE), "Duvane is not built: " + DUVANE)
        shutil.copytree(os.path.join(ROOT, "examples", "axialFan", "geometry"),
                        os.path.join(self.tmp, "geometry"))
        studies = {
            "boussinesq": (setup_text(BOUSSINESQ, SETTLED_COMMON), "101325", 1),
            "boussinesq-2": (setup_text(BOUSSINESQ, SETTLED_COMMON), "101325", 2),
            "heat-as-boussinesq": (setup_text(HEAT_AS_BOUSSINESQ, SETTLED_COMMON), "101325", 1),
        }
        cases = {}

        def run(name):
            cases[name] = self.run_study(name, *studies[name], solver="heatSteadySolver",
                                         iterations=SETTLED)

        # Three processes, then one
        in_waves(self, (("boussinesq", "boussinesq-2"), ("heat-as-boussinesq",)), run)
        omega = 1500 * 2 * 3.141592653589793 / 60
        serial = self.check_points(cases["boussinesq"], omega, 0.02, SETTLED)
        parallel = self.check_points(cases["boussinesq-2"], omega, 0.02, SETTLED)
        for (rise1, power1), (rise2, power2) in zip(serial, parallel):
            self.assertAlmostEqual(rise2 / rise1, 1.0, delta=0.02)
            self.assertAlmostEqual(power2 / power1, 1.0, delta=0.02)
        for time in (SETTLED, 2 * SETTLED):
            with self.subTest(time=time):
                torque, rise = self.per_density(cases["boussinesq"], time, True)
                torque_gas, rise_gas = self.per_density(cases["heat-as-boussinesq"], time, True)
                print("boussinesq t=%d: torque/rho %.6f against %.6f (%+.2f%%), total-pressure "
                      "rise/rho %.3f against %.3f (%+.2f%%)" % (
                          time, torque, torque_gas, 100 * (torque / torque_gas - 1), rise, rise_gas,
                          100 * (rise / rise_gas - 1)))
                self.assertAlmostEqual(torque / torque_gas, 1.0, delta=0.02)
                self.assertAlmostEqual(rise / rise_gas, 1.0, delta=0.02)

# The compressor's points, each followed by a transient run on the static mesh in the rotating
# frame (compTransientSolver) of a revolution, at whose end the flow has settled
SEMI_TRANSIENT = ((r"^transient no$", "transient semi\ntimeStep constant\ndeltaT 4_degrees"),
                  (r"^(1_iterations .*)$", r"\1\n1_transientTimes 1_revolutions 1_revolutions"))


def last_time(root):
    return max((d for d in os.listdir(root) if re.fullmatch(r"[\d.e+-]+", d)), key=float)


class SemiTransientEnergyBalance(FoamTestCase):
    """The compressor's points followed by a revolution of compTransientSolver on the static mesh
    in the rotating frame, serial and on two processes: the same balance at each point's end."""
    face_values = RotorEnergyBalance.face_values
    through_rotor = RotorEnergyBalance.through_rotor

    def run_semi(self, name, text, processors, solver):
        """The study of the setup text on the processors through Duvane -write -exec; its root."""
        root, out = run_duvane(self, name, text, processors)
        self.assertIn(" * run %s (%d processes)" % (solver, processors), out)
        return root

    def check_settled(self, name, point, settled, slack):
        """A settled point's mass through the rotor, its rise of total temperature against the
        shaft power over mass flow and Cp (within 10% and the slack in K) and its efficiency;
        returns (rise, shaft power)."""
        m_in, m_out, rise, power, efficiency = settled
        due = power / (m_in * CP)
        print("%s point %d: mdot %.4f / %.4f kg/s, rise %.4f K, shaft power %.2f W, due %.4f K, "
              "efficiency %.4f" % (name, point, m_in, m_out, rise, power, due, efficiency))
        self.assertAlmostEqual(m_out / m_in, 1.0, delta=0.005)
        self.assertGreater(power, 0)
        self.assertLessEqual(abs(rise - due), 0.1 * due + slack,
                             "rise %.4f K, due %.4f K" % (rise, due))
        self.assertGreater(efficiency, 0)
        self.assertLessEqual(efficiency, 1)
        return rise, power

    def settled_point(self, root, omega, solver="compTransientSolver", pRef="1e5"):
        """(mass flow in, out, rise of total temperature, shaft power, efficiency) through the
        rotor at the end of a transient point."""
        case = Case(root)
        if os.path.isdir(case.path("processor0")):
            case.run("reconstructPar", "-latestTime")
        time = last_time(root)
        case.set("system/controlDict", "writeFormat", "ascii")
        case.run("foamFormatConvert", "-constant", "-time", time)
        case.write("system/energyCheckDict", FORCES % pRef)
        case.run(solver, "-postProcess", "-dict", "system/energyCheckDict", "-time", time)
        moments = {}
        for path in glob.glob(case.path("postProcessing", "shaftForces", "*", "moment*.dat")):
            moments.update({r[0]: r for r in dat_table(path)})
        power = -omega * moments[max(moments)][3]
        m_in, m_out, T0_in, T0_out = self.through_rotor(case, time)
        with open(case.path("postProcessing", "efficiency-0", "0", "efficiency.csv")) as f:
            rows = [l for l in f if l.strip()]
        header = [h.strip() for h in rows[0].lstrip("#").split(",")]
        efficiency = float(rows[-1].split(",")[header.index("efficiency[-]")])
        return m_in, m_out, T0_out - T0_in, power, efficiency

    def test_semi_transient_rise_is_the_shaft_work(self):
        self.assertTrue(os.path.exists(DUVANE), "Duvane is not built: " + DUVANE)
        shutil.copytree(os.path.join(ROOT, "examples", "axialFan", "geometry"),
                        os.path.join(self.tmp, "geometry"))
        text = setup_text(COMPRESSOR + SEMI_TRANSIENT)
        roots = {}

        def run(name):
            roots[name] = self.run_semi(name, text, 2 if name == "semi-2" else 1,
                                        "compTransientSolver")

        in_waves(self, (("semi", "semi-2"),), run)
        omega = 4500 * 2 * 3.141592653589793 / 60
        figures = {}
        for name in ("semi", "semi-2"):
            for point in (1, 2):
                with self.subTest(run=name, point=point):
                    figures[name, point] = self.check_settled(
                        name, point, self.settled_point(
                            os.path.join(roots[name], "transient", "1_%d" % point), omega), 0.05)
        for point in (1, 2):
            (rise1, power1), (rise2, power2) = figures["semi", point], figures["semi-2", point]
            self.assertAlmostEqual(rise2 / rise1, 1.0, delta=0.02)
            self.assertAlmostEqual(power2 / power1, 1.0, delta=0.02)

    def test_heat_transfer_semi_transient_rise_is_the_shaft_work(self):
        """The heat-transfer fan as a perfect gas (serial and on two processes) and the Boussinesq
        fan (relaxed so that its steady points settle), each point followed by a revolution of
        heatTransientSolver in the rotating frame: at each point's end the balance, the mass
        through the rotor and the efficiency, and the torque of the steady point."""
        self.assertTrue(os.path.exists(DUVANE), "Duvane is not built: " + DUVANE)
        shutil.copytree(os.path.join(ROOT, "examples", "axialFan", "geometry"),
                        os.path.join(self.tmp, "geometry"))
        studies = {"heat": (HEAT, 1), "heat-2": (HEAT, 2), "boussinesq": (BOUSSINESQ_AS_GAS, 1)}
        roots = {}

        def run(name):
            edits, processors = studies[name]
            roots[name] = self.run_semi(name, setup_text(edits + SEMI_TRANSIENT), processors,
                                        "heatTransientSolver")

        # Three processes at a time
        in_waves(self, (("heat", "boussinesq"), ("heat-2",)), run)
        omega = 1500 * 2 * 3.141592653589793 / 60
        figures = {}
        for name in studies:
            steady = Case(roots[name])
            if name != "heat-2":
                # the moment of v1912's forces function object at each steady point's end
                steady.write("system/energyCheckDict", FORCES % "101325")
                steady.run("heatSteadySolver", "-postProcess", "-dict", "system/energyCheckDict",
                           "-time", "%d,%d" % (ITERATIONS, 2 * ITERATIONS))
                steady_moments = RotorEnergyBalance.shaft_moments(self, steady)
            for point in (1, 2):
                with self.subTest(run=name, point=point):
                    root = os.path.join(roots[name], "transient", "1_%d" % point)
                    rise, power = self.check_settled(name, point, self.settled_point(
                        root, omega, "heatTransientSolver", "101325"), 0)
                    if name != "heat-2":
                        steady_power = -omega * steady_moments[point * ITERATIONS][3]
                        print("%s point %d: shaft power %.2f W against the steady point's %.2f W "
                              "(%+.2f%%)" % (name, point, power, steady_power,
                                             100 * (power / steady_power - 1)))
                        self.assertAlmostEqual(power / steady_power, 1.0, delta=0.03)
                    figures[name, point] = (rise, power)
        for point in (1, 2):
            (rise1, power1), (rise2, power2) = figures["heat", point], figures["heat-2", point]
            self.assertAlmostEqual(rise2 / rise1, 1.0, delta=0.02)
            self.assertAlmostEqual(power2 / power1, 1.0, delta=0.02)

    def test_transonic_compressor_semi_transient_settles(self):
        """The example as a compressor at its 1500 RPM with the transonic defaults, 400 steady
        iterations a point, each point followed by a revolution of compTransientSolver in the
        rotating frame at steps of 4 and 2 degrees: at each point's end the rise of total
        temperature is the shaft work over mass flow and Cp within 5%, no step makes a cell
        hotter than the inflow's total temperature plus the kinetic temperature of the steady
        flow's fastest cell, and the torque of the last rows stands still (a frozen rotor's flow
        is steady)."""
        self.assertTrue(os.path.exists(DUVANE), "Duvane is not built: " + DUVANE)
        shutil.copytree(os.path.join(ROOT, "examples", "axialFan", "geometry"),
                        os.path.join(self.tmp, "geometry"))
        roots = {}

        def run(degrees):
            edits = ((r"^transient no$", "transient semi\ntimeStep constant\ndeltaT %d_degrees"
                      % degrees), SEMI_TRANSIENT[1])
            roots[degrees] = self.run_semi("transonic-%d" % degrees,
                                           setup_text(TRANSONIC + edits, SETTLED_COMMON), 1,
                                           "compTransientSolver")

        in_waves(self, ((4, 2),), run)
        omega = 1500 * 2 * 3.141592653589793 / 60
        for degrees, root in roots.items():
            logs = os.path.join(root, "logRun")
            steady, = [f for f in os.listdir(logs)
                       if f.startswith("solve-out-") and f.endswith("-compSteadySolver-1.log")]
            with open(os.path.join(logs, steady)) as f:
                fastest = float(re.findall(r"UMax \(cell\) = ([^,\s]+)", f.read())[-1])
            # No cell hotter than the inflow's total temperature with all the kinetic energy of
            # the steady flow's fastest cell turned to heat
            hottest = 293 + fastest ** 2 / (2 * CP)
            for point in (1, 2):
                with self.subTest(degrees=degrees, point=point):
                    case = os.path.join(root, "transient", "1_%d" % point)
                    m_in, m_out, rise, power, _ = self.settled_point(case, omega)
                    due = power / (m_in * CP)
                    log, = [f for f in os.listdir(logs) if f.startswith("solve-out-") and
                            f.endswith("-compTransientSolver-transient-1-%d.log" % point)]
                    with open(os.path.join(logs, log)) as f:
                        TMax = max(float(v) for v in re.findall(r"TMax \(cell\) = ([^,\s]+)",
                                                                 f.read()))
                    with open(os.path.join(case, "postProcessing", "efficiency-0", "0",
                                           "efficiency.csv")) as f:
                        rows = [l.split(",") for l in f if l.strip()]
                    k = [h.strip().lstrip("#").strip() for h in rows[0]].index("torque[N.m]")
                    torque = [float(r[k]) for r in rows[1:]][-20:]
                    mean = sum(torque) / len(torque)
                    change = max(abs(a - b) for a, b in zip(torque, torque[1:])) / abs(mean)
                    print("%d degrees, point %d: mdot %.4f / %.4f kg/s, rise %.4f K, due %.4f K "
                          "(%.3f), hottest cell %.3f K (bound %.3f K), torque %.5f N.m, largest "
                          "change between the last rows %.2e" % (
                              degrees, point, m_in, m_out, rise, due, rise / due, TMax, hottest,
                              mean, change))
                    self.assertLessEqual(abs(rise - due), 0.05 * due)
                    self.assertLess(TMax, hottest)
                    self.assertLess(change, 1e-3)


if __name__ == "__main__":
    main()
