#!/usr/bin/env python3
"""Real incSteadySolver runs through a mixing-plane interface on the two-block annulus, with the
field entries the case writer writes ("mixingInterface" for U on the inlet side and for p on the
outlet side): the flow crosses the interface conserved, the duct's interface pressure is the
rotor side's band mean, checkMesh and renumberMesh take the mesh, and 2 ranks give the serial
face values."""

from bccase import main
from foamcase import dat_table, require_built
from mixingcase import IN, OUT, MixingTestCase, interface_entries

FUNCTIONS = """
functions
{
%s
}
"""
FLUX = """
    %s
    {
        type surfaceFieldValue; libs ("libfieldFunctionObjects.so");
        writeControl writeTime; log false; writeFields false;
        regionType patch; name %s; operation %s; fields (%s);
    }
"""


class MixingRun(MixingTestCase):
    def setUp(self):
        super().setUp()
        require_built(self, "incSteadySolver")

    def machine(self, name="case", endTime=40, n=(4, 4, 6), planes=2):
        case = self.annulus(name=name, n=n,
                            out_entries=interface_entries(IN, planes=planes),
                            in_entries=interface_entries(OUT, planes=planes))
        functions = "".join(FLUX % (n, p, op, f) for n, p, op, f in (
            ("inletFlux", "inlet", "sum", "phi"), ("outFlux", OUT, "sum", "phi"),
            ("inFlux", IN, "sum", "phi"), ("outletFlux", "outlet", "sum", "phi")))
        from bccase import LIBS
        case.write("system/controlDict", """
application incSteadySolver;
startFrom startTime; startTime 0; stopAt endTime; endTime %d; deltaT 1;
writeControl timeStep; writeInterval %d; writeFormat ascii; writePrecision 12;
timeFormat general; timePrecision 6; runTimeModifiable false;
libs %s;
%s
""" % (endTime, endTime, LIBS, FUNCTIONS % functions))
        case.write("system/fvSchemes", """
ddtSchemes { default steadyState; }
gradSchemes { default Gauss linear; }
divSchemes { default none; div(phi,U) bounded Gauss upwind;
             div((nuEff*dev2(T(grad(U))))) Gauss linear; }
laplacianSchemes { default Gauss linear corrected; }
interpolationSchemes { default linear; }
snGradSchemes { default corrected; }
wallDist { method meshWave; }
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
        # the case writer's entries; walls move with nothing here
        self.field(case, "U", "vv", "U", (0, 0, 0), {
            "inlet": "type fixedValue; value uniform (0 0 1);",
            OUT: "type inletOutlet; inletValue uniform (0 0 0); value $internalField;",
            IN: "type mixingInterface; value $internalField;",
            "outlet": "type inletOutlet; inletValue uniform (0 0 0); value $internalField;",
            "hub": "type noSlip;", "shroud": "type noSlip;", "sides": "type slip;"})
        self.field(case, "p", "vs", "p", 0, {
            OUT: "type mixingInterface; value $internalField;",
            IN: "type zeroGradient;",
            "outlet": "type fixedValue; value uniform 0;"})
        return case

    def fluxes(self, case, time):
        out = {}
        for n in ("inletFlux", "outFlux", "inFlux", "outletFlux"):
            rows = dat_table(case.path("postProcessing", n, "0", "surfaceFieldValue.dat"))
            self.assertEqual(rows[-1][0], time)
            out[n] = rows[-1][1]
        return out

    def test_flow_crosses_the_interface(self):
        case = self.machine()
        _, clog = case.run("checkMesh")
        self.assertIn("Mesh OK.", clog)
        case.run("renumberMesh", "-overwrite")
        _, log = case.run("incSteadySolver")
        self.assertIn("\nEnd\n", log)
        self.assertNotIn("nan", log.lower())
        f = self.fluxes(case, 40)
        inflow = -f["inletFlux"]
        self.assertGreater(inflow, 0.1)
        # what leaves the duct enters the rotor and leaves it
        self.assertAlmostEqual(f["outFlux"], inflow, delta=1e-6 * inflow)
        self.assertAlmostEqual(-f["inFlux"], inflow, delta=1e-3 * inflow)
        self.assertAlmostEqual(f["outletFlux"], inflow, delta=1e-3 * inflow)
        # the rotor's interface faces carry the flow into the rotor; the duct's pressure there
        # is the rotor side's band mean: one value on the two inner rings of faces (band 0), one
        # on the outer ring (band 1) and a mix on the ring whose chords dip below the edge
        U = case.read_patch(40, "U", IN)
        self.assertTrue(all(u[2] > 0 for u in U))
        p = case.read_patch(40, "p", OUT)
        counts = {}
        for v in p:
            counts[round(v, 9)] = counts.get(round(v, 9), 0) + 1
        self.assertEqual(sorted(counts.values()), [4, 4, 8], p)
        return case

    def test_two_ranks_give_the_serial_face_values(self):
        serial = self.machine(name="serial", endTime=10)
        serial.run("incSteadySolver")
        case = self.machine(name="parallel", endTime=10)
        log = self.decompose(case)
        self.assertIn("Processor 1", log)
        _, plog = self.mpirun(case, "incSteadySolver")
        self.assertIn("nProcs : 2", plog)
        self.assertIn("\nEnd\n", plog)
        case.run("reconstructPar", "-latestTime")
        for field, patch in (("U", IN), ("p", OUT)):
            s = serial.read_patch(10, field, patch)
            p = case.read_patch(10, field, patch)
            self.assertEqual(len(s), len(p))
            for a, b in zip(s, p):
                if isinstance(a, tuple):
                    for x, y in zip(a, b):
                        self.assertAlmostEqual(x, y, delta=1e-6)
                else:
                    self.assertAlmostEqual(a, b, delta=1e-6)


if __name__ == "__main__":
    main()
