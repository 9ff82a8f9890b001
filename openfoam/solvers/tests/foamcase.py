"""Tiny OpenFOAM cases for the solver tests: a blockMesh box or a copy of a v1912 tutorial,
each in a fresh temporary directory, and the programs run on them with the project's
OpenFOAM programs and libraries first on PATH and LD_LIBRARY_PATH."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

TUTORIALS = "/usr/share/doc/openfoam-examples/examples"
FOAM_BIN = os.environ.get("DUVANE_FOAM_BIN", "")
FOAM_LIB = os.environ.get("DUVANE_FOAM_LIB", "")

HEADER = """FoamFile
{{
    version     2.0;
    format      ascii;
    class       {cls};
    object      {obj};
}}
"""


def foam_env():
    env = dict(os.environ)
    env["WM_PROJECT_DIR"] = "/usr/share/openfoam"
    env["PATH"] = FOAM_BIN + os.pathsep + env.get("PATH", "/usr/bin:/bin")
    env["LD_LIBRARY_PATH"] = os.pathsep.join(p for p in (FOAM_LIB, env.get("LD_LIBRARY_PATH")) if p)
    return env


# The long runs of a script share what its test limit (ctest's TIMEOUT, given to the script) leaves
# them: on a loaded machine (CI runs the suite in parallel) a study, above all one on two processes,
# takes several times as long as alone, and a slow first run must not leave the next a fixed short
# limit. The margin lets the script report the run's output before ctest ends it.
SCRIPT_END = time.monotonic() + float(os.environ.get("DUVANE_TEST_TIMEOUT", "900")) - 60


def run_in_budget(test, cmd, cwd, what):
    """Runs cmd in the foam environment (standard input closed) within what is left of the
    script's limit; returns (exit code, output). Fails the test with the output's end when the
    run is not done by then."""
    proc = subprocess.Popen(cmd, cwd=cwd, env=foam_env(), stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    left = max(SCRIPT_END - time.monotonic(), 1)
    try:
        out, _ = proc.communicate(timeout=left)
    except subprocess.TimeoutExpired:
        # SIGTERM: Duvane ends its programs (mpiexec with the ranks) before itself.
        proc.terminate()
        try:
            out, _ = proc.communicate(timeout=30)
        except subprocess.TimeoutExpired:
            proc.kill()
            out, _ = proc.communicate()
        test.fail("%s is not done after %.0f s:\n%s" % (what, left, out[-3000:]))
    return proc.returncode, out


def program(name):
    """The project's program when it is built, else OpenFOAM's."""
    own = os.path.join(FOAM_BIN, name)
    return own if os.path.exists(own) else name


class Case:
    def __init__(self, root):
        self.root = root

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def write(self, rel, body, cls="dictionary"):
        path = self.path(rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(HEADER.format(cls=cls, obj=os.path.basename(rel)) + body)

    def run(self, prog, *args, check=True, cwd=None, env=None):
        """Runs prog on the case; returns (exit code, standard output with standard error)."""
        cmd = [program(prog), "-case", self.root, *args] if prog != "mpiexec" else [prog, *args]
        # Four minutes, or what the script's limit leaves when that is more (a loaded machine).
        res = subprocess.run(cmd, cwd=cwd or self.root, env=dict(foam_env(), **(env or {})), stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True,
                             timeout=max(240, SCRIPT_END - time.monotonic()))
        if check and res.returncode != 0:
            raise AssertionError("%s failed (%d):\n%s" % (" ".join(cmd), res.returncode,
                                                          res.stdout[-4000:]))
        return res.returncode, res.stdout

    def set(self, rel, entry, value):
        """Sets one dictionary entry through foamDictionary (slash-separated keys)."""
        self.run("foamDictionary", self.path(rel), "-entry", entry, "-set", value)

    def remove(self, rel, entry):
        self.run("foamDictionary", self.path(rel), "-entry", entry, "-remove")

    def read_internal(self, time, field):
        """Cell values of an ascii field: floats, or tuples for vectors."""
        with open(self.path(str(time), field)) as f:
            text = f.read()
        m = re.search(r"internalField\s+uniform\s+(\([^)]*\)|[^;]+);", text)
        if m:
            return m.group(1).strip()
        m = re.search(r"internalField\s+nonuniform\s+List<(\w+)>\s*(\d+)\s*\(", text)
        n = int(m.group(2))
        body = text[m.end():]
        if m.group(1) == "scalar":
            return [float(v) for v in body[:body.index(")")].split()]
        vecs = re.findall(r"\(([^()]*)\)", body)[:n]
        return [tuple(float(c) for c in v.split()) for v in vecs]

    def read_patch(self, time, field, patch):
        with open(self.path(str(time), field)) as f:
            text = f.read()
        block = text[text.index("boundaryField"):]
        block = block[re.search(r"\b%s\b\s*\{" % re.escape(patch), block).end():]
        block = block[:block.index("}")]
        m = re.search(r"value\s+nonuniform\s+List<(\w+)>\s*(\d+)\s*\(", block)
        if not m:
            m = re.search(r"value\s+uniform\s+(\([^)]*\)|[^;]+);", block)
            return m.group(1)
        n = int(m.group(2))
        body = block[m.end():]
        if m.group(1) == "scalar":
            return [float(v) for v in body[:body.index(")")].split()]
        return [tuple(float(c) for c in v.split()) for v in re.findall(r"\(([^()]*)\)", body)[:n]]


class FoamTestCase(unittest.TestCase):
    """Gives each test a fresh temporary directory, removed afterwards."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="duvane-foam-")
        self.addCleanup(shutil.rmtree, self.tmp, True)

    def restarted(self, case, later_times, name="restarted"):
        """A copy of a run case without its later time directories, set to go on from the latest
        time left."""
        copy = type(case)(os.path.join(self.tmp, name))
        shutil.copytree(case.root, copy.root)
        for t in later_times:
            shutil.rmtree(copy.path(t))
        copy.set("system/controlDict", "startFrom", "latestTime")
        return copy

    def tutorial(self, rel, name="case"):
        """A copy of a v1912 tutorial, gzipped files unpacked, function objects removed."""
        dst = os.path.join(self.tmp, name)
        shutil.copytree(os.path.join(TUTORIALS, rel), dst)
        for d, _, files in os.walk(dst):
            for f in files:
                if f.endswith(".gz"):
                    subprocess.run(["gunzip", "-f", os.path.join(d, f)], check=True)
        case = Case(dst)
        self.strip_functions(case)
        return case

    @staticmethod
    def strip_functions(case):
        path = case.path("system", "controlDict")
        with open(path) as f:
            text = f.read()
        text = re.sub(r"\nfunctions\s*\{.*\n\}", "\nfunctions\n{\n}", text, flags=re.S)
        with open(path, "w") as f:
            f.write(text)

    def box(self, n=(2, 2, 2), size=(1, 1, 1), name="box", g="(0 0 0)", U="(1 0 0)",
            endTime=1, solution_extra="", simulation="laminar"):
        """A channel box: inlet at x = 0 (fixed U), outlet at x = size (fixed p 0), walls."""
        case = Case(os.path.join(self.tmp, name))
        sx, sy, sz = size
        case.write("system/blockMeshDict", """
vertices ( (0 0 0) (%g 0 0) (%g %g 0) (0 %g 0) (0 0 %g) (%g 0 %g) (%g %g %g) (0 %g %g) );
blocks ( hex (0 1 2 3 4 5 6 7) (%d %d %d) simpleGrading (1 1 1) );
boundary
(
    inlet  { type patch; faces ((0 4 7 3)); }
    outlet { type patch; faces ((1 2 6 5)); }
    walls  { type wall;  faces ((0 1 5 4) (3 7 6 2) (0 3 2 1) (4 5 6 7)); }
);
""" % (sx, sx, sy, sy, sz, sx, sz, sx, sy, sz, sy, sz, n[0], n[1], n[2]))
        case.write("system/controlDict", """
application incSteadySolver;
startFrom startTime; startTime 0; stopAt endTime; endTime %d; deltaT 1;
writeControl timeStep; writeInterval 1; writeFormat ascii; writePrecision 12;
timeFormat general; timePrecision 6; runTimeModifiable false;
functions {}
""" % endTime)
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
    p { solver PCG; preconditioner DIC; tolerance 1e-12; relTol 0; }
    U { solver PBiCGStab; preconditioner DILU; tolerance 1e-12; relTol 0; }
}
SIMPLE { nNonOrthogonalCorrectors 0; consistent yes; }
relaxationFactors { equations { U 0.9; } fields { p 1; } }
""" + solution_extra)
        case.write("constant/transportProperties", "transportModel Newtonian;\nnu 0.01;\n")
        case.write("constant/turbulenceProperties", "simulationType %s;\n" % simulation)
        case.write("constant/g", "dimensions [0 1 -2 0 0 0 0];\nvalue %s;\n" % g,
                   cls="uniformDimensionedVectorField")
        case.write("0/U", """
dimensions [0 1 -1 0 0 0 0];
internalField uniform (0 0 0);
boundaryField
{
    inlet  { type fixedValue; value uniform %s; }
    outlet { type zeroGradient; }
    walls  { type noSlip; }
}
""" % U, cls="volVectorField")
        case.write("0/p", """
dimensions [0 2 -2 0 0 0 0];
internalField uniform 0;
boundaryField
{
    inlet  { type zeroGradient; }
    outlet { type fixedValue; value uniform 0; }
    walls  { type zeroGradient; }
}
""", cls="volScalarField")
        case.run("blockMesh")
        return case


def dat_rows(path):
    """The rows of a postProcessing .dat table as words: comment and blank lines dropped,
    vectors' parentheses removed."""
    with open(path) as f:
        return [re.sub(r"[()]", " ", l).split() for l in f if l.strip() and not l.startswith("#")]


def dat_table(path):
    """The rows of a postProcessing .dat table of numbers."""
    return [[float(v) for v in row] for row in dat_rows(path)]


def solver_lines(log):
    """The linear-solver lines of a log, in order."""
    return [l for l in log.splitlines() if "Solving for" in l]


def require_built(test, *programs):
    """Fails test for a program of the project's build that is missing: the build makes every one."""
    missing = [p for p in programs if not os.path.exists(os.path.join(FOAM_BIN, p))]
    if missing:
        test.fail("not built: %s (looked for in %r)" % (", ".join(missing), FOAM_BIN))


# CTest's SKIP_RETURN_CODE: a script with a skipped test and no failure shows as skipped, not passed.
SKIPPED = 77


def main():
    result = unittest.main(verbosity=2, exit=False).result
    if not result.wasSuccessful() or result.testsRun == 0:
        sys.exit(1)
    sys.exit(SKIPPED if result.skipped else 0)
