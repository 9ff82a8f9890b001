"""Cases of the efficiency, interfaces and force-coefficient tests: the solvers' box with face
zones, the three function-object files the case writer writes, and 2-rank runs."""

import os
import subprocess

from channel import Case, FoamTestCase, foamcase, main  # noqa: F401

TOPOSET = """
actions
(
    { name midFaces; type faceSet; action new; source boxToFace;
      sourceInfo { box (0.49 -1 -1) (0.51 1 1); } }
    { name mid; type faceZoneSet; action new; source setToFaceZone;
      sourceInfo { faceSet midFaces; } }
    { name outFaces; type faceSet; action new; source patchToFace;
      sourceInfo { patch outlet; } }
    { name outletZone; type faceZoneSet; action new; source setToFaceZone;
      sourceInfo { faceSet outFaces; } }
);
"""

DECOMPOSE = """
numberOfSubdomains 2;
method simple;
coeffs { n (2 1 1); delta 0.001; }
"""

EFFICIENCY = """efficiency-%(i)d
{
    type efficiency;
    functionObjectLibs ( "libNYRAefficiency.so" );
    writeControl timeStep;
    writeInterval 1;
    averagingWindow 3;
    finalWriteTimes ( 2 4 );
    inletPatchesDict { inlet 1; }
    outletPatchesDict { %(outlet)s 1; }
    torquePatchesDict { walls 1; }
    fluxWeights false;
    pName p;
    UName U;
    rhoName rhoInf;
    rhoInf 1000;
    phiName phi;
    log true;
    axis ( 0 0 1 );
    omega %(omega)s;
    origin ( 0 0 0 );
    machineType %(type)s;
    pRef %(pRef)s;
    refDimension 0.2;
    %(extra)s
}
"""

INTERFACES = """pipe-in
{
    type interfaces;
    functionObjectLibs ( "libNYRAinterfaces.so" );
    writeControl timeStep;
    writeInterval 1;
    averagingWindow 3;
    finalWriteTimes ( 2 4 );
    fields ( p phi magU );
    calculateAngles on;
    rhoInf 1000;
    log debug;
    pRef 100000;
    weightField phi;
    axis ( 1 0 0 );
    omega 100;
    patches ( inlet );
    multiplier 2;
    orientation axial;
    URelName U;
}
pipe-mid
{
    type interfaces;
    functionObjectLibs ( "libNYRAinterfaces.so" );
    writeControl timeStep;
    writeInterval 1;
    averagingWindow 3;
    finalWriteTimes ( 2 4 );
    fields ( p phi magU );
    calculateAngles off;
    rhoInf 1000;
    log debug;
    pRef 100000;
    weightField phi;
    axis ( 1 0 0 );
    omega 1;
    patches ( mid );
    multiplier 1;
    orientation axial;
}
"""

FORCES = """forces-0
{
    type NYRAForceCoeffs;
    functionObjectLibs ( "libNYRAForceCoeffs.so" );
    writeControl timeStep;
    writeInterval 1;
    averagingWindow 3;
    finalWriteTimes ( 4 );
    patches ( walls );
    rho rhoInf;
    rhoInf 1000;
    CofR ( 0 0 0 );
    liftDir ( 0 2 0 );
    dragDir ( 1 0 0 );
    pitchAxis ( 0 0 1 );
    torqueAxis ( 0 0 1 );
    magUInf 1;
    lRef 1;
    Aref 0.1;
}
"""

# OpenFOAM's own objects on the same run, for the cross-check.
REFERENCE = """inletFlow
{
    type surfaceFieldValue;
    libs ("libfieldFunctionObjects.so");
    writeControl timeStep; writeInterval 1;
    regionType patch; name inlet; operation sum; fields (phi);
    writeFields false;
}
inletPressure
{
    type surfaceFieldValue;
    libs ("libfieldFunctionObjects.so");
    writeControl timeStep; writeInterval 1;
    regionType patch; name inlet; operation areaAverage; fields (p);
    writeFields false;
}
outletPressure
{
    type surfaceFieldValue;
    libs ("libfieldFunctionObjects.so");
    writeControl timeStep; writeInterval 1;
    regionType patch; name outlet; operation areaAverage; fields (p);
    writeFields false;
}
wallForces
{
    type forces;
    libs ("libforces.so");
    writeControl timeStep; writeInterval 1;
    patches (walls); rho rhoInf; rhoInf 1000; CofR (0 0 0);
}
"""


def machine_box(test, name="pipe", n=(4, 2, 2), endTime=4):
    """The solvers' box, 1 x 0.2 x 0.5 m (inlet area 0.1 m2), with the face zones mid (x = 0.5)
    and outletZone (the outlet faces, false flips)."""
    case = test.box(n=n, size=(1, 0.2, 0.5), name=name, endTime=endTime)
    case.write("system/topoSetDict", TOPOSET)
    case.run("topoSet")
    return case


def include_functions(case, files):
    """Writes the function-object files and includes them in controlDict, as the case writer does."""
    for rel, text in files.items():
        with open(case.path(rel), "w") as f:
            f.write(text)
    path = case.path("system", "controlDict")
    with open(path) as f:
        text = f.read()
    body = "".join('#include "%s"\n' % os.path.basename(rel) for rel in files)
    with open(path, "w") as f:
        f.write(text.replace("functions {}", "functions\n{\n%s}\n" % body))


def mpirun(case, program, *args):
    """decomposePar, then program on 2 ranks; returns the log."""
    case.write("system/decomposeParDict", DECOMPOSE)
    case.run("decomposePar", "-force")
    mpiexec = os.environ.get("DUVANE_MPIEXEC") or "mpiexec"
    cmd = [mpiexec, "-n", "2", "--oversubscribe", "-x", "LD_LIBRARY_PATH", "-x", "WM_PROJECT_DIR"]
    if os.geteuid() == 0:
        cmd.insert(1, "--allow-run-as-root")
    cmd += [foamcase.program(program), "-parallel", "-case", case.root, *args]
    res = subprocess.run(cmd, env=foamcase.foam_env(), stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, text=True, timeout=240)
    if res.returncode != 0:
        raise AssertionError("%s failed (%d):\n%s" % (" ".join(cmd), res.returncode, res.stdout[-4000:]))
    return res.stdout


def csv_rows(path):
    with open(path) as f:
        lines = f.read().splitlines()
    return lines[0], [l for l in lines[1:] if l.strip()]
