"""Benchmark of BladeUnroll and CircMean on a 1-million-cell annulus (run by hand).

    PV_PLUGIN_CONFIG_FILE=$PWD/build/lib/duvane-plugins.xml \
      pvpython misc/ParaView/bench/bench_filters.py [cells] [--save DIR] [--compare DIR]

Each filter runs in a child pvpython whose status lines are timed as they arrive: the time printed
before a line is what the step that the previous line announced took; "own work" is the time from
the filter's first line to its last. --save writes both outputs to DIR, --compare reads the outputs
saved by an earlier run (another build) and prints how far every point, cell and array differs."""
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time

if len(sys.argv) > 1 and sys.argv[1] == "--child":
    from paraview.simple import BladeUnroll, CircMean, MergeBlocks, ExtractBlock, XMLMultiBlockDataReader
    reader = XMLMultiBlockDataReader(FileName=[sys.argv[3]])
    if sys.argv[2] == "BladeUnroll":
        f = BladeUnroll(Input=reader, Unwrapmesh=[1], Hub=[2], Shroud=[3])
    else:
        f = CircMean(Input=MergeBlocks(Input=ExtractBlock(Input=reader, Selectors=["/Root/volume"])))
        f.Resolution = 1000
    sys.stdout.flush()
    f.UpdatePipeline()
    if len(sys.argv) > 4:
        from paraview import servermanager
        from vtkmodules.vtkIOXML import vtkXMLPolyDataWriter, vtkXMLUnstructuredGridWriter
        data = servermanager.Fetch(f)
        w = vtkXMLUnstructuredGridWriter() if sys.argv[2] == "BladeUnroll" else vtkXMLPolyDataWriter()
        w.SetFileName(sys.argv[4])
        w.SetInputData(data)
        w.Write()
    sys.exit(0)

import numpy as np  # noqa: E402
from vtkmodules.util import numpy_support  # noqa: E402
from vtkmodules.vtkCommonCore import vtkPoints  # noqa: E402
from vtkmodules.vtkCommonDataModel import (VTK_HEXAHEDRON, VTK_QUAD, vtkCellArray,  # noqa: E402
                                           vtkMultiBlockDataSet, vtkUnstructuredGrid)
from vtkmodules.vtkIOXML import vtkXMLMultiBlockDataWriter  # noqa: E402

args = sys.argv[1:]
save = compare = None
if "--save" in args:
    save = os.path.abspath(args.pop(args.index("--save") + 1))
    args.remove("--save")
    os.makedirs(save, exist_ok=True)
if "--compare" in args:
    compare = os.path.abspath(args.pop(args.index("--compare") + 1))
    args.remove("--compare")
cells = int(args[0]) if args else 1000000
nz = nr = max(2, round((cells / 8) ** (1 / 3)))
nt = max(8, cells // (nr * nz))
print("annulus of %d x %d x %d = %d cells" % (nt, nr, nz, nt * nr * nz), flush=True)
t0 = time.time()
i, j, k = np.meshgrid(np.arange(nt), np.arange(nr + 1), np.arange(nz + 1), indexing="ij")
t, r, z = 2 * math.pi * i / nt, 1 + j / nr, k / nz
xyz = np.stack([r * np.cos(t), r * np.sin(t), z], axis=-1).transpose(2, 1, 0, 3).reshape(-1, 3)
pts = vtkPoints()
pts.SetData(numpy_support.numpy_to_vtk(np.ascontiguousarray(xyz), deep=True))


def pid(i, j, k):
    return (k * (nr + 1) + j) * nt + (i % nt)


def grid(conn, ctype, npc):
    ca = vtkCellArray()
    n = conn.shape[0]
    offsets = numpy_support.numpy_to_vtkIdTypeArray(np.arange(0, (n + 1) * npc, npc, dtype=np.int64), deep=True)
    ca.SetData(offsets, numpy_support.numpy_to_vtkIdTypeArray(conn.reshape(-1).astype(np.int64), deep=True))
    g = vtkUnstructuredGrid()
    g.SetPoints(pts)
    g.SetCells(ctype, ca)
    return g


I, J, K = np.meshgrid(np.arange(nt), np.arange(nr), np.arange(nz), indexing="ij")
I, J, K = (a.transpose(2, 1, 0).reshape(-1) for a in (I, J, K))
hexes = np.stack([pid(I, J, K), pid(I + 1, J, K), pid(I + 1, J + 1, K), pid(I, J + 1, K), pid(I, J, K + 1),
                  pid(I + 1, J, K + 1), pid(I + 1, J + 1, K + 1), pid(I, J + 1, K + 1)], axis=1)
volume = grid(hexes, VTK_HEXAHEDRON, 8)
tc = 2 * math.pi * (I + 0.5) / nt
U = np.stack([-np.sin(tc), np.cos(tc), np.ones_like(tc)], axis=1)
u = numpy_support.numpy_to_vtk(np.ascontiguousarray(U), deep=True)
u.SetName("U")
p = numpy_support.numpy_to_vtk(2 + np.cos(tc), deep=True)
p.SetName("p")
volume.GetCellData().AddArray(u)
volume.GetCellData().AddArray(p)
Iw, Kw = (a.reshape(-1) for a in np.meshgrid(np.arange(nt), np.arange(nz), indexing="ij"))


def wall(jj):
    return grid(np.stack([pid(Iw, jj, Kw), pid(Iw + 1, jj, Kw), pid(Iw + 1, jj, Kw + 1), pid(Iw, jj, Kw + 1)], axis=1),
                VTK_QUAD, 4)


mb = vtkMultiBlockDataSet()
for n, (name, block) in enumerate((("volume", volume), ("hub", wall(0)), ("shroud", wall(nr)))):
    mb.SetBlock(n, block)
    mb.GetMetaData(n).Set(vtkMultiBlockDataSet.NAME(), name)
work = tempfile.mkdtemp(prefix="duvane-bench-")
path = os.path.join(work, "annulus.vtm")
w = vtkXMLMultiBlockDataWriter()
w.SetFileName(path)
w.SetInputData(mb)
w.Write()
print("annulus written in %.1f s" % (time.time() - t0), flush=True)



def differences(name, a_path, b_path):
    """Largest differences between two outputs of one filter, point for point."""
    from vtkmodules.util.numpy_support import vtk_to_numpy
    from vtkmodules.vtkIOXML import vtkXMLGenericDataObjectReader

    def load(p):
        r = vtkXMLGenericDataObjectReader()
        r.SetFileName(p)
        r.Update()
        return r.GetOutput()
    a, b = load(a_path), load(b_path)
    print("  compared with %s: %d/%d points, %d/%d cells" % (b_path, a.GetNumberOfPoints(), b.GetNumberOfPoints(),
                                                            a.GetNumberOfCells(), b.GetNumberOfCells()))
    if a.GetNumberOfPoints() != b.GetNumberOfPoints() or a.GetNumberOfCells() != b.GetNumberOfCells():
        return
    print("  points: largest difference %.3g" % np.abs(vtk_to_numpy(a.GetPoints().GetData()) -
                                                    vtk_to_numpy(b.GetPoints().GetData())).max())
    ca, cb = (a.GetCells(), b.GetCells()) if name == "BladeUnroll" else (a.GetPolys(), b.GetPolys())
    same = all(np.array_equal(vtk_to_numpy(x), vtk_to_numpy(y)) for x, y in
               ((ca.GetConnectivityArray(), cb.GetConnectivityArray()), (ca.GetOffsetsArray(), cb.GetOffsetsArray())))
    print("  cells: %s" % ("the same" if same else "DIFFERENT"))
    for kind in ("point", "cell"):
        da = a.GetPointData() if kind == "point" else a.GetCellData()
        db = b.GetPointData() if kind == "point" else b.GetCellData()
        for i in range(da.GetNumberOfArrays()):
            n = da.GetArrayName(i)
            if db.GetArray(n) is None:
                print("  %s array %s: MISSING" % (kind, n))
                continue
            x, y = vtk_to_numpy(da.GetArray(n)).astype(float), vtk_to_numpy(db.GetArray(n)).astype(float)
            if x.shape != y.shape or not np.array_equal(np.isnan(x), np.isnan(y)):
                print("  %s array %s: DIFFERENT shape or NaNs" % (kind, n))
                continue
            x, y = np.nan_to_num(x), np.nan_to_num(y)
            scale = max(np.abs(x).max(), 1e-300) if x.size else 1
            print("  %s array %-20s largest difference %.3g (%.3g of its largest value)" % (
                kind, n, np.abs(x - y).max() if x.size else 0, (np.abs(x - y).max() if x.size else 0) / scale))


for name in ("BladeUnroll", "CircMean"):
    print("\n== %s ==" % name, flush=True)
    out = os.path.join(save or work, name + (".vtu" if name == "BladeUnroll" else ".vtp"))
    start = last = time.time()
    first = None
    child = subprocess.Popen([shutil.which("pvpython") or "pvpython", os.path.abspath(__file__), "--child", name, path]
                             + ([out] if save or compare else []), cwd=work,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
    for line in child.stdout:
        now = time.time()
        line = line.rstrip("\n")
        if not line or line.startswith("    ") or line.startswith("\t") or line == "Distance map:":
            continue
        print("%8.3f s  %s" % (now - last, line), flush=True)
        first = first or now
        last = now
    child.wait()
    print("%8.3f s  total (exit %d), own work %.3f s" % (time.time() - start, child.returncode, last - (first or last)),
          flush=True)
    if compare:
        differences(name, out, os.path.join(compare, os.path.basename(out)))
shutil.rmtree(work, True)
