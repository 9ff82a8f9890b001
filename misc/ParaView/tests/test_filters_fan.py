"""CircMean and BladeUnroll on the axial fan example, written, meshed and calculated by Duvane.

    pvpython test_filters_fan.py <Duvane> [case directory]

Without a case directory a copy of the example is calculated with short points in a temporary
directory. The case is read as a user does (OpenFOAM reader, the case's case.foam): CircMean with
its defaults after Merge Blocks, whose array ranges are read as the Information tab reads them, and
BladeUnroll on the rotor with its hub and shroud, whose output keeps U beside URel."""
import math
import os
import re
import shutil
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
from harness import Captured, check, finish, workdir  # noqa: E402

from paraview import servermanager  # noqa: E402
from paraview.simple import BladeUnroll, CircMean, MergeBlocks, OpenFOAMReader  # noqa: E402

duvane = os.path.abspath(sys.argv[1])
work = workdir()
if len(sys.argv) > 2:
    case = os.path.abspath(sys.argv[2])
else:
    fan = os.path.join(work, "fan")
    shutil.copytree(os.path.join(here, "..", "..", "..", "examples", "axialFan"), fan)
    subprocess.run(["python3", "make-geometry.py"], cwd=fan, check=True,
                   stdout=subprocess.DEVNULL)
    path = os.path.join(fan, "axialFan.nyra")
    with open(path) as f:
        text = f.read()
    text, n = re.subn(r"\n1_iterations [^\n]*", "\n1_iterations 30 30", text)
    assert n == 1
    text = re.sub(r"\naveragingWindow [^\n]*", "\naveragingWindow 10", text)
    with open(path, "w") as f:
        f.write(text)
    bindir = os.path.dirname(duvane)
    env = dict(os.environ)
    env.setdefault("WM_PROJECT_DIR", "/usr/share/openfoam")
    env["PATH"] = bindir + os.pathsep + env.get("PATH", "/usr/bin:/bin")
    env["LD_LIBRARY_PATH"] = os.pathsep.join(
        p for p in (os.path.join(bindir, "..", "lib", "openfoam"), env.get("LD_LIBRARY_PATH")) if p)
    run = subprocess.run([duvane, "-setup", "axialFan.nyra", "-dir", "case", "-write", "-exec"], cwd=fan,
                         env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=1300)
    if run.returncode != 0 or "Calculation successfully done." not in run.stdout:
        check(False, "Duvane -write -exec: " + run.stdout[-3000:])
        finish()
    case = os.path.join(fan, "case")

foam = os.path.join(case, "case.foam")
check(os.path.exists(foam), foam + " written")
reader = OpenFOAMReader(FileName=foam)
reader.UpdatePipelineInformation()
times = list(reader.TimestepValues) if reader.TimestepValues else [0]
reader.UpdatePipeline(times[-1])

# Circumferential mean with its defaults: no array range holds an infinity.
mean = CircMean(Input=MergeBlocks(Input=reader))
with Captured() as c:
    mean.UpdatePipeline(times[-1])
info = mean.GetDataInformation()
check(info.GetNumberOfCells() > 0, "CircMean: a slice of %d cells" % info.GetNumberOfCells())
names = mean.CellData.keys()
for n in ("weight", "p", "U", "magU"):
    check(n in names, "CircMean: cell array %s in %s" % (n, names))
for name in names:
    array = mean.CellData[name]
    for k in range(array.GetNumberOfComponents()):
        lo, hi = array.GetRange(k)
        check(not math.isinf(lo) and not math.isinf(hi),
              "CircMean: %s[%d] ranges over [%r, %r]" % (name, k, lo, hi))
print("CircMean ranges:", {n: [mean.CellData[n].GetRange(k) for k in range(mean.CellData[n].GetNumberOfComponents())]
                           for n in names}, flush=True)

# The rotor unrolled with URel present: every field array in the output. Blocks by their names in
# the depth-first order of the composite indices.
def walk(node, name):
    blocks.append(name)
    if node is not None and node.IsA("vtkMultiBlockDataSet"):
        for i in range(node.GetNumberOfBlocks()):
            meta = node.GetMetaData(i) if node.HasMetaData(i) else None
            walk(node.GetBlock(i), meta.Get(node.NAME()) if meta is not None and meta.Has(node.NAME()) else "")


reader.MeshRegions = ["internalMesh", "patch/rotor_hub_wall", "patch/rotor_shroud_wall"]
reader.Readzones = 1
reader.Copydatatocellzones = 1
reader.UpdatePipeline(times[-1])
blocks = []
walk(servermanager.Fetch(reader), "ROOT")
print("blocks:", blocks, flush=True)
unrolled = BladeUnroll(Input=reader)
unrolled.Unwrapmesh = [blocks.index("rotor_zone")]
unrolled.Hub = [blocks.index("rotor_hub_wall")]
unrolled.Shroud = [blocks.index("rotor_shroud_wall")]
unrolled.Break = [1, 0, 0]
inputs = reader.CellData.keys()
check("URel" in inputs and "U" in inputs, "the case's cell fields hold U and URel: %s" % inputs)
with Captured() as c:
    unrolled.UpdatePipeline(times[-1])
check(unrolled.GetDataInformation().GetNumberOfCells() > 0, "BladeUnroll: cells in the output")
out = unrolled.CellData.keys()
for n in inputs + ["UStream", "ULIC", "URelStream", "URelLIC"]:
    check(n in out, "BladeUnroll: cell array %s in %s" % (n, out))
finish()
