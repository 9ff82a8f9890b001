"""Panel widgets of the record properties, by panel_widget name (the panel plug-in registers them)."""
import tables

RECORD_WIDGETS = {'InletBoundaryCondition': {'AssignToInletPatches': 'NYRASourcePatchSelectorPropertyWidget',
                            'InletBCType': 'NYRASourceIntPropertyEnumerationWidget',
                            'MassFlowRate': 'NYRASourceSpeedlinePointDataPropertyWidget',
                            'VolumetricFlowRate': 'NYRASourceSpeedlinePointDataPropertyWidget',
                            'TotalPressure': 'NYRASourceSpeedlinePointDataPropertyWidget',
                            'FixedVelocity': 'NYRASourceSpeedlinePointDataPropertyWidget',
                            'VelocityProfileDirection': 'NYRASourceDoubleVectorStrictCLocale',
                            'FanPressureP0': 'NYRASourceScalarWithUnitsPropertyWidget',
                            'TotalTemperature': 'NYRASourceSpeedlinePointDataPropertyWidget',
                            'FixedTemperature': 'NYRASourceSpeedlinePointDataPropertyWidget',
                            'MeridionalAngle': 'NYRASourceSpeedlineDataPropertyWidget',
                            'CircumferentialAngle': 'NYRASourceSpeedlineDataPropertyWidget',
                            'TurbulentEnergyIntensity': 'NYRASourceDoubleVectorStrictCLocale',
                            'TurbulentKineticEnergy': 'NYRASourceDoubleVectorStrictCLocale',
                            'TurbulentDissipation': 'NYRASourceDoubleVectorStrictCLocale',
                            'TurbulentDissipationRate': 'NYRASourceDoubleVectorStrictCLocale',
                            'TurbulentEddyViscosity': 'NYRASourceDoubleVectorStrictCLocale',
                            'TurbulentLengthScale': 'NYRASourceScalarWithUnitsPropertyWidget',
                            'TurbulentViscosityRatio': 'NYRASourceDoubleVectorStrictCLocale',
                            'HydraulicDiameter': 'NYRASourceScalarWithUnitsPropertyWidget',
                            'ReferenceVelocity': 'NYRASourceScalarWithUnitsPropertyWidget',
                            'InletPassiveScalars': 'NYRASourceInletPassiveScalarPropertyWidget'},
 'OutletBoundaryCondition': {'AssignToOutletPatches': 'NYRASourcePatchSelectorPropertyWidget',
                             'OutletBCType': 'NYRASourceIntPropertyEnumerationWidget',
                             'FixedPressure': 'NYRASourceSpeedlinePointDataPropertyWidget',
                             'TotalPressure': 'NYRASourceSpeedlinePointDataPropertyWidget',
                             'OutletVentResistance': 'NYRASourceSpeedlinePointDataPropertyWidget',
                             'OutletVentP0': 'NYRASourceScalarWithUnitsPropertyWidget',
                             'OutletVentRelaxation': 'NYRASourceDoubleVectorStrictCLocale',
                             'OutletVentMaxPressure': 'NYRASourceScalarWithUnitsPropertyWidget',
                             'FanPressureP0': 'NYRASourceScalarWithUnitsPropertyWidget',
                             'MassFlowRate': 'NYRASourceSpeedlinePointDataPropertyWidget',
                             'VolumetricFlowRate': 'NYRASourceSpeedlinePointDataPropertyWidget',
                             'FixedVelocity': 'NYRASourceSpeedlinePointDataPropertyWidget',
                             'TotalTemperature': 'NYRASourceSpeedlinePointDataPropertyWidget',
                             'TurbulentKineticEnergy': 'NYRASourceDoubleVectorStrictCLocale',
                             'TurbulentDissipation': 'NYRASourceDoubleVectorStrictCLocale',
                             'TurbulentDissipationRate': 'NYRASourceDoubleVectorStrictCLocale',
                             'TurbulentEddyViscosity': 'NYRASourceDoubleVectorStrictCLocale'},
 'WallBoundaryCondition': {'AssignToWallPatches': 'NYRASourcePatchSelectorPropertyWidget',
                           'FixedTemperature': 'NYRASourceSpeedlinePointDataPropertyWidget',
                           'AmbientTemperature': 'NYRASourceSpeedlinePointDataPropertyWidget',
                           'Power': 'NYRASourceDoubleVectorStrictCLocale',
                           'HeatFlux': 'NYRASourceDoubleVectorStrictCLocale',
                           'HeatTransferCoeff': 'NYRASourceDoubleVectorStrictCLocale',
                           'WallLayers': 'NYRASourceWallLayersPropertyWidget'},
 'InterfaceCondition': {'PressureJump': 'NYRASourceSpeedlinePointDataPropertyWidget',
                        'Interfaces': 'NYRASourceInterfaceSelectorPropertyWidget'},
 'InitialCondition': {'InitialConditionsTime': 'NYRASourceTimeDirectorySelectionPropertyWidget',
                      'InitialPressure': 'NYRASourceScalarWithUnitsPropertyWidget',
                      'InitialVelocity': 'NYRASourceDoubleVectorStrictCLocale',
                      'InitialTemperature': 'NYRASourceScalarWithUnitsPropertyWidget',
                      'InitialTurbulentEnergy': 'NYRASourceDoubleVectorStrictCLocale',
                      'InitialTurbulentDissipation': 'NYRASourceDoubleVectorStrictCLocale',
                      'InitialTurbulentDissipationRate': 'NYRASourceDoubleVectorStrictCLocale',
                      'InitialTurbulentEddyViscosity': 'NYRASourceDoubleVectorStrictCLocale',
                      'InitialPassiveScalars': 'NYRASourceInitialPassiveScalarPropertyWidget'},
 'RegionInfo': {'GeometrySource': 'NYRASourceIntPropertyEnumerationWidget',
                'MeshRegion': 'NYRASourceMeshRegionSelectorPropertyWidget',
                'ReferenceFrame': 'NYRASourceReferenceFrameSelectorPropertyWidget',
                'NumberOfPeriodicSegments': 'NYRASourceDoubleVectorStrictCLocale',
                'Patches': 'NYRASourcePatchDataPropertyWidget',
                'NumberOfRefinementRegions': 'NYRASourceSliderWithCheckBoxPropertyWidget',
                'RefinementRegions': 'NYRASourcePropertyTabWidget'}}

STRICT = "NYRASourceDoubleVectorStrictCLocale"
for _p in ["LeadingEdgeGap", "TrailingEdgeGap", "BladeCapGap", "BackgroundMeshSize", "EulerAlpha", "EulerBeta",
           "EulerGamma", "CylindricalBackgroundMeshRadii", "CylindricalBackgroundMeshGrading", "ComponentBoundingBox",
           "ComponentBoundingCyl", "CylindricalAxis", "CylindricalOrigin", "Center", "Radius", "WheelDiameter",
           "ExpansionRatio", "Thickness", "MinThickness"]:
    RECORD_WIDGETS["RegionInfo"][_p] = STRICT
# Every double property of the meshing records, and the coordinates and radii of refinement regions.
for _proxy, _stem, _rec, _label, _rows in tables.RECORDS:
    if _proxy.endswith("Parameters") or _proxy == "RefinementRegionData":
        for _row in _rows:
            if _row[1] == "double":
                RECORD_WIDGETS.setdefault(_proxy, {})[_row[0]] = STRICT
RECORD_WIDGETS["ReferenceFrameData"] = {"AngularVelocity": "NYRASourceAngularVelocityPropertyWidget"}

# Hints that the case widgets read: units, the default of a new field, CSV files per point, the
# patch categories of a selector.
_FLOW = "kg/s kg/min kg/h g/s g/min g/h +%"
_VOLUME = "m^3/s m^3/min m^3/h l/s l/min l/h USgal/s USgal/min USgal/h +%"
_PRESSURE = "Pa bar mbar atm torr psi +%"
_TEMPERATURE = "K \u00b0C \u00b0F +%"


def _point(default="0", units=None, components=None, default_units=None, csv=True):
    lines = ['<NewFieldData%s default_value="%s" />'
             % (' number_of_components="%d"' % components if components else "", default)]
    if units:
        lines.append('<Units units="%s" />' % units)
    if default_units:
        lines.append('<DefaultUnits units="%s" />' % default_units)
    if csv:
        lines.append("<TimeDependentCSV />")
    return lines


WIDGET_HINTS = {
    "InletBoundaryCondition": {
        "AssignToInletPatches": ['<PatchSelector categories="inlet" />'],
        "MassFlowRate": _point(units=_FLOW), "VolumetricFlowRate": _point(units=_VOLUME),
        "TotalPressure": _point(units=_PRESSURE),
        "FixedVelocity": _point("0,0,0", components=3, default_units="m/s"),
        "TotalTemperature": _point("293.15", _TEMPERATURE), "FixedTemperature": _point("293.15", _TEMPERATURE),
        "MeridionalAngle": ['<NewFieldData default_value="90" />'],
        "CircumferentialAngle": ['<NewFieldData default_value="0" />'],
        # Edited by one nested speedline point data widget per scalar.
        "InletPassiveScalars": ['<NewFieldData default_value="0" />', "<Nested />"]},
    "InitialCondition": {"InitialPassiveScalars": ['<NewFieldData default_value="0" />']},
    "OutletBoundaryCondition": {
        "AssignToOutletPatches": ['<PatchSelector categories="outlet" />'],
        "FixedPressure": _point(units=_PRESSURE), "TotalPressure": _point(units=_PRESSURE),
        "OutletVentResistance": _point(), "MassFlowRate": _point(units=_FLOW),
        "VolumetricFlowRate": _point(units=_VOLUME),
        "FixedVelocity": _point("0,0,0", components=3, default_units="m/s"),
        "TotalTemperature": _point("293.15", _TEMPERATURE)},
    "WallBoundaryCondition": {
        "AssignToWallPatches": ['<PatchSelector categories="wall shroud blade hub" />'],
        "FixedTemperature": _point("293.15", _TEMPERATURE), "AmbientTemperature": _point("293.15", _TEMPERATURE)},
    "InterfaceCondition": {"PressureJump": _point(units=_PRESSURE)},
    "ReferenceFrameData": {"AngularVelocity": ['<Units units="rad/s RPM" />']},
    "NYRASourceBase": {"Iterations": _point("500", csv=False),
                       "TransientTimes": _point("1_s", "s m h revolutions", csv=False)},
}

RECORD_WIDGETS["NYRASourceBase"] = {"SetupFile": "NYRASourceSetupFilePropertyWidget",
                                    "SpeedlinePoints": "NYRASourceSpeedlinePointsPropertyWidget",
                                    "Iterations": "NYRASourceSpeedlinePointDataPropertyWidget",
                                    "TransientTimes": "NYRASourceSpeedlinePointDataPropertyWidget"}


def widget_hints(proxy, prop):
    return "".join("        %s\n" % line for line in WIDGET_HINTS.get(proxy, {}).get(prop, []))

# Widgets of source properties: the component canvas, the report's lists and the hosts.
RECORD_WIDGETS.setdefault("NYRASourceBase", {}).update({
    "ComponentMap": "NYRASourceComponentCanvasPropertyWidget",
    "Hosts": "NYRASourceHostsPropertyWidget",
    "ReportSections": "NYRASourceReportSectionsPropertyWidget",
    "SnapshotFields": "NYRASourceSnapshotFieldsPropertyWidget",
    "StreamPath": "NYRASourceStreamPathSelectionPropertyWidget",
})

# Every double setting of the setup source, the passive scalars and the probes in the C locale; its
# quantities with their units; the passive scalars counted by a slider with a check box.
for _row in tables.SOURCE:
    if _row[1] == "double" and _row[4] != "panel":
        RECORD_WIDGETS["NYRASourceBase"][_row[0]] = STRICT
    if _row[4].startswith("quantity:") and not _row[0].startswith("Report"):
        RECORD_WIDGETS["NYRASourceBase"][_row[0]] = "NYRASourceScalarWithUnitsPropertyWidget"
RECORD_WIDGETS["NYRASourceBase"]["NumberOfPassiveScalars"] = "NYRASourceSliderWithCheckBoxPropertyWidget"
for _proxy, _stem, _rec, _label, _rows in tables.RECORDS:
    if _proxy in ("PassiveScalar", "ForcesProbe", "Probe"):
        for _row in _rows:
            if _row[1] == "double":
                RECORD_WIDGETS.setdefault(_proxy, {})[_row[0]] = STRICT
RECORD_WIDGETS["ReferenceFrameData"].update({"Origin": STRICT, "Axis": STRICT})
