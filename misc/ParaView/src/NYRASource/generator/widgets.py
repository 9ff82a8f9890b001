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
# Widgets of source properties: the component canvas, the report's lists and the hosts.
RECORD_WIDGETS.setdefault("NYRASourceBase", {}).update({
    "ComponentMap": "NYRASourceComponentCanvasPropertyWidget",
    "Hosts": "NYRASourceHostsPropertyWidget",
    "ReportSections": "NYRASourceReportSectionsPropertyWidget",
    "SnapshotFields": "NYRASourceSnapshotFieldsPropertyWidget",
    "StreamPath": "NYRASourceStreamPathSelectionPropertyWidget",
})
