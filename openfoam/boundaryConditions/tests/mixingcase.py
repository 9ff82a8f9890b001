"""The mixing-plane fixture: an annular sector cut at z = 0 into a stationary duct (z < 0) and a
rotor (z > 0), meshed by blockMesh as two blocks that share no points, so that they meet on two
separate patches, which are then made the two sides of a mixing-plane interface with the entries
the case writer writes."""

import math
import os
import re
import subprocess

from bccase import BcTestCase, Case, fmt
from foamcase import foam_env, program

OUT = "interface_duct_rotor_mxp_outlet"
IN = "interface_rotor_duct_mxp_inlet"
PATCHES = ["inlet", OUT, IN, "outlet", "hub", "shroud", "sides"]


def interface_entries(sample, division="radial", planes=2, segments=1, axis="(0 0 1)",
                      extra=""):
    """The boundary entries of one side, as the case writer's change dictionary sets them."""
    body = ("transientType cyclicAMI; samplePatch %s; division %s; axis %s; origin (0 0 0); "
            "segments %s; " % (sample, division, axis, segments))
    if planes is not None:
        body += "planes %s; " % planes
    return body + extra


class MixingTestCase(BcTestCase):
    def annulus(self, name="case", r=(1.0, 3.0), angle=60.0, n=(4, 3, 3), m=None,
                out_entries=None, in_entries=None, build=True, r_rotor=None):
        """The two blocks: n = (radial, circumferential, axial) cells of the duct, m those of the
        rotor (default n), radii r (the rotor's r_rotor, default r); the interface patches get
        the given entries (or the defaults)."""
        m = m or n
        radii = (r, r_rotor or r)
        case = Case(os.path.join(self.tmp, name))
        t0, t1 = 0.0, math.radians(angle)
        tm = 0.5 * (t0 + t1)

        def pt(rr, t, z):
            return (rr * math.cos(t), rr * math.sin(t), z)

        verts, edges = [], []
        for (z0, z1), r in zip(((-1.0, 0.0), (0.0, 1.0)), radii):
            base = len(verts)
            for z in (z0, z1):
                verts += [pt(r[0], t0, z), pt(r[1], t0, z), pt(r[1], t1, z), pt(r[0], t1, z)]
            for a, b, rr, z in ((0, 3, r[0], z0), (1, 2, r[1], z0), (4, 7, r[0], z1),
                                (5, 6, r[1], z1)):
                edges.append("arc %d %d %s" % (base + a, base + b, fmt(pt(rr, tm, z))))

        def faces(base, which):
            table = {"bottom": (0, 3, 2, 1), "top": (4, 5, 6, 7), "hub": (0, 4, 7, 3),
                     "shroud": (1, 2, 6, 5), "side0": (0, 1, 5, 4), "side1": (3, 7, 6, 2)}
            return "(%s)" % " ".join(str(base + i) for i in table[which])

        boundary = {
            "inlet": ("patch", [faces(0, "bottom")]),
            OUT: ("patch", [faces(0, "top")]),
            IN: ("patch", [faces(8, "bottom")]),
            "outlet": ("patch", [faces(8, "top")]),
            "hub": ("wall", [faces(0, "hub"), faces(8, "hub")]),
            "shroud": ("wall", [faces(0, "shroud"), faces(8, "shroud")]),
            "sides": ("wall", [faces(b, s) for b in (0, 8) for s in ("side0", "side1")]),
        }
        case.write("system/blockMeshDict", """
vertices (%s);
blocks
(
    hex (0 1 2 3 4 5 6 7) (%d %d %d) simpleGrading (1 1 1)
    hex (8 9 10 11 12 13 14 15) (%d %d %d) simpleGrading (1 1 1)
);
edges ( %s );
boundary
(
%s
);
""" % (" ".join(fmt(v) for v in verts), n[0], n[1], n[2], m[0], m[1], m[2], " ".join(edges),
       "\n".join("    %s { type %s; faces (%s); }" % (p, t, " ".join(f))
                 for p, (t, f) in boundary.items())))
        self.controlDict(case)
        case.write("system/fvSchemes", """
ddtSchemes { default steadyState; }
gradSchemes { default Gauss linear; }
divSchemes { default none; }
laplacianSchemes { default Gauss linear corrected; }
interpolationSchemes { default linear; }
snGradSchemes { default corrected; }
""")
        case.write("system/fvSolution", "solvers {}\n")
        case.patch_names = list(PATCHES)
        case.ncells = (n[0] * n[1] * n[2], m[0] * m[1] * m[2])
        if build:
            case.run("blockMesh")
            self.interface(case, out_entries if out_entries is not None else interface_entries(IN),
                           in_entries if in_entries is not None else interface_entries(OUT))
        return case

    def decompose(self, case, method="simple", extra="simpleCoeffs { n (2 1 1); }"):
        case.write("system/decomposeParDict",
                   "numberOfSubdomains 2;\nmethod %s;\n%s\n" % (method, extra))
        return case.run("decomposePar")[1]

    def mpirun(self, case, prog, *args, check=True):
        """prog -parallel on 2 ranks; returns (exit code, output)."""
        mpiexec = os.environ.get("DUVANE_MPIEXEC") or "mpiexec"
        cmd = [mpiexec, "-n", "2", "--oversubscribe", "-x", "LD_LIBRARY_PATH", "-x",
               "WM_PROJECT_DIR", "-x", "PATH"]
        if os.geteuid() == 0:
            cmd.insert(1, "--allow-run-as-root")
        cmd += [program(prog), "-parallel", "-case", case.root, *args]
        res = subprocess.run(cmd, env=foam_env(), stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True, timeout=240)
        if check:
            self.assertEqual(res.returncode, 0, res.stdout[-3000:])
        return res.returncode, res.stdout

    @staticmethod
    def interface(case, out_entries, in_entries):
        """Makes the two interface patches mixingInterfacePatch with the given entries."""
        path = case.path("constant", "polyMesh", "boundary")
        with open(path) as f:
            text = f.read()
        for patch, entries in ((OUT, out_entries), (IN, in_entries)):
            text = re.sub(r"(\n\s*%s\s*\{[^}]*?)type\s+patch;" % re.escape(patch),
                          lambda mo: mo.group(1) + "type mixingInterfacePatch; " + entries,
                          text, count=1)
        with open(path, "w") as f:
            f.write(text)


def parse_bands(log):
    """MXPEDGES and MXPBAND lines: ({patch: edges}, [(patch, band, side, centre, weight)])."""
    edges, bands = {}, []
    for line in log.splitlines():
        line = re.sub(r"^\[\d+\]\s*", "", line)
        if line.startswith("MXPEDGES "):
            parts = line.split()
            edges[parts[1]] = [float(v) for v in parts[2:]]
        elif line.startswith("MXPBAND "):
            m = re.match(r"MXPBAND (\S+) (\d+) (\S+) \(([^)]*)\) (\S+)", line)
            bands.append((m.group(1), int(m.group(2)), m.group(3),
                          tuple(float(c) for c in m.group(4).split()), float(m.group(5))))
    return edges, bands
