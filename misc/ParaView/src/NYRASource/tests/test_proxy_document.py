"""The proxy document against the generator's tables and the settings they must carry: labels, help
texts, unit lists, ranges, choices, number editors, advanced marks and headings, and the decorator
and widget counts. Argument: the generator directory (default: ../generator next to this file).
Runs with plain python3."""
import collections
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "generator")
sys.path.insert(0, GENERATOR)
import docs  # noqa: E402
import generate  # noqa: E402
import labels  # noqa: E402
import panel  # noqa: E402
import tables  # noqa: E402
import widget_hints  # noqa: E402

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


root = ET.parse(os.path.join(GENERATOR, "..", "NYRASource.xml")).getroot()
PROXIES = {p.get("name"): p for p in root.iter() if p.tag in ("Proxy", "SourceProxy")}
BASE = PROXIES["NYRASourceBase"]
PROPERTY_TAGS = ("StringVectorProperty", "IntVectorProperty", "DoubleVectorProperty", "ProxyProperty", "Property")
STRICT = "NYRASourceDoubleVectorStrictCLocale"
UNITS_WIDGET = "NYRASourceScalarWithUnitsPropertyWidget"


def prop(proxy, name):
    for p in PROXIES[proxy]:
        if p.tag in PROPERTY_TAGS and p.get("name") == name:
            return p
    raise KeyError("%s.%s" % (proxy, name))


def doc(proxy, name):
    element = prop(proxy, name).find("Documentation")
    return element.text if element is not None else None


def hint(proxy, name, tag):
    hints = prop(proxy, name).find("Hints")
    return hints.find(tag) if hints is not None else None


def domain(proxy, name, tag):
    return prop(proxy, name).find(tag)


def show_conditions(element):
    return [a.get("condition") for d in element.iter("PropertyWidgetDecorator")
            if d.get("type") == "NYRASourceTriggerDecorator" for a in d if a.get("triggered_action") == "show_hide"]


# ---- labels: as the panel's tables give them, and the generator's tables the source of every one
EXPECTED_LABELS = {
    ("NYRASourceBase", "SetupFile"): "Setup file",
    ("NYRASourceBase", "NumberOfSpeedlines"): "Speedlines",
    ("NYRASourceBase", "SpeedlinePoints"): "Speedline points",
    ("NYRASourceBase", "Iterations"): "Point iterations",
    ("NYRASourceBase", "TransientTimes"): "Transient times",
    ("NYRASourceBase", "NumberOfRegions"): "Number of components",
    ("NYRASourceBase", "ComponentMap"): "Component layout",
    ("NYRASourceBase", "ReportSections"): "Sections",
    ("NYRASourceBase", "SnapshotFields"): "Snapshot fields",
    ("NYRASourceBase", "StreamPath"): "Stream path",
    ("NYRASourceBase", "Scripts"): "User-defined functions",
    ("NYRASourceBase", "RegionInfoList"): "Component patches",
    ("NYRASourceBase", "Efficiencies"): "Efficiency probes",
    ("RegionInfo", "NumberOfPeriodicSegments"): "No. periodic segments",
    ("RegionInfo", "ShowBackgroundMesh"): "show background mesh wireframe",
    ("RegionInfo", "Thickness"): ":",
    ("RegionInfo", "NumberOfRefinementRegions"): "",
    ("RegionInfo", "EulerGamma"): "Euler gamma",
    ("PatchData", "PatchGapRef"): "Patch gap refinement",
    ("ReferenceFrameData", "AngularVelocity"): "Rotation speed",
    ("RefinementRegionData", "RefinementCylinderPoint2"): "Point2",
    ("SnapMeshParameters", "SmoothPatch"): "nSmoothPatch",
    ("MeshQualityParameters", "MinTriangleTwist"): "MinTriangleTwist",
    ("LayerMeshParameters", "RelaxIterLayers"): "Relax iter",
    ("InitialCondition", "InitialConditionsTime"): "Source time",
    ("InitialCondition", "InitialConditionsCase"): "Source case",
    ("InletBoundaryCondition", "InletPassiveScalars"): "Inlet values of scalars",
    ("PassiveScalar", "Field"): "Name",
    ("ForcesProbe", "CofR"): "Origin",
    ("ForcesProbe", "ForcesPatches"): "Forces patches",
    ("Probe", "Location"): "Probe location",
    ("AdditionalDataFile", "DataFileXCol"): "X column",
    ("AdditionalDataFile", "DataFileYCol"): "Y column",
}
for (proxy, name), label in EXPECTED_LABELS.items():
    check(prop(proxy, name).get("label") == label,
          "label of %s.%s: %r, not %r" % (proxy, name, prop(proxy, name).get("label"), label))
for proxy, table in [("NYRASourceBase", labels.SOURCE_LABELS)] + list(labels.RECORD_LABELS.items()):
    for name, label in table.items():
        if name in {r[0] for r in (tables.SOURCE if proxy == "NYRASourceBase" else
                                   next(r[4] for r in tables.RECORDS if r[0] == proxy))}:
            check(prop(proxy, name).get("label") == label, "%s.%s keeps its table label" % (proxy, name))
for r in tables.RECORDS:
    for row in r[4]:
        element = prop(r[0], row[0])
        check(element.get("label") == generate.label_for(r[0], row[0]), "%s.%s label from the tables" % (r[0], row[0]))

# Tab lists hide their own label but the reference frames; so do the scripts and the component layout.
for x, name, section, label, initial, widget, counter, tabname, tabproxy in tables.LISTS:
    hidden = hint("NYRASourceBase", name, "PropertyLabel")
    should = bool(tabproxy) and name != "ReferenceFrames" or name == "Scripts" or label is None
    check((hidden is not None and hidden.get("visible") == "0") == should, "%s hides its label: %s" % (name, should))
for name in ("RegionInfoList", "InitialConditions"):
    check(hint("NYRASourceBase", name, "PropertyLabel") is not None, name + " hides its label")
check(hint("NYRASourceBase", "ComponentMap", "PropertyLabel").get("visible") == "0", "the layout hides its label")
check(prop("NYRASourceBase", "ComponentMap").get("immediate_update") == "1", "the layout updates at once")
check("Double-click to attach/detach from the Properties panel." in (doc("NYRASourceBase", "ComponentMap") or ""),
      "the layout tells how it detaches")

# ---- help texts: every setup property and every component, patch, region, frame and meshing property
documented = [("NYRASourceBase", r[0]) for r in tables.SOURCE if r[4] != "panel" or r[0].startswith("NumberOf")]
documented.append(("NYRASourceBase", "ComponentMap"))
for r in tables.RECORDS:
    if r[0] in ("RegionInfo", "PatchData", "RefinementRegionData", "ReferenceFrameData") or r[0].endswith("Parameters"):
        documented += [(r[0], row[0]) for row in r[4]]
check(len(documented) > 240, "%d documented properties" % len(documented))
for proxy, name in documented:
    text = doc(proxy, name)
    check(bool(text) and len(text) > 15, "help text of %s.%s" % (proxy, name))
    if not text:
        continue
    table = docs.SOURCE if proxy == "NYRASourceBase" else docs.RECORDS[proxy]
    keyword = table[name][0]
    for k in [keyword] if isinstance(keyword, str) else keyword or []:
        check("<b>%s</b>" % generate.html_word(k) in text and "Setup keyword" in text,
              "help of %s.%s names %s" % (proxy, name, k))
# Help texts are HTML, escaped in the document.
raw = open(os.path.join(GENERATOR, "..", "NYRASource.xml"), encoding="utf-8").read()
check(all("<" not in t for t in re.findall(r"<Documentation>(.*?)</Documentation>", raw, re.S)), "escaped help")
check("&lt;b&gt;referencePressure&lt;/b&gt;" in raw, "the keyword in bold")
# The keyword a help text names is the one the defaults decorator reads.
for proxy, keys in [("NYRASourceBase", panel.DEFAULT_KEYS)] + list(panel.RECORD_KEYS.items()):
    for name, key in keys.items():
        key = key[0] if isinstance(key, tuple) else key
        table = docs.SOURCE if proxy == "NYRASourceBase" else docs.RECORDS.get(proxy)
        if table is None or name not in table:
            continue
        # Or, where the setup writes the value under another keyword, the help names the one read.
        check(table[name][0] == key.replace("%1", "n") or key.replace("%1", "n") in doc(proxy, name),
              "%s.%s: help keyword %r, defaults key %r" % (proxy, name, table[name][0], key))
check("Multiplied by the setup's scale factor." in doc("RegionInfo", "BackgroundMeshSize"), "mesh size is scaled")
check("degrees" in doc("RegionInfo", "EulerBeta"), "Euler angles in degrees")

# ---- units offered: the eleven quantities with the unit editor, the report units and the types
UNITS = {
    "DynamicViscosity": "Pa.s P cP", "ReferenceDensity": "kg/m^3 g/cm^3",
    "ReferencePressure": "Pa bar mbar atm torr psi", "ReferenceTemperature": "K \u00b0C \u00b0F",
    "HeatCapacity": "J/(kg.K) Btu/(lb.F)", "CavitationPSat": "Pa bar mbar atm torr psi",
    "CavitationVapourRho": "kg/m^3 g/cm^3", "ScaleFactor": "m dm cm mm in ft", "DeltaT": "s degrees",
    "TransientWindow": "s m h revolutions degrees", "SnapshotInterval": "s m h revolutions degrees",
}
for name, units in UNITS.items():
    check(prop("NYRASourceBase", name).get("panel_widget") == UNITS_WIDGET, name + " has the unit editor")
    element = hint("NYRASourceBase", name, "Units")
    check(element is not None and element.get("units") == units, "units of %s" % name)
    check("Units: %s." % ", ".join(units.split()) in doc("NYRASourceBase", name), "help of %s names its units" % name)
quantities = [r[0] for r in tables.SOURCE if r[4].startswith("quantity:") and not r[0].startswith("Report")]
check(sorted(quantities) == sorted(UNITS), "every quantity of the source offers units")
REPORT = {"ReportPressure": "Pa bar mbar atm torr psi", "ReportTemperature": "K \u00b0C \u00b0F",
          "ReportMassFlowRate": "kg/s kg/min kg/h g/s g/min g/h",
          "ReportVolumetricFlowRate": "m^3/s m^3/min m^3/h l/s l/min l/h USgal/s USgal/min USgal/h"}
for name, units in REPORT.items():
    element = domain("NYRASourceBase", name, "StringListDomain")
    check(element is not None and [s.get("value") for s in element] == units.split(), "choices of " + name)
    check(prop("NYRASourceBase", name).get("default_values") in units.split(), name + " default is a choice")
types = domain("NYRASourceBase", "Type", "StringListDomain")
check(types is not None and [s.get("value") for s in types] == [
    "compressor", "fan", "propeller", "pump", "stator", "virtualTunnel", "turbine", "hydroTurbine", "windTurbine"],
    "the nine machine types")
check(domain("NYRASourceBase", "PhysicalModel", "ConditionalEnumerationDomain") is not None, "physical models")
check(domain("NYRASourceBase", "TurbulenceModel", "ConditionalStringListDomain") is not None, "turbulence models")

# ---- ranges
RANGES = {("NYRASourceBase", "NumberOfSpeedlines"): ("IntRangeDomain", 1, 10),
          ("NYRASourceBase", "NumberOfReferenceFrames"): ("IntRangeDomain", 1, 5),
          ("NYRASourceBase", "NumberOfRegions"): ("IntRangeDomain", 1, 10),
          ("NYRASourceBase", "NumberOfInletBoundaryConditions"): ("IntRangeDomain", 1, 10),
          ("NYRASourceBase", "NumberOfOutletBoundaryConditions"): ("IntRangeDomain", 1, 10),
          ("NYRASourceBase", "NumberOfWallBoundaryConditions"): ("IntRangeDomain", 1, 10),
          ("NYRASourceBase", "NumberOfInterfaceConditions"): ("IntRangeDomain", 0, 10),
          ("RegionInfo", "EulerAlpha"): ("DoubleRangeDomain", 0, 360),
          ("RegionInfo", "EulerBeta"): ("DoubleRangeDomain", 0, 360),
          ("RegionInfo", "EulerGamma"): ("DoubleRangeDomain", 0, 360),
          ("RegionInfo", "CylindricalBackgroundMeshWarp"): ("DoubleRangeDomain", 0, 1)}
for (proxy, name), (tag, low, high) in RANGES.items():
    element = domain(proxy, name, tag)
    check(element is not None and float(element.get("min")) == low and float(element.get("max")) == high,
          "range of %s.%s" % (proxy, name))
    check(low <= float(prop(proxy, name).get("default_values")) <= high, "default of %s.%s in range" % (proxy, name))
    check("Range %g to %g." % (low, high) in doc(proxy, name), "help of %s.%s names its range" % (proxy, name))
# The ranges that the panel's own editors hold are named in the help too.
for (proxy, name), (low, high) in {("NYRASourceBase", "SpeedlinePoints"): (1, 10),
                                   ("NYRASourceBase", "NumberOfPassiveScalars"): (0, 5),
                                   ("RegionInfo", "NumberOfRefinementRegions"): (0, 5),
                                   ("AdditionalDataFile", "DataFileXCol"): (0, 100),
                                   ("ForcesProbe", "ReferenceArea"): (0, 1e7)}.items():
    text = "Range %s to %s." % (low, "1e7" if high == 1e7 else high)
    check(text in (doc(proxy, name) or ""), "help of %s.%s names %s" % (proxy, name, text))

# ---- number entry: every double setting in the C locale; the passive scalars by slider
for proxy in ["NYRASourceBase", "PassiveScalar", "ForcesProbe", "Probe"] + [r[0] for r in tables.RECORDS
                                                                          if r[0].endswith("Parameters")]:
    for p in PROXIES[proxy]:
        if p.tag == "DoubleVectorProperty" and not p.get("name").startswith("EmptyProperty"):
            check(p.get("panel_widget") == STRICT, "%s.%s in the C locale" % (proxy, p.get("name")))
slider = prop("NYRASourceBase", "NumberOfPassiveScalars")
check(slider.get("panel_widget") == "NYRASourceSliderWithCheckBoxPropertyWidget", "passive scalars by slider")
check(hint("NYRASourceBase", "NumberOfPassiveScalars", "Labels") is not None
      and hint("NYRASourceBase", "NumberOfPassiveScalars", "Labels").get("checkBoxLabel") == "Add passive scalars",
      "the slider's check box text")

# ---- advanced marks and check boxes
ADVANCED = {"RegionInfo": ["UseGapRefinement", "LeadingEdgeGap", "TrailingEdgeGap", "BladeCapGap",
                           "CylindricalBackgroundMesh", "EulerAlpha", "EulerBeta", "EulerGamma",
                           "CylindricalBackgroundMeshRadii", "CylindricalBackgroundMeshGrading",
                           "CylindricalBackgroundMeshWarp", "NumberOfRefinementRegions", "RefinementRegions"],
            "NYRASourceBase": ["PassiveScalar", "Hosts", "ReportSections", "label2", "label4", "label5", "label6"],
            "InletBoundaryCondition": ["InletPassiveScalars"], "InitialCondition": ["InitialPassiveScalars"]}
for proxy, names in ADVANCED.items():
    for name in names:
        check(prop(proxy, name).get("panel_visibility") == "advanced", "%s.%s is advanced" % (proxy, name))
for name in ("BackgroundMeshSize", "Center", "WheelDiameter", "GeometrySource", "AddLayers"):
    check(prop("RegionInfo", name).get("panel_visibility") is None, "RegionInfo.%s is not advanced" % name)
for proxy, name in (("RegionInfo", "UseGapRefinement"), ("PatchData", "PatchGroupped"),
                    ("RegionInfo", "CylindricalBackgroundMesh")):
    check(domain(proxy, name, "BooleanDomain") is not None, "%s.%s is a check box" % (proxy, name))

# ---- headings shown with what they head
for label in ("label2", "label6"):
    check(show_conditions(prop("NYRASourceBase", label)) == ["Transient#0"], label + " only in transient cases")
check(show_conditions(prop("NYRASourceBase", "label4")) == [], "absolute tolerances always")

# ---- decorator, action and widget counts of the document (the physical model and the inlet
# turbulence quantities keep ParaView's own combo box, which follows their conditional domains too)
decorators = collections.Counter(e.get("type") for e in root.iter("PropertyWidgetDecorator"))
actions = collections.Counter(a.get("triggered_action") for e in root.iter("PropertyWidgetDecorator")
                              if e.get("type") == "NYRASourceTriggerDecorator" for a in e)
widgets = collections.Counter(e.get("panel_widget") for e in root.iter() if e.get("panel_widget"))
check(dict(decorators) == {"NYRASourceTriggerDecorator": 209, "NYRASourceDefaultsDecorator": 89,
                           "NYRASourceNestedPropertyGroupDecorator": 19}, "decorators %s" % dict(decorators))
check(dict(actions) == {"show_hide": 192, "set_value": 76, "enable_disable": 11, "domain_update": 7},
      "actions %s" % dict(actions))
for name, count in {STRICT: 162, UNITS_WIDGET: 20, "NYRASourceLabelPropertyWidget": 16,
                    "NYRASourceIntPropertyEnumerationWidget": 3, "NYRASourceSliderWithCheckBoxPropertyWidget": 2,
                    "NYRASourceLayerThicknessPropertyGroupWidget": 1}.items():
    check(widgets[name] == count, "%s: %d uses, not %d" % (name, widgets[name], count))

# Conditions and observed names agree (the panel only re-evaluates on observed properties).
for a in root.iter("Action"):
    if a.get("condition") and a.get("triggered_action") != "domain_update":
        names = set(re.findall(r"(:*[A-Za-z_0-9]+)[=#]", a.get("condition")))
        check(names == set(a.get("observed_properties").split()), "observed %s" % a.get("condition"))


# ---- the setup panel's hints as the settings and records name them, checked on a document; run on
# the document itself and on copies that each lose one hint, which the checks must notice.
BC = {1: "Fixed pressure", 2: "Fixed mean pressure", 3: "Total pressure", 4: "Mass flow rate",
      5: "Volumetric flow rate", 6: "Directed mass flow rate", 7: "Directed volumetric flow rate", 8: "Outlet vent",
      9: "Fixed velocity", 10: "Fan pressure", 11: "Opening", 13: "Velocity profile"}
# Property -> the choices it offers: (text, code) pairs, or the words stored.
CHOICES = {
    ("NYRASourceBase", "Type"): "compressor fan propeller pump stator virtualTunnel turbine hydroTurbine windTurbine".split(),
    ("NYRASourceBase", "Transient"): [(None, "0"), (None, "5"), (None, "10"), (None, "6")],
    ("NYRASourceBase", "PhysicalModel"): [("Incompressible", "1"), ("Compressible", "2"), ("Heat Transfer", "3")],
    ("NYRASourceBase", "EquationOfState"): ["perfectGas", "Boussinesq"],
    ("NYRASourceBase", "FluidName"): ["air", "water", "custom"],
    ("NYRASourceBase", "TransportModel"): ["constant", "sutherland"],
    ("NYRASourceBase", "CavitationModel"): ["SchnerrSauer"],
    ("NYRASourceBase", "TurbulenceModel"): ["laminar", "kOmegaSST", "kEpsilon", "realizableKE", "RNGkEpsilon",
                                            "SpalartAllmaras", "SpalartAllmarasDDES"],
    ("NYRASourceBase", "WallTurbulentBC"): [(None, "0"), (None, "1"), (None, "2")],
    ("NYRASourceBase", "FlowDirection"): [("Plus X axis", "0"), ("Minus X axis", "1"), ("Plus Y axis", "2"),
                                          ("Minus Y axis", "3"), ("Plus Z axis", "4"), ("Minus Z axis", "5")],
    ("NYRASourceBase", "TimeStep"): [(None, "1"), (None, "2")],
    ("NYRASourceBase", "NumericalOrder"): ["first", "second"],
    ("NYRASourceBase", "TurbulenceInletQuantities"): [(None, str(c)) for c in range(5)],
    ("NYRASourceBase", "ReportQuantity"): ["flowRate", "velocity"],
    ("NYRASourceBase", "ReportPressure"): "Pa bar mbar atm torr psi".split(),
    ("NYRASourceBase", "ReportTemperature"): ["K", "\u00b0C", "\u00b0F"],
    ("NYRASourceBase", "ReportMassFlowRate"): "kg/s kg/min kg/h g/s g/min g/h".split(),
    ("NYRASourceBase", "ReportVolumetricFlowRate"): "m^3/s m^3/min m^3/h l/s l/min l/h USgal/s USgal/min USgal/h".split(),
    ("InletBoundaryCondition", "InletBCType"): [(BC[c], str(c)) for c in (4, 6, 5, 7, 3, 9, 13, 10, 11)],
    ("InletBoundaryCondition", "InletTempBCType"): [("Total temperature", "6"), ("Fixed temperature", "2")],
    ("OutletBoundaryCondition", "OutletBCType"): [(BC[c], str(c)) for c in (1, 2, 8, 4, 5, 9, 10, 11)],
    ("WallBoundaryCondition", "TemperatureBCType"): [
        ("Adiabatic wall", "1"), ("Fixed temperature", "2"), ("Fixed power", "3"), ("Fixed heat flux", "4"),
        ("Fixed heat transfer coeff", "5")],
    ("InterfaceCondition", "InterfaceConditionType"): [("Pressure jump", "12")],
    ("InitialCondition", "InitialConditionsSource"): ["manual", "mapped"],
    ("RefinementRegionData", "RefinementRegionType"): [("Box", "1"), ("Sphere", "2"), ("Cylinder", "3")],
    ("RefinementRegionData", "RefinementRegionMode"): [("Inside", "1"), ("Outside", "2")],
    ("RegionInfo", "GeometrySource"): [("Directory with STL files", "0"), ("One multi-solid STL file", "1"),
                                       ("External OpenFOAM mesh", "2"), ("External Fluent mesh", "3"),
                                       ("External CGNS mesh", "4")],
    ("RegionInfo", "ThicknessOf"): [("final layer", "1"), ("first layer", "2"), ("whole boundary layer", "3")],
    ("PassiveScalar", "DiffusivityType"): ["constant", "turbulent"],
}
SWITCHES = {
    "NYRASourceBase": ["Compressible", "Transonic", "UseFluidDefaults", "CavitationRisk", "MultiphaseCavitation",
                       "UseComfort", "UseAge", "kOmegaSST_F3", "BoundingBox", "ConvergenceCheck", "BindToCore",
                       "SolverConsistent", "InitialTurbConditionsFromInlet", "GroupByPoint", "WriteCGNS",
                       "WriteSurfaceQuantities"],
    "ReferenceFrameData": ["Rotating"], "PatchData": ["PatchGroupped"], "STLManipulationParameters": ["SurfaceHookUp"],
    "CastellatedMeshParameters": ["CastellatedMesh"],
    "SnapMeshParameters": ["SnapMesh", "ImplicitFeatureSnap", "ExplicitFeatureSnap", "MultiRegionFeatureSnap"],
    "RegionInfo": ["UseGapRefinement", "CylindricalBackgroundMesh", "AddLayers", "RelativeSizes"],
    "EfficiencyProbe": ["ConvergenceCheck", "FluxWeighted", "Monitored"], "ForcesProbe": ["Monitored"],
    "Probe": ["Monitored"],
}
CHOICE_WIDGETS = (None, "NYRASourceIntPropertyEnumerationWidget")
PATHS = {("RegionInfo", "STLDirectory"): "directory", ("RegionInfo", "ExternalOpenFOAMMesh"): "directory",
         ("InitialCondition", "InitialConditionsCase"): "directory", ("RegionInfo", "MultiSolidSTLFile"): None,
         ("RegionInfo", "ExternalFluentMesh"): ("msh", "Fluent mesh files"),
         ("RegionInfo", "ExternalCGNSMesh"): ("cgns", "CGNS files"),
         ("InletBoundaryCondition", "VelocityProfileFile"): ("csv", "CSV files"),
         ("InletBoundaryCondition", "FanPressureFile"): ("dat csv txt", "Fan curve files"),
         ("OutletBoundaryCondition", "FanPressureFile"): ("dat csv txt", "Fan curve files")}
IMMEDIATE = {("NYRASourceBase", "ComponentMap"), ("InletBoundaryCondition", "InletBCType"),
             ("InletBoundaryCondition", "InletTempBCType"), ("OutletBoundaryCondition", "OutletBCType"),
             ("WallBoundaryCondition", "TemperatureBCType"), ("InterfaceCondition", "InterfaceConditionType"),
             ("RegionInfo", "NumberOfRefinementRegions"), ("RefinementRegionData", "RefinementRegionType"),
             ("RefinementRegionData", "RefinementRegionMode")}
UNIT = {("WallBoundaryCondition", "Power"): "W", ("WallBoundaryCondition", "HeatFlux"): "Wm<sup>-2</sup>",
        ("WallBoundaryCondition", "HeatTransferCoeff"): "Wm<sup>-2</sup>K<sup>-1</sup>"}
# The records that carry a help text on each of their properties, with their numbers of properties.
RECORD_PROPERTIES = {"InletBoundaryCondition": 25, "OutletBoundaryCondition": 18, "WallBoundaryCondition": 8,
                     "InterfaceCondition": 3, "InitialCondition": 11, "PassiveScalar": 5, "UserDefinedFunction": 2,
                     "EfficiencyProbe": 6, "ForcesProbe": 10, "AdditionalDataFile": 4, "BladeToBladeView": 5,
                     "CircMean": 2, "SurfaceSample": 2, "Probe": 3}
CHOICE_DOMAINS = ("EnumerationDomain", "StringListDomain", "ConditionalEnumerationDomain", "ConditionalStringListDomain")


def panel_hint_failures(document):
    found = []
    proxies = {p.get("name"): p for p in document.iter()
               if p.tag in ("Proxy", "SourceProxy", "WriterProxy") and p.get("name")}

    def element(proxy, name):
        return next((p for p in proxies[proxy] if p.tag.endswith("Property") and p.get("name") == name), None)

    def hints(e):
        return e.find("Hints") if e is not None and e.find("Hints") is not None else ET.Element("Hints")

    # Help on every value property of every proxy (layout headings and group openers excepted).
    for proxy, px in proxies.items():
        for e in px:
            if not e.tag.endswith("Property") or e.tag == "Property" or e.get("name", "").startswith("EmptyProperty"):
                continue
            text = e.findtext("Documentation") or ""
            if len(text) < 15:
                found.append("no help on %s.%s" % (proxy, e.get("name")))
    for proxy, count in RECORD_PROPERTIES.items():
        values = [e for e in proxies[proxy] if e.tag.endswith("Property")]
        if len(values) != count:
            found.append("%s has %d properties, not %d" % (proxy, len(values), count))
        for e in values:
            keyword = docs.RECORDS[proxy][e.get("name")][0]
            keyword = keyword if isinstance(keyword, str) or not keyword else keyword[0]
            if keyword and "<b>%s</b>" % generate.html_word(keyword) not in (e.findtext("Documentation") or ""):
                found.append("help of %s.%s names no keyword" % (proxy, e.get("name")))
    # Browse buttons on the path properties.
    for (proxy, name), kind in PATHS.items():
        e, h = element(proxy, name), hints(element(proxy, name))
        if e is None or e.find("FileListDomain") is None:
            found.append("no file list domain on %s.%s" % (proxy, name))
        if (h.find("UseDirectoryName") is not None) != (kind == "directory"):
            found.append("%s.%s chooses %s" % (proxy, name, "a file" if kind == "directory" else "a directory"))
        chooser = h.find("FileChooser")
        offered = (chooser.get("extensions"), chooser.get("file_description")) if chooser is not None else None
        if offered != (kind if isinstance(kind, tuple) else None):
            found.append("file filter of %s.%s: %s" % (proxy, name, offered))
    # Immediate updates: exactly the layout, the condition types and the refinement-region settings.
    immediate = {(proxy, e.get("name")) for proxy, px in proxies.items() for e in px
                 if e.get("immediate_update") == "1"}
    for missing in sorted(IMMEDIATE - immediate):
        found.append("%s.%s does not update at once" % missing)
    for extra in sorted(immediate - IMMEDIATE):
        found.append("%s.%s updates at once" % extra)
    # A choice widget, with the stored words or codes, wherever a setting names its choices.
    for (proxy, name), expected in CHOICES.items():
        e = element(proxy, name)
        domain = next((d for d in e if d.tag in CHOICE_DOMAINS), None) if e is not None else None
        if domain is None or e.get("panel_widget") not in CHOICE_WIDGETS:
            found.append("no choice widget on %s.%s" % (proxy, name))
            continue
        if domain.tag.endswith("StringListDomain"):
            offered = [d.get("value") for d in domain]
        else:
            offered = [(d.get("text") if expected[0][0] is not None else None, d.get("value")) for d in domain]
        if offered != expected:
            found.append("choices of %s.%s: %s" % (proxy, name, offered))
    listed = {(proxy, e.get("name")) for proxy, px in proxies.items() for e in px
              if any(d.tag in CHOICE_DOMAINS for d in e)}
    for extra in sorted(listed - set(CHOICES)):
        found.append("%s.%s offers choices no setting names" % extra)
    for proxy, names in SWITCHES.items():
        for name in names:
            e = element(proxy, name)
            if e is None or e.find("BooleanDomain") is None or e.get("panel_widget"):
                found.append("%s.%s is no check box" % (proxy, name))
    # Fixed units beside numbers, named in their help.
    for (proxy, name), unit in UNIT.items():
        e = element(proxy, name)
        u = hints(e).find("Unit")
        if u is None or u.get("unit") != unit or e.get("panel_widget") != STRICT:
            found.append("no unit %s beside %s.%s" % (unit, proxy, name))
        if "Unit: %s." % unit not in (e.findtext("Documentation") or ""):
            found.append("help of %s.%s names no unit" % (proxy, name))
    return found


for f in panel_hint_failures(root):
    check(False, f)


def without(proxy, name, tag=None, attribute=None):
    """A copy of the document whose property lost one hint, domain or attribute."""
    import copy
    document = copy.deepcopy(root)
    for px in document.iter():
        if px.get("name") != proxy or px.tag not in ("Proxy", "SourceProxy"):
            continue
        for e in px:
            if e.get("name") == name and e.tag.endswith("Property"):
                if attribute:
                    del e.attrib[attribute]
                    return document
                for parent in [e] + list(e):
                    for child in list(parent):
                        if child.tag == tag:
                            parent.remove(child)
                            return document
    raise KeyError("%s.%s %s" % (proxy, name, tag or attribute))


for mutated, what in [(without("InletBoundaryCondition", "FixedVelocity", "Documentation"), "help"),
                      (without("ForcesProbe", "Monitored", "Documentation"), "help"),
                      (without("RegionInfo", "STLDirectory", "UseDirectoryName"), "directory chooser"),
                      (without("RegionInfo", "ExternalCGNSMesh", "FileListDomain"), "file list"),
                      (without("InletBoundaryCondition", "VelocityProfileFile", "FileChooser"), "CSV filter"),
                      (without("RefinementRegionData", "RefinementRegionMode", attribute="immediate_update"), "update"),
                      (without("NYRASourceBase", "FluidName", "StringListDomain"), "fluid choices"),
                      (without("NYRASourceBase", "Transient", "EnumerationDomain"), "transient choices"),
                      (without("NYRASourceBase", "UseFluidDefaults", "BooleanDomain"), "check box"),
                      (without("WallBoundaryCondition", "HeatFlux", "Unit"), "unit")]:
    check(panel_hint_failures(mutated), "a document without the %s hint passes" % what)

for f in failures:
    print("FAIL:", f)
print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
