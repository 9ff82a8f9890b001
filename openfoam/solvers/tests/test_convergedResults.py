#!/usr/bin/env python3
"""Converged results against v1912's programs: compSteadySolver against rhoSimpleFoam on a heated
laminar channel (pressure drop, outlet temperature), heatSteadySolver against buoyantSimpleFoam on
a differentially heated cavity (largest speed, heat flux through the hot wall)."""

import math

from foamcase import Case
from thermocase import ThermoTestCase, main, thermo_dict

SCHEMES = """
ddtSchemes { default steadyState; }
gradSchemes { default Gauss linear; }
divSchemes
{
    default none;
    div(phi,U) bounded Gauss linearUpwind grad(U);
    "div\\(phi,(e|h|K|Ekp)\\)" bounded Gauss linearUpwind limitedGrad;
    div(phid,p) Gauss upwind;
    div((p*(U-URel))) Gauss linear;
    div((-devRhoReff.T()&U)) Gauss linear;
    div(((rho*nuEff)*dev2(T(grad(U))))) Gauss linear;
}
laplacianSchemes { default Gauss linear corrected; }
interpolationSchemes { default linear; }
snGradSchemes { default corrected; }
"""


def box(root, nx, ny, size, patches):
    case = Case(root)
    blocks = ("vertices ( (0 0 0) (%g 0 0) (%g %g 0) (0 %g 0) (0 0 0.1) (%g 0 0.1) (%g %g 0.1) "
              "(0 %g 0.1) );\nblocks ( hex (0 1 2 3 4 5 6 7) (%d %d 1) simpleGrading (1 1 1) );\n"
              % (size[0], size[0], size[1], size[1], size[0], size[0], size[1], size[1], nx, ny))
    faces = {"left": "(0 4 7 3)", "right": "(1 2 6 5)", "bottom": "(0 1 5 4)",
             "top": "(3 7 6 2)"}
    boundary = "".join("    %s { type %s; faces (%s); }\n" % (
        name, kind, " ".join(faces[s] for s in sides)) for name, kind, sides in patches)
    boundary += "    frontBack { type empty; faces ((0 3 2 1) (4 5 6 7)); }\n"
    case.write("system/blockMeshDict", blocks + "boundary\n(\n" + boundary + ");\n")
    case.write("system/fvSchemes", SCHEMES)
    case.write("constant/turbulenceProperties", "simulationType laminar;\n")
    return case


def field(case, name, body, cls="volScalarField"):
    case.write("0/" + name, body, cls=cls)


def latest(case):
    import os
    return max((d for d in os.listdir(case.root) if d.replace(".", "").isdigit() and d != "0"),
               key=float)


class ConvergedResults(ThermoTestCase):
    def channel(self, name, application):
        nx, ny = 40, 10
        case = box(self.tmp + "/" + name, nx, ny, (0.2, 0.01),
                   (("inlet", "patch", ("left",)), ("outlet", "patch", ("right",)),
                    ("walls", "wall", ("bottom", "top"))))
        case.write("system/controlDict", """
application %s;
startFrom startTime; startTime 0; stopAt endTime; endTime 1500; deltaT 1;
writeControl timeStep; writeInterval 1500; writeFormat ascii; writePrecision 12;
timeFormat general; timePrecision 6; runTimeModifiable false;
""" % application)
        case.write("system/fvSolution", """
solvers
{
    p { solver PCG; preconditioner DIC; tolerance 1e-12; relTol 0.01; }
    "(U|e)" { solver smoothSolver; smoother symGaussSeidel; tolerance 1e-12; relTol 0.01; }
}
SIMPLE { nNonOrthogonalCorrectors 0; consistent yes; transonic no;
         residualControl { p 1e-9; U 1e-9; e 1e-9; } }
relaxationFactors { fields { p 1; rho 1; } equations { U 0.9; e 0.9; } }
""")
        case.write("constant/thermophysicalProperties", thermo_dict(kind="hePsiThermo"))
        field(case, "U", """dimensions [0 1 -1 0 0 0 0]; internalField uniform (0.5 0 0);
boundaryField { inlet { type fixedValue; value uniform (0.5 0 0); } outlet { type zeroGradient; }
walls { type noSlip; } frontBack { type empty; } }""", "volVectorField")
        field(case, "p", """dimensions [1 -1 -2 0 0 0 0]; internalField uniform 1e5;
boundaryField { inlet { type zeroGradient; } outlet { type fixedValue; value uniform 1e5; }
walls { type zeroGradient; } frontBack { type empty; } }""")
        field(case, "T", """dimensions [0 0 0 1 0 0 0]; internalField uniform 300;
boundaryField { inlet { type fixedValue; value uniform 300; } outlet { type zeroGradient; }
walls { type fixedValue; value uniform 350; } frontBack { type empty; } }""")
        case.run("blockMesh")
        return case, nx, ny

    def test_channel_against_rhoSimpleFoam(self):
        results = []
        for prog in ("compSteadySolver", "rhoSimpleFoam"):
            case, nx, ny = self.channel(prog, prog)
            _, log = case.run(prog, *(["-rotatingVelocityFields"] if prog != "rhoSimpleFoam" else []))
            t = latest(case)
            p, T = case.read_internal(t, "p"), case.read_internal(t, "T")
            drop = sum(p[j * nx] for j in range(ny)) / ny - 1e5
            outletT = sum(T[j * nx + nx - 1] for j in range(ny)) / ny
            results.append((drop, outletT - 300))
        (d1, t1), (d2, t2) = results
        print("channel (pressure drop, outlet T rise):", results)
        self.assertGreater(d2, 0.01)
        self.assertGreater(t2, 5)
        self.assertAlmostEqual(d1, d2, delta=0.01 * d2)
        self.assertAlmostEqual(t1, t2, delta=0.01 * t2)

    def cavity(self, name, application):
        n = 20
        case = box(self.tmp + "/" + name, n, n, (0.05, 0.05),
                   (("hot", "wall", ("left",)), ("cold", "wall", ("right",)),
                    ("adiabatic", "wall", ("bottom", "top"))))
        case.write("system/controlDict", """
application %s;
startFrom startTime; startTime 0; stopAt endTime; endTime 1500; deltaT 1;
writeControl timeStep; writeInterval 1500; writeFormat ascii; writePrecision 12;
timeFormat general; timePrecision 6; runTimeModifiable false;
""" % application)
        case.write("system/fvSolution", """
solvers
{
    p_rgh { solver PCG; preconditioner DIC; tolerance 1e-12; relTol 0.01; }
    "(U|h)" { solver smoothSolver; smoother symGaussSeidel; tolerance 1e-12; relTol 0.01; }
}
SIMPLE { momentumPredictor yes; nNonOrthogonalCorrectors 0; pRefCell 0; pRefValue 1e5;
         residualControl { p_rgh 1e-8; U 1e-8; h 1e-8; } }
relaxationFactors { fields { rho 1; p_rgh 0.7; } equations { U 0.5; h 0.5; } }
""")
        case.write("constant/thermophysicalProperties",
                   thermo_dict(kind="heRhoThermo", energy="sensibleEnthalpy", Cp=1000.0))
        case.write("constant/g", "dimensions [0 1 -2 0 0 0 0];\nvalue (0 -9.81 0);\n",
                   cls="uniformDimensionedVectorField")
        walls = "hot { %s } cold { %s } adiabatic { %s } frontBack { type empty; }"
        field(case, "U", "dimensions [0 1 -1 0 0 0 0]; internalField uniform (0 0 0);\n"
              "boundaryField { \".*\" { type noSlip; } frontBack { type empty; } }",
              "volVectorField")
        for name in ("p", "p_rgh"):
            field(case, name, "dimensions [1 -1 -2 0 0 0 0]; internalField uniform 1e5;\n"
                  "boundaryField { \".*\" { type %s; value uniform 1e5; } frontBack { type empty; } }"
                  % ("calculated" if name == "p" else "fixedFluxPressure"))
        field(case, "T", "dimensions [0 0 0 1 0 0 0]; internalField uniform 300;\nboundaryField { "
              + walls % ("type fixedValue; value uniform 310;", "type fixedValue; value uniform 290;",
                         "type zeroGradient;") + " }")
        case.run("blockMesh")
        return case, n

    def test_cavity_against_buoyantSimpleFoam(self):
        results = []
        for prog in ("heatSteadySolver", "buoyantSimpleFoam"):
            case, n = self.cavity(prog, prog)
            case.run(prog)
            t = latest(case)
            U, T = case.read_internal(t, "U"), case.read_internal(t, "T")
            speed = max(math.sqrt(sum(c * c for c in u)) for u in U)
            # conduction into the first cell column: k (Tw - T) / (dx/2), k = Cp mu / Pr
            k, dx = 1000.0 * 1.8e-5 / 0.7, 0.05 / n
            flux = sum(k * (310 - T[j * n]) / (dx / 2) * 0.05 / n for j in range(n))
            results.append((speed, flux))
        (s1, q1), (s2, q2) = results
        print("cavity (max |U|, hot-wall heat flux):", results)
        self.assertGreater(s2, 1e-3)
        self.assertGreater(q2, 0.1)
        self.assertAlmostEqual(s1, s2, delta=0.01 * s2)
        self.assertAlmostEqual(q1, q2, delta=0.01 * q2)


if __name__ == "__main__":
    main()
