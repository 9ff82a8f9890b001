"""Pairs of annular sectors meshed by blockMesh for the periodicAMI tests: side a below z = 0,
side b above it, both about the z axis, each with v1912 cyclic sides and its interface patch
("a_per", "b_per") at z = 0, written as the case writer writes periodicAMI patches; and the
periodicAMIDriver program's output."""

import math
import os
import re

from bccase import BcTestCase, Case, fmt

LIB = '("libNYRAtransientBoundaryConditions.so")'


def sector_blocks(prefix, base, theta, nth, radii, z0, z1, nz, interface_top):
    """Vertices, blocks, arc edges and patch faces of one sector: theta = (start, width) in
    degrees, one block per radial band."""
    th0, dth = math.radians(theta[0]), math.radians(theta[1])
    K = len(radii) - 1

    def v(k, a, c):
        return base + (k * 2 + a) * 2 + c

    verts = []
    for k in range(K + 1):
        for a in range(2):
            for c in range(2):
                t = th0 + a * dth
                verts.append((radii[k] * math.cos(t), radii[k] * math.sin(t), (z0, z1)[c]))
    edges = []
    for k in range(K + 1):
        for c in range(2):
            t = th0 + dth / 2
            edges.append("arc %d %d %s" % (v(k, 0, c), v(k, 1, c),
                                            fmt((radii[k] * math.cos(t), radii[k] * math.sin(t),
                                                 (z0, z1)[c]))))
    blocks, faces = [], {"per": [], "end": [], "side0": [], "side1": []}
    for b in range(K):
        blocks.append("hex (%d %d %d %d %d %d %d %d) (1 %d %d) simpleGrading (1 1 1)" % (
            v(b, 0, 0), v(b + 1, 0, 0), v(b + 1, 1, 0), v(b, 1, 0),
            v(b, 0, 1), v(b + 1, 0, 1), v(b + 1, 1, 1), v(b, 1, 1), nth, nz))
        top = "(%d %d %d %d)" % (v(b, 0, 1), v(b + 1, 0, 1), v(b + 1, 1, 1), v(b, 1, 1))
        bottom = "(%d %d %d %d)" % (v(b, 0, 0), v(b, 1, 0), v(b + 1, 1, 0), v(b + 1, 0, 0))
        faces["per"].append(top if interface_top else bottom)
        faces["end"].append(bottom if interface_top else top)
        faces["side0"].append("(%d %d %d %d)" % (v(b, 0, 0), v(b + 1, 0, 0), v(b + 1, 0, 1),
                                                 v(b, 0, 1)))
        faces["side1"].append("(%d %d %d %d)" % (v(b, 1, 0), v(b, 1, 1), v(b + 1, 1, 1),
                                                 v(b + 1, 1, 0)))
    walls = ["(%d %d %d %d)" % (v(0, 0, 0), v(0, 0, 1), v(0, 1, 1), v(0, 1, 0)),
             "(%d %d %d %d)" % (v(K, 0, 0), v(K, 1, 0), v(K, 1, 1), v(K, 0, 1))]
    cyc = "type cyclic; transform rotational; rotationAxis (0 0 1); rotationCentre (0 0 0);"
    patches = [
        "%s_per { type patch; faces (%s); }" % (prefix, " ".join(faces["per"])),
        "%s_end { type patch; faces (%s); }" % (prefix, " ".join(faces["end"])),
        "%s_wall { type wall; faces (%s); }" % (prefix, " ".join(walls)),
        "%s_side0 { %s neighbourPatch %s_side1; faces (%s); }" % (prefix, cyc, prefix,
                                                                 " ".join(faces["side0"])),
        "%s_side1 { %s neighbourPatch %s_side0; faces (%s); }" % (prefix, cyc, prefix,
                                                                 " ".join(faces["side1"])),
    ]
    return verts, blocks, edges, patches


def interface_entries(neighbour, segments, lwc="0.2", axis="(0 0 1)", extra=""):
    """The entries the case writer writes for one side of a periodicAMI interface."""
    body = "type periodicAMI; neighbourPatch %s; transform noOrdering; rotationAxis %s; " \
           "rotationCentre (0 0 0); segments %d;" % (neighbour, axis, segments)
    if lwc is not None:
        body += " lowWeightCorrection %s;" % lwc
    return body + " " + extra


class Driver:
    """The periodicAMIDriver output: addressing per face (keyed by rounded face centre),
    transfers, finite-volume answers."""

    def __init__(self, log):
        self.log = log
        self.src, self.tgt, self.xfer, self.fv, self.coarse = {}, {}, {}, {}, {}
        self.lines = [l for l in log.splitlines() if l.startswith("PAMI ")]
        for l in self.lines:
            w = l.split(" ", 2)
            if w[1] in ("SRC", "TGT"):
                vals = nums(w[2])
                c, s, n = key(vals[0:3]), vals[3], int(vals[4])
                pairs = [(key(vals[5 + 4 * i:8 + 4 * i]), vals[8 + 4 * i]) for i in range(n)]
                (self.src if w[1] == "SRC" else self.tgt)[c] = (s, pairs)
            elif w[1] == "XFER":
                name, side, rest = w[2].split(" ", 2)
                vals = nums(rest)
                self.xfer.setdefault((name, side), {})[key(vals[:3])] = vals[3:]
            elif w[1] == "FV":
                side, rest = w[2].split(" ", 1)
                vals = nums(rest)
                self.fv.setdefault(side, {})[key(vals[:3])] = vals[3:]
            elif w[1] == "COARSE" and w[2].startswith("SRC"):
                vals = nums(w[2][4:])
                self.coarse[int(vals[0])] = (vals[1], vals[2],
                                             [(int(vals[3 + 2 * i]), vals[4 + 2 * i])
                                              for i in range((len(vals) - 3) // 2)])

    def line(self, head):
        return [l for l in self.lines if l.startswith("PAMI " + head)]


def nums(text):
    return [float(x) for x in re.sub(r"[()]", " ", text).split()]


def key(c):
    return tuple(round(x, 6) + 0.0 for x in c)


class SectorTestCase(BcTestCase):
    def pair(self, a=(30, 6), b=(45, 9), radii_a=(1, 2), radii_b=None, nr=2, nz=1, name="case",
             a_entries=None, b_entries=None, segments=(12, 8), b_start=0.0):
        """Side a: sector of a[0] degrees with a[1] faces around, below z = 0; side b likewise
        above it. radii: the band limits (nr equal bands when two values are given)."""
        def bands(r):
            if len(r) == 2 and nr > 1:
                return [r[0] + (r[1] - r[0]) * i / nr for i in range(nr + 1)]
            return list(r)
        ra = bands(radii_a)
        rb = bands(radii_b or radii_a)
        va, ba, ea, pa = sector_blocks("a", 0, (0, a[0]), a[1], ra, -1.0, 0.0, nz, True)
        vb, bb, eb, pb = sector_blocks("b", len(va), (b_start, b[0]), b[1], rb, 0.0, 1.0, nz,
                                       False)
        case = Case(os.path.join(self.tmp, name))
        case.write("system/blockMeshDict", """
fastMerge true;
vertices (%s);
blocks ( %s );
edges ( %s );
boundary
(
%s
);
""" % (" ".join(fmt(x) for x in va + vb), " ".join(ba + bb), " ".join(ea + eb),
       "\n".join("    " + p for p in pa + pb)))
        case.write("system/controlDict", """
application periodicAMIDriver;
startFrom startTime; startTime 0; stopAt endTime; endTime 1; deltaT 1;
writeControl timeStep; writeInterval 1; writeFormat ascii; writePrecision 17;
timeFormat general; timePrecision 6; runTimeModifiable false;
libs %s;
""" % LIB)
        case.write("system/fvSchemes", "ddtSchemes { default steadyState; }\n"
                   "gradSchemes { default Gauss linear; }\ndivSchemes { default none; }\n"
                   "laplacianSchemes { default Gauss linear corrected; }\n"
                   "interpolationSchemes { default linear; }\n"
                   "snGradSchemes { default corrected; }\n")
        case.write("system/fvSolution", "solvers {}\n")
        case.run("blockMesh")
        self.set_patch(case, "a_per", a_entries if a_entries is not None
                       else interface_entries("b_per", segments[0]))
        self.set_patch(case, "b_per", b_entries if b_entries is not None
                       else interface_entries("a_per", segments[1]))
        return case

    @staticmethod
    def set_patch(case, patch, entries):
        """Replaces the blockMesh entries of a patch (but its face range) in the boundary file."""
        path = case.path("constant/polyMesh/boundary")
        with open(path) as f:
            text = f.read()
        m = re.search(r"(\n\s*%s\s*\{)([^}]*)\}" % re.escape(patch), text)
        sizes = re.findall(r"(nFaces\s+\d+;|startFace\s+\d+;)", m.group(2))
        text = text[:m.start(2)] + "\n        " + entries + "\n        " + \
            "\n        ".join(sizes) + "\n    " + text[m.end(2):]
        with open(path, "w") as f:
            f.write(text)

    @staticmethod
    def boundary_entry(case, patch, root=""):
        with open(case.path(root, "constant/polyMesh/boundary")) as f:
            text = f.read()
        m = re.search(r"\n\s*%s\s*\{([^}]*)\}" % re.escape(patch), text)
        entries = {}
        for line in m.group(1).strip().splitlines():
            w = line.strip().rstrip(";").split(None, 1)
            if w:
                entries[w[0]] = w[1] if len(w) > 1 else ""
        return entries

    def drive(self, case, tests, patch="a_per", check=True, extra=""):
        case.write("system/periodicAMIDriverDict", "patch %s;\ntests (%s);\n%s\n"
                   % (patch, " ".join(tests), extra))
        code, log = case.run("periodicAMIDriver", check=check)
        d = Driver(log)
        d.code = code
        return d
