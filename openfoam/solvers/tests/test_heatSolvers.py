#!/usr/bin/env python3
"""heatSteadySolver and heatTransientSolver on coarse hotRadiationRoom and hotRoom: the options,
the list options, the log, pTot on the static pressure (isentropic for a perfect gas,
p + 1/2 rho |U|^2 for Boussinesq), the static-mesh check and the post-processing mode."""

import math
import os
import re
import shutil

from thermocase import Gas, ThermoTestCase, log_order, main, uniform
from foamcase import solver_lines

LIST_OPTIONS = (
    ("-listSwitches", "List switches declared in libraries but not set in etc/controlDict"),
    ("-listRegisteredSwitches", "List switches registered for run-time modification"),
    ("-listUnsetSwitches", "List switches declared in libraries but not set in etc/controlDict"),
    ("-listScalarBCs", "List scalar field boundary conditions (fvPatchField<scalar>)"),
    ("-listVectorBCs", "List vector field boundary conditions (fvPatchField<vector>)"),
    ("-listFunctionObjects", "List functionObjects"),
    ("-listFvOptions", "List fvOptions"),
    ("-listTurbulenceModels", "List turbulenceModels"),
)


def coarsen(case, rel, factor):
    """Divides the cell counts of every block of a blockMeshDict by factor (at least 1)."""
    path = case.path(rel)
    with open(path) as f:
        text = f.read()

    def cells(m):
        return "(%s) simpleGrading" % " ".join(
            str(max(1, int(math.ceil(int(n) / factor)))) for n in m.group(1).split())
    with open(path, "w") as f:
        f.write(re.sub(r"\(\s*(\d+\s+\d+\s+\d+)\s*\)\s*simpleGrading", cells, text))


class HeatSolvers(ThermoTestCase):
    def hotRoom(self, name="hotRoom", endTime=10):
        case = self.tutorial("heatTransfer/buoyantPimpleFoam/hotRoom", name)
        shutil.copytree(case.path("0.orig"), case.path("0"))
        coarsen(case, "system/blockMeshDict", 2)
        for key, value in (("application", "heatTransientSolver"), ("endTime", str(endTime)),
                           ("writeInterval", "5"), ("writePrecision", "12")):
            case.set("system/controlDict", key, value)
        case.run("blockMesh")
        case.run("setFields")
        return case

    def hotRadiationRoom(self, name="hotRadiationRoom", eos=None, endTime=3):
        case = self.tutorial("heatTransfer/buoyantSimpleFoam/hotRadiationRoom", name)
        coarsen(case, "system/blockMeshDict", 5)
        for key, value in (("application", "heatSteadySolver"), ("endTime", str(endTime)),
                           ("writeInterval", str(endTime)), ("writePrecision", "12"),
                           ("startFrom", "startTime")):
            case.set("system/controlDict", key, value)
        if eos == "Boussinesq":
            path = case.path("constant", "thermophysicalProperties")
            with open(path) as f:
                text = f.read().replace("perfectGas", "Boussinesq").replace(
                    "    transport\n", "    equationOfState { rho0 1.2; T0 300; beta 3e-03; }\n"
                    "    transport\n")
            with open(path, "w") as f:
                f.write(text)
        case.run("blockMesh")
        return case

    def test_options_and_list_options(self):
        for prog in ("compSteadySolver", "compTransientSolver", "heatSteadySolver",
                     "heatTransientSolver"):
            with self.subTest(prog=prog):
                _, out = self.box(name=prog).run(prog, "-help")
                flat = re.sub(r"\s+", " ", out)
                self.assertIn("-rotatingVelocityFields Add rotating velocity fields", flat)
                self.assertIn("-postProcess Execute functionObjects only", flat)
                for option, text in LIST_OPTIONS:
                    if prog.startswith("heat"):
                        self.assertIn("%s %s" % (option, text), flat)
                    else:
                        self.assertNotIn(option + " ", flat)
        case = self.hotRoom(endTime=2)
        rc, out = case.run("heatTransientSolver", "-listTurbulenceModels", "-listFvOptions")
        self.assertEqual(rc, 0)
        log_order(self, out, ["fvOptions", "Turbulence models", "RAS models", "kEpsilon",
                              "LES models", "Smagorinsky"])
        self.assertNotIn("Create time", out)
        # -listUnsetSwitches widens the switch listing
        _, plain = case.run("heatSteadySolver", "-listSwitches")
        _, unset = case.run("heatSteadySolver", "-listSwitches", "-listUnsetSwitches")
        self.assertNotIn("Create time", plain + unset)
        self.assertNotEqual(unset, plain)
        _, bcs = case.run("heatSteadySolver", "-listScalarBCs")
        self.assertIn("scalarBCs", bcs)
        self.assertIn("fixedFluxPressure", bcs)

    def test_hotRoom_transient(self):
        case = self.hotRoom()
        _, log = case.run("heatTransientSolver", "-rotatingVelocityFields")
        log_order(self, log, [
            "Create time\n", "Reading thermophysical properties\n\n", "Reading field U\n\n",
            "Reading/calculating face flux field phi\n\n", "Creating turbulence model\n\n",
            "\nReading g\n", "\nReading hRef\n", "Calculating field g.h\n\n",
            "Reading field p_rgh\n\n", "Creating field dpdt\n\n", "    Adding to pTot\n\n",
            "    Adding to TTot\n\n", "    Adding to MachAbs\n\n",
            "Creating field kinetic energy K\n\n", "No finite volume options present\n",
            "Courant Number mean: ", "    Adding to URel\n\n", "    Adding to MachRel\n\n",
            "\nStarting time loop\n", "Courant Number mean: ", "deltaT = 2\nTime = 2\n"])
        steps = re.findall(r"^Time = (\S+)$", log, re.M)
        self.assertEqual(len(steps), 5)
        self.assertEqual(log.count("deltaT = 2\n"), 5)
        self.assertEqual(log.count("Calculating TTot ...DONE\n"), 5)
        self.assertNotIn("WARNING", log.upper().replace("WARNING : \n    FROM FUNCTION "
                                                        "FOAM::FILENAME FOAM::CWD_L()", ""))
        # pTot is isentropic on the static pressure p (not on p_rgh) with the start means
        gas = Gas(1000.0)
        p, U, T, pTot = (case.read_internal(10, f) for f in ("p", "U", "T", "pTot"))
        prgh = case.read_internal(10, "p_rgh")
        self.assertGreater(max(abs(a - b) for a, b in zip(p, prgh)), 10)
        self.assertFieldsMatch(pTot, [gas.pTot(a, u, t) for a, u, t in zip(p, U, T)])
        self.check_total_fields(case, 10, gas)

    def test_hotRoom_pressure_solves_as_buoyantPimpleFoam(self):
        # hotRoom's p_rgh (relTol 0.01) and p_rghFinal (relTol 0) differ: in every step the first
        # pressure corrector stops at its relative tolerance and only the last one takes the Final
        # settings down to the absolute tolerance, as v1912's buoyantPimpleFoam selects them.
        def pressure(text):
            lines = [l for l in solver_lines(text) if "Solving for p_rgh," in l]
            return [tuple(float(x) for x in re.search(
                r"Initial residual = (\S+), Final residual = (\S+),", l).groups()) for l in lines]
        for program in ("heatTransientSolver", "buoyantPimpleFoam"):
            with self.subTest(program):
                _, log = self.hotRoom(program, endTime=4).run(program)
                solves = pressure(log)
                self.assertEqual(len(solves), 4)  # two steps of two correctors
                for first, last in (solves[0:2], solves[2:4]):
                    self.assertLessEqual(first[1], 0.01 * first[0])
                    self.assertGreater(first[1], 1e-8)
                    self.assertLess(last[1], 1e-8)

    def test_hotRoom_moving_mesh_and_post_processing(self):
        case = self.hotRoom("moving", endTime=2)
        case.write("constant/dynamicMeshDict",
                   "dynamicFvMesh dynamicMotionSolverFvMesh;\nmotionSolver solidBody;\n")
        rc, log = case.run("heatTransientSolver", check=False)
        self.assertNotEqual(rc, 0)
        self.assertIn("FOAM FATAL IO ERROR", log)
        self.assertIn("constant/dynamicMeshDict", log)
        self.assertIn("dynamicMotionSolverFvMesh", log)
        self.assertNotIn("Starting time loop", log)
        # A static mesh type is accepted
        case.write("constant/dynamicMeshDict", "dynamicFvMesh staticFvMesh;\n")
        times = lambda: sorted(d for d in os.listdir(case.root) if re.match(r"^[\d.]+$", d))
        before = times()
        rc, log = case.run("heatTransientSolver", "-postProcess", "-func", "mag(U)")
        self.assertIn("Time = 0\n", log)
        self.assertIn("    Adding to pTot\n", log)
        self.assertIn("\nEnd\n", log)
        self.assertEqual(times(), before)
        open(case.path("0", "mag(U)")).close()
        self.assertFalse(os.path.exists(case.path("0", "pTot")))

    def test_hotRadiationRoom_steady_perfect_gas_and_Boussinesq(self):
        case = self.hotRadiationRoom()
        _, log = case.run("heatSteadySolver", "-rotatingVelocityFields")
        self.assertIn("Selecting radiationModel P1", log)
        self.assertEqual(log.count("rho max/min : "), 3)
        first = log[log.index("Time = 1\n"):log.index("ExecutionTime")]
        log_order(self, first, ["Solving for Ux", "Solving for h", "Solving for G",
                                "Solving for p_rgh", "time step continuity errors",
                                "rho max/min : ", "Calculating pTot ... DONE",
                                "Calculating TTot ...DONE"])
        for f in ("pTot", "TTot", "MachAbs", "MachRel", "URel", "rho", "p_rgh"):
            open(case.path("3", f)).close()
        self.check_total_fields(case, 3, Gas(1000.0))

        case = self.hotRadiationRoom("boussinesq", eos="Boussinesq")
        _, log = case.run("heatSteadySolver", "-rotatingVelocityFields")
        for f in ("TTot", "MachAbs", "MachRel"):
            self.assertNotIn("Adding to " + f, log)
            self.assertFalse(os.path.exists(case.path("3", f)))
        self.assertEqual(log.count("Calculating pTot ... DONE\n"), 3)
        self.assertNotIn("Calculating TTot", log)
        p, U, rho, pTot = (case.read_internal(3, f) for f in ("p", "U", "rho", "pTot"))
        n = len(pTot)
        p, rho = uniform(p, n), uniform(rho, n)
        self.assertGreater(max(sum(c * c for c in u) for u in U), 1e-12)
        self.assertFieldsMatch(pTot, [a + 0.5 * r * sum(c * c for c in u)
                                      for a, u, r in zip(p, U, rho)], rel=1e-11)


    def test_boussinesq_internal_energy_clipped_at_TMax(self):
        # A Boussinesq internal energy at absolute pressure, Es = Cp T - p/rho(T), lies far below
        # Cv T: the limit is the model's own energy at TMax, so the clipped cells get T = TMax.
        boussinesq = ("equationOfState Boussinesq; specie specie; energy sensibleInternalEnergy;",
                      "    equationOfState { rho0 1.2; T0 300; beta 3e-03; }\n    transport\n")
        cases = (
            ("heatTransientSolver", lambda: self.hotRoom("hotRoomBoussinesq", endTime=2), 2,
             "div(phiv,p) Gauss linear;"),
            ("heatSteadySolver", lambda: self.hotRadiationRoom("roomBoussinesq", endTime=1), 1,
             "div(phi,e) bounded Gauss upwind; div(phi,Ekp) bounded Gauss upwind;"),
        )
        for prog, make, time, schemes in cases:
            with self.subTest(prog=prog):
                case = make()
                path = case.path("constant", "thermophysicalProperties")
                with open(path) as f:
                    text = f.read()
                text = re.sub(r"equationOfState\s+perfectGas;\s*specie\s+specie;\s*energy\s+"
                              r"sensibleEnthalpy;", boussinesq[0], text)
                text = text.replace("    transport\n", boussinesq[1], 1)
                with open(path, "w") as f:
                    f.write(text)
                path = case.path("system", "fvSchemes")
                with open(path) as f:
                    text = f.read()
                with open(path, "w") as f:
                    f.write(text.replace("div(phi,U)", schemes + "\n    div(phi,U)", 1))
                path = case.path("system", "fvSolution")
                with open(path) as f:
                    text = f.read()
                with open(path, "w") as f:
                    f.write(text.replace('"(U|h|k|epsilon)"', '"(U|h|e|k|epsilon)"')
                            .replace("        h               0.2;\n",
                                     "        h               0.2;\n        e 0.2;\n")
                            + "boundingCoeffs { TMax 310; }\n")
                # Warm start above TMax in the lower half of the cells, hotRoom's heater faces
                # back to the floor's 300 K. P1's source linearises he as Cp T, far off for this
                # Es: the steady room runs without radiation.
                with open(case.path("constant", "polyMesh", "owner")) as f:
                    n = int(re.search(r"nCells:\s*(\d+)", f.read()).group(1))
                cells = " ".join("320" if i < n // 2 else "300" for i in range(n))
                case.set("0/T", "internalField", "nonuniform List<scalar> %d (%s)" % (n, cells))
                if prog == "heatTransientSolver":
                    case.set("0/T", "boundaryField/floor/value", "uniform 300")
                    case.set("system/controlDict", "writeInterval", "1")
                else:
                    os.remove(case.path("constant", "radiationProperties"))
                rc, log = case.run(prog, check=False)
                self.assertEqual(rc, 0, log[:6000])
                self.assertNotIn("FOAM FATAL", log)
                step = log[log.index("\nTime = "):log.index("ExecutionTime")]
                m = re.search(r"^region0 eMax bounded in (\d+) cells and (\d+) faces, "
                              r"TMax \(cell\) = (\S+), TMax \(face\) = (\S+)$", step, re.M)
                self.assertIsNotNone(m, step[-3000:])
                clipped = int(m.group(1))
                self.assertGreater(clipped, 0, m.group(0))
                self.assertEqual(float(m.group(3)), 310.0)
                self.assertLessEqual(float(m.group(4)), 310.0)
                T = case.read_internal(time, "T")
                self.assertIsInstance(T, list)
                self.assertAlmostEqual(max(T), 310.0, delta=1e-9)
                self.assertEqual(sum(1 for t in T if abs(t - 310.0) < 1e-9), clipped)
                self.assertLess(clipped, len(T))


if __name__ == "__main__":
    main()
