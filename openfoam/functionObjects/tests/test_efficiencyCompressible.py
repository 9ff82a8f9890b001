"""The efficiency function object for a compressor and a turbine in a real run of OpenFOAM's own
rhoSimpleFoam on the box (heated walls, air as a perfect gas), checked against OpenFOAM's own
surfaceFieldValue, forces and pressure objects on the same run and the gas constants of
thermophysicalProperties."""

import math

from machinecase import TOPOSET, FoamTestCase, csv_rows, include_functions, main
from thermocase import heat_schemes
from foamcase import dat_table
from test_efficiency import NAMES

COL = {n: 1 + 2 * i for i, n in enumerate(NAMES)}
R = 8314.462175
MOL_WEIGHT = 28.9
CP = 1007.0
OMEGA = 100.0
STEPS = 4

THERMO = """
thermoType
{
    type            heRhoThermo;
    mixture         pureMixture;
    transport       const;
    thermo          hConst;
    equationOfState perfectGas;
    specie          specie;
    energy          sensibleEnthalpy;
}
mixture
{
    specie { molWeight %g; }
    thermodynamics { Cp %g; Hf 0; }
    transport { mu 0.02; Pr 0.7; }
}
""" % (MOL_WEIGHT, CP)

SCHEMES = heat_schemes()

SOLUTION = """
solvers
{
    p { solver PCG; preconditioner DIC; tolerance 1e-12; relTol 0; }
    "(U|h)" { solver PBiCGStab; preconditioner DILU; tolerance 1e-12; relTol 0; }
}
SIMPLE { nNonOrthogonalCorrectors 0; consistent yes; transonic no; }
relaxationFactors { fields { p 1; } equations { p 1; U 0.9; h 0.9; } }
"""

FIELDS = {
    "0/U": ("volVectorField", "[0 1 -1 0 0 0 0]", "(30 0 0)",
            "inlet { type fixedValue; value uniform (30 0 0); }\n"
            "    outlet { type zeroGradient; }\n    walls { type noSlip; }"),
    "0/p": ("volScalarField", "[1 -1 -2 0 0 0 0]", "100000",
            "inlet { type zeroGradient; }\n"
            "    outlet { type fixedValue; value uniform 100000; }\n    walls { type zeroGradient; }"),
    "0/T": ("volScalarField", "[0 0 0 1 0 0 0]", "300",
            "inlet { type fixedValue; value nonuniform List<scalar> 4(280 300 320 340); }\n"
            "    outlet { type inletOutlet; inletValue uniform 300; value uniform 300; }\n"
            "    walls { type fixedValue; value uniform 400; }"),
}

EFFICIENCY = """efficiency-%(i)d
{
    type efficiency;
    libs ( "libNYRAefficiency.so" );
    writeControl timeStep;
    writeInterval 1;
    inletPatchesDict { inlet 1; }
    outletPatchesDict { %(outlet)s 1; }
    torquePatchesDict { walls 1; }
    fluxWeights %(weights)s;
    pName p;
    UName U;
    rhoName rho;
    phiName phi;
    log true;
    axis ( 2 0 2 );
    omega %(omega)g;
    origin ( 0 0 0 );
    machineType %(type)s;
    %(extra)s
}
"""

# pTot and TTot come before the efficiency objects: each object executes and writes in turn
TOTALS = """pTot
{
    type pressure;
    libs ("libfieldFunctionObjects.so");
    writeControl timeStep; writeInterval 1;
    mode total; rho rho; result pTot;
}
TTot
{
    type totalTemperature;
    libs ("libefficiencyTestTotalTemperature.so");
    writeControl timeStep; writeInterval 1;
}
magSqrU
{
    type magSqr;
    libs ("libfieldFunctionObjects.so");
    writeControl timeStep; writeInterval 1;
    field U; result magSqrU;
}
faceValues
{
    type surfaceInterpolate;
    libs ("libfieldFunctionObjects.so");
    writeControl timeStep; writeInterval 1;
    fields ((p pS) (pTot pTotS) (T TS) (TTot TTotS) (magSqrU magSqrUS) (rho rhoS));
}
"""

REFERENCE_SURFACE = """%(name)s
{
    type surfaceFieldValue;
    libs ("libfieldFunctionObjects.so");
    writeControl timeStep; writeInterval 1;
    regionType patch; name %(patch)s; operation %(op)s; weightField phi;
    fields (p pTot T TTot magSqrU rho phi);
    writeFields false;
}
"""

REFERENCE = "".join(REFERENCE_SURFACE % dict(name=p + w, patch=p, op=op)
                    for p in ("inlet", "outlet")
                    for w, op in (("Area", "areaAverage"), ("Flux", "absWeightedAverage"),
                                  ("Sum", "sum"))) + """inletVolume
{
    type surfaceFieldValue;
    libs ("libfieldFunctionObjects.so");
    writeControl timeStep; writeInterval 1;
    regionType patch; name inlet; operation areaNormalIntegrate; fields (U);
    writeFields false;
}
midArea
{
    type surfaceFieldValue;
    libs ("libfieldFunctionObjects.so");
    writeControl timeStep; writeInterval 1;
    regionType faceZone; name mid; operation areaAverage;
    fields (pS pTotS TS TTotS magSqrUS rhoS phi);
    writeFields false;
}
midSum
{
    type surfaceFieldValue;
    libs ("libfieldFunctionObjects.so");
    writeControl timeStep; writeInterval 1;
    regionType faceZone; name mid; operation sum; fields (pS pTotS TS TTotS magSqrUS rhoS phi);
    writeFields false;
}
wallForces
{
    type forces;
    libs ("libforces.so");
    writeControl timeStep; writeInterval 1;
    patches (walls); rho rho; CofR (0 0 0);
}
"""


def close(test, actual, expected, rel=1e-8, msg=None):
    test.assertAlmostEqual(actual, expected, delta=rel * abs(expected) + 1e-300, msg=msg)


class CompressibleEfficiencyTest(FoamTestCase):

    def setUp(self):
        super().setUp()
        case = self.box(n=(4, 2, 2), size=(1, 0.2, 0.5), name="duct", endTime=STEPS)
        for rel, (cls, dims, internal, patches) in FIELDS.items():
            case.write(rel, "dimensions %s;\ninternalField uniform %s;\nboundaryField\n{\n    %s\n}\n"
                       % (dims, internal, patches), cls=cls)
        case.write("constant/thermophysicalProperties", THERMO)
        case.write("constant/turbulenceProperties", "simulationType laminar;\n")
        case.write("system/fvSchemes", SCHEMES)
        case.write("system/fvSolution", SOLUTION)
        case.write("system/topoSetDict", TOPOSET)
        case.run("topoSet")
        include_functions(case, {
            "system/totals.fun": TOTALS,
            "system/efficiency-0.fun": EFFICIENCY % dict(i=0, type="compressor", weights="false",
                                                         omega=OMEGA, extra="", outlet="outlet"),
            # the outlet on the face zone mid, its faces interpolated from the cells
            "system/efficiency-2.fun": EFFICIENCY % dict(i=2, type="compressor", weights="false",
                                                         omega=OMEGA, extra="", outlet="mid"),
            "system/efficiency-1.fun": EFFICIENCY % dict(i=1, type="turbine", weights="true",
                                                         omega=-OMEGA,
                                                         extra="averagingWindow 2; log debug;",
                                                         outlet="outlet"),
            "system/reference.fun": REFERENCE,
        })
        _, self.log = case.run("rhoSimpleFoam")
        self.case = case

    def rows(self, name):
        header, rows = csv_rows(self.case.path("postProcessing", name, "0", "efficiency.csv"))
        self.assertEqual(len(rows), STEPS)
        return [[float(c) for c in r.split(",")[:-1]] for r in rows]

    def reference(self, name):
        """Per step: the seven columns (p pTot T TTot magSqrU rho phi) of one surfaceFieldValue."""
        table = dat_table(self.case.path("postProcessing", name, "0", "surfaceFieldValue.dat"))
        self.assertEqual(len(table), STEPS)
        return [dict(zip(("p", "pTot", "T", "TTot", "magSqrU", "rho", "phi"), r[1:])) for r in table]

    def kappa(self):
        """kappa from the case's thermophysicalProperties, read back by foamDictionary."""
        def entry(key):
            _, out = self.case.run("foamDictionary", self.case.path("constant/thermophysicalProperties"),
                                   "-entry", key, "-value")
            return float(out.split()[-1])
        cp = entry("mixture/thermodynamics/Cp")
        rspec = R / entry("mixture/specie/molWeight")
        return cp, cp / (cp - rspec)

    def check_common(self, rows, inlet, outlet, outlet_sum, forces, moments, omega):
        sums = zip(self.reference("inletSum"), self.reference(outlet_sum))
        volumes = dat_table(self.case.path("postProcessing/inletVolume/0/surfaceFieldValue.dat"))
        axis = (1 / math.sqrt(2), 0, 1 / math.sqrt(2))  # axis (2 0 2), normalised
        for r, i, o, (si, so), vol, f, m in zip(rows, inlet, outlet, sums, volumes, forces, moments):
            close(self, r[COL["massFlowIn"]], abs(si["phi"]))
            close(self, r[COL["massFlowOut"]], abs(so["phi"]))
            # Each face's mass flux over its own density: the inlet's U.Sf
            close(self, r[COL["volFlowIn"]], abs(vol[1]))
            close(self, r[COL["volFlowOut"]], abs(so["phi"]) / o["rho"], rel=1e-2)
            for q, field, side in (("pIn", "p", i), ("pOut", "p", o), ("pTotIn", "pTot", i),
                                   ("pTotOut", "pTot", o), ("TIn", "T", i), ("TOut", "T", o),
                                   ("TTotIn", "TTot", i), ("TTotOut", "TTot", o)):
                close(self, r[COL[q]], side[field], msg=q)
            close(self, r[COL["deltaPTot"]], o["pTot"] - i["pTot"], rel=1e-6)
            close(self, r[COL["DeltaTTot"]], o["TTot"] - i["TTot"], rel=1e-6)
            close(self, r[COL["magUIn"]], math.sqrt(i["magSqrU"]))
            close(self, r[COL["magUOut"]], math.sqrt(o["magSqrU"]))
            # force.dat and moment.dat: total, pressure and viscous vectors
            Ma = sum(a * c for a, c in zip(axis, m[1:4]))
            self.assertGreater(abs(Ma), 1e-3)
            close(self, r[COL["torque"]], abs(Ma))
            close(self, r[COL["power"]], abs(omega * Ma))
            close(self, r[COL["ax_force"]], sum(a * c for a, c in zip(axis, f[1:4])))
            for q in ("phi", "psi", "head", "circAng", "adv_ratio", "thrust_co", "torque_co"):
                self.assertEqual(r[COL[q]], 0, q)

    def check_compressor(self, name, inlet, outlet_mean, outlet_sum, forces, moments, cp, kappa):
        outlet = self.reference(outlet_mean)
        rows = self.rows(name)
        self.check_common(rows, inlet, outlet, outlet_sum, forces, moments, OMEGA)
        exponent = (kappa - 1) / kappa
        for r, i, o in zip(rows, inlet, outlet):
            # the total temperature is T + |U|^2/(2 Cp) on every face, so its mean is too
            close(self, r[COL["TTotIn"]], i["T"] + i["magSqrU"] / (2 * cp))
            close(self, r[COL["TTotOut"]], o["T"] + o["magSqrU"] / (2 * cp), rel=1e-7)
            ratio = o["pTot"] / i["pTot"]
            self.assertNotEqual(ratio, 1)
            close(self, r[COL["PTotRatio"]], ratio, rel=1e-10)
            close(self, r[COL["TTotRatio"]], o["TTot"] / i["TTot"], rel=1e-10)
            self.assertGreater(abs(o["TTot"] - i["TTot"]), 1e-3)
            expected = i["TTot"] * (ratio ** exponent - 1) / (o["TTot"] - i["TTot"])
            close(self, r[COL["efficiency"]], expected, rel=1e-6)
            self.assertEqual(r[COL["effic_TT"]], 0)
            # no averaging window: every average column is 0
            self.assertEqual(r[2::2], [0] * len(NAMES))

    def test_compressor_and_turbine_against_openfoam(self):
        cp, kappa = self.kappa()
        self.assertAlmostEqual(kappa, 1.39997, places=5)
        exponent = (kappa - 1) / kappa
        forces = dat_table(self.case.path("postProcessing/wallForces/0/force.dat"))
        moments = dat_table(self.case.path("postProcessing/wallForces/0/moment.dat"))
        self.assertEqual((len(forces), len(moments)), (STEPS, STEPS))

        # Compressor, area weights: isentropic total-to-total efficiency from the ratio of the
        # inlet and outlet mean total pressures and the rise of the mean total temperature; the
        # outlet on the patch, then on the face zone mid
        inlet = self.reference("inletArea")
        for name, outlet_mean, outlet_sum in (("efficiency-0", "outletArea", "outletSum"),
                                              ("efficiency-2", "midArea", "midSum")):
            self.check_compressor(name, inlet, outlet_mean, outlet_sum, forces, moments, cp, kappa)

        # Turbine, mass-flux weights, turning the other way: total-to-static efficiency from
        # the isentropic drop to the outlet static pressure, total-to-total without the outlet's
        # kinetic energy
        inlet, outlet = self.reference("inletFlux"), self.reference("outletFlux")
        rows = self.rows("efficiency-1")
        self.check_common(rows, inlet, outlet, "outletSum", forces, moments, -OMEGA)
        for r, i, o in zip(rows, inlet, outlet):
            close(self, r[COL["PTotRatio"]], i["pTot"] / o["pTot"], rel=1e-10)
            close(self, r[COL["TTotRatio"]], i["TTot"] / o["TTot"], rel=1e-10)
            drop = i["TTot"] * (1 - (o["p"] / i["pTot"]) ** exponent)
            self.assertGreater(abs(drop), 1e-4)
            close(self, r[COL["efficiency"]], (i["TTot"] - o["TTot"]) / drop, rel=1e-6)
            close(self, r[COL["effic_TT"]], (i["TTot"] - o["TTot"]) / (drop - 0.5 * o["magSqrU"] / cp),
                  rel=1e-6)
        # averagingWindow 2: the mean of this row and the one before
        for q in ("efficiency", "pTotIn", "TTotOut", "torque"):
            close(self, rows[-1][COL[q] + 1], (rows[-1][COL[q]] + rows[-2][COL[q]]) / 2, rel=1e-9)

        # Log: the gas constants once per object, then the mass flows, torque and results
        self.assertEqual(self.log.count(" reading constants: \n nMoles =\t1\n molWeight =\t28.9\n"
                                        " cp =\t\t1007\n"), 3)
        for label, value in ((" cv =\t\t", cp - R / MOL_WEIGHT), (" R = \t\t", R),
                             (" Rspec = \t", R / MOL_WEIGHT), (" kappa = \t", kappa)):
            printed = [float(l[len(label):]) for l in self.log.splitlines() if l.startswith(label)]
            self.assertEqual(len(printed), 3, label)
            close(self, printed[0], value, rel=1e-5, msg=label)
        for label in ("massFlowIn", "massFlowOut", "torque", "efficiency"):
            lines = [l.split() for l in self.log.splitlines() if l.startswith(" %s [" % label)]
            self.assertEqual(len(lines), 3 * STEPS, label)
            self.assertEqual(lines[0][2], "=")
        self.assertEqual(self.log.count("\n totalPressureRatio [-] = "), 2 * STEPS)
        # the turbine's debug lines: inlet and outlet means
        self.assertEqual(self.log.count("\nInlet: \n pInAvg [Pa] = "), STEPS)
        self.assertEqual(self.log.count("\n magUOutAvg [m/s] = "), STEPS)
        self.assertNotIn("volumetricFlowIn", self.log)
        self.assertNotIn("Atempt to divide by zero", self.log)


if __name__ == "__main__":
    main()
