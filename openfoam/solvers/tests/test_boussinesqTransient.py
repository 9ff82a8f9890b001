#!/usr/bin/env python3
"""A transient Boussinesq point started from its converged steady point: a heated duct with an
MRF rotor zone, a viscous Boussinesq liquid in the energy form the case writer writes
(enthalpy without pressure work). heatSteadySolver converges it; heatTransientSolver then runs
one revolution under the same conditions from the steady fields and the steady flux (relative
to the MRF zone), once with a fixed step and once as the case writer starts a transient point
(steps of 1e-6 s growing under a Courant limit, 30 under-relaxed outer iterations). The flow rate
and the mean temperature stay within 1% of the steady ones and no cell reaches TMin or TMax nor
the bounds of p_rgh."""

import os
import re
import shutil

from foamcase import FoamTestCase, main
from thermocase import heat_schemes

OMEGA = 50.0  # rad/s: one revolution in 0.126 s, the walls of the zone at up to 7 m/s
DELTA_T = 0.002
STEPS = 64  # a little more than one revolution
# Just outside what the inlet (300 K) and the walls (310 K) allow
T_MIN, T_MAX = 298.0, 312.0

THERMO_TEMPLATE = """
thermoType
{
    type heRhoThermo; mixture pureMixture; transport const; thermo hConst;
    equationOfState Boussinesq; specie specie; energy sensibleEnthalpy;
}
dpdt no;
mixture
{
    specie { nMoles 1; molWeight 18; }
    thermodynamics { Hf 0; Cp 4180; }
    equationOfState { rho0 998; T0 300; beta 0.0003; }
    transport { mu %g; Pr %g; }
}
"""

MU, PR = 1.0, 1.0


def thermo():
    return THERMO_TEMPLATE % (MU, PR)


SOLUTION = """
solvers
{
    p_rgh { solver PCG; preconditioner DIC; tolerance 1e-5; relTol 0; }
    p_rghFinal { $p_rgh; tolerance 1e-12; }
    "(U|h)" { solver PBiCGStab; preconditioner DILU; tolerance 1e-12; relTol 0; }
    "(U|h)Final" { $U; }
    "rho.*" { solver PCG; preconditioner DIC; tolerance 1e-10; relTol 0; }
}
SIMPLE { momentumPredictor yes; nNonOrthogonalCorrectors 0; }
PIMPLE { momentumPredictor yes; nOuterCorrectors %d; nCorrectors %d; nNonOrthogonalCorrectors 0;
         startFromSteadyState yes; }
relaxationFactors { fields { p_rgh %s; } equations { U %s; h %s; } }
boundingCoeffs
{
    p_rghMin [1 -1 -2 0 0] 50000;
    p_rghMax [1 -1 -2 0 0] 200000;
    TMin [0 0 0 1 0] %g;
    TMax [0 0 0 1 0] %g;
}
"""

# How a transient point is started: time step (fixed, or the case writer's first step of 1e-6 s
# grown under a Courant limit), PIMPLE outer and inner iterations, relaxation of p_rgh, U and h.
STARTS = {
    "fixed step": dict(deltaT=DELTA_T, adjust=False, outer=1, inner=2, relax=("1", "1", "1")),
    "case writer's": dict(deltaT=1e-6, adjust=True, outer=30, inner=1, relax=("0.5", "0.3", "0.2")),
}

FIELDS = {
    "0/U": ("volVectorField", "[0 1 -1 0 0 0 0]", "(0.05 0 0)",
            "inlet { type fixedValue; value uniform (0.05 0 0); }\n"
            "    outlet { type inletOutlet; inletValue uniform (0 0 0); value uniform (0.05 0 0); }\n"
            "    walls { type noSlip; }"),
    "0/p_rgh": ("volScalarField", "[1 -1 -2 0 0 0 0]", "100000",
                "inlet { type fixedFluxPressure; value uniform 100000; }\n"
                "    outlet { type fixedValue; value uniform 100000; }\n"
                "    walls { type fixedFluxPressure; value uniform 100000; }"),
    "0/p": ("volScalarField", "[1 -1 -2 0 0 0 0]", "100000",
            "\".*\" { type calculated; value uniform 100000; }"),
    "0/T": ("volScalarField", "[0 0 0 1 0 0 0]", "300",
            "inlet { type fixedValue; value uniform 300; }\n"
            "    outlet { type inletOutlet; inletValue uniform 300; value uniform 300; }\n"
            "    walls { type fixedValue; value uniform 310; }"),
}

TOPOSET = """
actions
(
    { name rotor; type cellSet; action new; source boxToCell;
      sourceInfo { box (0.3 -1 -1) (0.7 1 1); } }
    { name rotor; type cellZoneSet; action new; source setToCellZone;
      sourceInfo { set rotor; } }
);
"""

MRF = """
MRF1
{
    cellZone rotor; active yes; nonRotatingPatches ();
    origin (0 0.1 0.1); axis (1 0 0); omega %g;
}
"""


def outlet_flow(case, time):
    """The outlet's mass flow: the sum of the written flux on its faces."""
    with open(case.path(time, "phi")) as f:
        text = f.read()
    block = text[text.index("boundaryField"):]
    block = block[re.search(r"\boutlet\b\s*\{", block).end():]
    block = block[:block.index("}")]
    m = re.search(r"value\s+nonuniform\s+List<scalar>\s*(\d+)\s*\(([^)]*)\)", block)
    if m:
        return sum(float(v) for v in m.group(2).split())
    m = re.search(r"value\s+uniform\s+(\S+);", block)
    return float(m.group(1)) * 16


def scalars(values, n):
    return values if isinstance(values, list) else [float(values)] * n


class BoussinesqTransientTest(FoamTestCase):

    def steady_case(self):
        case = self.box(n=(10, 4, 4), size=(1, 0.2, 0.2), name="steady", g="(0 0 -9.81)",
                        endTime=400)
        for rel, (cls, dims, internal, patches) in FIELDS.items():
            case.write(rel, "dimensions %s;\ninternalField uniform %s;\nboundaryField\n{\n    %s\n}\n"
                       % (dims, internal, patches), cls=cls)
        os.remove(case.path("constant/transportProperties"))
        case.write("constant/thermophysicalProperties", thermo())
        case.write("constant/MRFProperties", MRF % OMEGA)
        case.write("system/fvSchemes", heat_schemes())
        case.write("system/fvSolution", SOLUTION % ((1, 1, "0.7", "0.5", "0.5", T_MIN, T_MAX)))
        case.write("system/topoSetDict", TOPOSET)
        case.run("topoSet")
        case.set("system/controlDict", "writeInterval", "400")
        case.run("heatSteadySolver")
        return case

    def transient_from(self, steady, name, with_phi, start=STARTS["fixed step"]):
        """The steady case's mesh and its result at 400 as the transient start at 0."""
        root = os.path.join(self.tmp, name)
        shutil.copytree(steady.path("constant"), os.path.join(root, "constant"))
        shutil.copytree(steady.path("system"), os.path.join(root, "system"))
        os.makedirs(os.path.join(root, "0"))
        for field in ("U", "p", "p_rgh", "T") + (("phi",) if with_phi else ()):
            shutil.copy(steady.path("400", field), os.path.join(root, "0", field))
        case = type(steady)(root)
        case.write("system/fvSchemes", heat_schemes("Euler"))
        case.write("system/fvSolution", SOLUTION % ((start["outer"], start["inner"]) + start["relax"]
                                                    + (T_MIN, T_MAX)))
        for key, value in (("endTime", "%g" % (STEPS * DELTA_T)), ("deltaT", "%g" % start["deltaT"]),
                           ("writeInterval", "1")):
            case.set("system/controlDict", key, value)
        if start["adjust"]:
            for key, value in (("adjustTimeStep", "true"), ("maxCo", "20")):
                case.set("system/controlDict", key, value)
        return case

    def test_transient_keeps_the_steady_point(self):
        steady = self.steady_case()
        T0 = steady.read_internal(400, "T")
        n = len(T0)
        mean_T0 = sum(T0) / n
        rise = mean_T0 - 300
        flow0 = outlet_flow(steady, "400")
        self.assertGreater(rise, 5)  # the heated walls warm the liquid
        self.assertGreater(flow0, 0)
        # Started from the steady fields with the steady flux, as the calculation run starts a
        # point: the flow rate of every step and the mean temperature stay at the steady ones
        # (within 1% of the flow and of the temperature rise), and no cell reaches a bound. A flux
        # rebuilt from U instead misses the outlet flow by 14% in the first step and heats cells
        # above the walls; with v1912's time-derivative correction of the flux, the first steps of
        # 1e-6 s drive p_rgh onto its bounds in most cells.
        for label, start in STARTS.items():
            with self.subTest(start=label):
                case = self.transient_from(steady, "transient-" + label.split()[0].strip("'"), True,
                                           start)
                rc, log = case.run("heatTransientSolver", check=False)
                self.assertEqual(rc, 0, log[-4000:])
                # The steady flux keeps the residual of its last pressure solution; the point
                # starts from it made divergence-free.
                m = re.search(r"^Start flux made divergence-free: max \|div\(phi\)\| (\S+) -> (\S+)$", log, re.M)
                self.assertIsNotNone(m, log[:4000])
                self.assertLess(float(m.group(2)), 1e-3 * float(m.group(1)))
                times = sorted((d for d in os.listdir(case.root) if re.match(r"^[0-9.e-]+$", d)
                                and float(d) > 0), key=float)
                self.assertEqual(len(times), len(re.findall(r"^Time = ", log, re.M)))
                if not start["adjust"]:
                    self.assertEqual(len(times), STEPS)
                self.assertGreaterEqual(float(times[-1]), STEPS * DELTA_T * (1 - 1e-9))  # a revolution
                counts = re.findall(r"^region0 (?:h|p_rgh)(?:Max|Min) bounded in (\d+) cells and (\d+) faces",
                                    log, re.M)
                self.assertEqual(len(counts), (2 + 2 * start["inner"]) * start["outer"] * len(times))
                self.assertEqual(set(counts), {("0", "0")},
                                 "no cell or face clipped at TMin, TMax or the bounds of p_rgh")
                for t in times:
                    T = scalars(case.read_internal(t, "T"), n)
                    self.assertLess(abs(sum(T) / n - mean_T0), 0.01 * rise, "mean T at %s" % t)
                    self.assertTrue(T_MIN < min(T) and max(T) < T_MAX, "T range at %s" % t)
                    flow = outlet_flow(case, t)
                    self.assertLess(abs(flow - flow0), 0.01 * flow0, "flow at %s" % t)

    def test_restart_does_not_start_the_point_again(self):
        # A restart of the point goes on from its written time: it makes no new start flux.
        # Without the key the steady flux is taken as it is.
        steady = self.steady_case()
        whole = self.transient_from(steady, "whole", True)
        whole.set("system/controlDict", "endTime", "%g" % (6 * DELTA_T))
        _, log = whole.run("heatTransientSolver")
        self.assertIn("Start flux made divergence-free", log)
        restarted = self.restarted(whole, ["%g" % (n * DELTA_T) for n in (5, 6)])
        _, log = restarted.run("heatTransientSolver")
        self.assertNotIn("Start flux", log)
        self.assertEqual(len(re.findall(r"^Time = ", log, re.M)), 2)

        without = self.transient_from(steady, "without", True)
        without.set("system/fvSolution", "PIMPLE/startFromSteadyState", "no")
        without.set("system/controlDict", "endTime", "%g" % DELTA_T)
        _, log = without.run("heatTransientSolver")
        self.assertNotIn("Start flux", log)


if __name__ == "__main__":
    main()
