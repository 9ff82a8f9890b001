"""Tiny cases for the boundary-condition tests: a blockMesh box, fields written from Python, and
the bcDriver program, which evaluates the conditions as a solver does and prints what they
impose. Reuses the solver tests' case helper (foamcase)."""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "solvers",
                                "tests"))
from foamcase import FOAM_BIN, Case, FoamTestCase, main, run_in_budget  # noqa: E402,F401


def run_study(test, work, name):
    """Writes, meshes and calculates the study axialFan.nyra in work with the command-line program
    within the script's limit; returns its output."""
    code, out = run_in_budget(test, [os.path.join(FOAM_BIN, "Duvane"), "-setup", "axialFan.nyra",
                                     "-dir", "case", "-write", "-exec"], work, "the study " + name)
    test.assertEqual(code, 0, out[-3000:])
    test.assertIn("Calculation successfully done.", out)
    return out


LIBS = '("libNYRApressureBoundaryConditions.so" "libNYRAturboBoundaryConditions.so" ' \
       '"libNYRAtemperatureBoundaryConditions.so" "libNYRAmixingPlaneBoundaryConditions.so")'

CLASSES = {"vs": "volScalarField", "vv": "volVectorField", "ss": "surfaceScalarField"}

DIMS = {"p": "[0 2 -2 0 0 0 0]", "pa": "[1 -1 -2 0 0 0 0]", "U": "[0 1 -1 0 0 0 0]",
        "phi": "[0 3 -1 0 0 0 0]", "mphi": "[1 0 -1 0 0 0 0]", "rho": "[1 -3 0 0 0 0 0]",
        "psi": "[0 -2 2 0 0 0 0]", "T": "[0 0 0 1 0 0 0]", "none": "[0 0 0 0 0 0 0]",
        "kappa": "[1 1 -3 -1 0 0 0]"}

VALUE = re.compile(r"\(([^()]*)\)|(\S+)")


def parse_values(text):
    out = []
    for m in VALUE.finditer(text):
        if m.group(1) is not None:
            out.append(tuple(float(c) for c in m.group(1).split()))
        else:
            out.append(float(m.group(2)))
    return out


def fmt(v):
    """A value in OpenFOAM's notation: a number or a vector."""
    if isinstance(v, (tuple, list)):
        return "(%s)" % " ".join("%.17g" % c for c in v)
    return "%.17g" % v


def field_list(values, kind="scalar"):
    """A nonuniform list entry of per-face (or per-cell) values."""
    return "nonuniform List<%s> %d (%s)" % (kind, len(values), " ".join(fmt(v) for v in values))


class Run:
    """The driver's output: face geometry per patch and values per (field, patch, step, update)."""

    def __init__(self, log):
        self.log = log
        self.geom = {}
        self.values = {}
        for line in log.splitlines():
            if line.startswith("BCGEOM "):
                _, patch, _, rest = line.split(" ", 3)
                vals = parse_values(rest)
                self.geom.setdefault(patch, []).append(vals)
            elif line.startswith("BCVALUE "):
                parts = line.split(" ", 5)
                key = (parts[1], parts[2], int(parts[3]), int(parts[4]))
                self.values[key] = parse_values(parts[5]) if len(parts) > 5 else []

    def centres(self, patch):
        return [g[0] for g in self.geom[patch]]

    def areas(self, patch):
        return [g[1] for g in self.geom[patch]]

    def deltas(self, patch):
        return [g[2] for g in self.geom[patch]]

    def get(self, field, patch, step=1, update=1):
        return self.values[(field, patch, step, update)]

    def last(self, field, patch):
        keys = sorted(k for k in self.values if k[0] == field and k[1] == patch)
        return self.values[keys[-1]]


class BcTestCase(FoamTestCase):
    def assertValues(self, got, expected, tol=1e-9, msg=None):
        self.assertEqual(len(got), len(expected), msg)
        for g, e in zip(got, expected):
            if isinstance(e, (tuple, list)):
                for gc, ec in zip(g, e):
                    self.assertAlmostEqual(gc, ec, delta=tol * max(1.0, abs(ec)), msg=msg)
            else:
                self.assertAlmostEqual(g, e, delta=tol * max(1.0, abs(e)), msg=msg)

    def box(self, n=(1, 2, 2), size=(1, 1, 1), origin=(0, 0, 0), grading="(1 1 1)",
            name="case", patches=None, endTime=100):
        """A box meshed by blockMesh: inlet at the low x end, outlet at the high end, walls."""
        case = Case(os.path.join(self.tmp, name))
        x0, y0, z0 = origin
        x1, y1, z1 = x0 + size[0], y0 + size[1], z0 + size[2]
        verts = [(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0),
                 (x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)]
        patches = patches or {"inlet": "patch", "outlet": "patch", "walls": "wall"}
        faces = {"inlet": "(0 4 7 3)", "hot": "(0 4 7 3)", "outlet": "(1 2 6 5)",
                 "walls": "(0 1 5 4) (3 7 6 2) (0 3 2 1) (4 5 6 7)"}
        case.write("system/blockMeshDict", """
vertices (%s);
blocks ( hex (0 1 2 3 4 5 6 7) (%d %d %d) simpleGrading %s );
boundary
(
%s
);
""" % (" ".join(fmt(v) for v in verts), n[0], n[1], n[2], grading,
       "\n".join("    %s { type %s; faces (%s); }" % (p, t, faces[p]) for p, t in patches.items())))
        self.controlDict(case, endTime=endTime)
        case.write("system/fvSchemes", """
ddtSchemes { default steadyState; }
gradSchemes { default Gauss linear; }
divSchemes { default none; }
laplacianSchemes { default Gauss linear corrected; }
interpolationSchemes { default linear; }
snGradSchemes { default corrected; }
""")
        case.write("system/fvSolution", "solvers {}\n")
        case.run("blockMesh")
        case.patch_names = list(patches)
        return case

    def strip(self, centres, x0=0.0, z=(-0.5, 0.5), length=1.0, name="case"):
        """A row of single-cell blocks along y whose inlet faces (at x = x0) have the given y
        centres; outlet at x0 + length, walls around."""
        gap = centres[1] - centres[0] if len(centres) > 1 else 1.0
        for f in (0.5, 0.4, 0.3, 0.2, 0.1, 0.05, 0.02):
            bounds = [centres[0] - f * gap]
            for c in centres:
                bounds.append(2 * c - bounds[-1])
            if all(b > a for a, b in zip(bounds, bounds[1:])):
                break
        else:
            raise ValueError("centres %s give no strip" % (centres,))
        case = Case(os.path.join(self.tmp, name))
        x1 = x0 + length
        verts = []
        for y in bounds:
            verts += [(x0, y, z[0]), (x1, y, z[0]), (x1, y, z[1]), (x0, y, z[1])]
        blocks, inlet, outlet, walls = [], [], [], []
        for j in range(len(centres)):
            a, b = 4 * j, 4 * (j + 1)
            # hex: bottom (x0,ya,z0) (x1,ya,z0) (x1,yb,z0) (x0,yb,z0), then the same at z1
            blocks.append("hex (%d %d %d %d %d %d %d %d) (1 1 1) simpleGrading (1 1 1)"
                          % (a, a + 1, b + 1, b, a + 3, a + 2, b + 2, b + 3))
            inlet.append("(%d %d %d %d)" % (a, a + 3, b + 3, b))
            outlet.append("(%d %d %d %d)" % (a + 1, b + 1, b + 2, a + 2))
            walls.append("(%d %d %d %d)" % (a, b, b + 1, a + 1))
            walls.append("(%d %d %d %d)" % (a + 3, a + 2, b + 2, b + 3))
        n = len(centres)
        walls.append("(0 1 2 3)")
        walls.append("(%d %d %d %d)" % (4 * n, 4 * n + 3, 4 * n + 2, 4 * n + 1))
        case.write("system/blockMeshDict", """
vertices (%s);
blocks ( %s );
boundary
(
    inlet { type patch; faces (%s); }
    outlet { type patch; faces (%s); }
    walls { type wall; faces (%s); }
);
""" % (" ".join(fmt(v) for v in verts), " ".join(blocks), " ".join(inlet), " ".join(outlet),
       " ".join(walls)))
        self.controlDict(case)
        case.write("system/fvSchemes", "ddtSchemes { default steadyState; }\n"
                   "gradSchemes { default Gauss linear; }\ndivSchemes { default none; }\n"
                   "laplacianSchemes { default Gauss linear corrected; }\n"
                   "interpolationSchemes { default linear; }\n"
                   "snGradSchemes { default corrected; }\n")
        case.write("system/fvSolution", "solvers {}\n")
        case.run("blockMesh")
        case.patch_names = ["inlet", "outlet", "walls"]
        return case

    @staticmethod
    def controlDict(case, endTime=100, startFrom="startTime", extra=""):
        case.write("system/controlDict", """
application bcDriver;
startFrom %s; startTime 0; stopAt endTime; endTime %g; deltaT 1;
writeControl timeStep; writeInterval 1; writeFormat ascii; writePrecision 17;
timeFormat general; timePrecision 6; runTimeModifiable false;
libs %s;
%s
""" % (startFrom, endTime, LIBS, extra))

    @staticmethod
    def field(case, name, kind, dims, internal, boundary, time="0"):
        """Writes a field: kind vs/vv/ss, internal a value or a list, boundary {patch: entries}.
        Patches not named take the cell values (surface fields: 0)."""
        default = "type calculated; value uniform 0;" if kind == "ss" else "type zeroGradient;"
        if isinstance(internal, list):
            internal = field_list(internal, "vector" if kind == "vv" else "scalar")
        else:
            internal = "uniform " + fmt(internal)
        body = ["dimensions %s;" % DIMS.get(dims, dims), "internalField %s;" % internal,
                "boundaryField", "{"]
        for p in case.patch_names:
            entry = boundary.get(p, default)
            body.append("    %s { %s }" % (p, entry))
        body.append("}")
        case.write("%s/%s" % (time, name), "\n".join(body) + "\n", cls=CLASSES[kind])

    def drive(self, case, evaluate, patches, steps=1, updates=1, vs=(), vv=(), ss=(),
              inputs=(), perturb=None, thermo=False, write=False, check=True, assign=None):
        case.write("system/bcDriverDict", """
thermo %s;
volScalarFields (%s);
volVectorFields (%s);
surfaceScalarFields (%s);
evaluate (%s);
patches (%s);
steps %d;
updatesPerStep %d;
inputs (%s);
perturb { %s }
assign { %s }
write %s;
""" % ("true" if thermo else "false", " ".join(vs), " ".join(vv), " ".join(ss),
       " ".join(evaluate), " ".join(patches), steps, updates, " ".join(inputs),
       " ".join("%s %s;" % (k, fmt(v)) for k, v in (perturb or {}).items()),
       " ".join("%s %s;" % (k, fmt(v)) for k, v in (assign or {}).items()),
       "true" if write else "false"))
        code, log = case.run("bcDriver", check=check)
        run = Run(log)
        run.code = code
        return run

    def patch_entry(self, case, time, field, patch):
        """The written boundaryField entry of a patch, as foamDictionary prints it."""
        _, out = case.run("foamDictionary", case.path(str(time), field), "-entry",
                          "boundaryField/" + patch)
        return out
