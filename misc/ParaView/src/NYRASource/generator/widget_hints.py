"""Hints that the small panel widgets read: the unit choices of quantity editors (Units) and the
texts of the slider with check box (Labels), by record proxy and property."""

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
    "RegionInfo": {
        "NumberOfRefinementRegions":
            '<Labels checkBoxLabel="Add refinement regions" rangeLabel="Number of refinement regions" />',
    },
}


def record_widget_hints(proxy, prop):
    hint = RECORD_WIDGET_HINTS.get(proxy, {}).get(prop)
    return "        " + hint + "\n" if hint else ""
