#!/usr/bin/env python3
"""A transient heat-transfer point started from its converged steady point: a heated duct with an
MRF rotor zone, a viscous Boussinesq liquid in the energy form the case writer writes
(enthalpy without pressure work), and the same duct with a perfect gas. heatSteadySolver
converges it; the transient point starts from the steady fields and the steady flux (relative to
the MRF zone) and runs one revolution, once with a fixed step and once as the case writer starts
a transient point (steps of 1e-6 s growing under a Courant limit, 30 under-relaxed outer
iterations). heatTransientSolver starts and steps as v1912's buoyantPimpleFoam does from the same
copy: its rows (outlet flow, mean temperature) are never further from the steady point than
buoyantPimpleFoam's; a restart goes on as the run it resumes, within round-off, and two
processes give the serial result."""

import os
import re
import shutil
import struct
import subprocess

from foamcase import FoamTestCase, foam_env, main, program
from thermocase import heat_schemes

OMEGA = 50.0  # rad/s: one revolution in 0.126 s, the walls of the zone at up to 7 m/s
DELTA_T = 0.002
STEPS = 64  # a little more than one revolution
# Just outside what the inlet (300 K) and the walls (310 K) allow
T_MIN, T_MAX = 298.0, 312.0
P_RGH_MIN, P_RGH_MAX = 50000.0, 200000.0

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


# The same duct with a perfect gas (air) and the pressure work
GAS = """
thermoType
{
    type heRhoThermo; mixture pureMixture; transport const; thermo hConst;
    equationOfState perfectGas; specie specie; energy sensibleEnthalpy;
}
dpdt yes;
mixture
{
    specie { nMoles 1; molWeight 28.9; }
    thermodynamics { Hf 0; Cp 1005; }
    transport { mu 1e-3; Pr 0.7; }
}
"""


def thermo():
    return THERMO_TEMPLATE % (MU, PR)


FLUIDS = {"Boussinesq liquid": thermo(), "perfect gas": GAS}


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
PIMPLE { momentumPredictor yes; nOuterCorrectors %d; nCorrectors %d; nNonOrthogonalCorrectors 0; }
relaxationFactors { fields { p_rgh %s; } equations { U %s; h %s; } }
boundingCoeffs
{
    p_rghMin [1 -1 -2 0 0] %g;
    p_rghMax [1 -1 -2 0 0] %g;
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


def binary_internal(path):
    """The internal values of a field written in binary, vector components in a row."""
    with open(path, "rb") as f:
        text = f.read()
    m = re.search(rb"internalField\s+nonuniform\s+List<(scalar|vector)>\s*(\d+)\s*\(", text)
    n = int(m.group(2)) * (3 if m.group(1) == b"vector" else 1)
    return struct.unpack("%dd" % n, text[m.end():m.end() + 8 * n])


def scalars(values, n):
    return values if isinstance(values, list) else [float(values)] * n


class BoussinesqTransientTest(FoamTestCase):

    def steady_case(self, fluid=FLUIDS["Boussinesq liquid"], name="steady"):
        case = self.box(n=(10, 4, 4), size=(1, 0.2, 0.2), name=name, g="(0 0 -9.81)",
                        endTime=400)
        for rel, (cls, dims, internal, patches) in FIELDS.items():
            case.write(rel, "dimensions %s;\ninternalField uniform %s;\nboundaryField\n{\n    %s\n}\n"
                       % (dims, internal, patches), cls=cls)
        os.remove(case.path("constant/transportProperties"))
        case.write("constant/thermophysicalProperties", fluid)
        case.write("constant/MRFProperties", MRF % OMEGA)
        case.write("system/fvSchemes", heat_schemes())
        case.write("system/fvSolution", SOLUTION % ((1, 1, "0.7", "0.5", "0.5", P_RGH_MIN, P_RGH_MAX, T_MIN, T_MAX)))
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
                                                    + (P_RGH_MIN, P_RGH_MAX, T_MIN, T_MAX)))
        for key, value in (("endTime", "%g" % (STEPS * DELTA_T)), ("deltaT", "%g" % start["deltaT"]),
                           ("writeInterval", "1")):
            case.set("system/controlDict", key, value)
        if start["adjust"]:
            for key, value in (("adjustTimeStep", "true"), ("maxCo", "20")):
                case.set("system/controlDict", key, value)
        return case

    def rows(self, case, n, flow0, mean_T0, rise):
        """Per written time: the outlet flow off the steady one in % of it, the mean temperature
        off the steady one in % of the steady rise, the ranges of p_rgh and T."""
        times = sorted((d for d in os.listdir(case.root) if re.match(r"^[0-9.e-]+$", d)
                        and float(d) > 0), key=float)
        rows = []
        for t in times:
            T = scalars(case.read_internal(t, "T"), n)
            p_rgh = scalars(case.read_internal(t, "p_rgh"), n)
            rows.append((100 * (outlet_flow(case, t) - flow0) / flow0,
                         100 * (sum(T) / n - mean_T0) / rise, min(p_rgh), max(p_rgh), min(T), max(T)))
        return times, rows

    def test_start_no_further_from_the_steady_point_than_buoyantPimpleFoam(self):
        for fluid, properties in FLUIDS.items():
            steady = self.steady_case(properties, "steady-" + fluid.split()[-1])
            T0 = steady.read_internal(400, "T")
            n = len(T0)
            mean_T0 = sum(T0) / n
            rise = mean_T0 - 300
            flow0 = outlet_flow(steady, "400")
            self.assertGreater(rise, 5)  # the heated walls warm the fluid
            self.assertGreater(flow0, 0)
            for label, start in STARTS.items():
                with self.subTest(fluid=fluid, start=label):
                    self.start_against_buoyantPimpleFoam(steady, fluid.split()[-1] + "-" + label, start,
                                                         n, flow0, mean_T0, rise)

    def start_against_buoyantPimpleFoam(self, steady, label, start, n, flow0, mean_T0, rise):
        """One start of the steady point, ours against buoyantPimpleFoam's from the same copy."""
        tag = re.sub(r"\W+", "-", label)
        runs = {}
        for prog, with_phi in (("heatTransientSolver", True), ("buoyantPimpleFoam", True),
                               ("heatTransientSolver", False)):
            case = self.transient_from(steady, "%s-%s-%d" % (prog, tag, with_phi), with_phi,
                                       start)
            rc, log = case.run(prog, check=False)
            self.assertEqual(rc, 0, log[-4000:])
            times, rows = self.rows(case, n, flow0, mean_T0, rise)
            self.assertEqual(len(times), len(re.findall(r"^Time = ", log, re.M)))
            self.assertGreaterEqual(float(times[-1]), STEPS * DELTA_T * (1 - 1e-9))
            runs[prog, with_phi] = (times, rows, log)
        times, ours, log = runs["heatTransientSolver", True]
        v1912 = runs["buoyantPimpleFoam", True][1]
        without = runs["heatTransientSolver", False][1]
        self.assertEqual(times, runs["buoyantPimpleFoam", True][0])
        if not start["adjust"]:
            self.assertEqual(len(times), STEPS)
        # The first row within 2 points of the steady value of buoyantPimpleFoam's distance
        # from it, rows 5-20 within 1 point, the flow and the temperature rise alike; the
        # steady flux carried is never further than the flux v1912 rebuilds from U.
        for k, (a, b, c) in enumerate(zip(ours[:20], v1912[:20], without[:20])):
            if 0 < k < 4:
                continue
            margin = 2 if k == 0 else 1
            for q, name in ((0, "flow"), (1, "temperature")):
                self.assertLessEqual(abs(a[q]), abs(b[q]) + margin,
                                     "%s row %d: %s against %s" % (name, k + 1, a, b))
                self.assertLessEqual(abs(a[q]), abs(c[q]) + margin,
                                     "%s row %d with the steady flux: %s, without: %s"
                                     % (name, k + 1, a, c))
        # One revolution on, the liquid is where buoyantPimpleFoam's is. The gas is not: the work
        # of the rotating frame in our energy equation (which v1912's lacks) warms it, and its
        # density and flow follow.
        if label.startswith("liquid"):
            self.assertLess(abs(ours[-1][0] - v1912[-1][0]), 0.01)
            self.assertLess(abs(ours[-1][1] - v1912[-1][1]), 0.1)
        # The bounds clip only what v1912's own run leaves them by. The temperature is clipped
        # only in steps in which buoyantPimpleFoam's leaves its bounds (the gas after steps of
        # 1e-6 s). With steps of 1e-6 s, v1912's own first pressure lies beyond the bounds of
        # p_rgh (it projects the flux rebuilt in the MRF zone within one step, as 1/deltaT),
        # which our bounds clip; as the steps grow it comes within them, and nothing is clipped
        # in the second half of the run.
        steps = log.split("\nTime = ")[1:]
        self.assertEqual(len(steps), len(times))

        def clipped_steps(field):
            return [k for k, step in enumerate(steps)
                    if re.search(r"^region0 %s(?:Max|Min) bounded in [1-9]" % field, step, re.M)]
        for k in clipped_steps("h"):
            self.assertTrue(v1912[k][4] < T_MIN or v1912[k][5] > T_MAX, (k, v1912[k]))
        clipped = clipped_steps("p_rgh")
        if clipped:
            self.assertTrue(start["adjust"], clipped)
            self.assertTrue(v1912[0][2] < P_RGH_MIN or v1912[0][3] > P_RGH_MAX, v1912[0])
            self.assertLess(max(clipped), len(steps) // 2, clipped)
        for a in ours:
            self.assertTrue(P_RGH_MIN <= a[2] and a[3] <= P_RGH_MAX, a)

    def test_restart_and_two_processes_as_the_run(self):
        steady = self.steady_case()
        whole = self.transient_from(steady, "whole", True)
        whole.set("system/controlDict", "endTime", "%g" % (6 * DELTA_T))
        whole.set("system/controlDict", "writeFormat", "binary")
        whole.run("heatTransientSolver")
        restarted = self.restarted(whole, ["%g" % (k * DELTA_T) for k in (5, 6)])
        _, log = restarted.run("heatTransientSolver")
        self.assertEqual(len(re.findall(r"^Time = ", log, re.M)), 2)
        # The restart goes on as the run it resumes, within round-off: the energy is not written,
        # the restart makes it anew from T. A first step that takes its kinetic energy's old time
        # from its own momentum predictor misses by 1.4e-5 K.
        last = "%g" % (6 * DELTA_T)
        for field in ("U", "phi", "T", "p_rgh"):
            a, b = binary_internal(whole.path(last, field)), binary_internal(restarted.path(last, field))
            self.assertLess(max(abs(x - y) for x, y in zip(a, b)), 1e-12 * (max(a) - min(a)), field)

        parallel = self.transient_from(steady, "parallel", True)
        parallel.set("system/controlDict", "endTime", "%g" % (6 * DELTA_T))
        parallel.write("system/decomposeParDict", "numberOfSubdomains 2;\nmethod simple;\n"
                       "simpleCoeffs { n (2 1 1); delta 0.001; }\n")
        parallel.run("decomposePar")
        args = ["-n", "2", "--oversubscribe", "-x", "LD_LIBRARY_PATH", "-x", "WM_PROJECT_DIR",
                "-x", "PATH"]
        if os.geteuid() == 0:
            args.insert(0, "--allow-run-as-root")
        res = subprocess.run([os.environ.get("DUVANE_MPIEXEC") or "mpiexec", *args,
                              program("heatTransientSolver"), "-parallel", "-case", parallel.root],
                             env=foam_env(), stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             text=True, timeout=600)
        self.assertEqual(res.returncode, 0, res.stdout[-3000:])
        self.assertIn("nProcs : 2", res.stdout)
        parallel.run("reconstructPar", "-latestTime")
        serial = self.transient_from(steady, "serial", True)
        serial.set("system/controlDict", "endTime", "%g" % (6 * DELTA_T))
        serial.run("heatTransientSolver")
        for field in ("p_rgh", "T", "U"):
            a, b = serial.read_internal(last, field), parallel.read_internal(last, field)
            if field == "U":
                a, b = [c for u in a for c in u], [c for u in b for c in u]
            # Within what the first corrector's tolerance (1e-5) leaves
            span = max(a) - min(a)
            self.assertLess(max(abs(x - y) for x, y in zip(a, b)), 1e-4 * span, field)
        flow = outlet_flow(serial, last)
        self.assertLess(abs(outlet_flow(parallel, last) - flow), 1e-4 * flow)


if __name__ == "__main__":
    main()
