"""Hints that the small panel widgets read: the unit choices of quantity editors (Units), the fixed
unit of a number (Unit) and the texts of the slider with check box (Labels), by record proxy and
property."""

PRESSURE = "Pa bar mbar atm torr psi"
LENGTH = "m dm cm mm km in ft"

RECORD_WIDGET_HINTS = {
    "InletBoundaryCondition": {
        "FanPressureP0": '<Units units="%s +%%" />' % PRESSURE,
        "TurbulentLengthScale": '<Units units="%s" />' % LENGTH,
        "HydraulicDiameter": '<Units units="%s" />' % LENGTH,
        "ReferenceVelocity": '<Units units="m/s km/h m/min m/h" />',
    },
    "OutletBoundaryCondition": {
        "OutletVentP0": '<Units units="%s" />' % PRESSURE,
        "OutletVentMaxPressure": '<Units units="%s" />' % PRESSURE,
        "FanPressureP0": '<Units units="%s +%%" />' % PRESSURE,
    },
    "InitialCondition": {
        "InitialPressure": '<Units units="%s" />' % PRESSURE,
        "InitialTemperature": '<Units units="K °C °F" />',
    },
    # The fixed units shown beside the number (HTML superscripts, escaped in the attribute).
    "WallBoundaryCondition": {
        "Power": '<Unit unit="W" />',
        "HeatFlux": '<Unit unit="Wm&lt;sup&gt;-2&lt;/sup&gt;" />',
        "HeatTransferCoeff": '<Unit unit="Wm&lt;sup&gt;-2&lt;/sup&gt;K&lt;sup&gt;-1&lt;/sup&gt;" />',
    },
    "RegionInfo": {
        "NumberOfRefinementRegions":
            '<Labels checkBoxLabel="Add refinement regions" rangeLabel="Number of refinement regions" />',
    },
}


# The setup source's quantities: the units each offers, its first the unit of a bare number.
SOURCE_UNITS = {
    "DynamicViscosity": "Pa.s P cP",
    "ReferenceDensity": "kg/m^3 g/cm^3",
    "ReferencePressure": PRESSURE,
    "ReferenceTemperature": "K °C °F",
    "HeatCapacity": "J/(kg.K) Btu/(lb.F)",
    "CavitationPSat": PRESSURE,
    "CavitationVapourRho": "kg/m^3 g/cm^3",
    "ScaleFactor": "m dm cm mm in ft",
    "DeltaT": "s degrees",
    "TransientWindow": "s m h revolutions degrees",
    "SnapshotInterval": "s m h revolutions degrees",
}
# The report units, each a choice of unit names.
REPORT_UNITS = {
    "ReportPressure": PRESSURE,
    "ReportTemperature": "K °C °F",
    "ReportMassFlowRate": "kg/s kg/min kg/h g/s g/min g/h",
    "ReportVolumetricFlowRate": "m^3/s m^3/min m^3/h l/s l/min l/h USgal/s USgal/min USgal/h",
}
RECORD_WIDGET_HINTS["NYRASourceBase"] = {p: '<Units units="%s" />' % u for p, u in SOURCE_UNITS.items()}
# The solution limits' units beside their numbers; an incompressible case solves for the pressure
# divided by the density.
KINEMATIC = "m&lt;sup&gt;2&lt;/sup&gt;s&lt;sup&gt;-2&lt;/sup&gt; (p/&#961;)"
PRESSURE_BOUND = '<Unit unit="Pa"><When condition="PhysicalModel=1" unit="%s" /></Unit>' % KINEMATIC
DENSITY_BOUND = '<Unit unit="kgm&lt;sup&gt;-3&lt;/sup&gt;" />'
RECORD_WIDGET_HINTS["NYRASourceBase"].update({
    "MinimalPressure": PRESSURE_BOUND, "MaximalPressure": PRESSURE_BOUND,
    "MaximalVelocity": '<Unit unit="m/s" />',
    "MinimalDensity": DENSITY_BOUND, "MaximalDensity": DENSITY_BOUND,
    "MinimalTemperature": '<Unit unit="K" />', "MaximalTemperature": '<Unit unit="K" />',
})
RECORD_WIDGET_HINTS["NYRASourceBase"]["NumberOfPassiveScalars"] = (
    '<Labels checkBoxLabel="Add passive scalars" rangeLabel="Number of passive scalars" />')


# Numbers that cannot be negative (a count, a density, a relaxation factor, a tolerance): the panel
# refuses a negative one instead of taking it; whole="1" takes whole numbers only. Where 0 is no
# possible value either (a density, a number of processes), refuse_up_to="0" refuses it too. The
# expansion coefficient of the Boussinesq approximation is
# negative in water below 4 degC: it takes any number.
NOT_NEGATIVE = '<NumberLimits refuse_below="0" />'
POSITIVE = '<NumberLimits refuse_below="0" refuse_up_to="0" />'
AT_LEAST_ONE = '<NumberLimits refuse_below="0" refuse_up_to="0" whole="1" />'
NUMBER_LIMITS = {
    "NYRASourceBase": dict(
        {p: NOT_NEGATIVE for p in (
            "TransientTimes", "HeatCapacityRatio",
            "ReferencePressure", "MolarWeight", "HeatCapacity", "As", "Ts", "PrandtlNumber", "CavitationPSat",
            "CavitationVapourRho", "CavitationVapourNu", "DeltaT", "CourantNumber",
            "ConvergenceCheckTolerance", "TransientWindow", "PressureRelaxation",
            "VelocityRelaxation", "TurbRelaxation", "RhoRelaxation", "TempRelaxation",
            "PIMPLEPressureAbsoluteTolerance", "PIMPLEVelocityAbsoluteTolerance", "PressureAbsoluteTolerance",
            "VelocityAbsoluteTolerance", "DensityAbsoluteTolerance", "TempTurbAbsoluteTolerance",
            "PressureRelativeTolerance", "VelocityRelativeTolerance", "DensityRelativeTolerance",
            "TempTurbRelativeTolerance", "PressureFinalAbsoluteTolerance", "VelocityFinalAbsoluteTolerance",
            "DensityFinalAbsoluteTolerance", "TempTurbFinalAbsoluteTolerance", "MinimalDensity", "MaximalDensity",
            "MaximalVelocity", "SnapshotInterval")},
        **{p: POSITIVE for p in ("ReferenceDensity", "DynamicViscosity", "ScaleFactor")},
        **{p: AT_LEAST_ONE for p in ("Iterations", "Processors", "AveragingWindow")},
        **{p: '<NumberLimits refuse_below="0" whole="1" />' for p in (
            "NonOrthoCorrectors", "PIMPLECorrectors", "PIMPLEOuterCorrectors")}),
}


def record_widget_hints(proxy, prop):
    hint = RECORD_WIDGET_HINTS.get(proxy, {}).get(prop)
    limits = NUMBER_LIMITS.get(proxy, {}).get(prop)
    return "".join("        " + h + "\n" for h in (hint, limits) if h)
