"""Compressible and heat-transfer cases for the solver tests: coarsened v1912 tutorials and
blockMesh boxes with a thermophysical model, and the ideal-gas relations of the total fields."""

import math
import re

from foamcase import FoamTestCase, main  # noqa: F401 (re-exported)

# OpenFOAM's RR from etc/controlDict: 1e3 k/mu
R_UNIVERSAL = 6.0221417930e+23 * 1.38065e-23 * 1e3  # OpenFOAM v1912: 1e3 NA k, J/(kmol K)


def thermo_dict(kind="hePsiThermo", energy="sensibleInternalEnergy", eos="perfectGas",
                thermo="hConst", Cp=1007.0, W=28.9, janaf=None, rho=None):
    """A pureMixture thermophysicalProperties body."""
    thermodynamics = "Cp %g; Hf 0;" % Cp
    if janaf:
        thermodynamics = ("Tlow 100; Thigh 2000; Tcommon 1000; highCpCoeffs (%s); "
                          "lowCpCoeffs (%s);" % (janaf, janaf))
    eos_entry = ""
    if eos == "rhoConst":
        eos_entry = "equationOfState { rho %g; }" % rho
    elif eos == "Boussinesq":
        eos_entry = "equationOfState { rho0 %g; T0 300; beta 3e-03; }" % rho
    return """
thermoType
{
    type %s; mixture pureMixture; transport %s; thermo %s;
    equationOfState %s; specie specie; energy %s;
}
mixture
{
    specie { molWeight %g; }
    thermodynamics { %s }
    transport { mu 1.8e-05; Pr 0.7; As 1.4792e-06; Ts 116; }
    %s
}
""" % (kind, "sutherland" if janaf else "const", thermo, eos, energy, W, thermodynamics,
       eos_entry)


def heat_schemes(ddt="steadyState"):
    """The schemes of a laminar heat-transfer run that solves for the enthalpy h."""
    return """
ddtSchemes { default %s; }
gradSchemes { default Gauss linear; }
divSchemes
{
    default none;
    div(phi,U) bounded Gauss upwind;
    div(phi,h) bounded Gauss upwind;
    div(phi,K) bounded Gauss upwind;
    div(((rho*nuEff)*dev2(T(grad(U))))) Gauss linear;
}
laplacianSchemes { default Gauss linear corrected; }
interpolationSchemes { default linear; }
snGradSchemes { default corrected; }
""" % ddt


class Gas:
    """The mean heat capacities of a constant-Cp perfect gas and the total fields they give."""

    def __init__(self, Cp, W=28.9, R=None):
        self.Cp = Cp
        self.R = R if R else R_UNIVERSAL / W
        self.Cv = Cp - self.R
        self.gamma = Cp / self.Cv

    def ratio(self, U, T):
        return 1 + (self.gamma - 1) * 0.5 * sum(c * c for c in U) / (self.gamma * self.R * T)

    def pTot(self, p, U, T):
        return p * self.ratio(U, T) ** (self.gamma / (self.gamma - 1))

    def TTot(self, U, T):
        return T * self.ratio(U, T)

    def Mach(self, U, T):
        return math.sqrt(sum(c * c for c in U)) / math.sqrt(self.gamma * self.R * T)


def janaf_cp(coeffs, T, R):
    """Cp of janaf coefficients at T, for the specific gas constant R."""
    a = [float(c) for c in coeffs.split()]
    return R * ((((a[4] * T + a[3]) * T + a[2]) * T + a[1]) * T + a[0])


def uniform(value, n):
    """An internal or patch field read by Case as a list of n values."""
    if isinstance(value, list):
        return value
    if value.startswith("("):
        v = tuple(float(c) for c in value.strip("()").split())
    else:
        v = float(value)
    return [v] * n


class ThermoTestCase(FoamTestCase):
    def squareBend(self, energy="sensibleInternalEnergy", transonic=False, Cp=1007.0,
                   endTime=3, name="squareBend"):
        """squareBend with about 900 cells and a hePsiThermo laminar gas."""
        case = self.tutorial("compressible/rhoSimpleFoam/squareBend", name)
        path = case.path("system", "blockMeshDict")
        with open(path) as f:
            text = f.read()
        for old, new in (("( 20 20 20)", "(4 4 4)"), ("(200 20 20)", "(40 4 4)"),
                         ("( 30 20 20)", "(6 4 4)")):
            text = text.replace(old, new)
        with open(path, "w") as f:
            f.write(text)
        case.write("constant/thermophysicalProperties",
                   thermo_dict(energy=energy, Cp=Cp, W=28.9))
        case.write("constant/turbulenceProperties", "simulationType laminar;\n")
        case.write("system/fvSchemes", """
ddtSchemes { default steadyState; }
gradSchemes { default Gauss linear; }
divSchemes
{
    default none;
    div(phi,U) bounded Gauss upwind;
    div(phi,e) bounded Gauss upwind;
    div(phi,h) bounded Gauss upwind;
    div(phi,K) bounded Gauss upwind;
    div(phi,Ekp) bounded Gauss upwind;
    div(phid,p) Gauss upwind;
    div((p*(U-URel))) Gauss linear;
    div((-devRhoReff.T()&U)) Gauss linear;
    div(((rho*nuEff)*dev2(T(grad(U))))) Gauss linear;
}
laplacianSchemes { default Gauss linear corrected; }
interpolationSchemes { default linear; }
snGradSchemes { default corrected; }
""")
        case.write("system/fvSolution", """
solvers
{
    p { solver GAMG; tolerance 1e-10; relTol 0.01; smoother GaussSeidel; }
    "(U|e|h)" { solver smoothSolver; smoother symGaussSeidel; tolerance 1e-10; relTol 0.01; }
}
SIMPLE { nNonOrthogonalCorrectors 0; transonic %s; }
relaxationFactors { fields { p 0.3; rho 1; } equations { p 1; U 0.7; "(e|h)" 0.7; } }
""" % ("yes" if transonic else "no"))
        for key, value in (("application", "compSteadySolver"), ("endTime", str(endTime)),
                           ("writeInterval", str(endTime)), ("writePrecision", "12")):
            case.set("system/controlDict", key, value)
        case.run("blockMesh")
        return case

    def assertFieldsMatch(self, actual, expected, rel=1e-9, msg=""):
        self.assertEqual(len(actual), len(expected), msg)
        for i, (a, e) in enumerate(zip(actual, expected)):
            self.assertLessEqual(abs(a - e), rel * max(abs(e), 1e-300) + 1e-300,
                                 "%s[%d]: %r != %r" % (msg, i, a, e))

    def check_total_fields(self, case, time, gas, patches=(), mach=True):
        """pTot, TTot and MachAbs of a written time against the ideal-gas relations, on cells
        and on the faces of the given patches."""
        places = [(case.read_internal, (time,))] + \
            [(lambda t, f, pa=pa: case.read_patch(t, f, pa), (time,)) for pa in patches]
        for read, args in places:
            p = read(*args, "p")
            n = len(p) if isinstance(p, list) else None
            T = read(*args, "T")
            U = read(*args, "U")
            if n is None:
                n = len(T) if isinstance(T, list) else (len(U) if isinstance(U, list) else 1)
            p, T, U = uniform(p, n), uniform(T, n), uniform(U, n)
            self.assertFieldsMatch(uniform(read(*args, "pTot"), n),
                                   [gas.pTot(a, b, c) for a, b, c in zip(p, U, T)], msg="pTot")
            self.assertFieldsMatch(uniform(read(*args, "TTot"), n),
                                   [gas.TTot(b, c) for b, c in zip(U, T)], msg="TTot")
            if mach:
                self.assertFieldsMatch(uniform(read(*args, "MachAbs"), n),
                                       [gas.Mach(b, c) for b, c in zip(U, T)], rel=1e-8,
                                       msg="MachAbs")


def log_order(test, log, texts):
    """Asserts that the texts appear in the log in this order."""
    at = 0
    for t in texts:
        i = log.find(t, at)
        test.assertGreaterEqual(i, 0, "missing after position %d: %r" % (at, t))
        at = i + len(t)


def iterations(log):
    return re.findall(r"^Time = (\S+)$", log, re.M)
