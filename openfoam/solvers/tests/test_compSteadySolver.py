#!/usr/bin/env python3
"""compSteadySolver on a coarse squareBend (hePsiThermo) and on sealed boxes: the start-up and
iteration log, the total fields of a written time against the ideal-gas relations, the energy
bounding and the mass of a closed domain."""

import os
import re

from foamcase import Case
from thermocase import R_UNIVERSAL, Gas, ThermoTestCase, janaf_cp, log_order, iterations, main, thermo_dict

SEALED = """
vertices ( (0 0 0) (1 0 0) (1 1 0) (0 1 0) (0 0 0.1) (1 0 0.1) (1 1 0.1) (0 1 0.1) );
blocks ( hex (0 1 2 3 4 5 6 7) (4 4 1) simpleGrading (1 1 1) );
boundary
(
    lid   { type wall; faces ((3 7 6 2)); }
    walls { type wall; faces ((0 4 7 3) (1 2 6 5) (0 1 5 4)); }
    sides { type empty; faces ((0 3 2 1) (4 5 6 7)); }
);
"""


class CompSteadySolver(ThermoTestCase):
    def test_squareBend_log_and_total_fields(self):
        # Table of (energy, transonic): each run checks its own log lines and fields.
        for energy, transonic in (("sensibleInternalEnergy", False),
                                  ("sensibleEnthalpy", True)):
            with self.subTest(energy=energy, transonic=transonic):
                case = self.squareBend(energy=energy, transonic=transonic,
                                       name="bend-%s" % energy)
                _, log = case.run("compSteadySolver", "-rotatingVelocityFields")
                log_order(self, log, [
                    "Create time\n", "Create mesh for time = 0\n\n",
                    "    Adding to thermo\n\n", "    Adding to rho\n\n", "    Adding to U\n\n",
                    "Reading/calculating face flux field phi\n\n",
                    "    Adding to turbulence\n\n", "    Adding to pTot\n\n",
                    "    Adding to TTot\n\n", "    Adding to MachAbs\n\n",
                    "No finite volume options present\n", "    Adding to URel\n\n",
                    "    Adding to Urt\n\n", "    Adding to MachRel\n\n", "Time = 1\n\n"])
                its = iterations(log)
                self.assertEqual(its, ["1", "2", "3"])
                self.assertEqual(log.count("Computing URel ...using MRF relative\n\n"), 3)
                self.assertEqual(log.count('Using "transonic" \n'), 3 if transonic else 0)
                self.assertEqual(log.count("Calculating pTot ... DONE\n"), 3)
                self.assertEqual(log.count("Calculating TTot ...DONE\n"), 3)
                # One iteration: momentum, pressure, continuity, URel, energy, totals, in order
                first = log[log.index("Time = 1\n"):log.index("ExecutionTime")]
                log_order(self, first, ["Solving for Ux", "Solving for p",
                                        "time step continuity errors",
                                        "Computing URel ...using MRF relative",
                                        "Solving for " + ("e" if "Internal" in energy else "h"),
                                        "Calculating pTot ... DONE", "Calculating TTot ...DONE",
                                        "Computing URel..."])
                for f in ("rho", "pTot", "TTot", "MachAbs", "MachRel", "URel", "p", "T", "U"):
                    open(case.path("3", f)).close()
                self.check_total_fields(case, 3, Gas(1007.0), patches=("outlet",))

    def test_enthalpy_clipped_to_TMax_times_Cp(self):
        case = self.squareBend(energy="sensibleEnthalpy", Cp=1000.0, endTime=1)
        with open(case.path("system/fvSolution"), "a") as f:
            f.write("boundingCoeffs { TMax 400; }\n")
        _, log = case.run("compSteadySolver", "-rotatingVelocityFields")
        m = re.search(r"region0 hMax bounded in (\d+) cells and \d+ faces, TMax \(cell\) = (\S+),",
                      log)
        self.assertIsNotNone(m, log[-3000:])
        self.assertGreater(int(m.group(1)), 0)
        self.assertEqual(float(m.group(2)), 400.0)
        # T follows the clipped enthalpy: h = Cp T of hConst
        T = case.read_internal(1, "T")
        T = T if isinstance(T, list) else [float(T)]
        self.assertAlmostEqual(max(T), 400.0, delta=1e-9)

    def test_post_processing_mode(self):
        case = self.squareBend(endTime=1)
        _, log = case.run("compSteadySolver", "-postProcess", "-func", "mag(U)")
        log_order(self, log, ["Time = 0\n", "    Adding to thermo\n", "    Adding to pTot\n",
                              "    Adding to MachAbs\n", "mag(U)", "\nEnd\n"])
        self.assertNotIn("Adding to URel", log)
        self.assertNotIn("No finite volume options", log)
        self.assertEqual([d for d in os.listdir(case.root) if re.match(r"^[\d.]+$", d)], ["0"])
        open(case.path("0", "mag(U)")).close()

    def sealed(self, name, lid, janaf=None, T0=300, Twall=400, endTime=4):
        case = Case(self.tmp + "/" + name)
        case.write("system/blockMeshDict", SEALED)
        case.write("system/controlDict", """
application compSteadySolver;
startFrom startTime; startTime 0; stopAt endTime; endTime %d; deltaT 1;
writeControl timeStep; writeInterval %d; writeFormat ascii; writePrecision 15;
timeFormat general; timePrecision 6; runTimeModifiable false;
""" % (endTime, endTime))
        with open(self.squareBend_schemes()) as f:
            case.write("system/fvSchemes", f.read().split("}", 1)[1])
        case.write("system/fvSolution", """
solvers
{
    p { solver PCG; preconditioner DIC; tolerance 1e-14; relTol 0; }
    "(U|e|h)" { solver smoothSolver; smoother symGaussSeidel; tolerance 1e-13; relTol 0; }
}
SIMPLE { nNonOrthogonalCorrectors 0; pRefCell 0; pRefValue 1e5; }
relaxationFactors { fields { p 0.3; rho 1; } equations { U 0.7; e 0.7; h 0.7; } }
""")
        case.write("constant/thermophysicalProperties", thermo_dict(
            energy="sensibleInternalEnergy", janaf=janaf, thermo="janaf" if janaf else "hConst",
            Cp=1007.0))
        case.write("constant/turbulenceProperties", "simulationType laminar;\n")
        case.write("0/U", """
dimensions [0 1 -1 0 0 0 0];
internalField uniform (0 0 0);
boundaryField
{
    lid   { type fixedValue; value uniform (%g 0 0); }
    walls { type noSlip; }
    sides { type empty; }
}
""" % lid, cls="volVectorField")
        case.write("0/p", """
dimensions [1 -1 -2 0 0 0 0];
internalField uniform 1e5;
boundaryField { ".*" { type zeroGradient; } sides { type empty; } }
""", cls="volScalarField")
        case.write("0/T", """
dimensions [0 0 0 1 0 0 0];
internalField uniform %g;
boundaryField { lid { type fixedValue; value uniform %g; } walls { type zeroGradient; }
                sides { type empty; } }
""" % (T0, Twall), cls="volScalarField")
        case.run("blockMesh")
        return case

    def squareBend_schemes(self):
        if not hasattr(self, "_schemes"):
            self._schemes = self.squareBend(name="schemes", endTime=1).path("system/fvSchemes")
        return self._schemes

    def test_sealed_box_at_rest_and_with_a_heated_lid(self):
        # At rest: pTot = p, TTot = T and MachAbs = 0 in every cell.
        case = self.sealed("rest", lid=0, Twall=300, endTime=2)
        _, log = case.run("compSteadySolver")
        self.assertNotIn("Adding to URel", log)
        self.assertNotIn("MachRel", log)
        for f in ("URel", "MachRel", "Uart"):
            self.assertFalse(os.path.exists(case.path("2", f)), f)
        p, T = case.read_internal(2, "p"), case.read_internal(2, "T")
        n = 16
        p = p if isinstance(p, list) else [float(p)] * n
        T = T if isinstance(T, list) else [float(T)] * n
        pTot, TTot, Ma = (case.read_internal(2, f) for f in ("pTot", "TTot", "MachAbs"))
        pTot = pTot if isinstance(pTot, list) else [float(pTot)] * n
        TTot = TTot if isinstance(TTot, list) else [float(TTot)] * n
        Ma = Ma if isinstance(Ma, list) else [float(Ma)] * n
        self.assertFieldsMatch(pTot, p, rel=1e-12)
        self.assertFieldsMatch(TTot, T, rel=1e-12)
        self.assertTrue(all(abs(m) < 1e-8 for m in Ma), Ma)  # U is solver noise

        # A moving, heated lid: after the pressure shift of the closed domain the written rho
        # (psi p of that moment) holds the initial mass.
        case = self.sealed("lid", lid=20)
        _, log = case.run("compSteadySolver")
        R = R_UNIVERSAL / 28.9
        T, rho = case.read_internal(4, "T"), case.read_internal(4, "rho")
        V = 1.0 / 16 * 0.1
        mass = sum(r * V for r in rho)
        self.assertGreater(max(T) - min(T), 1.0)
        self.assertGreater(max(rho) - min(rho), 1e-4)
        self.assertAlmostEqual(mass, 16 * V * 1e5 / (R * 300), delta=1e-11 * mass)

    def test_temperature_dependent_Cp_keeps_the_start_means(self):
        # janaf with a strong T dependence: TTot - T = |U|^2/(2 Cp(T0)) with the start Cp.
        coeffs = "3.0 0.004 0 0 0 0 0"
        case = self.sealed("janaf", lid=30, janaf=coeffs, T0=300, Twall=600, endTime=5)
        case.run("compSteadySolver")
        T, U, TTot = (case.read_internal(5, f) for f in ("T", "U", "TTot"))
        self.assertGreater(max(T) - 300, 1)
        R = R_UNIVERSAL / 28.9
        gas = Gas(janaf_cp(coeffs, 300, R), R=R)
        self.assertFieldsMatch(TTot, [gas.TTot(u, t) for u, t in zip(U, T)], rel=1e-11)
        # With the current cell Cp the difference would be visibly larger than rounding.
        hot = max(range(16), key=lambda i: T[i])
        now = Gas(janaf_cp(coeffs, T[hot], R), R=R)
        self.assertGreater(abs(now.TTot(U[hot], T[hot]) - TTot[hot]), 1e-6)


if __name__ == "__main__":
    main()
