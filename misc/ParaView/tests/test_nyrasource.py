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

# The case processor reads the written setup back.
if duvane:
    for name in ("inlet", "rotor", "outlet"):
        with open(os.path.join(work, name + ".stl"), "w") as f:
            f.write("solid x\nendsolid x\n")
    plain = NYRASource()
    plain_setup = os.path.join(work, "plain", "setup.nyra")
    os.makedirs(os.path.dirname(plain_setup))
    plain.SetupFile = plain_setup
    SaveData(plain_setup, proxy=OutputPort(plain, 0))
    run = subprocess.run([duvane, "-setup", plain_setup, "-dir", os.path.join(work, "plain"), "-write"],
                         capture_output=True, text=True, timeout=120)
    check(run.returncode == 0, "Duvane -setup -write exit %d: %s%s" % (run.returncode, run.stdout[-800:], run.stderr[-800:]))
    Delete(plain)

Delete(s)
finish()
