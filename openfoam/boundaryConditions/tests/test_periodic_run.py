#!/usr/bin/env python3
"""Real runs through a periodicAMI interface on the two-sector duct (30 degrees with segments 12
below z = 0, 45 degrees with segments 8 above), with the field entries the case writer writes on
".*_per" patches: only "type periodicAMI;". A uniform axial inflow between slip walls stays axial
and uniform across the interface, a passive scalar arrives unchanged, both sides carry the same
full-machine flow, three ranks give the serial run, and the fields read without "value" are
evaluated from the partner side."""

import os
import re
import shutil
import subprocess

from bccase import main
from foamcase import dat_table, foam_env, program
from sectorcase import LIB, SectorTestCase, interface_entries, key, nums

FLUX = """
    %s
    {
        type surfaceFieldValue; libs ("libfieldFunctionObjects.so");
        writeControl timeStep; writeInterval 1; log false; writeFields false;
        regionType patch; name %s; operation sum; fields (phi);
    }
"""
SCALAR = """
    T
    {
        type scalarTransport; libs ("libsolverFunctionObjects.so");
        field T; D 0.001; schemesField T;
    }
"""
DIMS = {"U": "[0 1 -1 0 0 0 0]", "p": "[0 2 -2 0 0 0 0]", "k": "[0 2 -2 0 0 0 0]",
        "omega": "[0 0 -1 0 0 0 0]", "nut": "[0 2 -1 0 0 0 0]", "T": "[0 0 0 1 0 0 0]"}


def field_file(case, name, internal, entries, cls="volScalarField"):
    body = ["dimensions %s;" % DIMS[name], "internalField uniform %s;" % internal,
            "boundaryField", "{",
            '    ".*_per" { type periodicAMI; }',
            '    ".*_side."{ type cyclic; }']
    body += ["    %s { %s }" % (p, e) for p, e in entries.items()]
    body.append("}")
    case.write("0/" + name, "\n".join(body) + "\n", cls=cls)


class SectorRun(SectorTestCase):
    def duct(self, solver, name="case", p_solver="PCG", turbulence=False, endTime=5, dt=0.01,
             pair=None):
        case = self.pair(name=name, nz=4, **(pair or {}))
        functions = FLUX % ("aFlux", "a_per") + FLUX % ("bFlux", "b_per") + SCALAR
        steady = solver in ("simpleFoam", "incSteadySolver")
        case.write("system/controlDict", """
application %s;
startFrom startTime; startTime 0; stopAt endTime; endTime %g; deltaT %g;
writeControl timeStep; writeInterval %d; writeFormat ascii; writePrecision 15;
timeFormat general; timePrecision 6; runTimeModifiable false;
libs %s;
functions
{
%s
}
""" % (solver, endTime if not steady else endTime, 1 if steady else dt,
       endTime if steady else endTime, LIB, functions))
        if not steady:
            case.set("system/controlDict", "endTime", "%g" % (endTime * dt))
        case.write("system/fvSchemes", """
ddtSchemes { default %s; }
gradSchemes { default Gauss linear; }
divSchemes { default none; div(phi,U) bounded Gauss linearUpwind grad(U);
             div(phi,T) bounded Gauss upwind; div(phi,k) bounded Gauss upwind;
             div(phi,omega) bounded Gauss upwind;
             div((nuEff*dev2(T(grad(U))))) Gauss linear; }
laplacianSchemes { default Gauss linear corrected; }
interpolationSchemes { default linear; }
snGradSchemes { default corrected; }
wallDist { method meshWave; }
""" % ("steadyState" if steady else "Euler"))
        p = {"PCG": "solver PCG; preconditioner DIC;",
             "PBiCGStab": "solver PBiCGStab; preconditioner DIC;",
             "GAMG": "solver GAMG; smoother GaussSeidel; nCellsInCoarsestLevel 4;"}[p_solver]
        case.write("system/fvSolution", """
solvers
{
    "(p|pFinal)" { %s tolerance 1e-12; relTol 0; }
    "(U|k|omega|T)(Final)?" { solver PBiCGStab; preconditioner DILU; tolerance 1e-12; relTol 0; }
}
SIMPLE { nNonOrthogonalCorrectors 0; consistent yes; }
PIMPLE { nOuterCorrectors 1; nCorrectors 2; nNonOrthogonalCorrectors 0; }
relaxationFactors { equations { U 0.9; k 0.7; omega 0.7; } fields { p 1; } }
""" % p)
        case.write("constant/g", "dimensions [0 1 -2 0 0 0 0];\nvalue (0 0 0);\n",
                   cls="uniformDimensionedVectorField")
        case.write("constant/transportProperties", "transportModel Newtonian;\nnu 1e-5;\n")
        if turbulence:
            case.write("constant/turbulenceProperties",
                       "simulationType RAS;\nRAS { RASModel kOmegaSST; turbulence on; "
                       "printCoeffs off; }\n")
        else:
            case.write("constant/turbulenceProperties", "simulationType laminar;\n")
        walls = {"a_wall": "type slip;", "b_wall": "type slip;"}
        field_file(case, "U", "(0 0 1)", dict(walls, a_end="type fixedValue; value uniform (0 0 1);",
                                              b_end="type zeroGradient;"), "volVectorField")
        zg = {"a_wall": "type zeroGradient;", "b_wall": "type zeroGradient;"}
        field_file(case, "p", "0", dict(zg, a_end="type zeroGradient;",
                                        b_end="type fixedValue; value uniform 0;"))
        field_file(case, "T", "1", dict(zg, a_end="type fixedValue; value uniform 1;",
                                        b_end="type zeroGradient;"))
        field_file(case, "k", "0.01", dict(zg, a_end="type fixedValue; value uniform 0.01;",
                                           b_end="type zeroGradient;"))
        field_file(case, "omega", "10", dict(zg, a_end="type fixedValue; value uniform 10;",
                                             b_end="type zeroGradient;"))
        field_file(case, "nut", "0", {"a_wall": "type calculated; value uniform 0;",
                                      "b_wall": "type calculated; value uniform 0;",
                                      "a_end": "type calculated; value uniform 0;",
                                      "b_end": "type calculated; value uniform 0;"})
        return case

    def fluxes(self, case):
        out = []
        for n in ("aFlux", "bFlux"):
            rows = dat_table(case.path("postProcessing", n, "0", "surfaceFieldValue.dat"))
            out.append(rows[-1][1])
        return out

    def check_run(self, case, solver, time):
        _, log = case.run(solver)
        self.assertIn("\nEnd\n", log)
        self.assertNotIn("nan", log.lower())
        a, b = self.fluxes(case)
        # 30 degrees of the annulus 1 < r < 2 at speed 1, leaving side a (arcs as chords)
        full = 3.14159265358979 * 3.0
        self.assertAlmostEqual(a * 12, full, delta=2e-2 * full)
        self.assertGreater(a, 0)
        # the same full-machine flow enters side b
        self.assertAlmostEqual(-b * 8, a * 12, delta=1e-6 * a * 12)
        # axial and uniform, and the scalar unchanged, on side b's cells
        U = case.read_internal(time, "U")
        T = case.read_internal(time, "T")
        if isinstance(U, str):
            self.assertEqual(U, "(0 0 1)")
        else:
            for u in U:
                self.assertAlmostEqual(u[0], 0, delta=1e-6)
                self.assertAlmostEqual(u[1], 0, delta=1e-6)
                self.assertAlmostEqual(u[2], 1, delta=1e-6)
        if isinstance(T, str):
            self.assertEqual(T, "1")
        else:
            for t in T:
                self.assertAlmostEqual(t, 1, delta=1e-9)
        return log

    def test_flow_crosses_unchanged(self):
        # solver, RAS, p solver; the project's solvers only when built
        # p also with a Krylov solver that does not need a symmetric matrix (see
        # test_coupling_is_symmetric_once_scaled_by_segments)
        runs = [("simpleFoam", False, "GAMG"), ("pimpleFoam", True, "GAMG"),
                ("incSteadySolver", True, "GAMG"), ("incTransientSolver", True, "GAMG"),
                ("pimpleFoam", False, "PBiCGStab")]
        for solver, ras, p_solver in runs:
            with self.subTest(solver=solver, p=p_solver):
                # The project's solvers are built, OpenFOAM's installed: a missing one is a failure.
                self.assertTrue(shutil.which(program(solver)), solver + " is neither built nor installed")
                case = self.duct(solver, name=solver + "_" + p_solver, p_solver=p_solver,
                                 turbulence=ras)
                steady = solver in ("simpleFoam", "incSteadySolver")
                time = 5 if steady else 0.05
                log = self.check_run(case, solver, time)
                self.assertConverged(log, 5)
                self.assertNotIn("needs a symmetric matrix", log)
                if ras:
                    self.assertIn("kOmegaSST", log)
                # the written interface entries carry "value"
                for field in ("U", "p", "k", "omega", "nut"):
                    if field in ("k", "omega", "nut") and not ras:
                        continue
                    with open(case.path(str(time), field)) as f:
                        text = f.read()
                    block = text[text.index("a_per"):]
                    block = block[:block.index("}")]
                    self.assertIn("periodicAMI", block, field)
                    self.assertIn("value", block, field)

    def test_coupling_is_symmetric_once_scaled_by_segments(self):
        # A row of side a (segments 12) holds a twelfth of the machine, a row of side b an
        # eighth: the coupling of a cell of a to a cell of b is 8/12 of the converse, which
        # makes 12 x the flow leaving a equal 8 x the flow entering b. The matrix is therefore
        # symmetric only once each row is scaled by its side's segments, and a solver that
        # needs a symmetric matrix (PCG) cannot converge on it. Aligned faces cover each other
        # exactly; faces offset by half a face leave the gaps between the two sides' chords.
        for b_start, tol in ((0.0, 1e-12), (2.5, 2e-3)):
            with self.subTest(b_start=b_start):
                case = self.duct("simpleFoam", name="offset%g" % b_start,
                                 pair=dict(b_start=b_start))
                d = self.drive(case, ["matrix"])
                entries = {"SRC": {}, "TGT": {}}
                diag = {"SRC": {}, "TGT": {}}
                for l in d.line("MATRIX "):
                    _, _, side, rest = l.split(" ", 3)
                    v = nums(rest)
                    entries[side][(key(v[:3]), key(v[3:6]))] = v[6]
                for l in d.line("MATRIXDIAG "):
                    _, _, side, rest = l.split(" ", 3)
                    v = nums(rest)
                    diag[side][key(v[:3])] = v[3]
                src, tgt = entries["SRC"], entries["TGT"]
                # 12 cells of a next to the interface, each meeting 3 cells of b (aligned), or
                # 6 and slivers of the other band's across the offset chords
                if b_start == 0:
                    self.assertEqual(len(src), 12 * 3)
                else:
                    self.assertGreaterEqual(len(src), 12 * 6)
                self.assertEqual(sorted((c, r) for r, c in src), sorted(tgt))
                for (r, c), x in src.items():
                    y = tgt[(c, r)]
                    self.assertGreater(x, 0)
                    self.assertAlmostEqual(12 * x, 8 * y, delta=tol * 12 * x)
                # a uniform p gives no flow: each row's coupling cancels its diagonal part
                for side in ("SRC", "TGT"):
                    sums = {}
                    for (r, _), x in entries[side].items():
                        sums[r] = sums.get(r, 0.0) + x
                    self.assertEqual(sorted(sums), sorted(diag[side]))
                    for r, s in sums.items():
                        self.assertAlmostEqual(s, -diag[side][r], delta=1e-12 * s)

    def test_pcg_converges_on_equal_pitch(self):
        # Equal segments make the coupled matrix symmetric; with 12/8 it is not, and PCG
        # stalls there (GAMG and PBiCGStab above converge)
        case = self.duct("simpleFoam", p_solver="PCG", pair=dict(b=(30, 6), b_start=2.5, segments=(12, 12)))
        _, log = case.run("simpleFoam")
        self.assertConverged(log, 5)
        self.assertNotIn("needs a symmetric matrix", log)
        a, b = self.fluxes(case)
        self.assertAlmostEqual(-b, a, delta=1e-6 * a)

    def test_pcg_on_different_segments_is_warned_of(self):
        case = self.duct("simpleFoam", p_solver="PCG", endTime=1)
        case.set("system/fvSolution", "solvers/(p|pFinal)/maxIter", "20")
        _, log = case.run("simpleFoam")
        self.assertIn("\nEnd\n", log)
        self.assertEqual(log.count("needs a symmetric matrix"), 1, log[-3000:])
        self.assertIn("solver PCG of p needs a symmetric matrix, but the coupling of periodicAMI "
                      "patches a_per (segments 12) and b_per (segments 8) is not symmetric: p "
                      "will not converge. Use GAMG or PBiCGStab.", log)

    def test_rotating_side_rebuilds_the_interpolation_every_step(self):
        case = self.duct("pimpleFoam", p_solver="GAMG", turbulence=True)
        # side b's blocks (the second half) turn as the zone "rotor"
        path = case.path("system/blockMeshDict")
        with open(path) as f:
            text = f.read()
        hexes = list(re.finditer(r"hex \([^)]*\) ", text))
        for m in reversed(hexes[len(hexes) // 2:]):
            text = text[:m.end()] + "rotor " + text[m.end():]
        with open(path, "w") as f:
            f.write(text)
        with open(case.path("constant/polyMesh/boundary")) as f:
            boundary = f.read()
        case.run("blockMesh")
        with open(case.path("constant/polyMesh/boundary"), "w") as f:
            f.write(boundary)
        case.write("constant/dynamicMeshDict", """dynamicFvMesh dynamicMotionSolverFvMesh;
motionSolverLibs ("libfvMotionSolvers.so");
motionSolver solidBody;
cellZone rotor;
solidBodyMotionFunction rotatingMotion;
origin (0 0 0); axis (0 0 1); omega 20;
""")
        case.set("system/fvSolution", "PIMPLE/correctPhi", "no")
        _, log = case.run("pimpleFoam")
        self.assertIn("\nEnd\n", log)
        self.assertIn("Applying solid body motion to cellZone rotor", log)
        # built at the start and again after every move
        self.assertGreaterEqual(log.count("AMI: Creating addressing and weights"), 5)
        self.assertConverged(log, 5)
        a, b = self.fluxes(case)
        self.assertAlmostEqual(-b * 8, a * 12, delta=1e-6 * a * 12)

    def assertConverged(self, log, steps):
        finals = [float(m) for m in re.findall(
            r"Solving for p, Initial residual = \S+, Final residual = ([^,]+),", log)]
        self.assertGreaterEqual(len(finals), steps)
        self.assertLess(max(finals), 1e-9, finals)


    def test_three_ranks_match_the_serial_run(self):
        cases = []
        for name in ("serial", "parallel"):
            case = self.duct("pimpleFoam", name=name, p_solver="GAMG", turbulence=True)
            # a sheared inflow, so the interface carries more than a uniform state
            n = 12
            inflow = ["(0 0 %.6f)" % (1 + 0.05 * i) for i in range(n)]
            case.set("0/U", "boundaryField/a_end/value",
                     "nonuniform List<vector> %d (%s)" % (n, " ".join(inflow)))
            cases.append(case)
        serial, parallel = cases
        serial.run("pimpleFoam")
        parallel.write("system/decomposeParDict", "numberOfSubdomains 3;\nmethod simple;\n"
                       "coeffs { n (3 1 1); }\n")
        _, dlog = parallel.run("decomposePar")
        self.assertIn("Processor 2", dlog)
        mpiexec = os.environ.get("DUVANE_MPIEXEC") or "mpiexec"
        cmd = [mpiexec, "-n", "3", "--oversubscribe", "-x", "LD_LIBRARY_PATH", "-x",
               "WM_PROJECT_DIR", "-x", "PATH"]
        if os.geteuid() == 0:
            cmd.insert(1, "--allow-run-as-root")
        cmd += [program("pimpleFoam"), "-parallel", "-case", parallel.root]
        res = subprocess.run(cmd, env=foam_env(), stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True, timeout=240)
        self.assertEqual(res.returncode, 0, res.stdout[-3000:])
        self.assertIn("nProcs : 3", res.stdout)
        parallel.run("reconstructPar", "-latestTime")
        for field in ("U", "p", "k"):
            for patch in ("a_per", "b_per"):
                a = serial.read_patch(0.05, field, patch)
                b = parallel.read_patch(0.05, field, patch)
                self.assertEqual(len(a), len(b))
                for x, y in zip(a, b):
                    for u, v in zip(x if isinstance(x, tuple) else (x,),
                                    y if isinstance(y, tuple) else (y,)):
                        self.assertAlmostEqual(u, v, delta=1e-7, msg=(field, patch))
        sa, sb = self.fluxes(serial)
        pa, pb = self.fluxes(parallel)
        self.assertAlmostEqual(-pb * 8, pa * 12, delta=1e-6 * pa * 12)
        self.assertAlmostEqual(pa, sa, delta=1e-8)


class EvaluationAtRead(SectorTestCase):
    def fields(self, case, T, U, time="0"):
        case.write(time + "/T", """dimensions [0 0 0 1 0 0 0];
internalField %s;
boundaryField { ".*" { type zeroGradient; } ".*_per" { type periodicAMI; }
                ".*_side." { type cyclic; } }
""" % T, cls="volScalarField")
        case.write(time + "/U", """dimensions [0 1 -1 0 0 0 0];
internalField %s;
boundaryField { ".*" { type zeroGradient; } ".*_per" { type periodicAMI; }
                ".*_side." { type cyclic; } }
""" % U, cls="volVectorField")

    def test_uncoupled_side_starts_from_its_cells(self):
        # side b's interface faces go to another patch: a_per has no partner faces
        case = self.pair(nz=2)
        path = case.path("system/blockMeshDict")
        with open(path) as f:
            text = f.read()
        text = re.sub(r"b_per \{ type patch; faces \([^;]*\); \}", "b_per { type patch; faces (); }",
                      text)
        text += "\ndefaultPatch { name rest; type patch; }\n"
        with open(path, "w") as f:
            f.write(text)
        case.run("blockMesh")
        self.set_patch(case, "a_per", interface_entries("b_per", 12))
        self.set_patch(case, "b_per", interface_entries("a_per", 8))
        os.makedirs(case.path("0"), exist_ok=True)
        case.run("postProcess", "-func", "writeCellCentres", "-time", "0")
        C = case.read_internal(0, "C")
        T = ["%.15g" % (1 + c[0] + 2 * c[1] + 3 * c[2]) for c in C]
        U = ["(%.15g %.15g %.15g)" % (c[1], -c[0], 1 + c[2]) for c in C]
        self.fields(case, "nonuniform List<scalar> %d (%s)" % (len(T), " ".join(T)),
                    "nonuniform List<vector> %d (%s)" % (len(U), " ".join(U)))
        d = self.drive(case, ["fields"])
        rows = [l.split(" ", 4) for l in d.line("FIELD")]
        self.assertEqual(len(rows), 2 * 12)
        for _, _, name, side, rest in rows:
            v = nums(rest)
            n = 1 if name == "T" else 3
            self.assertEqual(side, "SRC")
            # defined values: the cells next to the faces
            self.assertEqual(v[3:3 + n], v[3 + n:3 + 2 * n])

    def test_face_values_are_weighted_from_both_sides_and_read_back(self):
        case = self.pair(nz=2)
        os.makedirs(case.path("0"), exist_ok=True)
        case.run("postProcess", "-func", "writeCellCentres", "-time", "0")
        C = case.read_internal(0, "C")
        T = ["%.15g" % (1 + c[0] + 2 * c[1] + 3 * c[2]) for c in C]
        U = ["(%.15g %.15g %.15g)" % (c[1], -c[0], 1 + c[2]) for c in C]
        self.fields(case, "nonuniform List<scalar> %d (%s)" % (len(T), " ".join(T)),
                    "nonuniform List<vector> %d (%s)" % (len(U), " ".join(U)))
        d = self.drive(case, ["fields"], extra="writeFields yes;")
        rows = [l.split(" ", 4) for l in d.line("FIELD")]
        self.assertEqual(len(rows), 2 * (12 + 18))
        values = {}
        for _, _, name, side, rest in rows:
            v = nums(rest)
            n = 1 if name == "T" else 3
            c, face, own, nbr, w = v[:3], v[3:3 + n], v[3 + n:3 + 2 * n], \
                v[3 + 2 * n:3 + 3 * n], v[3 + 3 * n]
            self.assertGreater(w, 0.0)
            self.assertLess(w, 1.0)
            for f, o, b in zip(face, own, nbr):
                self.assertAlmostEqual(f, w * o + (1 - w) * b, delta=1e-12 * (1 + abs(f)))
            # the partner side differs, so the face value is not the own cell value
            values[(name, side, key(c))] = face
        self.assertTrue(any(abs(nbr_ - own_) > 1e-3 for nbr_, own_ in
                            ((nums(r[4])[5], nums(r[4])[4]) for r in rows if r[2] == "T")))
        # the written file has "value"; read back over changed cells it keeps those values
        written = {n: case.read_patch(1, n, "a_per") for n in ("T", "U")}
        self.assertEqual(len(written["T"]), 12)
        with open(case.path("1", "T")) as f:
            t_text = f.read()
        with open(case.path("1", "U")) as f:
            u_text = f.read()
        t_text = re.sub(r"internalField\s+nonuniform[^;]*;", "internalField uniform 7;", t_text,
                        flags=re.S)
        u_text = re.sub(r"internalField\s+nonuniform[^;]*;", "internalField uniform (0 0 7);",
                        u_text, flags=re.S)
        case.write("0/T", t_text[t_text.index("dimensions"):], cls="volScalarField")
        case.write("0/U", u_text[u_text.index("dimensions"):], cls="volVectorField")
        d2 = self.drive(case, ["fields"])
        for _, _, name, side, rest in (l.split(" ", 4) for l in d2.line("FIELD")):
            v = nums(rest)
            n = 1 if name == "T" else 3
            got = v[3:3 + n]
            for g, e in zip(got, values[(name, side, key(v[:3]))]):
                self.assertAlmostEqual(g, e, delta=1e-12 * (1 + abs(e)))


if __name__ == "__main__":
    main()
