"""Blade-to-blade (BladeUnroll, Slice, Surface LIC) and circumferential-mean (CircMean) pictures.

Run with pvbatch under xvfb-run; the plug-ins come from PV_PLUGIN_PATH or PV_PLUGIN_CONFIG_FILE.
On the example study calculated by scripts/run-example.sh:

    PV_PLUGIN_PATH=build/lib/plugins \
      xvfb-run -a -s "-screen 0 1600x1200x24" pvbatch misc/ParaView/tests/render_filters.py \
      --case build/axialFan-case/case.foam --meshes rotor_zone --hubs rotor_hub_wall \
      --shrouds rotor_shroud_wall --output build/axialFan-pictures

The input is an OpenFOAM case file ("case.foam") or a VTK multiblock file (".vtm"); blocks are named
as in the flattened block tree of the reader (depth first, the root "ROOT" first)."""
import argparse
import os
import sys

from paraview.simple import (BladeUnroll, CellDatatoPointData, CircMean, ColorBy, ExtractBlock,
                             GetActiveViewOrCreate, GetColorTransferFunction, GetScalarBar, Hide,
                             OpenFOAMReader, Render, SaveScreenshot, Show, Slice,
                             XMLMultiBlockDataReader, _DisableFirstRenderCameraReset)
from paraview import servermanager

parser = argparse.ArgumentParser(description="Produce blade-to-blade and circ-mean pictures.")
parser.add_argument("--case", required=True)
parser.add_argument("--meshes", nargs="+", required=True)
parser.add_argument("--hubs", nargs="+", default=[])
parser.add_argument("--shrouds", nargs="+", default=[])
parser.add_argument("--height", type=float, default=0.5)
parser.add_argument("--axis", nargs=3, type=float, default=[0, 0, 1])
parser.add_argument("--origin", nargs=3, type=float, default=[0, 0, 0])
parser.add_argument("--field", default="U,LIC")
parser.add_argument("--time", type=float, default=None)
parser.add_argument("--output", required=True, help="directory of the two pictures")
args = parser.parse_args()
_DisableFirstRenderCameraReset()
field, *mode = args.field.split(",")
lic = mode[:1] == ["LIC"]

if args.case.endswith(".vtm"):
    reader = XMLMultiBlockDataReader(FileName=[args.case])
else:
    reader = OpenFOAMReader(FileName=args.case)
    reader.MeshRegions = ["internalMesh"] + ["patch/" + p for p in args.hubs + args.shrouds]
    reader.CellArrays = [field]
    reader.Createcelltopointfiltereddata = 0
    reader.Decomposepolyhedra = 0
    reader.Readzones = 1
    reader.Copydatatocellzones = 1
    reader.UpdatePipelineInformation()
    times = list(reader.TimestepValues) if reader.TimestepValues else [0]
    time = times[-1] if args.time is None else args.time
    reader.UpdatePipeline(time)
reader.UpdatePipeline()


def flattened(data):
    """Block names and selector paths in the depth-first order of the flat composite indices."""
    names, paths = [], []

    def walk(node, name, path):
        names.append(name)
        paths.append(path)
        if node is not None and node.IsA("vtkMultiBlockDataSet"):
            for i in range(node.GetNumberOfBlocks()):
                meta = node.GetMetaData(i) if node.HasMetaData(i) else None
                child = meta.Get(node.NAME()) if meta is not None and meta.Has(node.NAME()) else ""
                walk(node.GetBlock(i), child, path + "/" + child)

    walk(data, "ROOT", "/Root")
    return names, paths


nodes, paths = flattened(servermanager.Fetch(reader))
print("blocks:", nodes)


def index(name):
    return int(name) if name.isdigit() else nodes.index(name)


os.makedirs(args.output, exist_ok=True)
view = GetActiveViewOrCreate("RenderView")
view.OrientationAxesVisibility = 0
view.Background = [1, 1, 1]
try:
    view.UseColorPaletteForBackground = 0
except AttributeError:
    pass


def scalar_bar(display, name=field):
    display.SetScalarBarVisibility(view, True)
    bar = GetScalarBar(GetColorTransferFunction(name), view)
    bar.TitleColor = [0, 0, 0]
    bar.LabelColor = [0, 0, 0]
    return bar


# Blade to blade: the rotor unrolled, cut at one relative span.
unrolled = BladeUnroll(Input=reader)
unrolled.Unwrapmesh = [index(n) for n in args.meshes]
unrolled.Hub = [index(n) for n in args.hubs]
unrolled.Shroud = [index(n) for n in args.shrouds]
unrolled.Axis = args.axis
unrolled.Origin = args.origin
unrolled.Break = [0, 1, 0] if args.axis[1] == 0 and args.axis[2] == 0 else [1, 0, 0]
cut = Slice(Input=unrolled)
cut.SliceType.Origin = [0, 0.5, args.height]
cut.SliceType.Normal = [0, 0, 1]
display = Show(cut, view)
ColorBy(display, ("CELLS", field))
GetColorTransferFunction(field).ApplyPreset("Blue to Red Rainbow", True)
display.RescaleTransferFunctionToDataRange(True, False)
if lic:
    Hide(cut, view)
    points = CellDatatoPointData(Input=cut)
    display = Show(points, view)
    display.SetRepresentationType("Surface LIC")
    display.SelectInputVectors = ["POINTS", field + "LIC"]
    display.ColorMode = "Multiply"
    display.EnhanceContrast = "Color Only"
    ColorBy(display, ("POINTS", field))
    display.RescaleTransferFunctionToDataRange(True, False)
bar = scalar_bar(display)
bar.Orientation = "Horizontal"
bar.WindowLocation = "Any Location"
bar.Position = [0.6, 0.6]
view.ViewSize = [1200, 400]
view.CameraPosition = [0, 0.75, 4 + args.height]
view.CameraFocalPoint = [0, 0.75, args.height]
view.CameraViewUp = [0, 1, 0]
view.CameraParallelScale = 0.5

Render(view)
SaveScreenshot(os.path.join(args.output, "blade-to-blade.png"), view, ImageResolution=[1200, 400])
Hide(points if lic else cut, view)

# Circumferential mean of the meshes, in plane coordinates.
mean = CircMean(Input=ExtractBlock(Input=reader, Selectors=[paths[index(n)] for n in args.meshes]))
mean.Positionintogeometry = 0
mean.Axis = args.axis
mean.Origin = args.origin
display = Show(mean, view)
ColorBy(display, ("CELLS", "mag" + field))
GetColorTransferFunction("mag" + field).ApplyPreset("Blue to Red Rainbow", True)
display.RescaleTransferFunctionToDataRange(True, False)
scalar_bar(display, "mag" + field)
view.ViewSize = [800, 800]
view.CameraPosition = [0, 0, 10]
view.CameraFocalPoint = [0, 0, 0]
view.CameraViewUp = [0, 1, 0]
view.ResetCamera()
Render(view)
SaveScreenshot(os.path.join(args.output, "circ-mean.png"), view, ImageResolution=[800, 800])
print("pictures in", args.output)
