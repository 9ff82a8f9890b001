"""Forces on an open-ended body: the top plate of a duct alone (its faces do not close), the
machine's torque set of the efficiency and force-coefficient objects. In a compressible run
(rhoSimpleFoam, air at about Mach 0.03, absolute pressure about 1e5 Pa) the objects take the
pressure relative to pRef: their force and torque equal OpenFOAM's forces with the same pRef,
not the absolute ones, and agree within 5% with an incompressible run (simpleFoam, kinematic
pressure) of the same duct at the same inflow."""

import math

from machinecase import FoamTestCase, csv_rows, include_functions, main
from foamcase import dat_table
from test_efficiency import NAMES
from test_efficiencyCompressible import SCHEMES as COMPRESSIBLE_SCHEMES, SOLUTION

COL = {n: 1 + 2 * i for i, n in enumerate(NAMES)}
STEPS = 150
P_REF = 100000.0
MU = 0.02
RHO = P_REF / (8314.462175 / 28.9 * 300)  # the perfect gas at the outlet: 1.1612 kg/m3

BLOCKS = """
vertices ( (0 0 0) (1 0 0) (1 0.2 0) (0 0.2 0) (0 0 0.5) (1 0 0.5) (1 0.2 0.5) (0 0.2 0.5) );
blocks ( hex (0 1 2 3 4 5 6 7) (10 4 5) simpleGrading (1 1 1) );
boundary
(
    inlet  { type patch; faces ((0 4 7 3)); }
    outlet { type patch; faces ((1 2 6 5)); }
    walls  { type wall;  faces ((0 1 5 4) (3 7 6 2) (0 3 2 1)); }
    top    { type wall;  faces ((4 5 6 7)); }
);
"""

THERMO = """
thermoType
{
    type heRhoThermo; mixture pureMixture; transport const; thermo hConst;
    equationOfState perfectGas; specie specie; energy sensibleEnthalpy;
}
mixture
{
    specie { molWeight 28.9; }
    thermodynamics { Cp 1007; Hf 0; }
    transport { mu %g; Pr 0.7; }
}
""" % MU

# The compressible duct's schemes, with the incompressible run's stress term, and its solution
SCHEMES = COMPRESSIBLE_SCHEMES.replace(
    "    div(((rho*nuEff)", "    div((nuEff*dev2(T(grad(U))))) Gauss linear;\n    div(((rho*nuEff)")

WALLS = "    walls { type noSlip; }\n    top { type noSlip; }"

EFFICIENCY = """efficiency-0
{
    type efficiency;
    libs ( "libNYRAefficiency.so" );
    writeControl timeStep;
    writeInterval 1;
    inletPatchesDict { inlet 1; }
    outletPatchesDict { outlet 1; }
    torquePatchesDict { top 1; }
    pName p;
    UName U;
    rhoName %(rhoName)s;
    rhoInf %(rho)g;
    pRef %(pRef)g;
    phiName phi;
    log false;
    axis ( 1 0 0 );
    omega 100;
    origin ( 0 0 0 );
    machineType propeller;
    refDimension 0.2;
}
forces-0
{
    type NYRAForceCoeffs;
    libs ( "libNYRAForceCoeffs.so" );
    writeControl timeStep;
    writeInterval 1;
    patches ( top );
    rho %(rhoName)s;
    rhoInf %(rho)g;
    %(forcesRef)s
    CofR ( 0 0 0 );
    liftDir ( 0 0 1 );
    dragDir ( 1 0 0 );
    pitchAxis ( 0 1 0 );
    torqueAxis ( 1 0 0 );
    magUInf 10;
    lRef 1;
    Aref 0.2;
    log false;
}
"""

# OpenFOAM's own forces on the plate, relative to pRef and absolute
REFERENCE = """relativeForces
{
    type forces; libs ("libforces.so"); writeControl timeStep; writeInterval 1;
    patches (top); rho %(rhoName)s; rhoInf %(rho)g; CofR (0 0 0); pRef %(pRef)g;
}
absoluteForces
{
    type forces; libs ("libforces.so"); writeControl timeStep; writeInterval 1;
    patches (top); rho %(rhoName)s; rhoInf %(rho)g; CofR (0 0 0);
}
"""


def close(test, actual, expected, rel, msg):
    test.assertAlmostEqual(actual, expected, delta=rel * abs(expected), msg=msg)


class OpenBodyTest(FoamTestCase):

    def duct(self, name, compressible):
        case = self.box(n=(10, 4, 5), size=(1, 0.2, 0.5), name=name, endTime=STEPS)
        case.write("system/blockMeshDict", BLOCKS)
        case.run("blockMesh")
        p0 = P_REF if compressible else 0.0
        fields = {
            "0/U": ("volVectorField", "[0 1 -1 0 0 0 0]", "(10 0 0)",
                    "inlet { type fixedValue; value uniform (10 0 0); }\n"
                    "    outlet { type zeroGradient; }\n" + WALLS),
            "0/p": ("volScalarField", "[1 -1 -2 0 0 0 0]" if compressible else "[0 2 -2 0 0 0 0]",
                    "%g" % p0, "inlet { type zeroGradient; }\n"
                    "    outlet { type fixedValue; value uniform %g; }\n"
                    "    walls { type zeroGradient; }\n    top { type zeroGradient; }" % p0),
        }
        if compressible:
            fields["0/T"] = ("volScalarField", "[0 0 0 1 0 0 0]", "300",
                             "inlet { type fixedValue; value uniform 300; }\n"
                             "    outlet { type zeroGradient; }\n"
                             "    walls { type zeroGradient; }\n    top { type zeroGradient; }")
            case.write("constant/thermophysicalProperties", THERMO)
        else:
            case.write("constant/transportProperties", "transportModel Newtonian;\nnu %.12g;\n" % (MU / RHO))
        for rel, (cls, dims, internal, patches) in fields.items():
            case.write(rel, "dimensions %s;\ninternalField uniform %s;\nboundaryField\n{\n    %s\n}\n"
                       % (dims, internal, patches), cls=cls)
        case.write("system/fvSchemes", SCHEMES)
        case.write("system/fvSolution", SOLUTION)
        values = dict(rhoName="rho" if compressible else "rhoInf", rho=RHO,
                      pRef=P_REF if compressible else 0,
                      forcesRef="pRef %g;" % P_REF if compressible else "")
        include_functions(case, {"system/efficiency-0.fun": EFFICIENCY % values,
                                 "system/reference.fun": REFERENCE % values})
        case.set("system/controlDict", "writeInterval", str(STEPS))
        case.run("rhoSimpleFoam" if compressible else "simpleFoam")
        return case

    @staticmethod
    def last_row(case):
        _, rows = csv_rows(case.path("postProcessing/efficiency-0/0/efficiency.csv"))
        return [float(c) for c in rows[-1].split(",")[:-1]]

    @staticmethod
    def last_forces_row(case):
        with open(case.path("postProcessing/forces-0/0/NYRAForceCoeffs.csv")) as f:
            lines = [l for l in f.read().splitlines()[1:] if l.strip()]
        return [float(c) for c in lines[-1].split(",")]

    @staticmethod
    def openfoam(case, name):
        """Total force and moment of the last step of one of OpenFOAM's forces objects."""
        f = dat_table(case.path("postProcessing", name, "0", "force.dat"))[-1]
        m = dat_table(case.path("postProcessing", name, "0", "moment.dat"))[-1]
        return f[1:4], m[1:4]

    def test_reference_pressure_removed_and_incompressible_agreement(self):
        gas = self.duct("compressible", True)
        water = self.duct("incompressible", False)

        # The plate's faces do not close: absolute pressure pushes it by about 1e5 Pa x 0.2 m2
        F_abs, M_abs = self.openfoam(gas, "absoluteForces")
        F, M = self.openfoam(gas, "relativeForces")
        self.assertGreater(abs(F_abs[2]), 0.9 * P_REF * 0.2)
        self.assertLess(abs(F[2]), 1e-3 * abs(F_abs[2]))

        row = self.last_row(gas)
        close(self, row[COL["ax_force"]], F[0], 1e-8, "axial force relative to pRef")
        close(self, row[COL["torque"]], abs(M[0]), 1e-8, "torque relative to pRef")
        self.assertGreater(abs(M[0]), 1e-4)
        forces = self.last_forces_row(gas)
        for k, (a, b) in enumerate(zip(forces[1:13:2], F + M)):
            close(self, a, b, 1e-8, "NYRAForceCoeffs column %d relative to pRef" % (2 * k + 1))

        # The incompressible run at the same inflow: its kinematic pressure is relative already
        inc = self.last_row(water)
        Fi, Mi = self.openfoam(water, "relativeForces")
        close(self, inc[COL["ax_force"]], Fi[0], 1e-8, "incompressible axial force")
        close(self, inc[COL["torque"]], abs(Mi[0]), 1e-8, "incompressible torque")
        for q in ("ax_force", "torque", "thrust_co", "torque_co", "efficiency"):
            close(self, row[COL[q]], inc[COL[q]], 0.05, "compressible against incompressible " + q)
        inc_forces = self.last_forces_row(water)
        for k in (1, 5, 7, 13):  # F_x, F_z, T_x, T_axis
            close(self, forces[k], inc_forces[k], 0.05, "NYRAForceCoeffs column %d" % k)
        self.assertTrue(all(math.isfinite(v) for v in row))


if __name__ == "__main__":
    main()
