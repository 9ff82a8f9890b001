"""The setup source in pvpython or pvbatch: Settings table, writer, reader, setters, records, and
the written setup read back by the case processor (argument 1: the Duvane program)."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Captured, check, finish, workdir  # noqa: E402

from paraview import servermanager  # noqa: E402
from paraview.simple import Delete, NYRASource, OpenDataFile, OutputPort, SaveData  # noqa: E402

duvane = sys.argv[1] if len(sys.argv) > 1 else None
work = workdir()


def rows(source):
    source.UpdatePipeline()
    table = servermanager.Fetch(source, idx=0)
    keywords = table.GetColumnByName("keyword")
    values = table.GetColumnByName("value")
    check(table.GetColumn(0).GetName() == "keyword" and table.GetColumn(1).GetName() == "value",
          "columns keyword, value")
    out = []
    for r in range(table.GetNumberOfRows()):
        out.append((keywords.GetValue(r).ToString(), values.GetValue(r).ToString()))
    return out, table


def set(proxy, name, val):
    proxy.SetPropertyWithName(name, val)


def value(source, keyword):
    return dict(rows(source)[0]).get(keyword)


def record(name, **props):
    proxy = servermanager._getPyProxy(servermanager.CreateProxy("utilities", name))
    for key, val in props.items():
        proxy.SetPropertyWithName(key, val)
    proxy.UpdateVTKObjects()
    return proxy


s = NYRASource()
table_rows, table = rows(s)
keys = [k for k, _ in table_rows]
check(table.IsA("vtkTable"), "port 0 is a vtkTable")
check(keys == sorted(keys, key=lambda k: k.encode()), "rows byte-ascending")
check(dict(table_rows).get("type") == ' "fan"', "type row: %r" % dict(table_rows).get("type"))
check(table.GetFieldData().GetAbstractArray("SetupFileDir") is None, "no SetupFileDir before SetupFile")
components = servermanager.Fetch(s, idx=1)
check(components.IsA("vtkMultiBlockDataSet"), "port 1 is a multiblock")

for path, expected in [("/a/b/", "/a/b"), ("fan.nyra", ""), (os.path.join(work, "case", "fan.nyra"), os.path.join(work, "case"))]:
    set(s, "SetupFile", path)
    _, t = rows(s)
    arr = t.GetFieldData().GetAbstractArray("SetupFileDir")
    check(arr is not None and arr.GetValue(0) == expected, "SetupFileDir of %r: %r" % (path, arr and arr.GetValue(0)))

s.UpdatePropertyInformation()
check(s.GetProperty("OperatingSystem").GetElement(0) == "Linux", "OperatingSystem Linux")

# Setters.
for word, expected in [(10, ' "semiMXP"'), (5, ' "yes"'), (6, ' "semiAMI"'), (0, None)]:
    set(s, "Transient", word)
    check(value(s, "transient") == expected, "Transient %d: %r" % (word, value(s, "transient")))
set(s, "ReferencePressure", "1_bar")
check(value(s, "referencePressure") == ' "1_bar"', "ReferencePressure 1_bar: %r" % value(s, "referencePressure"))
set(s, "ReferencePressure", "3_xyz")
check(value(s, "referencePressure") == ' "1_bar"', "ReferencePressure 3_xyz ignored")
before = rows(s)[0]
set(s, "StreamPath", "1,2,x")
check(rows(s)[0] == before, "StreamPath 1,2,x changes nothing")
set(s, "Hosts", "2\nnode1:4\nnode2")
check(rows(s)[0] == before, "Hosts change nothing")
set(s, "TurbulenceModel", "laminar")
set(s, "WallTurbulentBC", 2)
lam = dict(rows(s)[0])
check("lowReWalls" not in lam and "roughWalls" not in lam, "laminar writes no wall treatment")
set(s, "TurbulenceModel", "kOmegaSST")
check(value(s, "roughWalls") == ' "yes"', "rough walls for kOmegaSST: %r" % value(s, "roughWalls"))
set(s, "WallTurbulentBC", 0)

# A text a setup file cannot carry is refused.
with Captured() as c:
    set(s, "Type", 'fan"x')
    s.UpdatePipeline()
check(value(s, "type") == ' "fan"', "quoted type refused")
check("double quote" in c.err + c.out, "refusal reported: %r" % (c.err + c.out)[-300:])

# Components and the default patches of an efficiency probe.
frames = [record("ReferenceFrameData", Name="static", Rotating=0),
          record("ReferenceFrameData", Name="rotor", Rotating=1, AngularVelocity="1\n1000_RPM")]
set(s, "ReferenceFrames", frames)


def component(name, frame, patches):
    pd = [record("PatchData", PatchName=p, PatchType=t) for p, t in patches]
    comp = record("RegionInfo", RegionName=name, ReferenceFrame=frame, GeometrySource=1)
    set(comp, "MultiSolidSTLFile", os.path.join(work, name + ".stl"))
    set(comp, "ExternalOpenFOAMMesh", "/ignored")  # not the selected source
    set(comp, "Patches", pd)
    comp.UpdateVTKObjects()
    return comp


comps = [component("inlet", 0, [("in", 0), ("in2", 0)]),
         component("rotor", 1, [("b1", 11), ("h1", 9)]),
         component("outlet", 0, [("out", 1)])]
set(s, "NumberOfRegions", 3)
set(s, "RegionInfoList", comps)
probe = record("EfficiencyProbe")
set(s, "Efficiencies", [probe])
published = dict(rows(s)[0])
check(published.get("1_efficiencyProbe-inletPatches") == ' "1:in" "1:in2"',
      "inlet defaults: %r" % published.get("1_efficiencyProbe-inletPatches"))
check(published.get("1_efficiencyProbe-torquePatches") == ' "2:b1"',
      "torque defaults: %r" % published.get("1_efficiencyProbe-torquePatches"))
check(published.get("1_efficiencyProbe-outletPatches") == ' "3:out"',
      "outlet defaults: %r" % published.get("1_efficiencyProbe-outletPatches"))
check(published.get("numberOfRegions") == ' "3"', "numberOfRegions 3")
check("ignored" not in published.get("2_geometry", "") + published.get("2_stlFile", ""), "only the selected path")

# A record change reaches the source without any property of the source changing.
set(probe, "InletPatches", "1:in")
probe.UpdateVTKObjects()
check(value(s, "1_efficiencyProbe-inletPatches") == ' "1:in"', "record change published")

# The writer, and the Components port that no writer takes.
setup = os.path.join(work, "written.nyra")
SaveData(setup, proxy=OutputPort(s, 0))
text = open(setup, "rb").read().decode()
check('\ntype  "fan"\n' in "\n" + text, "written type line")
check("\r" not in text, "LF line ends")
with Captured() as c:
    try:
        SaveData(os.path.join(work, "components.nyra"), proxy=OutputPort(s, 1))
    except Exception as e:  # noqa: BLE001
        print(str(e))
check("No matching writer found for extension: nyra" in c.out + c.err, "port 1 has no nyra writer: %r" % (c.out + c.err)[-300:])

reader = OpenDataFile(setup)
check(reader is not None and reader.GetXMLName() == "NYRAReader", "OpenDataFile makes a NYRAReader")
check(reader.FileName == setup, "reader FileName")

# A setup file opened in a script gets no records (the setup panel loads them): the writer refuses
# it rather than write a setup without the file's components.
example = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "examples", "axialFan", "axialFan.nyra")
opened = OpenDataFile(example)
lost = os.path.join(work, "opened.nyra")
with Captured() as c:
    SaveData(lost, proxy=OutputPort(opened, 0))
said = c.out + c.err
check(not os.path.exists(lost), "a setup opened without its records is not written")
check("The setup file %s is not written" % lost in said and "was opened without its records" in said,
      "refusal names both files: %r" % said[-600:])
Delete(opened)

# The list of plug-ins for PV_PLUGIN_CONFIG_FILE is no plug-in of the folder PV_PLUGIN_PATH names.
from paraview.modules.vtkRemotingCore import vtkPVPluginTracker  # noqa: E402
tracker = vtkPVPluginTracker.GetInstance()
loaded = [tracker.GetPluginName(i) for i in range(tracker.GetNumberOfPlugins())]
check("NYRASource" in loaded and "duvane-plugins" not in loaded, "plug-ins found: %r" % loaded)

# The pipeline browser takes a port's icon from its PipelineIcon hint, else from the name of its
# view type as if that were an icon file ("Could not find icon pixmap for "RenderView"").
icons = servermanager.vtkSMParaViewPipelineControllerWithRendering()
check(icons.GetPipelineIcon(s.SMProxy, 1) == ":/pqWidgets/Icons/pq3DView16.png",
      "Components port icon: %r" % icons.GetPipelineIcon(s.SMProxy, 1))

# The case processor reads back a setup made through the proxies: the axial fan of the examples.
if duvane:
    geometry = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "examples", "axialFan", "geometry")
    fan = NYRASource()
    fan_dir = os.path.join(work, "fan")
    os.makedirs(fan_dir)
    fan_setup = os.path.join(fan_dir, "fan.nyra")
    set(fan, "SetupFile", fan_setup)
    for name, val in [("Processors", 1), ("NumberOfSpeedlines", 1), ("SpeedlinePoints", "1\n2"),
                      ("Iterations", "1\n2\n20\n20"), ("ReferencePressure", "1_atm"), ("NumberOfReferenceFrames", 2),
                      ("NumberOfRegions", 2)]:
        set(fan, name, val)
    set(fan, "ReferenceFrames", [record("ReferenceFrameData", Name="static", Rotating=0),
                                 record("ReferenceFrameData", Name="rotor", Rotating=1, Axis=[0, 0, 1],
                                        AngularVelocity="1\n1500_RPM")])
    types = {n: i for i, n in enumerate(["inlet", "outlet", "internalAMI", "translationAMI", "rotationAMI", "empty",
                                          "symmetry", "wall", "wallSlip", "hub", "shroud", "blade"])}
    types.update(outletInterface=21, inletInterface=20)

    def stl_component(name, frame, size, point, patches, **extra):
        pd = [record("PatchData", PatchName=p, PatchType=types[t], PatchNbrComponent=nbr, PatchRefFrame=pf)
              for p, t, nbr, pf in patches]
        comp = record("RegionInfo", RegionName=name, ReferenceFrame=frame, GeometrySource=0,
                      BackgroundMeshSize=[size] * 3, Center=point, NumberOfPeriodicSegments=1, **extra)
        set(comp, "STLDirectory", os.path.join(geometry, name))
        set(comp, "Patches", pd)
        comp.UpdateVTKObjects()
        return comp

    set(fan, "RegionInfoList", [
        stl_component("duct", 0, 0.025, [0.1, 0.001, -0.075],
                      [("inlet", "inlet", 0, 0), ("hub", "hub", 0, 0), ("shroud", "shroud", 0, 0),
                       ("toRotor", "outletInterface", 1, 0)]),
        stl_component("rotor", 1, 0.02, [0.1, 0.03, 0.02],
                      [("fromDuct", "inletInterface", 0, 1), ("outlet", "outlet", 0, 1), ("hub", "hub", 0, 1),
                       ("shroud", "shroud", 0, 0), ("blade", "blade", 0, 1)], WheelDiameter=0.3)])
    for prop, name in [("STLManipulationParameters", "STLManipulationParameters"),
                       ("CastellatedMeshParameters", "CastellatedMeshParameters"),
                       ("SnapMeshParameters", "SnapMeshParameters"), ("LayerMeshParameters", "LayerMeshParameters"),
                       ("MeshQualityParameters", "MeshQualityParameters")]:
        set(fan, prop, [record(name), record(name)])
    set(fan, "InletBC", [record("InletBoundaryCondition", AssignToInletPatches="1:inlet", InletBCType=5,
                                VolumetricFlowRate="1\n2\n0.5_m^3/s\n0.7_m^3/s\n1\n2\n\n\n")])
    set(fan, "OutletBC", [record("OutletBoundaryCondition", AssignToOutletPatches="2:outlet", OutletBCType=1,
                                 FixedPressure="1\n2\n0_Pa\n0_Pa\n1\n2\n\n\n")])
    set(fan, "WallBC", [record("WallBoundaryCondition")])
    set(fan, "InitialConditions", [record("InitialCondition")])
    SaveData(fan_setup, proxy=OutputPort(fan, 0))
    text = open(fan_setup).read()
    paths = [line for line in text.splitlines() if line.startswith("1_filePath ")]
    check(len(paths) == 1 and paths[0].endswith('geometry/duct"') and ' "/' not in paths[0],
          "component path written relative to the setup: %r" % paths)
    run = subprocess.run([duvane, "-setup", fan_setup, "-dir", os.path.join(fan_dir, "case"), "-write"],
                         capture_output=True, text=True, timeout=120)
    check(run.returncode == 0, "Duvane -setup -write exit %d: %s%s" % (run.returncode, run.stdout[-1500:], run.stderr[-800:]))
    Delete(fan)

# The Components port: one block per drawn component, named after it, each patch coloured by its
# component; a component whose region the mesh lacks is reported and left out.
def quad(path, solid, corners):
    with open(path, "w") as f:
        f.write("solid %s\n" % solid)
        for tri in ((corners[0], corners[1], corners[2]), (corners[0], corners[2], corners[3])):
            f.write(" facet normal 0 0 0\n  outer loop\n")
            for p in tri:
                f.write("   vertex %g %g %g\n" % p)
            f.write("  endloop\n endfacet\n")
        f.write("endsolid %s\n" % solid)


stl_dir = os.path.join(work, "duct")
os.makedirs(stl_dir)
quad(os.path.join(stl_dir, "wall.stl"), "wall", [(1, -1, 0), (3, -1, 0), (3, 1, 5), (1, 1, 5)])
quad(os.path.join(stl_dir, "top.stl"), "top", [(1, -1, 5), (2, -1, 5), (2, 1, 5), (1, 1, 5)])
fluent = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "duvane", "mesh", "tests",
                      "fixtures", "fluent", "ordered-ascii.msh")


def mesh_component(name, source, path, region, patches):
    comp = record("RegionInfo", RegionName=name, GeometrySource=source, MeshRegion=region)
    set(comp, "STLDirectory" if source == 0 else "ExternalFluentMesh", path)
    set(comp, "Patches", [record("PatchData", PatchName=p, PatchType=t) for p, t in patches])
    comp.UpdateVTKObjects()
    return comp


g = NYRASource()
set(g, "NumberOfRegions", 3)
set(g, "RegionInfoList", [mesh_component("Inlet duct 1", 0, stl_dir, "", [("wall", 0), ("top", 2)]),
                          mesh_component("", 3, fluent, "xyz", [("inlet", 0)]),
                          mesh_component("", 3, fluent, "stator", [("walls", 0), ("inlet", 1)])])
with Captured() as c:
    g_rows = rows(g)[0]
check('Mesh of component 2 does not contain region "xyz"' in c.out + c.err,
      "unknown region reported: %r" % (c.out + c.err)[-400:])
g_keys = dict(g_rows)
check(g_keys.get("numberOfRegions") == ' "3"' and g_keys.get("2_meshRegion") == ' "xyz"'
      and g_keys.get("3_meshRegion") == ' "stator"', "port 0 complete: %r" % [k for k in g_keys if k[:2] in ("1_", "2_", "3_")][:12])
from paraview.modules.vtkRemotingCore import vtkPVDataInformation  # noqa: E402,F401
import vtkmodules.vtkCommonDataModel as dm  # noqa: E402
blocks = servermanager.Fetch(g, idx=1)
names = [blocks.GetMetaData(i).Get(dm.vtkCompositeDataSet.NAME()) for i in range(blocks.GetNumberOfBlocks())]
check(names == ["Inlet_duct_1 (Co1)", "Co3"], "component blocks: %r" % names)
colours = []
for b in range(blocks.GetNumberOfBlocks()):
    block = blocks.GetBlock(b)
    for k in range(block.GetNumberOfBlocks()):
        patch = block.GetBlock(k)
        arr = patch.GetFieldData().GetArray("ComponentColors")
        colours.append((block.GetMetaData(k).Get(dm.vtkCompositeDataSet.NAME()), patch.GetNumberOfPolys(),
                        arr.GetValue(0) if arr is not None else None))
check(colours == [("wall", 2, 0), ("top", 2, 0), ("walls", 12, 2), ("inlet", 2, 2)], "patch sets: %r" % colours)
Delete(g)

Delete(s)
finish()
