// The unit tables of every quantity kind. All are defined in this one file so that they are built
// in this order by one static initialiser; they are only read afterwards.
#include "quantities/DimensionedNumber.hpp"

// The degree sign in UTF-8.
#define DEG "\xC2\xB0"

// Gives each quantity kind the factors and shifts that turn a written value into SI as shift +
// value * factor. A quantity stores only its row number, so the order of rows is part of the
// meaning of unit(), and inserting a row renumbers those after it. Names are matched whole and
// case-sensitively within one kind, so "m" can be minutes here and metres for a length.
const UnitTable DimensionedTime::unitTable_ = {
    {{"s", "sec", "seconds"}, {1, 0}},
    {{"m", "min", "minutes"}, {60, 0}},
    {{"h", "hrs", "hours"}, {3600, 0}},
    {{"revolutions"}, {6.2831853, 0}},
    {{"degrees"}, {0.0174533, 0}},
};
// Runs parallel to the rows above; a new time row needs its flag at the same position.
const std::vector<bool> DimensionedTime::speedDependent_ = {false, false, false, true, true};

const UnitTable DimensionedLength::unitTable_ = {
    {{"m"}, {1, 0}},      {{"dm"}, {0.1, 0}},    {{"cm"}, {0.01, 0}}, {{"mm"}, {0.001, 0}},
    {{"km"}, {1000, 0}}, {{"in"}, {0.0254, 0}}, {{"ft"}, {0.3048, 0}},
};

const UnitTable DimensionedWeight::unitTable_ = {
    {{"kg"}, {1, 0}},
    {{"g"}, {0.001, 0}},
    {{"lb"}, {0.45359237, 0}},
    {{"oz"}, {0.0283495231, 0}},
};

// DEG stays a separate literal because C and F are hex digits and would otherwise join the \xB0
// escape. The Fahrenheit shift is 0 degrees F in kelvin: 68 * 5/9 + 255.3722 is about 293.15.
const UnitTable DimensionedTemperature::unitTable_ = {
    {{"K", "Kelvin"}, {1, 0}},
    {{DEG "C", "C", "Celsius"}, {1, 273.15}},
    {{DEG "F", "F", "Fahrenheit"}, {0.5555555555555556, 255.37222222222223}},
};

const UnitTable DimensionedPressure::unitTable_ = {
    {{"Pa", "Pascal"}, {1, 0}},
    {{"bar"}, {100000, 0}},
    {{"mbar", "millibar"}, {100, 0}},
    {{"atm"}, {101325, 0}},
    {{"torr", "Torr", "mmHg"}, {133.3224, 0}},
    {{"psi"}, {6894.8, 0}},
};

const UnitTable DimensionedDensity::unitTable_ = {
    {{"kg/m^3"}, {1, 0}},
    {{"g/cm^3"}, {1000, 0}},
};

const UnitTable DimensionedHeatCapacity::unitTable_ = {
    {{"J/(kg.K)"}, {1, 0}},
    {{"Btu/(lb.F)"}, {4185.5, 0}},
};

// The RPM factor is rounded, so 3600 RPM gives 376.991136 rather than 376.991118.
const UnitTable DimensionedAngularVelocity::unitTable_ = {
    {{"rad/s", "s^-1"}, {1, 0}},
    {{"RPM"}, {0.10471976, 0}},
};

const UnitTable DimensionedMassFlowRate::unitTable_ = {
    {{"kg/s"}, {1, 0}},
    {{"kg/min"}, {0.016666666666666666, 0}},
    {{"kg/h"}, {0.0002777777777777778, 0}},
    {{"g/s"}, {0.001, 0}},
    {{"g/min"}, {1.6666666666666667e-05, 0}},
    {{"g/h"}, {2.7777777777777776e-07, 0}},
};

// Per-minute and per-hour factors are the per-second one divided by 60 and 3600: 0.003785411784 /
// 60 = 6.30901964e-05.
const UnitTable DimensionedVolumetricFlowRate::unitTable_ = {
    {{"m^3/s"}, {1, 0}},
    {{"m^3/min"}, {0.016666666666666666, 0}},
    {{"m^3/h"}, {0.0002777777777777778, 0}},
    {{"l/s"}, {0.001, 0}},
    {{"l/min"}, {1.6666666666666667e-05, 0}},
    {{"l/h"}, {2.7777777777777776e-07, 0}},
    {{"USgal/s"}, {0.003785411784, 0}},
    {{"USgal/min"}, {6.30901964e-05, 0}},
    {{"USgal/h"}, {1.0515032733333334e-06, 0}},
};

const UnitTable DimensionedVelocity::unitTable_ = {
    {{"m/s"}, {1, 0}},
    {{"m/min"}, {0.016666666666666666, 0}},
    {{"m/h"}, {0.0002777777777777778, 0}},
    {{"km/h"}, {0.2777777777777778, 0}},
};

const UnitTable DimensionedDynamicViscosity::unitTable_ = {
    {{"Pa.s", "Pl"}, {1, 0}},
    {{"P"}, {0.1, 0}},
    {{"cP"}, {0.001, 0}},
};
