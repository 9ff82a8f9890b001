// Setup writing of inlet, outlet, wall and interface conditions, inlet turbulence and initial
// conditions.
#include <sstream>

#include "setup/NYRAFile.hpp"
#include "setup/NYRAFileWriters.hpp"

namespace DUVA {

namespace {

using setupwriting::relativePath;
using setupwriting::word;
using Entry = Inputfile::Entry;
// Writes inlet, outlet, wall and interface conditions, inlet turbulence and initial conditions as
// setup keywords. For a boundary condition the stored type number picks a type word and the
// quantities that go with it, so only values that belong to the chosen type are written.
// Quantities that vary by speedline and point pass through writeValues or writeDirected, which use
// the put overloads for the values and writeTables for the file names. The turbulence model name
// decides which turbulence keywords appear, and the energy and gas settings decide on
// temperatures. Conditions, speedlines, points and scalars are numbered from 1 in the keys.
template <class T>
using PerPoint = NYRAFile::PerPoint<T>;

// Turns the quantity into one string with its own stream operator first, so it enters the entry as
// a single piece of text. Together with the overloads for double and vec3 this lets the templates
// below write any of the three.
void put(Entry& entry, const DimensionedNumber& value)
{
    std::ostringstream text;
    text << value;
    entry << text.str();
}
void put(Entry& entry, double value) { entry << value; }
void put(Entry& entry, const NYRAFile::vec3& value) { entry << value; }

// Writes one key per point that has a table and skips empty names. The number in the key is the
// point's position, not a running count: with names "" and "b.csv" only point 2 is written.
void writeTables(NYRAFile& setup, int n, const std::string& condition, const std::string& quantity,
                 const PerPoint<std::string>& tables, const std::string& base)
{
    for (int s = 1; s <= static_cast<int>(tables.size()); ++s)
        for (int p = 1; p <= static_cast<int>(tables[s - 1].size()); ++p)
            if (!tables[s - 1][p - 1].empty())
                setup(n, condition, s, quantity, p, "csv") << relativePath(base, tables[s - 1][p - 1]);
}

// One keyword per speedline with one value per point, then one keyword per point that has a table.
template <class T>
void writeValues(NYRAFile& setup, int n, const std::string& condition, const std::string& quantity,
                 const PerPoint<T>& values, const PerPoint<std::string>& tables, const std::string& base)
{
    for (int s = 1; s <= static_cast<int>(values.size()); ++s) {
        // The entry is held for the whole row, so the values of a speedline collect under one
        // keyword in point order.
        Entry entry = setup(n, condition, s, quantity);
        for (const T& value : values[s - 1]) put(entry, value);
    }
    writeTables(setup, n, condition, quantity, tables, base);
}

// Directed flow rates: every speedline's values with its two flow angles, the tables after all.
template <class T>
void writeDirected(NYRAFile& setup, int n, const NYRAFile::InletBoundaryCondition& bc, const std::string& quantity,
                   const PerPoint<T>& values, const PerPoint<std::string>& tables, const std::string& base)
{
    // Directed flow rates occur only on inlets, so the condition word is fixed here and not passed
    // in.
    const std::string condition = "inletBoundaryCondition";
    for (int s = 1; s <= static_cast<int>(values.size()); ++s) {
        Entry entry = setup(n, condition, s, quantity);
        for (const T& value : values[s - 1]) put(entry, value);
        // The angle lists may be shorter than the values. With three speedlines and two angles,
        // the third speedline is written without an angle instead of reading past the end.
        if (s <= static_cast<int>(bc.meridionalAngle.size()))
            setup(n, condition, s, "meridionalAngle") << bc.meridionalAngle[s - 1];
        if (s <= static_cast<int>(bc.circumferentialAngle.size()))
            setup(n, condition, s, "circumferentialAngle") << bc.circumferentialAngle[s - 1];
    }
    writeTables(setup, n, condition, quantity, tables, base);
}

// Groups the models that take their dissipation as epsilon. Names are compared exactly, case
// included; a new model of this kind must be added here, or its turbulence values are left out by
// the writers below.
bool twoEquationEpsilon(const std::string& model)
{
    return model == "kEpsilon" || model == "realizableKE" || model == "RNGkEpsilon";
}
bool spalartAllmaras(const std::string& model) { return model == "SpalartAllmaras" || model == "SpalartAllmarasDDES"; }

}  // namespace

// Writes the count, then for each inlet its type and values, its temperature, its passive scalars
// and its patches. The count covers the whole list and n is the list position, so numbers do not
// shift when a condition is skipped.
void setupwriting::writeInletBoundaryConditions(NYRAFile& setup, const std::string& base)
{
    const std::string condition = "inletBoundaryCondition";
    setup("numberOfInletBoundaryConditions") << static_cast<unsigned long>(setup.inletBoundaryConditions.size());
    for (int n = 1; n <= static_cast<int>(setup.inletBoundaryConditions.size()); ++n) {
        const NYRAFile::InletBoundaryCondition& bc = setup.inletBoundaryConditions[n - 1];
        auto type = [&](const char* name) { setup(n, condition + "-type") << name; };
        switch (bc.type) {
        case setup::fixedVelocityBC:
            type("fixedVelocity");
            writeValues(setup, n, condition, "fixedVelocity", bc.fixedVelocity, bc.fixedVelocityCSV, base);
            break;
        case setup::massFlowRateBC:
            type("massFlowRate");
            writeValues(setup, n, condition, "massFlowRate", bc.massFlowRate, bc.massFlowRateCSV, base);
            break;
        case setup::directedMassFlowRateBC:
            type("directedMassFlowRate");
            writeDirected(setup, n, bc, "massFlowRate", bc.massFlowRate, bc.massFlowRateCSV, base);
            break;
        case setup::volumetricFlowRateBC:
            type("volumetricFlowRate");
            writeValues(setup, n, condition, "volumetricFlowRate", bc.volumetricFlowRate, bc.volumetricFlowRateCSV,
                        base);
            break;
        case setup::directedVolumetricFlowRateBC:
            type("directedVolumetricFlowRate");
            writeDirected(setup, n, bc, "volumetricFlowRate", bc.volumetricFlowRate, bc.volumetricFlowRateCSV, base);
            break;
        // Both kinds store the same quantity and differ only in the type word, so they share one
        // branch.
        case setup::totalPressureBC:
        case setup::openingBC:
            type(bc.type == setup::openingBC ? "opening" : "totalPressure");
            writeValues(setup, n, condition, "totalPressure", bc.totalPressure, bc.totalPressureCSV, base);
            break;
        case setup::fanPressureBC: {
            type("fanPressure");
            // The entry needs a name because put takes a non-const reference, which a temporary
            // cannot bind to. This holds for the other named entries in these writers too.
            Entry p0 = setup(n, condition + "-fanPressureP0");
            put(p0, bc.fanPressureP0);
            setup(n, condition + "-fanPressureFile") << bc.fanPressureFile;
            break;
        }
        case setup::velocityProfileBC:
            type("velocityProfile");
            setup(n, condition + "-velocityProfileFile") << bc.velocityProfileFile;
            setup(n, condition + "-velocityProfileDirection") << bc.velocityProfileDirection;
            break;
        // Inside the switch, continue acts on the for loop, so the temperature, scalars and
        // patches below are skipped as well; break would still write them.
        default: continue;  // an unknown kind writes nothing at all
        }

        if (setup.solveEnergy) {
            setup(n, condition + "-temperatureBCType")
                << (bc.temperatureBCType == 6 ? "totalTemperature"
                                              : bc.temperatureBCType == 2 ? "fixedTemperature" : "");
            // An opening with a perfect gas writes the total temperature whatever its
            // temperatureBCType, so this test has to come before the one for type 2. Such an
            // opening with type 2 writes totalTemperature values and no fixedTemperature values.
            if (bc.temperatureBCType == 6 || (bc.type == setup::openingBC && setup.perfectGas))
                writeValues(setup, n, condition, "totalTemperature", bc.totalTemperature, bc.totalTemperatureCSV,
                            base);
            else if (bc.temperatureBCType == 2)
                writeValues(setup, n, condition, "fixedTemperature", bc.fixedTemperature, bc.fixedTemperatureCSV,
                            base);
        }

        // The data is ordered by scalar, then speedline, then point, while the key names the
        // speedline before the scalar. Each pair gets one keyword with one value per point.
        for (int k = 1; k <= static_cast<int>(bc.passiveScalars.size()); ++k)
            for (int s = 1; s <= static_cast<int>(bc.passiveScalars[k - 1].size()); ++s) {
                Entry entry = setup(n, condition, s, "passiveScalar", k);
                for (double value : bc.passiveScalars[k - 1][s - 1]) entry << value;
            }

        if (!bc.patches.empty()) setup(n, condition + "-patches") << bc.patches;
    }
}

// Same pattern as the inlets, with one difference to keep in mind: a type without a branch leaves
// only the switch, so its patches are still written.
void setupwriting::writeOutletBoundaryConditions(NYRAFile& setup, const std::string& base)
{
    const std::string condition = "outletBoundaryCondition";
    setup("numberOfOutletBoundaryConditions") << static_cast<unsigned long>(setup.outletBoundaryConditions.size());
    for (int n = 1; n <= static_cast<int>(setup.outletBoundaryConditions.size()); ++n) {
        const NYRAFile::OutletBoundaryCondition& bc = setup.outletBoundaryConditions[n - 1];
        auto type = [&](const char* name) { setup(n, condition + "-type") << name; };
        switch (bc.type) {
        // The values go under "fixedPressure" for both kinds, the mean pressure included; only the
        // type word tells them apart.
        case setup::fixedPressureBC:
        case setup::fixedMeanPressureBC:
            type(bc.type == setup::fixedPressureBC ? "fixedPressure" : "fixedMeanPressure");
            writeValues(setup, n, condition, "fixedPressure", bc.fixedPressure, bc.fixedPressureCSV, base);
            break;
        case setup::massFlowRateBC:
            type("massFlowRate");
            writeValues(setup, n, condition, "massFlowRate", bc.massFlowRate, bc.massFlowRateCSV, base);
            break;
        case setup::volumetricFlowRateBC:
            type("volumetricFlowRate");
            writeValues(setup, n, condition, "volumetricFlowRate", bc.volumetricFlowRate, bc.volumetricFlowRateCSV,
                        base);
            break;
        case setup::outletVentBC: {
            type("outletVent");
            setup(n, condition + "-outletVentRelaxation") << bc.outletVentRelaxation;
            // The two pressures are single values for the whole condition, while the resistance
            // below varies by speedline and point.
            Entry maxPressure = setup(n, condition + "-outletVentMaxPressure");
            put(maxPressure, bc.outletVentMaxPressure);
            Entry p0 = setup(n, condition + "-outletVentP0");
            put(p0, bc.outletVentP0);
            writeValues(setup, n, condition, "outletVentResistance", bc.outletVentResistance,
                        bc.outletVentResistanceCSV, base);
            break;
        }
        case setup::fixedVelocityBC:
            type("fixedVelocity");
            writeValues(setup, n, condition, "fixedVelocity", bc.fixedVelocity, bc.fixedVelocityCSV, base);
            break;
        case setup::fanPressureBC: {
            type("fanPressure");
            Entry p0 = setup(n, condition + "-fanPressureP0");
            put(p0, bc.fanPressureP0);
            setup(n, condition + "-fanPressureFile") << bc.fanPressureFile;
            break;
        }
        case setup::openingBC: {
            type("opening");
            writeValues(setup, n, condition, "totalPressure", bc.totalPressure, bc.totalPressureCSV, base);
            const std::string& model = setup.turbulenceModel;
            // The models share the kinetic energy keyword but not the second one: kOmegaSST uses
            // turbulentDissipationRate, the epsilon models turbulentDissipation. A model in
            // neither group nor in the Spalart-Allmaras one writes no turbulence values.
            if (twoEquationEpsilon(model) || model == "kOmegaSST") {
                setup(n, condition + "-turbulentKineticEnergy") << bc.turbulentKineticEnergy;
                if (model == "kOmegaSST")
                    setup(n, condition + "-turbulentDissipationRate") << bc.turbulentDissipationRate;
                else
                    setup(n, condition + "-turbulentDissipation") << bc.turbulentDissipation;
            } else if (spalartAllmaras(model)) {
                setup(n, condition + "-turbulentEddyViscosity") << bc.turbulentEddyViscosity;
            }
            // The test here is on the perfect gas setting and not on solveEnergy, unlike the
            // temperature block of the inlets.
            if (setup.perfectGas)
                writeValues(setup, n, condition, "totalTemperature", bc.totalTemperature, bc.totalTemperatureCSV,
                            base);
            break;
        }
        default: break;  // only the patches
        }
        if (!bc.patches.empty()) setup(n, condition + "-patches") << bc.patches;
    }
}

// The counterpart of readAllWallBoundaryConditions: the type numbers 1 to 5 and their words must
// match the ones the reader assigns. The default adiabatic record made for a count of zero is
// written as an ordinary condition, so the file then says 1.
void NYRAFile::writeAllWallBoundaryConditions(const std::string& base)
{
    NYRAFile& self = *this;
    const std::string condition = "wallBoundaryCondition";
    self("numberOfWallBoundaryConditions") << static_cast<unsigned long>(wallBoundaryConditions.size());
    for (int n = 1; n <= static_cast<int>(wallBoundaryConditions.size()); ++n) {
        const WallBoundaryCondition& bc = wallBoundaryConditions[n - 1];
        auto type = [&](const char* name) { self(n, condition + "-temperatureBCType") << name; };
        switch (bc.type) {
        case 1: type("adiabaticWall"); break;
        case 2:
            type("fixedTemperature");
            writeValues(self, n, condition, "fixedTemperature", bc.fixedTemperature, bc.fixedTemperatureCSV, base);
            break;
        case 3:
            type("fixedPower");
            self(n, condition + "-power") << bc.power;
            break;
        case 4:
            type("fixedHeatFlux");
            self(n, condition + "-heatFlux") << bc.heatFlux;
            break;
        case 5: {
            type("fixedHeatTransferCoeff");
            writeValues(self, n, condition, "ambientTemperature", bc.ambientTemperature, bc.ambientTemperatureCSV,
                        base);
            self(n, condition + "-heatTransferCoeff") << bc.heatTransferCoeff;
            // Thicknesses and conductivities go out as two lists in layer order. The reader
            // compares their lengths and pairs them by position, so neither list may be filtered
            // or sorted alone.
            Entry thickness = self(n, condition + "-thicknessLayers");
            for (double value : bc.thicknessLayers) thickness << value;
            Entry kappa = self(n, condition + "-kappaLayers");
            for (double value : bc.kappaLayers) kappa << value;
            break;
        }
        default: break;
        }
        // A single condition takes every wall when read back.
        if (wallBoundaryConditions.size() > 1) self(n, condition + "-patches") << bc.patches;
    }
}

// One setting, turbulenceInletQuantities, chooses for all inlets which set of values describes the
// turbulence, and only that set is written. Values held for the other sets do not reach the file.
void NYRAFile::writeTurbulenceInletQuantities()
{
    NYRAFile& self = *this;
    for (int n = 1; n <= static_cast<int>(inletBoundaryConditions.size()); ++n) {
        const InletBoundaryCondition& bc = inletBoundaryConditions[n - 1];
        auto key = [&](const char* name) { return self(n, std::string("inletBoundaryCondition-") + name); };
        // Wraps put for quantities with a dimension, since the entry returned by key has to be
        // named before it can be passed by reference.
        auto quantity = [&](const char* name, const DimensionedNumber& value) {
            Entry entry = key(name);
            put(entry, value);
        };
        // Choices 0 to 2 share the intensity and reference velocity and differ in the third value:
        // hydraulic diameter, length scale or viscosity ratio. Choice 3 needs the ratio alone.
        switch (turbulenceInletQuantities) {
        case 0:
            key("turbulentEnergyIntensity") << bc.turbulentEnergyIntensity;
            quantity("referenceVelocity", bc.referenceVelocity);
            quantity("hydraulicDiameter", bc.hydraulicDiameter);
            break;
        case 1:
            key("turbulentEnergyIntensity") << bc.turbulentEnergyIntensity;
            quantity("referenceVelocity", bc.referenceVelocity);
            quantity("turbulentLengthScale", bc.turbulentLengthScale);
            break;
        case 2:
            key("turbulentEnergyIntensity") << bc.turbulentEnergyIntensity;
            quantity("referenceVelocity", bc.referenceVelocity);
            key("turbulentViscosityRatio") << bc.turbulentViscosityRatio;
            break;
        case 3: key("turbulentViscosityRatio") << bc.turbulentViscosityRatio; break;
        // Choice 4 gives the model's own variables directly, so the keywords follow the turbulence
        // model; a model outside the three groups writes none.
        case 4:
            if (twoEquationEpsilon(turbulenceModel)) {
                key("turbulentKineticEnergy") << bc.turbulentKineticEnergy;
                key("turbulentDissipation") << bc.turbulentDissipation;
            } else if (turbulenceModel == "kOmegaSST") {
                key("turbulentKineticEnergy") << bc.turbulentKineticEnergy;
                key("turbulentDissipationRate") << bc.turbulentDissipationRate;
            } else if (spalartAllmaras(turbulenceModel)) {
                key("turbulentEddyViscosity") << bc.turbulentEddyViscosity;
            }
            break;
        default: break;
        }
    }
}

// With no conditions even the count is left out, whereas the boundary condition writers put down a
// zero.
void NYRAFile::writeInterfaceConditions(const std::string& base)
{
    if (interfaceConditions.empty()) return;
    NYRAFile& self = *this;
    const std::string condition = "interfaceCondition";
    self("numberOfInterfaceConditions") << static_cast<unsigned long>(interfaceConditions.size());
    for (int n = 1; n <= static_cast<int>(interfaceConditions.size()); ++n) {
        const InterfaceCondition& bc = interfaceConditions[n - 1];
        // Only a pressure jump has a type word and values. Other types write just the interfaces
        // they apply to.
        if (bc.type == setup::pressureJumpBC) {
            self(n, condition + "-type") << "pressureJump";
            writeValues(self, n, condition, "pressureJump", bc.pressureJump, bc.pressureJumpCSV, base);
        }
        self(n, condition + "-interfaces") << bc.interfaces;
    }
}

// Writes the start state of each speedline, either as a reference to another case or as explicit
// values. The turbulence switch is written first and applies to all speedlines.
void NYRAFile::writeInitialConditions()
{
    NYRAFile& self = *this;
    self("initialTurbConditionsFromInlet") << word(initialTurbConditionsFromInlet);
    // Stops at the shorter of the two: three speedlines with two stored conditions write two, and
    // conditions beyond the number of speedlines are not written.
    for (int n = 1; n <= numberOfSpeedlines && n <= static_cast<int>(initialConditions.size()); ++n) {
        const InitialCondition& ic = initialConditions[n - 1];
        // Any type other than "manual" is taken as a start from another case. Only its directory
        // and time are written, and the explicit fields of the record are skipped.
        if (ic.type != "manual") {
            self(n, "initialConditionsCase") << ic.caseDir;
            self(n, "initialConditionsTime") << ic.time;
            continue;
        }
        self(n, "initialPressure") << ic.pressure;
        self(n, "initialVelocity") << ic.velocity;
        if (solveEnergy) self(n, "initialTemperature") << ic.temperature;
        // With the turbulence taken from the inlet, explicit start values would have no use, so
        // they are left out.
        if (!initialTurbConditionsFromInlet) {
            if (twoEquationEpsilon(turbulenceModel)) {
                self(n, "initialTurbulentDissipation") << ic.epsilon;
                self(n, "initialTurbulentEnergy") << ic.k;
            } else if (turbulenceModel == "kOmegaSST") {
                // Omega goes under the same keyword as epsilon, unlike the boundary conditions,
                // which keep two names. What a number under this keyword means therefore depends
                // on the turbulence model, and changing the model alone would reinterpret it.
                self(n, "initialTurbulentDissipation") << ic.omega;
                self(n, "initialTurbulentEnergy") << ic.k;
            } else if (spalartAllmaras(turbulenceModel)) {
                self(n, "initialTurbulentEddyViscosity") << ic.nuTilda;
            }
        }
        // Both limits are needed: the setup may hold fewer scalars than the record, or the record
        // fewer than the setup.
        for (int k = 1; k <= numberOfPassiveScalars && k <= static_cast<int>(ic.passiveScalars.size()); ++k)
            self(n, "initialPassiveScalar", k) << ic.passiveScalars[k - 1];
    }
}

}  // namespace DUVA
