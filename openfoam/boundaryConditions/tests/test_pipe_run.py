#!/usr/bin/env python3
"""A real solver run on a duct: turbomachinery mass-flow inlet and fixed-mean outlet pressure,
checked with OpenFOAM's own surfaceFieldValue at every write."""

from bccase import LIBS, BcTestCase, main
from foamcase import dat_table, require_built

FUNCTIONS = """
functions
{
    inletFlux
    {
        type surfaceFieldValue; libs ("libfieldFunctionObjects.so");
        writeControl writeTime; log false; writeFields false;
        regionType patch; name inlet; operation sum; fields (phi);
    }
    outletPressure
    {
        type surfaceFieldValue; libs ("libfieldFunctionObjects.so");
        writeControl writeTime; log false; writeFields false;
        regionType patch; name outlet; operation areaAverage; fields (p);
    }
}
"""


class PipeRun(BcTestCase):
    def duct(self, solver):
        case = self.box(n=(8, 4, 4), size=(4, 1, 1), origin=(0, -0.5, -0.5), name=solver)
        case.write("system/controlDict", """
application %s;
startFrom startTime; startTime 0; stopAt endTime; endTime 6; deltaT 1;
writeControl timeStep; writeInterval 2; writeFormat ascii; writePrecision 12;
timeFormat general; timePrecision 6; runTimeModifiable false;
libs %s;
%s
""" % (solver, LIBS, FUNCTIONS))
        case.write("system/fvSchemes", """
ddtSchemes { default steadyState; }
gradSchemes { default Gauss linear; }
divSchemes { default none; div(phi,U) bounded Gauss upwind;
             div((nuEff*dev2(T(grad(U))))) Gauss linear; }
laplacianSchemes { default Gauss linear corrected; }
interpolationSchemes { default linear; }
snGradSchemes { default corrected; }
""")
        case.write("system/fvSolution", """
solvers
{
    p { solver PCG; preconditioner DIC; tolerance 1e-10; relTol 0; }
    U { solver PBiCGStab; preconditioner DILU; tolerance 1e-10; relTol 0; }
}
SIMPLE { nNonOrthogonalCorrectors 0; consistent yes; }
relaxationFactors { equations { U 0.9; } fields { p 1; } }
""")
        case.write("constant/transportProperties", "transportModel Newtonian;\nnu 0.01;\n")
        case.write("constant/turbulenceProperties", "simulationType laminar;\n")
        case.write("constant/g", "dimensions [0 1 -2 0 0 0 0];\nvalue (0 0 0);\n",
                   cls="uniformDimensionedVectorField")
        self.field(case, "U", "vv", "U", (0, 0, 0), {
            "inlet": "type turboMassFlowUniformDirectedInletVelocity; flowRate table "
                     "((0 0.5) (100 0.5)); axis (1 0 0); origin (0 0 0); circAng 20; merAng 0; "
                     "value uniform (0 0 0);",
            "outlet": "type zeroGradient;", "walls": "type noSlip;"})
        self.field(case, "p", "vs", "p", 0, {
            "inlet": "type zeroGradient;",
            "outlet": "type fixedMeanValue; meanValue constant 0; value uniform 0;",
            "walls": "type zeroGradient;"})
        return case

    def check(self, case, solver):
        _, log = case.run(solver)
        self.assertIn("Computing inletVelocityDirection distribution on patch: inlet ... done",
                      log)
        flux = dat_table(case.path("postProcessing", "inletFlux", "0", "surfaceFieldValue.dat"))
        pressure = dat_table(case.path("postProcessing", "outletPressure", "0",
                                   "surfaceFieldValue.dat"))
        self.assertEqual([r[0] for r in flux], [2, 4, 6])
        self.assertEqual([r[0] for r in pressure], [2, 4, 6])
        for r in flux:
            self.assertAlmostEqual(r[1], -0.5, places=9)
        for r in pressure:
            self.assertAlmostEqual(r[1], 0.0, places=9)
        # The outlet profile follows the flow: not one value on every face
        outlet = case.read_patch(6, "p", "outlet")
        self.assertIsInstance(outlet, list)
        self.assertGreater(max(outlet) - min(outlet), 1e-6)

    def test_simpleFoam(self):
        case = self.duct("simpleFoam")
        self.check(case, "simpleFoam")

    def test_incSteadySolver(self):
        require_built(self, "incSteadySolver")
        case = self.duct("incSteadySolver")
        self.check(case, "incSteadySolver")


if __name__ == "__main__":
    main()
