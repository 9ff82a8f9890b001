"""Annulus fixture of the filter tests: r 1..2, z 0..1, hexahedra sharing the seam points.

Point arrays "theta", "r", "z"; cell arrays U = (-sin t, cos t, 1) and p = 2 + cos t with t the
angle of the cell centre (with urel also URel = (0, 0, 2)); quad blocks hub (r = r1) and shroud
(r = r2)."""
import math

from vtkmodules.vtkCommonCore import vtkDoubleArray, vtkPoints
from vtkmodules.vtkCommonDataModel import (VTK_HEXAHEDRON, VTK_QUAD, vtkMultiBlockDataSet,
                                           vtkUnstructuredGrid)


def _grid(points, cells, cell_type):
    grid = vtkUnstructuredGrid()
    grid.SetPoints(points)
    grid.Allocate(len(cells))
    for c in cells:
        grid.InsertNextCell(cell_type, len(c), c)
    return grid


def _point_arrays(grid, coords):
    for name, values in zip(("theta", "r", "z"), zip(*coords)):
        a = vtkDoubleArray()
        a.SetName(name)
        for v in values:
            a.InsertNextValue(v)
        grid.GetPointData().AddArray(a)


def make_annulus(nt=36, nr=4, nz=5, r1=1.0, r2=2.0, z1=0.0, z2=1.0, dz=0.0, urel=False):
    """Returns (volume, hub, shroud) unstructured grids; dz moves everything along z."""
    coords = []
    pts = vtkPoints()
    pts.SetDataTypeToDouble()

    def pid(i, j, k):
        return (k * (nr + 1) + j) * nt + (i % nt)

    for k in range(nz + 1):
        for j in range(nr + 1):
            for i in range(nt):
                t = 2 * math.pi * i / nt
                r = r1 + (r2 - r1) * j / nr
                z = z1 + (z2 - z1) * k / nz + dz
                pts.InsertNextPoint(r * math.cos(t), r * math.sin(t), z)
                coords.append((t, r, z))
    hexes, centres = [], []
    for k in range(nz):
        for j in range(nr):
            for i in range(nt):
                hexes.append([pid(i, j, k), pid(i + 1, j, k), pid(i + 1, j + 1, k), pid(i, j + 1, k),
                              pid(i, j, k + 1), pid(i + 1, j, k + 1), pid(i + 1, j + 1, k + 1),
                              pid(i, j + 1, k + 1)])
    volume = _grid(pts, hexes, VTK_HEXAHEDRON)
    _point_arrays(volume, coords)
    # Active point vectors: the circumferential unit vector.
    w = vtkDoubleArray()
    w.SetName("W")
    w.SetNumberOfComponents(3)
    for t, _, _ in coords:
        w.InsertNextTuple3(-math.sin(t), math.cos(t), 0.0)
    volume.GetPointData().SetVectors(w)
    u = vtkDoubleArray()
    u.SetName("U")
    u.SetNumberOfComponents(3)
    p = vtkDoubleArray()
    p.SetName("p")
    for c in range(volume.GetNumberOfCells()):
        cell_pts = volume.GetCell(c).GetPoints()
        cx = sum(cell_pts.GetPoint(n)[0] for n in range(8)) / 8
        cy = sum(cell_pts.GetPoint(n)[1] for n in range(8)) / 8
        t = math.atan2(cy, cx)
        u.InsertNextTuple3(-math.sin(t), math.cos(t), 1.0)
        p.InsertNextValue(2 + math.cos(t))
    volume.GetCellData().AddArray(u)
    volume.GetCellData().AddArray(p)
    if urel:
        w = vtkDoubleArray()
        w.SetName("URel")
        w.SetNumberOfComponents(3)
        for c in range(volume.GetNumberOfCells()):
            w.InsertNextTuple3(0.0, 0.0, 2.0)
        volume.GetCellData().AddArray(w)

    def wall(j):
        quads = [[pid(i, j, k), pid(i + 1, j, k), pid(i + 1, j, k + 1), pid(i, j, k + 1)]
                 for k in range(nz) for i in range(nt)]
        g = _grid(pts, quads, VTK_QUAD)
        _point_arrays(g, coords)
        return g

    return volume, wall(0), wall(nr)


def make_multiblock(**kw):
    """Block 0 volume, 1 hub, 2 shroud: composite indices 1, 2, 3."""
    volume, hub, shroud = make_annulus(**kw)
    mb = vtkMultiBlockDataSet()
    for n, (name, block) in enumerate((("volume", volume), ("hub", hub), ("shroud", shroud))):
        mb.SetBlock(n, block)
        mb.GetMetaData(n).Set(vtkMultiBlockDataSet.NAME(), name)
    return mb


def write(path, **kw):
    from vtkmodules.vtkIOXML import vtkXMLMultiBlockDataWriter
    w = vtkXMLMultiBlockDataWriter()
    w.SetFileName(path)
    w.SetInputData(make_multiblock(**kw))
    w.Write()
    return path
