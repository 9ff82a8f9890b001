"""Panel layout of NYRASourceBase and the record proxies: document order, labels, property
groups, trigger and defaults decorators. Read by generate.py."""
import re
from xml.sax.saxutils import quoteattr

import condition_rules
import widget_hints
import tables
import widgets

SOURCE_BY_NAME = {row[0]: row for row in tables.SOURCE}

LABELS = {
    "meshlabel0": "STL manipulation", "meshlabel0a": "STL manipulation of each component",
    "meshlabel1": "Castellated mesh", "meshlabel1a": "Castellation of each component",
    "meshlabel2": "Snapping", "meshlabel2a": "Snapping of each component",
    "meshlabel3": "Mesh quality", "meshlabel3a": "Mesh quality of each component",
    "meshlabel4": "Boundary layers", "meshlabel4a": "Boundary layers of each component",
    "label1": "Relaxation factors", "label2": "PIMPLE",
    "label3": "Solution limits", "label4": "Absolute tolerances",
    "label5": "Relative tolerances", "label6": "Final tolerances",
}
ADVANCED_LABELS = {"label2", "label4", "label5", "label6"}

# Where the lists and labels stand among the scalar properties: inserted before (or after) a
# property of the source table.
BEFORE = {
    "PressureRelaxation": ["label1"],
    "PIMPLECorrectors": ["label2"],
    "PressureAbsoluteTolerance": ["label4"],
    "PressureRelativeTolerance": ["label5"],
    "PressureFinalAbsoluteTolerance": ["label6"],
    "MinimalPressure": ["label3"],
    "GroupByPoint": ["BladeToBladeViews"],
}
AFTER = {
    "NumberOfPassiveScalars": ["PassiveScalar"],
    "NumberOfReferenceFrames": ["ReferenceFrames"],
    "ScaleFactor": ["RegionInfoList"],
    "ComponentMap": ["meshlabel0", "meshlabel0a", "STLManipulationParameters", "meshlabel1", "meshlabel1a",
                     "CastellatedMeshParameters", "meshlabel2", "meshlabel2a", "SnapMeshParameters",
                     "meshlabel3", "meshlabel3a", "MeshQualityParameters", "meshlabel4", "meshlabel4a",
                     "LayerMeshParameters"],
    "MaximalTemperature": ["Scripts"],
    "NumberOfInletBoundaryConditions": ["InletBC"],
    "NumberOfOutletBoundaryConditions": ["OutletBC"],
    "NumberOfWallBoundaryConditions": ["WallBC"],
    "NumberOfInterfaceConditions": ["InterfaceCondition"],
    "InitialTurbConditionsFromInlet": ["InitialConditions"],
    "StreamPath": ["AdditionalDataFiles", "Efficiencies", "Forces"],
    "GroupByPoint": ["CircMeans"],
    "WriteSurfaceQuantities": [],
    "SnapshotFields": ["SurfaceSamples", "Probes"],
}

BASE_ORDER = []
for _row in tables.SOURCE:
    BASE_ORDER += BEFORE.get(_row[0], [])
    BASE_ORDER.append(_row[0])
    BASE_ORDER += AFTER.get(_row[0], [])

GROUPS = [
    ("GENERAL", None, ["SetupFile", "Type"], {"initial_visibility": "visible"}),
    ("PHYSICS", None, ["EmptyPropertyPHYSYCS"], {}),
    ("Time management", "PHYSICS", ["Transient", "NumberOfSpeedlines", "SpeedlinePoints", "Iterations", "TransientTimes"], {}),
    ("Fluid properties", "PHYSICS", ["GravitationalAcceleration", "PhysicalModel", "FluidName", "UseFluidDefaults", "Transonic", "EquationOfState", "BoussinesqBeta", "DynamicViscosity", "ReferenceDensity", "ReferencePressure", "ReferenceTemperature", "TransportModel", "MolarWeight", "HeatCapacity", "HeatCapacityRatio", "As", "Ts", "PrandtlNumber", "CavitationRisk", "MultiphaseCavitation", "CavitationModel", "CavitationPSat", "CavitationSigma", "CavitationVapourRho", "CavitationVapourNu", "SchnerrSauerN", "SchnerrSauerDNuc", "SchnerrSauerCc", "SchnerrSauerCv", "UseComfort", "Clothing", "MetabolicRate", "ExtWork", "RelHumidity", "UseAge", "NumberOfPassiveScalars", "PassiveScalar"], {}),
    ("Turbulence", "PHYSICS", ["TurbulenceModel"] + [r[0] for r in tables.SOURCE if re.match(r"(kOmegaSST|kEpsilon)_", r[0])] + ["LESDeltaCoeff"] + [r[0] for r in tables.SOURCE if re.match(r"(realizableKE|RNGkEpsilon)_", r[0])] + ["WallTurbulentBC", "RoughWallsKs", "RoughWallsCs"], {}),
    ("Rotation reference frames", "PHYSICS", ["NumberOfReferenceFrames", "ReferenceFrames"], {}),
    ("COMPONENTS + MESH", None, ["EmptyPropertyCM"], {}),
    ("Components", "COMPONENTS + MESH", ["ScaleFactor", "NumberOfRegions", "BoundingBox", "FlowDirection", "BoundingBoxPoint1", "BoundingBoxPoint2", "RegionInfoList"], {}),
    ("Components graph", "COMPONENTS + MESH", ["ComponentMap"], {}),
    ("Advanced snappy hex mesh options", "COMPONENTS + MESH", ["meshlabel0", "meshlabel0a", "STLManipulationParameters", "meshlabel1", "meshlabel1a", "CastellatedMeshParameters", "meshlabel2", "meshlabel2a", "SnapMeshParameters", "meshlabel3", "meshlabel3a", "MeshQualityParameters", "meshlabel4", "meshlabel4a", "LayerMeshParameters"], {"panel_visibility": "advanced"}),
    ("SIMULATION", None, ["EmptyPropertySIMULATION"], {}),
    ("Solver", "SIMULATION", ["TimeStep", "DeltaT", "CourantNumber", "Processors", "SolverSteadyState", "SolverTransient", "Hosts", "BindToCore", "NumericalOrder", "ConvergenceCheck", "ConvergenceCheckTolerance", "AveragingWindow", "TransientWindow"], {}),
    ("Controls", "SIMULATION", ["label1", "PressureRelaxation", "VelocityRelaxation", "TurbRelaxation", "RhoRelaxation", "TempRelaxation", "NonOrthoCorrectors", "SolverConsistent", "label2", "PIMPLECorrectors", "PIMPLEOuterCorrectors", "PIMPLEPressureAbsoluteTolerance", "PIMPLEVelocityAbsoluteTolerance", "label3", "MinimalPressure", "MaximalPressure", "MaximalVelocity", "MinimalDensity", "MaximalDensity", "MinimalTemperature", "MaximalTemperature", "label4", "PressureAbsoluteTolerance", "VelocityAbsoluteTolerance", "DensityAbsoluteTolerance", "TempTurbAbsoluteTolerance", "label5", "PressureRelativeTolerance", "VelocityRelativeTolerance", "DensityRelativeTolerance", "TempTurbRelativeTolerance", "label6", "PressureFinalAbsoluteTolerance", "VelocityFinalAbsoluteTolerance", "DensityFinalAbsoluteTolerance", "TempTurbFinalAbsoluteTolerance"], {}),
    ("Scripting", "SIMULATION", ["Scripts"], {"panel_visibility": "advanced"}),
    ("BOUNDARY CONDITIONS", None, ["EmptyPropertyBC"], {}),
    ("Inlet", "BOUNDARY CONDITIONS", ["TurbulenceInletQuantities", "NumberOfInletBoundaryConditions", "InletBC"], {}),
    ("Outlet", "BOUNDARY CONDITIONS", ["NumberOfOutletBoundaryConditions", "OutletBC"], {}),
    ("Walls", "BOUNDARY CONDITIONS", ["NumberOfWallBoundaryConditions", "WallBC"], {"trigger": ("PhysicalModel", "PhysicalModel=2|PhysicalModel=3")}),
    ("Interface conditions", "BOUNDARY CONDITIONS", ["NumberOfInterfaceConditions", "InterfaceCondition"], {"panel_visibility": "advanced", "trigger": ("NumberOfRegions", "NumberOfRegions#1")}),
    ("Initial conditions", "BOUNDARY CONDITIONS", ["InitialTurbConditionsFromInlet", "InitialConditions"], {}),
    ("POST-PROCESSING", None, ["EmptyPropertyPostProc"], {}),
    ("Report", "POST-PROCESSING", ["ReportSections", "ReportQuantity", "ReportPressure", "ReportTemperature", "ReportMassFlowRate", "ReportVolumetricFlowRate", "StreamPath", "AdditionalDataFiles", "Efficiencies", "Forces"], {}),
    ("Turbomachinery", "POST-PROCESSING", ["BladeToBladeViews", "GroupByPoint", "CircMeans"], {}),
    ("Samples", "POST-PROCESSING", ["SurfaceSamples", "Probes"], {}),
    ("Misc", "POST-PROCESSING", ["SnapshotInterval", "SnapshotFields", "WriteCGNS", "WriteSurfaceQuantities"], {}),
]

# Visibility (show_hide) and enabling (enable_disable) rules: condition, properties.
ENABLE = [
    ("TurbulenceModel#laminar", ["WallTurbulentBC"]),
    ("UseFluidDefaults=0", ["DynamicViscosity", "HeatCapacityRatio", "ReferenceDensity", "MolarWeight", "HeatCapacity", "As", "Ts", "PrandtlNumber"]),
]
SHOW = [
    ("(PhysicalModel=2|PhysicalModel=3)&TransportModel=constant", ["PrandtlNumber"]),
    ("(PhysicalModel=2|PhysicalModel=3)&TransportModel=sutherland", ["As", "Ts"]),
    ("(Type=propeller|Type=pump|Type=hydroTurbine|Type=stator)&FluidName=water", ["CavitationRisk", "MultiphaseCavitation"]),
    ("BoundingBox=1", ["FlowDirection", "BoundingBoxPoint1", "BoundingBoxPoint2"]),
    ("CavitationRisk=1|(PhysicalModel=3&EquationOfState=Boussinesq)", ["ReferenceTemperature"]),
    ("ConvergenceCheck=1", ["ConvergenceCheckTolerance"]),
    ("FluidName#custom", ["UseFluidDefaults"]),
    ("MultiphaseCavitation=1", ["CavitationPSat", "CavitationSigma", "CavitationVapourRho", "CavitationVapourNu", "CavitationModel"]),
    ("MultiphaseCavitation=1&CavitationModel=SchnerrSauer", ["SchnerrSauerN", "SchnerrSauerDNuc", "SchnerrSauerCc", "SchnerrSauerCv"]),
    ("NumberOfPassiveScalars#0", ["PassiveScalar"]),
    ("OperatingSystem=Linux", ["Hosts", "BindToCore"]),
    ("PhysicalModel=1", ["ReferencePressure"]),
    ("PhysicalModel=2", ["Transonic"]),
    ("PhysicalModel=2|PhysicalModel=3", ["EquationOfState", "HeatCapacityRatio", "TransportModel", "MolarWeight", "HeatCapacity", "RhoRelaxation", "TempRelaxation", "DensityAbsoluteTolerance", "DensityRelativeTolerance", "MinimalDensity", "MaximalDensity", "MinimalTemperature", "MaximalTemperature", "ReportTemperature"]),
    ("PhysicalModel=3", ["UseComfort"]),
    ("PhysicalModel=3&EquationOfState=Boussinesq", ["BoussinesqBeta"]),
    ("Processors=-1", ["Compressible"]),
    ("Transient#0", ["TransientTimes", "TimeStep", "SolverTransient", "TransientWindow", "PIMPLECorrectors", "PIMPLEOuterCorrectors", "PIMPLEPressureAbsoluteTolerance", "PIMPLEVelocityAbsoluteTolerance", "PressureFinalAbsoluteTolerance", "VelocityFinalAbsoluteTolerance", "TempTurbFinalAbsoluteTolerance", "SnapshotInterval", "SnapshotFields", "label2", "label6"]),
    ("Transient#0&(PhysicalModel=2|PhysicalModel=3)", ["DensityFinalAbsoluteTolerance"]),
    ("Transient#0&TimeStep=1", ["DeltaT"]),
    ("Transient#0&TimeStep=2", ["CourantNumber"]),
    ("TurbulenceModel#laminar", ["TurbulenceInletQuantities"]),
    ("TurbulenceModel#laminar&WallTurbulentBC=2", ["RoughWallsKs", "RoughWallsCs"]),
    ("TurbulenceModel=kOmegaSST", [r[0] for r in tables.SOURCE if r[0].startswith("kOmegaSST_")]),
    ("TurbulenceModel=kEpsilon", [r[0] for r in tables.SOURCE if r[0].startswith("kEpsilon_")]),
    ("TurbulenceModel=realizableKE", [r[0] for r in tables.SOURCE if r[0].startswith("realizableKE_")]),
    ("TurbulenceModel=RNGkEpsilon", [r[0] for r in tables.SOURCE if r[0].startswith("RNGkEpsilon_")]),
    ("TurbulenceModel=SpalartAllmarasDDES", ["LESDeltaCoeff"]),
    ("Type=stator|Type=propeller|Type=virtualTunnel|Type=windTurbine", ["BoundingBox"]),
    ("UseComfort=1", ["Clothing", "MetabolicRate", "ExtWork", "RelHumidity"]),
]
# Value rules: property, [(condition, value)].
_P1 = "PhysicalModel=1"
_TR = "PhysicalModel=2&Transonic=1"
_SUB = "(PhysicalModel=2|PhysicalModel=3)&Transonic=0"
_BOU = "PhysicalModel=3&EquationOfState=Boussinesq"
_AIR = ["compressor", "turbine", "fan", "propeller", "stator", "virtualTunnel", "windTurbine"]
VALUES = {
    "Compressible": [("(PhysicalModel=2|PhysicalModel=3)&EquationOfState=perfectGas", "1"), ("PhysicalModel=1|EquationOfState=Boussinesq", "0")],
    "Transonic": [("PhysicalModel=1|PhysicalModel=3", "0"), ("PhysicalModel=2&(Type=compressor|Type=turbine)", "1")],
    "EquationOfState": [("PhysicalModel=2", "perfectGas")],
    "FluidName": [("Type=hydroTurbine", "water"), ("Type=pump", "water")] + [("Type=" + t, "air") for t in _AIR],
    "UseFluidDefaults": [("FluidName=custom", "0")],
    "MultiphaseCavitation": [("(Type#propeller&Type#pump&Type#hydroTurbine&Type#stator)|FluidName#water|Transient=0", "0")],
    "WallTurbulentBC": [("TurbulenceModel=laminar", "0")],
    "BoundingBox": [("Type#stator&Type#propeller&Type#virtualTunnel&Type#windTurbine", "0")],
    "PressureRelaxation": [(_P1, "0.2"), (_TR, "0.8"), (_SUB, "0.3"), (_BOU, "0.5")],
    "VelocityRelaxation": [(_P1, "0.5"), (_TR, "0.2"), (_SUB, "0.7"), (_BOU, "0.3")],
    "TurbRelaxation": [(_P1, "0.5"), (_TR, "0.2"), (_SUB, "0.7"), (_BOU, "0.3"), (_BOU, "0.2")],
    "RhoRelaxation": [(_TR, "1.0"), (_SUB, "0.01"), (_BOU, "0.1")],
    "TempRelaxation": [(_TR, "0.2"), (_SUB, "0.7")],
    "MinimalPressure": [(_P1, "-50000"), ("Type=hydroTurbine|Type=pump", "-5000"), (_SUB, "50000"), (_TR, "10000")],
    "MaximalPressure": [(_P1, "5e4"), ("Type=hydroTurbine|Type=pump", "5e3"), (_SUB, "2e5"), (_TR + "&Type#turbine", "1e6"), ("Type=turbine", "15e6")],
    "MaximalTemperature": [("Type=compressor|Type=turbine", "1500")],
    "SnapshotFields": [("PhysicalModel=1", "2\np\nU"), ("PhysicalModel=2|PhysicalModel=3", "3\np\nU\nT")],
    "NumberOfInterfaceConditions": [("NumberOfRegions=1", "0")],
}
DEFAULT_KEYS = {
    "Type": "type", "GravitationalAcceleration": "gravitationalAcceleration",
    "ReferencePressure": "referencePressure", "ReferenceTemperature": "referenceTemperature",
    "CavitationRisk": "cavitationRisk", "MultiphaseCavitation": "multiphaseCavitation",
    "NumberOfReferenceFrames": "numberOfReferenceFrames", "CourantNumber": "Co", "Processors": "processors",
    "ConvergenceCheck": "convergenceCheck", "ConvergenceCheckTolerance": "convergenceCheck-tolerance",
    "BindToCore": "bindToCore", "WriteCGNS": "writeCGNS", "WriteSurfaceQuantities": "writeSurfaceQuantities",
}
FLUIDS = {
    "DynamicViscosity": ("1.8e-5", "1e-3"), "HeatCapacityRatio": ("1.4", "1.33"), "ReferenceDensity": ("1.2", "998"),
    "MolarWeight": ("28.9", "18.015"), "HeatCapacity": ("1004", "4181.8"), "As": ("1.512e-06", "1.512e-06"),
    "Ts": ("120", "120"), "PrandtlNumber": ("0.7", "7"),
}
DOMAINS = {
    "PhysicalModel": ("ConditionalEnumerationDomain", "physics", [
        ("Incompressible", "1", "visible", "Type#turbine&Type#compressor"),
        ("Compressible", "2", "visible", "Type#hydroTurbine&Type#pump"),
        ("Heat Transfer", "3", "visible", "Type#hydroTurbine&Type#pump&Type#turbine&Type#compressor")], "Type"),
    "TurbulenceModel": ("ConditionalStringListDomain", "models", [
        (m, None, "visible", None) for m in ["laminar", "kOmegaSST", "kEpsilon", "realizableKE", "RNGkEpsilon",
                                             "SpalartAllmaras"]]
        + [("SpalartAllmarasDDES", None, "hidden", "Transient#0")], "Transient"),
    "TurbulenceInletQuantities": ("ConditionalEnumerationDomain", "quantities", [
        ("Turbulent intensity and hydraulic diameter", "0", "visible", None),
        ("Turbulent intensity and length scale", "1", "visible", None),
        ("Turbulent intensity and viscosity ratio", "2", "visible", None),
        ("Turbulent viscosity ratio", "3", "hidden", "TurbulenceModel=SpalartAllmaras|TurbulenceModel=SpalartAllmarasDDES"),
        ("Model quantities", "4", "visible", None)], "TurbulenceModel"),
}

# The fixed choices the settings name: codes with their panel texts, or the words stored.
DOMAINS.update({
    # The three time managements a case is set up with, and semiAMI (6), which a setup file may
    # hold: offered too, so that a setup read with it keeps its word through Apply.
    "Transient": ("EnumerationDomain", "transient", [
        ("Steady state", "0"), ("Steady state, then transient with real mesh motion", "5"),
        ("Steady state, then transient on a static mesh with MRF", "10"),
        ("Steady state, then transient with AMI (semiAMI, from setup files)", "6")], None),
    "FlowDirection": ("EnumerationDomain", "direction", [
        ("Plus X axis", "0"), ("Minus X axis", "1"), ("Plus Y axis", "2"), ("Minus Y axis", "3"),
        ("Plus Z axis", "4"), ("Minus Z axis", "5")], None),
    "WallTurbulentBC": ("EnumerationDomain", "walls", [
        ("Standard wall functions", "0"), ("Low-Reynolds walls (lowReWalls)", "1"),
        ("Rough walls (roughWalls)", "2")], None),
    "TimeStep": ("EnumerationDomain", "timeStep", [("Constant (deltaT)", "1"), ("Adaptive (Co)", "2")], None),
})
for _prop, _words in {"EquationOfState": "perfectGas Boussinesq", "FluidName": "air water custom",
                      "TransportModel": "constant sutherland", "CavitationModel": "SchnerrSauer",
                      "NumericalOrder": "first second", "ReportQuantity": "flowRate velocity"}.items():
    DOMAINS[_prop] = ("StringListDomain", "words", [(w, None) for w in _words.split()], None)

DOMAINS["Type"] = ("StringListDomain", "types", [(t, None) for t in [
    "compressor", "fan", "propeller", "pump", "stator", "virtualTunnel", "turbine", "hydroTurbine", "windTurbine"]], None)
for _prop, _units in widget_hints.REPORT_UNITS.items():
    DOMAINS[_prop] = ("StringListDomain", "units", [(u, None) for u in _units.split()], None)

# Ranges offered by the panel: (minimum, maximum), integers for integer properties.
RANGES = {
    "NumberOfSpeedlines": (1, 10), "NumberOfReferenceFrames": (1, 5), "NumberOfRegions": (1, 10),
    "NumberOfInletBoundaryConditions": (1, 10), "NumberOfOutletBoundaryConditions": (1, 10),
    "NumberOfWallBoundaryConditions": (1, 10), "NumberOfInterfaceConditions": (0, 10),
}
# Counts within their panel ranges: typed values outside come back to the nearest bound.
widgets.RECORD_WIDGETS["NYRASourceBase"].update({p: "NYRASourceCounterPropertyWidget" for p in RANGES})
RECORD_RANGES = {"RegionInfo": {"EulerAlpha": (0.0, 360.0), "EulerBeta": (0.0, 360.0), "EulerGamma": (0.0, 360.0),
                                "CylindricalBackgroundMeshWarp": (0.0, 1.0)}}
# Properties shown only in the panel's advanced mode, and properties whose own label the panel hides.
ADVANCED = {
    "NYRASourceBase": {"Hosts", "ReportSections"},
    "RegionInfo": {"UseGapRefinement", "LeadingEdgeGap", "TrailingEdgeGap", "BladeCapGap", "CylindricalBackgroundMesh",
                   "EulerAlpha", "EulerBeta", "EulerGamma", "CylindricalBackgroundMeshRadii",
                   "CylindricalBackgroundMeshGrading", "CylindricalBackgroundMeshWarp", "NumberOfRefinementRegions"},
    "InletBoundaryCondition": {"InletPassiveScalars"},
    "InitialCondition": {"InitialPassiveScalars"},
}
HIDDEN_LABELS = {"ComponentMap"}
# Properties that reach the panel's other widgets at once, before Apply: the layout, and the types
# and counts that other rows and the 3D previews follow.
IMMEDIATE = {
    "NYRASourceBase": {"ComponentMap"},
    "InletBoundaryCondition": {"InletBCType", "InletTempBCType"},
    "OutletBoundaryCondition": {"OutletBCType"},
    "WallBoundaryCondition": {"TemperatureBCType"},
    "InterfaceCondition": {"InterfaceConditionType"},
    "RegionInfo": {"NumberOfRefinementRegions"},
    "RefinementRegionData": {"RefinementRegionType", "RefinementRegionMode"},
}


def label_hints(label):
    """The show rules of a panel heading, as those of the properties below it."""
    acts = [action("show_hide", cond) for cond, props in SHOW if label in props]
    if not acts:
        return ""
    return "        <Hints>\n" + indent(trigger(acts)) + "        </Hints>\n"


def indent(text):
    return "".join("  " + line + "\n" for line in text.splitlines())


def observed(condition):
    names = []
    for leaf in re.split(r"[&|()]", condition):
        m = re.match(r"^(:*[^=#]+)[=#]", leaf)
        if m and m.group(1) not in names:
            names.append(m.group(1))
    return " ".join(names)


def action(kind, condition, value=None, observe=None, domain=None):
    out = '          <Action observed_properties=%s triggered_action=%s' % (
        quoteattr(observe or observed(condition)), quoteattr(kind))
    if condition is not None:
        out += " condition=%s" % quoteattr(condition)
    if value is not None:
        out += " value=%s" % quoteattr(value)
    if domain is not None:
        out += " domain_name=%s" % quoteattr(domain)
    return out + " />\n"


def merged_triggers(actions, domain_actions):
    """One trigger decorator for the show, enable and value rules and a property's domain updates,
    except that value rules and domain updates never share one."""
    if any('"set_value"' in a for a in actions):
        return trigger(actions) + trigger(domain_actions)
    return trigger(actions + domain_actions)


def range_xml(bounds):
    if not bounds:
        return ""
    element = "IntRangeDomain" if all(isinstance(b, int) for b in bounds) else "DoubleRangeDomain"
    return "        <%s name=\"range\" min=\"%s\" max=\"%s\" />\n" % (element, bounds[0], bounds[1])


def trigger(actions):
    if not actions:
        return ""
    return ('        <PropertyWidgetDecorator type="NYRASourceTriggerDecorator">\n' + "".join(actions)
            + "        </PropertyWidgetDecorator>\n")


def base_actions(prop):
    acts = []
    for cond, props in SHOW:
        if prop in props:
            acts.append(action("show_hide", cond))
    for cond, props in ENABLE:
        if prop in props:
            acts.append(action("enable_disable", cond))
    for cond, value in VALUES.get(prop, []):
        acts.append(action("set_value", cond, value))
    if prop in FLUIDS:
        air, water = FLUIDS[prop]
        acts.append(action("set_value", "UseFluidDefaults=1&FluidName=air", air))
        acts.append(action("set_value", "UseFluidDefaults=1&FluidName=water", water))
    return acts


def domain_xml(prop, table=None):
    table = DOMAINS if table is None else table
    if prop not in table:
        return "", []
    element, name, entries, watch = table[prop]
    if not element.startswith("Conditional"):
        out = "        <%s name=%s>\n" % (element, quoteattr(name))
        for entry in entries:
            if element == "StringListDomain":
                out += "          <String value=%s />\n" % quoteattr(entry[0])
            else:
                out += "          <Entry text=%s value=%s />\n" % (quoteattr(entry[0]), quoteattr(entry[1]))
        return out + "        </%s>\n" % element, []
    out = "        <%s name=%s>\n" % (element, quoteattr(name))
    for text, value, vis, cond in entries:
        extra = " condition=%s" % quoteattr(cond) if cond else ""
        if element == "ConditionalStringListDomain":
            out += "          <String value=%s default_visibility=%s%s />\n" % (quoteattr(text), quoteattr(vis), extra)
        else:
            out += "          <Entry text=%s value=%s default_visibility=%s%s />\n" % (
                quoteattr(text), quoteattr(value), quoteattr(vis), extra)
    out += "        </%s>\n" % element
    return out, [action("domain_update", None, observe=w, domain=name) for w in (watch or "").split()]


def base_hints(prop):
    dom, dom_actions = domain_xml(prop)
    dom += range_xml(RANGES.get(prop))
    hints = merged_triggers(base_actions(prop), dom_actions)
    if prop in DEFAULT_KEYS:
        hints += ('        <PropertyWidgetDecorator type="NYRASourceDefaultsDecorator">\n'
                  '          <DefaultValues duva_keyword=%s />\n'
                  '        </PropertyWidgetDecorator>\n' % quoteattr(DEFAULT_KEYS[prop]))
    hints += widgets.widget_hints("NYRASourceBase", prop)
    hints += widget_hints.record_widget_hints("NYRASourceBase", prop)
    if prop in HIDDEN_LABELS:
        hints += '        <PropertyLabel visible="0" />\n'
    out = dom
    if hints:
        out += "        <Hints>\n" + indent(hints) + "        </Hints>\n"
    return out


# Record rules: proxy -> property -> [actions].
REGION = {
    "MeshRegion": [("show_hide", "GeometrySource=2|GeometrySource=3|GeometrySource=4", None)],
    "UseGapRefinement": [("show_hide", "GeometrySource=0|GeometrySource=1", None), ("set_value", "GeometrySource=2|GeometrySource=3", "0")],
    "LeadingEdgeGap": [("show_hide", "(GeometrySource=0|GeometrySource=1)&UseGapRefinement=1", None)],
    "TrailingEdgeGap": [("show_hide", "(GeometrySource=0|GeometrySource=1)&UseGapRefinement=1", None)],
    "BladeCapGap": [("show_hide", "(GeometrySource=0|GeometrySource=1)&UseGapRefinement=1", None)],
    "CylindricalBackgroundMesh": [("show_hide", "GeometrySource=0|GeometrySource=1", None)],
    "CylindricalBackgroundMeshRadii": [("show_hide", "(GeometrySource=0|GeometrySource=1)&CylindricalBackgroundMesh=1", None)],
    "CylindricalBackgroundMeshGrading": [("show_hide", "(GeometrySource=0|GeometrySource=1)&CylindricalBackgroundMesh=1", None)],
    "CylindricalBackgroundMeshWarp": [("show_hide", "(GeometrySource=0|GeometrySource=1)&CylindricalBackgroundMesh=1", None)],
    "WheelDiameter": [("show_hide", ":Type=fan|:Type=propeller|:Type=windTurbine", None)],
    "NumberOfRefinementRegions": [("set_value", "GeometrySource=2|GeometrySource=3", "0")],
    "RegionName": [("enable_disable", ":BoundingBox#1&RegionName#bounding-box", None)],
    "RelativeSizes": [("show_hide", "AddLayers#0", None)],
    "ExpansionRatio": [("show_hide", "AddLayers#0", None)],
    "MinThickness": [("show_hide", "AddLayers#0", None)],
    "STLDirectory": [("show_hide", "GeometrySource=0", None)],
    "MultiSolidSTLFile": [("show_hide", "GeometrySource=1", None)],
    "ExternalOpenFOAMMesh": [("show_hide", "GeometrySource=2", None)],
    "ExternalFluentMesh": [("show_hide", "GeometrySource=3", None)],
    "ExternalCGNSMesh": [("show_hide", "GeometrySource=4", None)],
}
BC_ENTRIES = {1: "Fixed pressure", 2: "Fixed mean pressure", 3: "Total pressure", 4: "Mass flow rate",
              5: "Volumetric flow rate", 6: "Directed mass flow rate", 7: "Directed volumetric flow rate",
              8: "Outlet vent", 9: "Fixed velocity", 10: "Fan pressure", 11: "Opening", 13: "Velocity profile"}


def bc_domain(codes):
    return ("ConditionalEnumerationDomain", "bc",
            [(BC_ENTRIES[c], str(c), "hidden" if c == 10 else "visible", ":Type=stator" if c == 10 else None)
             for c in codes], ":Type")


RECORD_DOMAINS = {
    "InletBoundaryCondition": {
        "InletBCType": bc_domain([4, 6, 5, 7, 3, 9, 13, 10, 11]),
        "InletTempBCType": ("EnumerationDomain", "temperature", [("Total temperature", "6"), ("Fixed temperature", "2")], None),
    },
    "OutletBoundaryCondition": {"OutletBCType": bc_domain([1, 2, 8, 4, 5, 9, 10, 11])},
    "WallBoundaryCondition": {"TemperatureBCType": ("EnumerationDomain", "bc", [
        ("Adiabatic wall", "1"), ("Fixed temperature", "2"), ("Fixed power", "3"), ("Fixed heat flux", "4"),
        ("Fixed heat transfer coeff", "5")], None)},
    "InterfaceCondition": {"InterfaceConditionType": ("EnumerationDomain", "bc", [("Pressure jump", "12")], None)},
    "InitialCondition": {"InitialConditionsSource": ("StringListDomain", "ic", [("manual", None), ("mapped", None)], None)},
    "RefinementRegionData": {
        "RefinementRegionType": ("EnumerationDomain", "refType", [("Box", "1"), ("Sphere", "2"), ("Cylinder", "3")], None),
        "RefinementRegionMode": ("EnumerationDomain", "refMode", [("Inside", "1"), ("Outside", "2")], None),
    },
    "RegionInfo": {
        "GeometrySource": ("ConditionalEnumerationDomain", "sources", [
            ("Directory with STL files", "0", "visible", None), ("One multi-solid STL file", "1", "visible", None),
            ("External OpenFOAM mesh", "2", "visible", None), ("External Fluent mesh", "3", "visible", None),
            ("External CGNS mesh", "4", "visible", None)], None),
        "ThicknessOf": ("EnumerationDomain", "thick", [("final layer", "1"), ("first layer", "2"), ("whole boundary layer", "3")], None),
    },
    "PassiveScalar": {"DiffusivityType": ("ConditionalStringListDomain", "diffType", [
        ("constant", None, "visible", None), ("turbulent", None, "visible", ":TurbulenceModel#laminar")], ":TurbulenceModel Field")},
}

RECORD_RULES = {
    "InletBoundaryCondition": condition_rules.INLET_RULES,
    "OutletBoundaryCondition": condition_rules.OUTLET_RULES,
    "WallBoundaryCondition": condition_rules.WALL_RULES,
    "InterfaceCondition": condition_rules.INTERFACE_RULES,
    "InitialCondition": condition_rules.INITIAL_RULES,
    "RegionInfo": REGION,
    "PassiveScalar": {
        "D": [("show_hide", "DiffusivityType=constant", None)],
        "AlphaD": [("show_hide", "DiffusivityType=turbulent", None)],
        "AlphaDt": [("show_hide", "DiffusivityType=turbulent", None)],
    },
    "ReferenceFrameData": {
        "Rotating": [("show_hide", ":Type#stator", None), ("set_value", ":Type=stator", "0")],
        "AngularVelocity": [("show_hide", ":Type#stator", None), ("enable_disable", "Rotating=1", None)],
    },
    "RefinementRegionData": {
        p: [("show_hide", "RefinementRegionType=%d" % t, None)] for t, ps in
        ((1, ["RefinementBoxMin", "RefinementBoxMax"]), (2, ["RefinementSphereCentre", "RefinementSphereRadius"]),
         (3, ["RefinementCylinderPoint1", "RefinementCylinderPoint2", "RefinementCylinderRadius"])) for p in ps
    },
}
REGION_KEYS = {
    "RegionName": "%1_componentName", "NumberOfPeriodicSegments": "%1_numberOfPeriodicSegments",
    "LeadingEdgeGap": "%1_bladeLeadingEdge-toInterfaceDistance", "TrailingEdgeGap": "%1_bladeTrailingEdge-toInterfaceDistance",
    "BladeCapGap": "%1_bladeCap-clearance", "BackgroundMeshSize": "%1_backgroundMeshSize",
    "CylindricalBackgroundMeshRadii": "%1_cylindricalBackgroundMeshRadii",
    "CylindricalBackgroundMeshGrading": "%1_cylindricalBackgroundMeshGrading",
    "CylindricalBackgroundMeshWarp": "%1_cylindricalBackgroundMeshWarp", "Center": "%1_internalPoint",
    "WheelDiameter": "%1_wheelDiameter", "AddLayers": "%1_addLayers", "RelativeSizes": "%1_layers-relativeSizes",
    "ExpansionRatio": "%1_layers-expansionRatio", "Thickness": "%1_layers-thickness",
    "ThicknessOf": "%1_layers-thicknessOf", "MinThickness": "%1_layers-minThickness",
    "EulerAlpha": ("%1_meshRotation", "1"), "EulerBeta": ("%1_meshRotation", "2"), "EulerGamma": ("%1_meshRotation", "3"),
}
FRAME_KEYS = {"Name": "%1_referenceFrame-name", "Origin": "%1_referenceFrame-origin",
              "Axis": "%1_referenceFrame-axis", "Rotating": "%1_referenceFrame-rotating"}
MESH_KEYS = {
    "FeatureEdgesIncludedAngle": "%1_featureEdgesIncludedAngle", "SurfaceHookUp": "%1_surfaceHookUp",
    "CastellatedMesh": "%1_castellatedMesh", "MaxGlobalCells": "%1_castellate-maxGlobalCells",
    "MaxLocalCells": "%1_castellate-maxLocalCells", "MinRefinementCells": "%1_castellate-minRefinementCells",
    "MaxLoadUnbalance": "%1_castellate-maxLoadUnbalance", "CellsBetweenLevels": "%1_castellate-nCellsBetweenLevels",
    "FeatureEdgesLevel": "%1_castellate-featureEdgesLevel", "ResolveFeatureAngle": "%1_castellate-resolveFeatureAngle",
    "SnapMesh": "%1_snap", "SmoothPatch": "%1_snap-nSmoothPatch", "Tolerance": "%1_snap-tolerance",
    "SolveIter": "%1_snap-nSolveIter", "RelaxIter": "%1_snap-nRelaxIter", "FeatureSnapIter": "%1_snap-nFeatureSnapIter",
    "ImplicitFeatureSnap": "%1_snap-implicitFeatureSnap", "ExplicitFeatureSnap": "%1_snap-explicitFeatureSnap",
    "MultiRegionFeatureSnap": "%1_snap-multiRegionFeatureSnap", "Grow": "%1_layers-nGrow",
    "FeatureAngle": "%1_featureAngle", "RelaxIterLayers": "%1_layers-nRelaxIter",
    "SmoothSurfaceNormals": "%1_layers-nSmoothSurfaceNormals", "SmoothNormals": "%1_layers-nSmoothNormals",
    "SmoothThickness": "%1_layers-nSmoothThickness", "MaxFaceThicknessRatio": "%1_layers-maxFaceThicknessRatio",
    "MaxThicknessToMedialRatio": "%1_layers-maxThicknessToMedialRatio",
    "MinMedialAxisAngle": "%1_layers-minMedialAxisAngle", "BufferCellsNoExtrude": "%1_layers-nBufferCellsNoExtrude",
    "LayerIter": "%1_layers-nLayerIter",
}
for _p in ["MaxNonOrtho", "MaxBoundarySkewness", "MaxInternalSkewness", "MaxConcave", "MinVol", "MinTetQuality",
           "MinArea", "MinTwist", "MinDeterminant", "MinFaceWeight", "MinVolRatio", "MinTriangleTwist"]:
    MESH_KEYS[_p] = "%1_quality-" + _p[0].lower() + _p[1:]
MESH_KEYS["SmoothScale"] = "%1_quality-nSmoothScale"
MESH_KEYS["ErrorReduction"] = "%1_quality-errorReduction"
INITIAL_KEYS = {p: "%1_" + p[0].lower() + p[1:] for p in
                ["InitialPressure", "InitialVelocity", "InitialTurbulentEnergy", "InitialTurbulentDissipation",
                 "InitialTurbulentDissipationRate", "InitialTurbulentEddyViscosity"]}
RECORD_KEYS = {"RegionInfo": REGION_KEYS, "ReferenceFrameData": FRAME_KEYS, "InitialCondition": INITIAL_KEYS}
for _proxy in ["STLManipulationParameters", "CastellatedMeshParameters", "SnapMeshParameters",
               "LayerMeshParameters", "MeshQualityParameters"]:
    RECORD_KEYS[_proxy] = MESH_KEYS


# Path properties: a file list domain gives them ParaView's browse button; "directory" asks for a
# directory, a (extension, description) pair filters the files offered.
PATHS = {
    "RegionInfo": {"STLDirectory": "directory", "MultiSolidSTLFile": None, "ExternalOpenFOAMMesh": "directory",
                   "ExternalFluentMesh": ("msh", "Fluent mesh files"), "ExternalCGNSMesh": ("cgns", "CGNS files")},
    "InitialCondition": {"InitialConditionsCase": "directory"},
    "InletBoundaryCondition": {"VelocityProfileFile": ("csv", "CSV files"),
                               "FanPressureFile": ("dat csv txt", "Fan curve files")},
    "OutletBoundaryCondition": {"FanPressureFile": ("dat csv txt", "Fan curve files")},
}


def path_hints(proxy, prop):
    if prop not in PATHS.get(proxy, {}):
        return ""
    kind = PATHS[proxy][prop]
    if kind == "directory":
        return "        <UseDirectoryName />\n"
    if kind:
        return "        <FileChooser extensions=%s file_description=%s />\n" % (quoteattr(kind[0]), quoteattr(kind[1]))
    return ""


def record_hints(proxy, prop):
    acts = [action(kind, cond, value) for kind, cond, value in RECORD_RULES.get(proxy, {}).get(prop, [])]
    dom, dom_actions = domain_xml(prop, RECORD_DOMAINS.get(proxy, {}))
    if prop in PATHS.get(proxy, {}):
        dom += '        <FileListDomain name="files" />\n'
    dom += range_xml(RECORD_RANGES.get(proxy, {}).get(prop))
    hints = merged_triggers(acts, dom_actions)
    key = RECORD_KEYS.get(proxy, {}).get(prop)
    if key:
        name, comps = key if isinstance(key, tuple) else (key, None)
        hints += ('        <PropertyWidgetDecorator type="NYRASourceDefaultsDecorator">\n'
                  '          <DefaultValues duva_keyword=%s%s />\n'
                  '        </PropertyWidgetDecorator>\n' % (quoteattr(name), " components=%s" % quoteattr(comps) if comps else ""))
    hints += widgets.widget_hints(proxy, prop)
    hints += widget_hints.record_widget_hints(proxy, prop)
    hints += path_hints(proxy, prop)
    if not hints:
        return dom
    return dom + "        <Hints>\n" + indent(hints) + "        </Hints>\n"


def groups_xml():
    out = ""
    for label, parent, members, opts in GROUPS:
        vis = ' panel_visibility="advanced"' if opts.get("panel_visibility") == "advanced" else ""
        out += '      <PropertyGroup label=%s panel_widget="NYRASourceCollapsiblePropertyGroupWidget"%s>\n' % (quoteattr(label), vis)
        for m in members:
            out += "        <Property name=%s />\n" % quoteattr(m)
        out += "        <Hints>\n"
        init = ' initial_visibility="visible"' if opts.get("initial_visibility") else ""
        out += "          <GroupName label=%s%s />\n" % (quoteattr(label), init)
        if parent:
            out += ('          <PropertyWidgetDecorator type="NYRASourceNestedPropertyGroupDecorator">\n'
                    "            <ParentGroup label=%s />\n          </PropertyWidgetDecorator>\n" % quoteattr(parent))
        if "trigger" in opts:
            observe, cond = opts["trigger"]
            out += ('          <PropertyWidgetDecorator type="NYRASourceTriggerDecorator">\n'
                    "            <Action observed_properties=%s triggered_action=\"show_hide\" condition=%s />\n"
                    "          </PropertyWidgetDecorator>\n" % (quoteattr(observe), quoteattr(cond)))
        out += "        </Hints>\n      </PropertyGroup>\n"
    return out


# Property groups of the record proxies drawn by 3D and group widgets: proxy -> [(widget, label,
# members, show_hide condition)].
RECORD_GROUPS = {
    "RegionInfo": [
        ("NYRASourceBackgroundMeshSize3DWidget", "Background mesh",
         ["CylindricalBackgroundMesh", "CylindricalBackgroundMeshRadii", "CylindricalBackgroundMeshGrading",
          "CylindricalBackgroundMeshWarp", "BackgroundMeshSize", "EulerAlpha", "EulerBeta", "EulerGamma",
          "CylindricalAxis", "CylindricalOrigin", "ComponentBoundingBox", "ComponentBoundingCyl", "ShowBackgroundMesh"],
         ("GeometrySource", "GeometrySource=0|GeometrySource=1")),
        ("NYRASourceInternalPoint3DWidget", "Internal point", ["Center", "ShowInternalPoint", "Radius"],
         ("GeometrySource", "GeometrySource=0|GeometrySource=1")),
        ("NYRASourceLayerThicknessPropertyGroupWidget", "Layer thickness", ["ThicknessOf", "Thickness"],
         ("AddLayers", "AddLayers#0")),
    ],
    "ReferenceFrameData": [
        ("NYRASourceAxisOrigin3DWidget", "Axis and origin", ["Origin", "Axis", "TotalBoundingBox"], None),
    ],
}


def record_groups_xml(proxy):
    out = ""
    for widget, label, members, rule in RECORD_GROUPS.get(proxy, []):
        out += "      <PropertyGroup label=%s panel_widget=%s>\n" % (quoteattr(label), quoteattr(widget))
        out += "".join("        <Property name=%s />\n" % quoteattr(m) for m in members)
        if rule:
            out += ("        <Hints>\n          <PropertyWidgetDecorator type=\"NYRASourceTriggerDecorator\">\n"
                    "            <Action observed_properties=%s triggered_action=\"show_hide\" condition=%s />\n"
                    "          </PropertyWidgetDecorator>\n        </Hints>\n" % (quoteattr(rule[0]), quoteattr(rule[1])))
        out += "      </PropertyGroup>\n"
    return out
# Integer properties without a switch setter that the panel shows as check boxes.
BOOLEANS = {("RegionInfo", "UseGapRefinement"), ("PatchData", "PatchGroupped"), ("NYRASourceBase", "UseFluidDefaults")}
