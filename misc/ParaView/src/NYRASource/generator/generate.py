#!/usr/bin/env python3
"""Writes the setter families of the setup source, the record classes and the proxy XML of the
NYRASource plug-in from tables.py. Run after changing the tables; the output is committed.

    python3 generate.py          # rewrite
    python3 generate.py --check  # exit 1 when a written file differs from what it would write
"""
import os
import re
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape, quoteattr

sys.path.insert(0, os.path.dirname(__file__))
import tables  # noqa: E402
import docs  # noqa: E402
import labels  # noqa: E402
import panel  # noqa: E402
import widgets  # noqa: E402
import widget_hints  # noqa: E402
import setup_format  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
VTK = os.path.join(HERE, "..", "vtk")
written = {}


def emit(path, text):
    written[os.path.normpath(path)] = text


def replace_block(path, name, body):
    with open(path) as f:
        text = f.read()
    pattern = re.compile(r"(// @generated-%s begin\n)(.*?)(// @generated-%s end)" % (name, name), re.S)
    if not pattern.search(text):
        raise SystemExit("%s has no block %s" % (path, name))
    text = pattern.sub(lambda m: m.group(1) + body + m.group(3), text)
    emit(path, text)
    return text


# ---------------------------------------------------------------- setters
def arg_decl(xtype, count):
    if xtype == "string":
        return "const char* v"
    if xtype == "int":
        return "int v"
    if count == 3:
        return "double x, double y, double z"
    if count == 1:
        return "double v"
    if count == 2:
        return "double a, double b"
    raise SystemExit("no setter for %d doubles" % count)


def setter_body(prop, xtype, count, family, field, cls):
    f = "this->" + field if field else ""
    if family == "number":
        return "NYRA_SET(\"%s\", nyra::setNumber(%s, v));" % (prop, f)
    if family == "switch":
        return "NYRA_SET(\"%s\", nyra::setSwitch(%s, v));" % (prop, f)
    if family == "intflag":
        return "NYRA_SET(\"%s\", nyra::setNumber(%s, v));" % (prop, f)
    if family == "triple":
        return "NYRA_SET(\"%s\", nyra::setTriple(%s, x, y, z));" % (prop, f)
    if family == "array2":
        return "NYRA_SET(\"%s\", nyra::setPair(%s, a, b));" % (prop, f)
    if family == "text":
        return "NYRA_SET(\"%s\", nyra::setText(%s, v, error_));" % (prop, f)
    if family == "name":
        return "NYRA_SET(\"%s\", nyra::setText(%s, v, error_, true));" % (prop, f)
    if family.startswith("quantity:"):
        return "NYRA_SET(\"%s\", nyra::setQuantity(%s, v));" % (prop, f)
    if family == "commaint" or family == "commadouble":
        return "NYRA_SET(\"%s\", nyra::setCommaNumbers(%s, v));" % (prop, f)
    if family in ("counted", "countedtext"):
        return "NYRA_SET(\"%s\", nyra::setCounted(%s, v, error_));" % (prop, f)
    if family == "nested":
        return "NYRA_SET(\"%s\", nyra::setNested(%s, v, error_));" % (prop, f)
    if family == "nestedtimes":
        return "NYRA_SET(\"%s\", nyra::setNestedTimes(%s, v, error_));" % (prop, f)
    if family == "speeds":
        return "NYRA_SET(\"%s\", nyra::setSpeeds(%s, v, error_));" % (prop, f)
    if family.startswith("selection:"):
        placeholder = family.split(":", 1)[1]
        return "NYRA_SET(\"%s\", nyra::setSelection(%s, v, \"%s\", error_));" % (prop, f, placeholder)
    if family == "commatext":
        return "NYRA_SET(\"%s\", nyra::setSelection(%s, v, nullptr, error_));" % (prop, f)
    if family == "fieldlabel":
        return "NYRA_SET(\"%s\", nyra::setFieldLabel(%s, v));" % (prop, f)
    if family == "execpoints":
        return "NYRA_SET(\"%s\", nyra::setExecutionPoints(%s, v));" % (prop, f)
    if family.startswith("tt:"):
        kind = family.split(":", 1)[1]
        return ("NYRA_SET(\"%s\", nyra::setPair(this->turbulenceSolver.%s, this->TSolver.%s, v));"
                % (prop, kind, kind))
    if family == "own":
        return ("vtkDebugMacro(<< \"setting UseFluidDefaults to \" << v);\n"
                "  NYRA_SET(\"%s\", nyra::setNumber(%s, v));" % (prop, f))
    if family.startswith("paired:"):
        names = "this->" + family.split(":", 1)[1]
        return "NYRA_SET(\"%s\", nyra::setPaired(%s, %s, v, error_));" % (prop, f, names)
    if family == "walllayers":
        return "NYRA_SET(\"%s\", nyra::setWallLayers(this->thicknessLayers, this->kappaLayers, v, error_));" % prop
    if family.startswith("path:"):
        code = family.split(":", 1)[1]
        return "NYRA_SET(\"%s\", this->SetPath(%s, v, error_));" % (prop, code)
    raise SystemExit("no setter family %s (%s)" % (family, prop))


def has_setter(family):
    return family not in ("info", "setupfile", "panel") and not family.startswith("sublist:")


def setters(cls, rows, virtual=True):
    decls, defs = [], []
    seen = set()
    for prop, xtype, count, setter, family, field, default in rows:
        if not setter or not has_setter(family) or setter in seen:
            continue
        seen.add(setter)
        decls.append("  %s void %s(%s);" % ("virtual" if virtual else "", setter, arg_decl(xtype, count)))
        defs.append("void %s::%s(%s)\n{\n  %s\n}\n" % (cls, setter, arg_decl(xtype, count),
                                                      setter_body(prop, xtype, count, family, field, cls)))
    # RefinementRegion: both radius setters write the one radius.
    return "\n".join(d.replace("  virtual", "  virtual", 1) for d in decls) + "\n", "\n".join(defs)


# ---------------------------------------------------------------- setup bridge fields
PQ = os.path.join(HERE, "..", "pq")


def transfer_call(direction, prop, xtype, family, field):
    """The bridge call that moves one property to (push) or from (pull) its model field."""
    f = "r." + field if field else ""
    call = None
    if family in ("number", "intflag"):
        call = "%sNumber<%s>(p, n, %s)" % (direction, "int" if xtype == "int" else "double", f)
    elif family == "switch":
        call = "%sSwitch(p, n, %s)" % (direction, f)
    elif family == "triple":
        call = "%sTriple(p, n, %s)" % (direction, f)
    elif family == "array2":
        call = "%sPair(p, n, %s)" % (direction, f)
    elif family in ("text", "name"):
        call = "%sText(p, n, %s)" % (direction, f)
    elif family.startswith("quantity:"):
        call = "%sQuantity(p, n, %s)" % (direction, f)
    elif family in ("commaint", "commadouble", "commatext"):
        call = "%sComma(p, n, %s)" % (direction, f)
    elif family in ("counted", "countedtext", "nested", "nestedtimes", "speeds"):
        call = "%sLines(p, n, %s)" % (direction, f)
    elif family.startswith("selection:"):
        call = '%sSelection(p, n, %s, "%s")' % (direction, f, family.split(":", 1)[1])
    elif family == "fieldlabel":
        call = "%sFieldLabel(p, n, %s)" % (direction, f)
    elif family == "execpoints":
        call = "%sExecutionPoints(p, n, %s)" % (direction, f)
    elif family.startswith("tt:"):
        kind = family.split(":", 1)[1]
        call = "%sTurbulenceTemperature(p, n, r.turbulenceSolver.%s, r.TSolver.%s)" % (direction, kind, kind)
    elif family.startswith("paired:"):
        call = "%sPaired(p, n, %s, r.%s)" % (direction, f, family.split(":", 1)[1])
    elif family == "walllayers":
        call = "%sWallLayers(p, n, r.thicknessLayers, r.kappaLayers)" % direction
    return call


def transfer_function(direction, model, rows):
    const = "const " if direction == "push" else ""
    out = "bool %s(vtkSMProxy* p, const char* n, %s%s& r)\n{\n  const std::string name(n);\n" % (
        direction, const, model)
    for prop, xtype, count, setter, family, field, default in rows:
        call = transfer_call(direction, prop, xtype, family, field)
        if call:
            out += '  if (name == "%s")\n    return %s, true;\n' % (prop, call)
    return out + "  return false;\n}\n"


def bridge_fields():
    text = ("// Written by generator/generate.py from tables.py: every property of the setup source and its\n"
            "// records to (push) and from (pull) the model field its server-side setter writes.\n"
            '#include "NYRASourceSetupFields.h"\n\nnamespace nyra\n{\nnamespace bridge\n{\n')
    kinds = [("DUVA::NYRAFile", tables.SOURCE)] + [("DUVA::NYRAFile::" + r[2], r[4]) for r in tables.RECORDS]
    for model, rows in kinds:
        for direction in ("push", "pull"):
            text += "\n" + transfer_function(direction, model, rows)
    return text + "}\n}\n"


# ---------------------------------------------------------------- record classes
RECORD_EXTRA = {
    "ReferenceFrame": {
        "public": "  vtkSetVector6Macro(TotalBoundingBox, double);\n  vtkGetVector6Macro(TotalBoundingBox, double);\n",
        "protected": "  double TotalBoundingBox[6] = { 0, 0, 0, 0, 0, 0 };\n",
    },
    "RegionInfo": {
        "includes": ('#ifndef __VTK_WRAP__\n#include "NYRARecordList.h"\n\n#include <memory>\n#include <mutex>\n#include <vector>\n\n'
                     'namespace DUVA\n{\nclass RegionMesh;\n}\n#endif\n\nclass vtkNYRASourcePatchData;\nclass vtkNYRASourceRefinementRegionData;\n'),
        "public": (
            "  virtual void AddPatchData(vtkNYRASourcePatchData* record);\n"
            "  virtual void RemoveAllPatchData();\n"
            "  virtual void FinalizePatchData();\n"
            "  virtual void AddRefinementRegionData(vtkNYRASourceRefinementRegionData* record);\n"
            "  virtual void RemoveAllRefinementRegionData();\n"
            "  virtual void FinalizeRefinementRegionData();\n"
            "\n"
            "  // The geometry cache, driven by the panel through server-manager streams.\n"
            "  virtual void RefreshGeometryCache(double axisX, double axisY, double axisZ, double originX, double originY,\n"
            "    double originZ, int source, const char* path, const char* region);\n"
            "  virtual const char* GetCachedRegions();\n"
            "  virtual const char* GetCachedPatches();\n"
            "  // Why the last refresh read no geometry, once per unreadable file; empty otherwise.\n"
            "  virtual const char* GetCachedProblem();\n"
            "  virtual void RecalculateBoundingBox(const char* patches, double alpha, double beta, double gamma);\n"
            "  virtual void ResetCoordinateFrame(double axisX, double axisY, double axisZ, double originX, double originY,\n"
            "    double originZ, int rebuild);\n"
            "  vtkGetVector6Macro(CachedBoundingBox, double);\n"
            "  vtkGetVector3Macro(CachedBoundingCyl, double);\n"
            "  vtkGetVector3Macro(CachedAxis, double);\n"
            "  vtkGetVector3Macro(CachedOrigin, double);\n"
            "#ifndef __VTK_WRAP__\n"
            "  class Octree;\n"
            "  struct CachedMesh;\n"
            "  // A new share of the mesh of the record's current geometry; empty when it has none.\n"
            "  std::shared_ptr<DUVA::RegionMesh> GetCachedGeometryMesh();\n"
            "  // The record's current geometry: its source code (-1 none) and path.\n"
            "  int GetCachedSource() const { return this->CachedSource; }\n"
            "  const std::string& GetCachedPath() const { return this->CachedPath; }\n"
            "  // Number of records using the cached geometry of that key; -1 when it is not cached.\n"
            "  static int GetCacheUsers(int source, const std::string& path);\n"
            "  // The selected geometry source and its path, as the record's properties hold them.\n"
            "  int GetGeometrySource() const { return this->geometrySource; }\n"
            "  const std::string& GetGeometryPath() const;\n"
            "#endif\n"),
        "protected": (
            "  double CachedBoundingBox[6] = { 0, 0, 0, 0, 0, 0 };\n"
            "  double CachedBoundingCyl[3] = { 0, 0, 0 };\n"
            "  double CachedAxis[3] = { 0, 0, 0 };\n"
            "  double CachedOrigin[3] = { 0, 0, 0 };\n"
            "#ifndef __VTK_WRAP__\n"
            "  int CachedSource = -1;\n"
            "  std::string CachedPath;\n"
            "  std::string CachedRegion;\n"
            "  std::string CachedRegions;\n"
            "  std::string CachedPatches;\n"
            "  std::string CachedProblem;\n"
            "  // Identity of the cache entry this record counts in (0: none) and of the mesh it listed.\n"
            "  unsigned long CachedEntry = 0;\n"
            "  unsigned long CachedGeneration = 0;\n"
            "  void ResetFrame(CachedMesh* entry, const double axis[3], const double origin[3], bool rebuild);\n"
            "  void ReleaseGeometry();\n"
            "  void ReleaseEntry();\n"
            "  // Never destroyed: records released during static teardown (ParaView's proxy manager goes\n"
            "  // late) still find both.\n"
            "  static std::vector<CachedMesh>& Cache;\n"
            "  static std::mutex& CacheMutex;\n"
            "  // One path per geometry source; Finalize copies the selected one into the record.\n"
            "  std::string Paths[5];\n"
            "  bool SetPath(int source, const char* v, std::string& error);\n"
            "  NYRARecordList<vtkNYRASourcePatchData> PatchDataPtrs;\n"
            "  NYRARecordList<vtkNYRASourceRefinementRegionData> RefinementRegionDataPtrs;\n"
            "#endif\n"),
        "constructor": (
            "  this->RegisterFinalizer(&vtkNYRASourceRegionInfo::FinalizePatchData);\n"
            "  this->RegisterFinalizer(&vtkNYRASourceRegionInfo::FinalizeRefinementRegionData);\n"),
        "destructor": "  this->PatchDataPtrs.RemoveAll(this);\n  this->RefinementRegionDataPtrs.RemoveAll(this);\n  this->ReleaseGeometry();\n",
        "cxxincludes": '#include "vtkNYRASourcePatchData.h"\n#include "vtkNYRASourceRefinementRegionData.h"\n#include "vtkNYRASourceRegionInfoCache.h"\n',
        "code": """
void vtkNYRASourceRegionInfo::AddPatchData(vtkNYRASourcePatchData* record)
{
  if (!this->PatchDataPtrs.Add(this, record))
    return;
  vtkDebugMacro(<< "PatchDataPtrs.back() to " << record);
  this->Modified();
}

void vtkNYRASourceRegionInfo::RemoveAllPatchData()
{
  this->PatchDataPtrs.RemoveAll(this);
  this->Modified();
}

void vtkNYRASourceRegionInfo::AddRefinementRegionData(vtkNYRASourceRefinementRegionData* record)
{
  if (!this->RefinementRegionDataPtrs.Add(this, record))
    return;
  vtkDebugMacro(<< "RefinementRegionDataPtrs.back() to " << record);
  this->Modified();
}

void vtkNYRASourceRegionInfo::RemoveAllRefinementRegionData()
{
  this->RefinementRegionDataPtrs.RemoveAll(this);
  this->Modified();
}

void vtkNYRASourceRegionInfo::FinalizePatchData()
{
  this->PatchDataPtrs.Finalize(this->patches);
  // The path of the selected geometry source: STL sources in the file path, meshes in the mesh path.
  const int source = this->geometrySource;
  if (source == 0 || source == 1)
    this->filePath = this->Paths[source];
  else if (source >= 2 && source <= 4)
    this->meshPath = this->Paths[source];
}

void vtkNYRASourceRegionInfo::FinalizeRefinementRegionData()
{
  this->RefinementRegionDataPtrs.Finalize(this->refinementRegions);
}

bool vtkNYRASourceRegionInfo::SetPath(int source, const char* v, std::string& error)
{
  return nyra::setText(this->Paths[source], v, error);
}

const std::string& vtkNYRASourceRegionInfo::GetGeometryPath() const
{
  static const std::string none;
  const int source = this->geometrySource;
  return source >= 0 && source <= 4 ? this->Paths[source] : none;
}
""",
    },
    "PatchData": {"constructor": "  this->linkedComponent = 0;\n  this->patchType = 0;\n  this->gapRefinementLevel = 0;\n"},
    "WallBoundaryCondition": {"constructor": "  this->type = 0;\n"},
    # No property carries the default refinement: unset, as a setup file without it reads. Scripts
    # set it, and the default layers, through the wrapped setters.
    "CastellatedMeshParameters": {
        "constructor": "  this->defaultRefinement = { -1, -1 };\n",
        "public": "  virtual void SetDefaultRefinement(int minimum, int maximum);\n",
        "code": """
void vtkNYRASourceCastellatedMeshParameters::SetDefaultRefinement(int minimum, int maximum)
{
  if (this->defaultRefinement[0] == minimum && this->defaultRefinement[1] == maximum)
    return;
  this->defaultRefinement = { minimum, maximum };
  this->Modified();
}
"""},
    "LayerMeshParameters": {
        "public": "  virtual void SetDefaultLayers(int layers);\n",
        "code": """
void vtkNYRASourceLayerMeshParameters::SetDefaultLayers(int layers)
{
  NYRA_SET("DefaultLayers", nyra::setNumber(this->defaultWallSurfaceLayers, layers));
}
"""},
    "InletBoundaryCondition": {"constructor": "  this->temperatureBCType = 0;\n"},
    "InterfaceCondition": {"constructor": "  this->type = 0;\n"},
}


def record_class(proxy, stem, rec, label, rows):
    cls = "vtkNYRASource" + stem
    extra = RECORD_EXTRA.get(stem, {})
    decls, defs = setters(cls, rows)
    guard = cls + "_h"
    header = """// Record object of the setup source ({label}): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef {guard}
#define {guard}

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>

{includes}
class VTKNYRASOURCE_EXPORT {cls}
  : public vtkObject
  , public NYRAProxy<{cls}, DUVA::NYRAFile::{rec}>
{{
public:
  static {cls}* New();
  vtkTypeMacro({cls}, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

{decls}{public}
protected:
  {cls}();
  ~{cls}() override;
{protected}
private:
  {cls}(const {cls}&) = delete;
  void operator=(const {cls}&) = delete;
}};

#endif
""".format(label=label, guard=guard, cls=cls, rec=rec, decls=decls, includes=extra.get("includes", ""),
           public=extra.get("public", ""), protected=extra.get("protected", ""))
    source = """#include "{cls}.h"

#include "NYRASetters.h"
{cxxincludes}
#include <vtkObjectFactory.h>

vtkStandardNewMacro({cls});

{cls}::{cls}()
{{
{constructor}}}

{cls}::~{cls}()
{{
{destructor}}}

void {cls}::PrintSelf(ostream& os, vtkIndent indent)
{{
  this->vtkObject::PrintSelf(os, indent);
}}

{defs}{code}""".format(cls=cls, cxxincludes=extra.get("cxxincludes", ""), constructor=extra.get("constructor", ""),
                       destructor=extra.get("destructor", ""), defs=defs, code=extra.get("code", ""))
    emit(os.path.join(VTK, cls + ".h"), header)
    emit(os.path.join(VTK, cls + ".cxx"), source)
    return cls


# ---------------------------------------------------------------- XML
def label_of(name):
    words = re.sub(r"(?<=[a-z0-9])(?=[A-Z])", " ", name).replace("_", " ")
    return words[:1].upper() + words[1:]


def label_for(proxy, prop):
    table = labels.SOURCE_LABELS if proxy == "NYRASourceBase" else labels.RECORD_LABELS.get(proxy, {})
    return table[prop] if prop in table else label_of(prop)


PLACEHOLDERS = {"n": "the component's number", "m": "the refinement region's number",
                "i": "the speedline's number", "j": "the reference frame's number",
                "k": "the passive scalar's number", "c": "the neighbouring component's number"}


def hint_units(proxy, prop):
    """The units a record property's editor offers (Units) or shows (Unit, DefaultUnits)."""
    hints = widget_hints.record_widget_hints(proxy, prop) + widgets.widget_hints(proxy, prop)
    many = re.search(r'<(?:Units|DefaultUnits) units="([^"]*)"', hints)
    if many:
        return many.group(1).split()
    one = re.search(r'<Unit unit="([^"]*)"', hints)
    return [one.group(1).replace("&lt;", "<").replace("&gt;", ">")] if one else []


def html_word(keyword):
    """A keyword as help text shows it: its <name> and <type> as text, not as markup."""
    return keyword.replace("<", "&lt;").replace(">", "&gt;")


def help_parts(proxy, prop):
    """What the property's help says, piece by piece: its text, the setup keywords it is written
    under with what their numbers count, the units it takes, the words it takes and its range;
    None for a property without help."""
    table = docs.SOURCE if proxy == "NYRASourceBase" else docs.RECORDS.get(proxy, {})
    if prop not in table:
        return None
    keyword, text = table[prop]
    keywords = [keyword] if isinstance(keyword, str) else list(keyword or [])
    marks = [m for k in keywords for m in re.findall(r"(?:^|_|-)([nmijkc])(?=_|$)", k)]
    # The source's own settings belong to no record: an n there is part of a name.
    marks = [m for m in marks if m != "n" or proxy != "NYRASourceBase"]
    names = dict(PLACEHOLDERS, n=docs.NUMBERS.get(proxy, PLACEHOLDERS["n"]))
    parts = {"text": text, "keywords": keywords, "numbers": [(m, names[m]) for m in dict.fromkeys(marks)],
             "units": [], "relative": False, "one_of": [], "range": None}
    if proxy == "NYRASourceBase" and prop in widget_hints.SOURCE_UNITS:
        parts["units"] = widget_hints.SOURCE_UNITS[prop].split()
    if proxy == "NYRASourceBase" and prop in widget_hints.REPORT_UNITS:
        parts["one_of"] = widget_hints.REPORT_UNITS[prop].split()
    if proxy != "NYRASourceBase":
        units = hint_units(proxy, prop)
        parts["units"] = [u for u in units if u != "+%"] if len(units) > 1 else units
        parts["relative"] = len(units) > 1 and "+%" in units
    bounds = (panel.RANGES if proxy == "NYRASourceBase" else panel.RECORD_RANGES.get(proxy, {})).get(prop)
    parts["range"] = bounds or docs.EDITOR_RANGES.get((proxy, prop))
    return parts


def range_number(v):
    return re.sub(r"e\+?(-?)0*(\d)", r"e\1\2", "%g" % v)


def help_text(proxy, prop):
    """The property's help: what it sets, its setup keyword, the units or range it takes."""
    h = help_parts(proxy, prop)
    if h is None:
        return None
    parts = [h["text"]]
    if h["keywords"]:
        where = "; ".join("%s %s" % m for m in h["numbers"])
        parts.append("Setup keyword%s: %s%s." % ("s" if len(h["keywords"]) > 1 else "",
                                                   ", ".join("<b>%s</b>" % html_word(k) for k in h["keywords"]),
                                                   " (%s)" % where if where else ""))
    if proxy == "NYRASourceBase":
        if h["units"]:
            parts.append("Units: %s." % ", ".join(h["units"]))
        if h["one_of"]:
            parts.append("One of %s." % ", ".join(h["one_of"]))
    elif len(h["units"]) == 1 and not h["relative"]:
        parts.append("Unit: %s." % h["units"][0])
    elif h["units"]:
        relative = " or +% (a value relative to the reference)" if h["relative"] else ""
        parts.append("Units: %s%s." % (", ".join(h["units"]), relative))
    if h["range"]:
        parts.append("Range %s to %s." % (range_number(h["range"][0]), range_number(h["range"][1])))
    return " ".join(parts)


def documentation_xml(proxy, prop, pad):
    text = help_text(proxy, prop)
    return pad + "<Documentation>%s</Documentation>\n" % escape(text) if text else ""


def attr(name, value):
    return " %s=%s" % (name, quoteattr(value))


def defaults_attr(xtype, count, default):
    if default is None:
        return ""
    if xtype == "string":
        return attr("default_values", default)
    return attr("default_values", default)


def property_xml(row, indent, proxy_name, hints=""):
    prop, xtype, count, setter, family, field, default = row
    pad = " " * indent
    label = label_for(proxy_name, prop)
    doc = documentation_xml(proxy_name, prop, pad + "  ")
    if family == "info":
        kind = {"string": "StringVectorProperty", "int": "IntVectorProperty", "double": "DoubleVectorProperty"}[xtype]
        widget = widgets.RECORD_WIDGETS.get(proxy_name, {}).get(prop)
        text = (pad + "<%s name=%s%s command=%s number_of_elements=%s information_only=\"1\"%s%s"
                % (kind, quoteattr(prop), attr("label", label), quoteattr(setter), quoteattr(str(count)),
                   defaults_attr(xtype, count, default), attr("panel_widget", widget) if widget else ""))
        return text + (">\n" + doc + pad + "</%s>\n" % kind if doc else " />\n")
    if family.startswith("sublist:"):
        return ""
    kind = {"string": "StringVectorProperty", "int": "IntVectorProperty", "double": "DoubleVectorProperty"}[xtype]
    command = attr("command", setter) if setter and family != "panel" else ""
    elements = attr("number_of_elements", str(count))
    body = ""
    if family == "switch" or (proxy_name, prop) in panel.BOOLEANS:
        body += pad + "  <BooleanDomain name=\"bool\" />\n"
    body += hints + doc
    text = pad + "<%s name=%s%s%s%s%s" % (kind, quoteattr(prop), attr("label", label), command, elements,
                                        defaults_attr(xtype, count, default))
    widget = widgets.RECORD_WIDGETS.get(proxy_name, {}).get(prop)
    if widget:
        text += attr("panel_widget", widget)
    if prop in panel.ADVANCED.get(proxy_name, ()):
        text += attr("panel_visibility", "advanced")
    if prop in panel.IMMEDIATE.get(proxy_name, ()):
        text += attr("immediate_update", "1")
    if family == "panel" and xtype == "double" and prop.startswith("EmptyProperty"):
        # ParaView 5.11's panel skips unknown panel_visibility values and with them the group
        # they alone make: the placeholder is a default property that the group widget leaves out.
        text += attr("panel_visibility", "default")
        body += pad + "  <Hints>\n" + pad + "    <Placeholder />\n" + pad + "  </Hints>\n"
    if body:
        return text + ">\n" + body + pad + "</%s>\n" % kind
    return text + " />\n"


def list_xml(x, prop, label, initial, widget, counter, tabname, tabproxy, indent=6, advanced=False, show=None,
             owner="NYRASourceBase"):
    pad = " " * indent
    out = pad + "<ProxyProperty name=%s" % quoteattr(prop)
    if label:
        out += attr("label", label)
    out += attr("command", "Add" + x) + attr("clean_command", "RemoveAll" + x) + ' repeat_command="1"'
    out += attr("number_of_elements_per_command", "1") + attr("number_of_elements", str(initial))
    out += attr("panel_widget", widget)
    if advanced:
        out += attr("panel_visibility", "advanced")
    out += ">\n"
    out += pad + "  <ProxyGroupDomain name=\"groups\">\n" + pad + "    <Group name=\"utilities\" />\n" + pad + "  </ProxyGroupDomain>\n"
    out += pad + "  <Hints>\n"
    if tabproxy:
        out += pad + "    <TabWidget%s%s />\n" % (attr("property", counter), attr("name", tabname))
        out += pad + "    <TabProxy%s%s />\n" % (attr("group", "utilities"), attr("name", tabproxy))
    if label is None or prop == "Scripts" or (tabproxy and prop != "ReferenceFrames"):
        out += pad + "    <PropertyLabel visible=\"0\" />\n"
    if show or prop == "PassiveScalar":
        observe, cond = show or ("NumberOfPassiveScalars", "NumberOfPassiveScalars#0")
        out += (pad + "    <PropertyWidgetDecorator type=\"NYRASourceTriggerDecorator\">\n" + pad
                + "      <Action observed_properties=%s triggered_action=\"show_hide\" condition=%s />\n"
                % (quoteattr(observe), quoteattr(cond)) + pad + "    </PropertyWidgetDecorator>\n")
    out += pad + "  </Hints>\n"
    out += documentation_xml(owner, prop, pad + "  ")
    out += pad + "</ProxyProperty>\n"
    return out


def record_proxy_xml(proxy, stem, rec, label, rows):
    out = "    <Proxy name=%s class=%s%s>\n" % (quoteattr(proxy), quoteattr("vtkNYRASource" + stem), attr("label", label))
    for row in rows:
        if row[4].startswith("sublist:"):
            sub = row[4].split(":", 1)[1]
            if row[0] == "Patches":
                out += list_xml(sub, "Patches", "Patches", 0, "NYRASourcePatchDataPropertyWidget", None, None, None,
                                owner=proxy)
            else:
                out += list_xml(sub, "RefinementRegions", "Refinement regions", 1, "NYRASourcePropertyTabWidget",
                                "NumberOfRefinementRegions", "refinementRegion", "RefinementRegionData",
                                advanced=True, show=("NumberOfRefinementRegions", "NumberOfRefinementRegions#0"),
                                owner=proxy)
            continue
        out += property_xml(row, 6, proxy, panel.record_hints(proxy, row[0]))
    out += panel.record_groups_xml(proxy)
    out += "    </Proxy>\n"
    return out


def base_xml():
    out = '    <SourceProxy name="NYRASourceBase" class="vtkNYRASource" label="NYRA Source">\n'
    lists_by_prop = {l[1]: l for l in tables.LISTS}
    for item in panel.BASE_ORDER:
        if item in lists_by_prop:
            x, prop, section, label, initial, widget, counter, tabname, tabproxy = lists_by_prop[item]
            out += list_xml(x, prop, label, initial, widget, counter, tabname, tabproxy,
                            advanced=(prop == "PassiveScalar"))
            continue
        if item in panel.LABELS:
            adv = attr("panel_visibility", "advanced") if item in panel.ADVANCED_LABELS else ""
            heading = ('      <Property name=%s label=%s panel_widget="NYRASourceLabelPropertyWidget"%s'
                       % (quoteattr(item), quoteattr(panel.LABELS[item]), adv))
            hints = panel.label_hints(item)
            out += heading + (">\n" + hints + "      </Property>\n" if hints else " />\n")
            continue
        row = panel.SOURCE_BY_NAME[item]
        out += property_xml(row, 6, "NYRASourceBase", panel.base_hints(item))
    out += panel.groups_xml()
    out += '      <OutputPort name="Settings" index="0" id="port0" visible="0" />\n'
    out += '      <OutputPort name="Components" index="1" id="port1" />\n'
    out += "    </SourceProxy>\n"
    return out


def representation_xml(proxy, cls, props, wrapper, exposed):
    out = "    <Proxy name=%s class=%s>\n" % (quoteattr(proxy), quoteattr(cls))
    for name, xtype, count, command, default, label, options in props:
        kind = {"int": "IntVectorProperty", "double": "DoubleVectorProperty"}[xtype]
        out += "      <%s name=%s" % (kind, quoteattr(name))
        if label:
            out += attr("label", label)
        out += attr("command", command) + attr("number_of_elements", str(count)) + attr("default_values", default)
        if "animateable" in options:
            out += attr("animateable", "1")
        if "never" in options:
            out += attr("panel_visibility", "never")
        body = "        <BooleanDomain name=\"bool\" />\n" if "bool" in options else ""
        if name in docs.REPRESENTATIONS:
            body += "        <Documentation>%s</Documentation>\n" % escape(docs.REPRESENTATIONS[name])
        for option in options:
            if option.startswith("keyword:"):
                body += ("        <Hints>\n          <PropertyWidgetDecorator type=\"NYRASourceDefaultsDecorator\">\n"
                         "            <DefaultValues duva_keyword=%s />\n"
                         "          </PropertyWidgetDecorator>\n        </Hints>\n" % quoteattr(option.split(":", 1)[1]))
        out += (">\n" + body + "      </%s>\n" % kind) if body else " />\n"
    out += "    </Proxy>\n"
    out += "    <NewWidgetRepresentationProxy name=%s class=\"vtk3DWidgetRepresentation\">\n" % quoteattr(wrapper)
    out += "      <SubProxy>\n"
    out += "        <Proxy name=\"Prop\" proxygroup=\"utilities\" proxyname=%s />\n" % quoteattr(proxy)
    out += "        <ExposedProperties>\n"
    for name in exposed:
        out += "          <Property name=%s />\n" % quoteattr(name)
    out += "        </ExposedProperties>\n      </SubProxy>\n"
    out += "    </NewWidgetRepresentationProxy>\n"
    return out


def xml():
    out = "<ServerManagerConfiguration>\n"
    out += '  <ProxyGroup name="utilities">\n'
    for record in tables.RECORDS:
        out += record_proxy_xml(*record)
    out += base_xml()
    for representation in tables.REPRESENTATIONS:
        out += representation_xml(*representation)
    out += "  </ProxyGroup>\n"
    out += """  <ProxyGroup name="sources">
    <SourceProxy name="NYRAReader" class="vtkNYRASource" label="NYRA reader" base_proxygroup="utilities" base_proxyname="NYRASourceBase">
      <StringVectorProperty name="FileName" command="SetFileName" number_of_elements="1" animateable="0" panel_visibility="never">
        <FileListDomain name="files" />
        <Documentation>The setup file (*.nyra) the reader was opened with.</Documentation>
      </StringVectorProperty>
      <Hints>
        <ReaderFactory extensions="nyra" file_description="NYRA setup" />
        <View type="None" port="0" />
        <View type="RenderView" port="1" />
        <PipelineIcon name=":/pqWidgets/Icons/pq3DView16.png" port="1" />
      </Hints>
    </SourceProxy>
    <SourceProxy name="NYRASource" class="vtkNYRASource" label="NYRA Source" base_proxygroup="utilities" base_proxyname="NYRASourceBase">
      <Hints>
        <ShowInMenu category="NYRA Sources" show_in_toolbar="1" icon=":/NYRAIcons/Source.png" />
        <View type="None" port="0" />
        <View type="RenderView" port="1" />
        <PipelineIcon name=":/pqWidgets/Icons/pq3DView16.png" port="1" />
      </Hints>
    </SourceProxy>
  </ProxyGroup>
  <ProxyGroup name="writers">
    <WriterProxy name="NYRAWriter" class="vtkNYRAWriter" label="NYRA setup writer">
      <InputProperty name="Input" command="SetInputConnection" panel_visibility="never">
        <ProxyGroupDomain name="groups">
          <Group name="sources" />
          <Group name="filters" />
        </ProxyGroupDomain>
        <DataTypeDomain name="input_type" composite_data_supported="0">
          <DataType value="vtkTable" />
        </DataTypeDomain>
        <Documentation>The Settings table of a setup source, written as its setup text.</Documentation>
      </InputProperty>
      <StringVectorProperty name="FileName" command="SetFileName" number_of_elements="1" panel_visibility="never">
        <Documentation>The setup file (*.nyra) written.</Documentation>
      </StringVectorProperty>
      <Hints>
        <WriterFactory extensions="nyra" file_description=" NYRA setup" />
      </Hints>
    </WriterProxy>
  </ProxyGroup>
</ServerManagerConfiguration>
"""
    return out


# ---------------------------------------------------------------- help pages
HELP_PROPERTIES = ("DoubleVectorProperty", "IntVectorProperty", "StringVectorProperty", "ProxyProperty",
                   "InputProperty", "IdTypeVectorProperty")
CHOICES = ("EnumerationDomain", "ConditionalEnumerationDomain")


def help_words(text):
    """A help text as the help pages show it: the bold marks of the tooltips dropped and the <name>
    of a keyword as text."""
    return re.sub(r"</?b>", "", text).replace("&lt;", "<").replace("&gt;", ">")


def help_property(element):
    """A copy of a property as its help page row shows it, or None for a placeholder."""
    hints = element.find("Hints")
    if hints is not None and hints.find("Placeholder") is not None:
        return None
    copy = ET.fromstring(ET.tostring(element))
    for doc in copy.iter("Documentation"):
        if doc.text:
            doc.text = help_words(doc.text)
    for tag in CHOICES:
        for choices in copy.findall(tag):
            # The page lists a choice's entries only under the plain domain name.
            choices.tag = "EnumerationDomain"
            words = {e.get("value"): e.get("text") for e in choices.findall("Entry")}
            if copy.get("default_values") in words:
                copy.set("default_values", words[copy.get("default_values")])
    return copy


def help_xml(document):
    """The proxy document the help pages are built from: every proxy with the properties it has in
    the panel (a source also those of the proxy it is built on), help texts without markup,
    no placeholder rows and each choice's default by its words."""
    root = ET.fromstring(document)
    proxies = {(g.get("name"), p.get("name")): p for g in root for p in g}
    for group in root:
        for proxy in group:
            own = [c for c in proxy]
            for child in own:
                proxy.remove(child)
            base = proxies.get((proxy.get("base_proxygroup"), proxy.get("base_proxyname")))
            inherited = [c for c in base if c.tag in HELP_PROPERTIES] if base is not None else []
            for child in inherited + own:
                if child.tag in HELP_PROPERTIES:
                    child = help_property(child)
                    if child is None:
                        continue
                proxy.append(child)
    ET.indent(root, space="  ")
    return "<!-- Written by generator/generate.py: the proxy document as its help pages read. -->\n" \
        + ET.tostring(root, encoding="unicode") + "\n"


def main():
    classes = [record_class(*r) for r in tables.RECORDS]
    emit(os.path.join(VTK, "vtkNYRASourceRecords.h"),
         "// Every record class of the setup source.\n#ifndef vtkNYRASourceRecords_h\n#define vtkNYRASourceRecords_h\n\n"
         + "".join('#include "%s.h"\n' % c for c in classes) + "\n#endif\n")
    decls, defs = setters("vtkNYRASource", tables.SOURCE)
    replace_block(os.path.join(VTK, "vtkNYRASource.h"), "setters", decls)
    replace_block(os.path.join(VTK, "vtkNYRASource.cxx"), "setters", defs)
    document = xml()
    emit(os.path.join(HERE, "..", "NYRASource.xml"), document)
    emit(os.path.join(HERE, "..", "help", "NYRASourceHelp.xml"), help_xml(document))
    emit(os.path.join(PQ, "NYRASourceSetupFields.cxx"), bridge_fields())
    emit(os.path.join(HERE, "..", "vtk", "classes.cmake"),
         "# Written by generator/generate.py: the wrapped record classes.\nset(nyra_record_classes\n"
         + "".join("  %s\n" % c for c in classes) + ")\n")

    emit(os.path.join(HERE, "..", "..", "..", "..", "..", "docs", "setup-format.md"), setup_format.text(help_parts))

    check = "--check" in sys.argv
    stale = []
    for path, text in sorted(written.items()):
        old = open(path).read() if os.path.exists(path) else None
        if old != text:
            stale.append(path)
            if not check:
                with open(path, "w") as f:
                    f.write(text)
    if check and stale:
        print("stale:", *stale, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
