#!/usr/bin/env python3
"""A real rhoSimpleFoam run on a heated duct: isentropic total-temperature inlet, velocity from the
total-temperature drop, fixed heat flux on the walls (checked with OpenFOAM's wallHeatFlux) and a
uniform total temperature at the outlet."""

import math

from bccase import LIBS, BcTestCase, main
from foamcase import dat_rows
from test_temperature import thermo

CP, R = 1005.0, 287.0
G = (CP / (CP - R) - 1) / (CP / (CP - R))
T0, P0, Q = 300.0, 100010.0, 1000.0


class RhoRun(BcTestCase):
    def duct(self):
        case = self.box(n=(8, 3, 3), size=(4, 1, 1), origin=(0, -0.5, -0.5), name="rho")
        case.write("system/controlDict", """
application rhoSimpleFoam;
startFrom startTime; startTime 0; stopAt endTime; endTime 5; deltaT 1;
writeControl timeStep; writeInterval 1; writeFormat ascii; writePrecision 15;
timeFormat general; timePrecision 6; runTimeModifiable false;
libs %s;
functions
{
    wallHeatFlux
    {
        type wallHeatFlux; libs ("libfieldFunctionObjects.so");
        writeControl writeTime; log false; writeFields false; patches (walls);
    }
}
""" % LIBS)
        case.write("system/fvSchemes", """
ddtSchemes { default steadyState; }
gradSchemes { default Gauss linear; }
divSchemes
{
    default none;
    div(phi,U) bounded Gauss upwind; div(phi,h) bounded Gauss upwind;
    div(phi,K) bounded Gauss upwind; div(((rho*nuEff)*dev2(T(grad(U))))) Gauss linear;
}
laplacianSchemes { default Gauss linear corrected; }
interpolationSchemes { default linear; }
snGradSchemes { default corrected; }
""")
        case.write("system/fvSolution", """
solvers
{
    p { solver PCG; preconditioner DIC; tolerance 1e-10; relTol 0; }
    "(U|h)" { solver PBiCGStab; preconditioner DILU; tolerance 1e-10; relTol 0; }
}
SIMPLE { nNonOrthogonalCorrectors 0; consistent yes; pMinFactor 0.5; pMaxFactor 2; }
relaxationFactors { fields { p 1; } equations { U 0.9; h 0.9; } }
""")
        thermo(case, CP, R, mu=1e-3)
        case.write("constant/turbulenceProperties", "simulationType laminar;\n")
        self.field(case, "p", "vs", "pa", 1e5, {
            "inlet": "type fixedFluxPressure; value uniform 1e5;",
            "outlet": "type fixedValue; value uniform 1e5;",
            "walls": "type zeroGradient;"})
        self.field(case, "T", "vs", "T", 300, {
            "inlet": "type isentropicTotalTemperature; p p; T0 uniform %g; p0 uniform %g;"
                     % (T0, P0),
            "outlet": "type uniformTotalTemperature; gamma 1.4; psi thermo:psi; "
                      "temperature table ((0 300) (10 300)); value $internalField;",
            "walls": "type externalHeatedWallHeatFluxTemperature; kappaMethod fluidThermo; "
                     "q uniform %g; value uniform 300;" % Q})
        self.field(case, "U", "vv", "U", (0, 0, 0), {
            "inlet": "type temperatureDirectedInletVelocity; T0 uniform %g; "
                     "inletDirection uniform (1 0 0); cylindricalCS off; omega (0 0 0); "
                     "value uniform (0 0 0);" % T0,
            "outlet": "type zeroGradient;", "walls": "type noSlip;"})
        return case

    def test_rhoSimpleFoam(self):
        case = self.duct()
        _, log = case.run("/usr/bin/rhoSimpleFoam")
        self.assertIn("\nEnd\n", log)
        for time in (4, 5):
            T = case.read_patch(time, "T", "inlet")
            U = case.read_patch(time, "U", "inlet")
            self.assertEqual(len(U), 9)
            # the velocity follows the written face temperature: the last update of the step
            for t, u in zip(T if isinstance(T, list) else [float(T)] * 9, U):
                self.assertAlmostEqual(u[0], math.sqrt(2 * CP * (T0 - t)), delta=1e-6)
                self.assertEqual(u[1:], (0.0, 0.0))
        # the energy equation of step 5 takes the inlet pressure of step 4
        p4 = case.read_patch(4, "p", "inlet")
        T5 = case.read_patch(5, "T", "inlet")
        for p, t in zip(p4, T5):
            self.assertAlmostEqual(t, T0 * (p / P0) ** G, delta=1e-9)
        self.assertGreater(min(T5), 299.5)
        self.assertLess(max(T5), T0)
        # wall heat flux into the fluid is the prescribed one: min, max and integral over 16 m2
        rows = dat_rows(case.path("postProcessing", "wallHeatFlux", "0", "wallHeatFlux.dat"))
        self.assertEqual([(r[0], r[1]) for r in rows], [(str(t), "walls") for t in range(1, 6)])
        for r in ([float(v) for v in r[:1] + r[2:]] for r in rows):
            self.assertAlmostEqual(r[1], Q, delta=1e-6 * Q)
            self.assertAlmostEqual(r[2], Q, delta=1e-6 * Q)
            self.assertAlmostEqual(r[3], 16 * Q, delta=1e-6 * Q)


if __name__ == "__main__":
    main()
