// Pressure and temperature entries of the inlet, outlet and wall conditions, with the per-point
// values as time tables. Pressures of incompressible cases are kinematic, fan curves included.
#include <sstream>

#include "os/Numbers.hpp"
#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "casewriter/FanCurve.hpp"
#include "casewriter/FieldTools.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace casewriter;
using namespace DUVA::setup;

namespace {

void setEntry(DUVA::Item& block, const std::string& name, const std::string& value) { set(block, name, value); }

// The names passed here, such as "p0 table", contain no colon, so the whole string becomes one
// item. Keyword and type word then stand together, as OpenFOAM expects them before a time table.
DUVA::Item* table(DUVA::Item& block, const std::string& name) { return block.getItem(name, ':'); }

// T may be a pressure, a temperature or a plain number. Nothing is divided by the density here, so
// callers pass pressures through scaledSI first.
template <class T>
void fillTable(DUVA::Item& block, const std::string& name, const NYRAInputfile& setup, const PerPoint<T>& values)
{
    append_uniform_table(table(block, name), setup.speedlineStartIterations, setup.iterations, values);
}

// The fan curve that the condition's `file` entry names, checked as OpenFOAM's table reads it. In
// incompressible cases a copy with the pressures divided by the density is stored in the case (and
// in every transient case): the fan condition compares it with the kinematic pressure field. False
// (reported) when the file is no curve.
bool fanCurveFile(NYRAInputfile& setup, const std::string& curve, const std::string& side, size_t index,
                  std::string& entry)
{
    // A divisor of exactly 1 means that the case keeps its pressures in Pa; the checks below use
    // it to tell whether a converted copy is needed.
    const double divisor = pressureDivisor(setup);
    auto* session = static_cast<DuvaneCase*>(setup.session());
    // Set before anything can fail, so the caller has a file entry to write even when this returns
    // false.
    entry = quoted(curve);
    std::vector<std::pair<double, double>> rows;
    std::string problem;
    // The curve is read even when no conversion follows, so a bad file is also reported in cases
    // that use it unchanged.
    if (!readFanCurve(curve, rows, problem)) {
        // Messages count the conditions from 1, while the name of the stored file below counts
        // from 0.
        Error(session) << "The fan curve \"" << curve << "\" of " << side << " boundary condition #" << index + 1
                       << " is no list of (flow rate, pressure) pairs"
                       << (divisor == 1.0 ? "." : "; it cannot be converted to kinematic pressure.");
        Info(session) << "The fan curve \"" << curve << "\", " << problem << ".";
        return false;
    }
    if (divisor == 1.0) return true;
    // Side and index keep the copies apart: the first inlet gets constant/fanCurve-inlet-0 and the
    // first outlet constant/fanCurve-outlet-0, even if both name the same curve.
    const std::string name = format("constant/fanCurve-%s-%d", side, static_cast<int>(index));
    std::ostringstream text;
    text << "// " << curve << " with pressures divided by the density " << divisor << "\n(\n";
    // Only the pressure is scaled. With a density of 1000 the pair (0.5, 1200) becomes (0.5 1.2).
    for (const auto& row : rows) text << "    (" << row.first << " " << row.second / divisor << ")\n";
    text << ")\n";
    // The session is needed only for storing, so a curve that needs no conversion passes without
    // one.
    if (!session) {
        Error(nullptr) << "No case to store the kinematic fan curve \"" << name << "\" in.";
        return false;
    }
    // The copy has the same relative path in the base case and in every transient case, because
    // $FOAM_CASE in the entry below resolves to whichever case is being run.
    std::vector<std::string> paths = {name};
    for (const TransientPoint& at : transientPoints(setup))
        paths.push_back(format("transient/%d_%d/", at.speedline, at.point) + name);
    for (const std::string& path : paths) {
        auto* file = new DUVA::RawFile(path);
        file->value = text.str();
        storeFile(*session, file);
    }
    // The entry is switched to the copy only once the files are stored; every earlier return
    // leaves the user's own path in it.
    entry = quoted("$FOAM_CASE/" + name);
    return true;
}

// All entries are written even if the curve cannot be read; the result only tells the caller about
// the failure. The reference pressure p0 is divided like the curve, so that both are in the units
// of the pressure field.
bool fanPressure(DUVA::Item& block, NYRAInputfile& setup, const DimensionedPressure& p0, const std::string& curve,
                 const std::string& side, size_t index)
{
    const std::string value = uniform(p0.valueSI() / pressureDivisor(setup));
    std::string file;
    const bool read = fanCurveFile(setup, curve, side, index, file);
    setEntry(block, "type", "fanPressure");
    setEntry(block, "file", file);
    setEntry(block, "value", value);
    setEntry(block, "p0", value);
    // Flow rates outside the curve take the pressure of its nearest end instead of stopping the
    // solver.
    setEntry(block, "outOfBounds", "clamp");
    // Any side other than "inlet" counts as outflow, so the callers' literal has to match exactly.
    setEntry(block, "direction", side == "inlet" ? "in" : "out");
    return read;
}

void totalPressure(DUVA::Item& block, const NYRAInputfile& setup, const PerPoint<DimensionedPressure>& pressures)
{
    setEntry(block, "type", "uniformTotalPressure");
    // The field thermo:psi belongs to OpenFOAM's thermophysical model, so it can be named only
    // where energy is solved. Otherwise the static pressure is the total pressure less the dynamic
    // pressure: a kinematic 100 at 10 m/s inflow gives 50.
    if (setup.solveEnergy) {
        setEntry(block, "gamma", tostring(setup.heatCapacityRatio));
        setEntry(block, "psi", "thermo:psi");
    }
    fillTable(block, "p0 table", setup, scaledSI(pressures, pressureDivisor(setup)));
}

// OpenFOAM lowers the total temperature by the kinetic part on inflow. For air with gamma 1.4, 305
// K at 100 m/s gives a static temperature of about 300 K. The callers must make sure that a
// thermophysical model supplies psi.
void totalTemperature(DUVA::Item& block, const NYRAInputfile& setup, const PerPoint<DimensionedTemperature>& values)
{
    setEntry(block, "type", "uniformTotalTemperature");
    setEntry(block, "gamma", tostring(setup.heatCapacityRatio));
    setEntry(block, "psi", "thermo:psi");
    fillTable(block, "temperature table", setup, values);
}

// The boundaryField block of key in field, or null when the key cannot be written.
DUVA::Item* patchBlock(DUVA::File* field, const std::vector<std::string>& keys, size_t i, void* session)
{
    // The order matters: the index is checked before keys[i] is read, as the temperature functions
    // loop over the conditions and not over the keys.
    if (!field || i >= keys.size() || !checkPatchKey(session, keys[i])) return nullptr;
    return field->getItem("boundaryField/" + keys[i], '/');
}

}  // namespace

// A condition whose key is refused is skipped, so the result can be shorter than the list of
// conditions; match blocks by name, not by index. The flag curvesRead is optional and is only ever
// set to false, so the caller has to start it at true.
std::vector<std::unique_ptr<DUVA::Block>> setupInletPressureBoundaryConditions(NYRAInputfile& setup,
                                                                              const std::vector<std::string>& keys,
                                                                              bool* curvesRead)
{
    std::vector<std::unique_ptr<DUVA::Block>> blocks;
    for (size_t i = 0; i < setup.inletBoundaryConditions.size() && i < keys.size(); ++i) {
        if (!checkPatchKey(setup.session(), keys[i])) continue;
        const InletBoundaryCondition& inlet = setup.inletBoundaryConditions[i];
        auto block = std::make_unique<DUVA::Block>(keys[i]);
        switch (inlet.type) {
        case fixedVelocityBC:
        case velocityProfileBC:
        case massFlowRateBC:
        case volumetricFlowRateBC:
        case directedMassFlowRateBC:
        case directedVolumetricFlowRateBC:
            // With buoyancy the pressure gradient at the patch must balance gravity so that the
            // flux agrees with the velocity condition. The condition fixedFluxPressure computes
            // that gradient, where zeroGradient would force it to zero.
            setEntry(*block, "type", setup.physicalModel == 3 ? "fixedFluxPressure" : "zeroGradient");
            break;
        case totalPressureBC:
        case openingBC:
            totalPressure(*block, setup, inlet.totalPressure);
            break;
        case fanPressureBC:
            // The call to fanPressure stands first in the condition so that the entries are
            // written even when curvesRead is null.
            if (!fanPressure(*block, setup, inlet.fanPressureP0, inlet.fanPressureFile, "inlet", i) && curvesRead)
                *curvesRead = false;
            break;
        // An unknown type still yields a block for its patch, but one without entries.
        default:
            break;
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::vector<std::unique_ptr<DUVA::Block>> setupOutletPressureBoundaryConditions(NYRAInputfile& setup,
                                                                               const std::vector<std::string>& keys,
                                                                               bool* curvesRead)
{
    std::vector<std::unique_ptr<DUVA::Block>> blocks;
    // Every outlet pressure goes through this divisor: 101325 Pa at a density of 1000 is written
    // as 101.325.
    const double divisor = pressureDivisor(setup);
    for (size_t i = 0; i < setup.outletBoundaryConditions.size() && i < keys.size(); ++i) {
        if (!checkPatchKey(setup.session(), keys[i])) continue;
        const OutletBoundaryCondition& outlet = setup.outletBoundaryConditions[i];
        auto block = std::make_unique<DUVA::Block>(keys[i]);
        switch (outlet.type) {
        case fixedPressureBC:
            setEntry(*block, "type", "uniformFixedValue");
            fillTable(*block, "uniformValue table", setup, scaledSI(outlet.fixedPressure, divisor));
            break;
        // Only the mean over the patch is prescribed, so the pressure may vary across it. The
        // macro $internalField is resolved by OpenFOAM, so the block has to end up in a field file
        // that defines internalField.
        case fixedMeanPressureBC:
            setEntry(*block, "type", "fixedMeanValue");
            fillTable(*block, "meanValue table", setup, scaledSI(outlet.fixedPressure, divisor));
            setEntry(*block, "value", "$internalField");
            break;
        case outletVentBC:
            setEntry(*block, "type", "outletVent");
            setEntry(*block, "p0", uniform(outlet.outletVentP0.valueSI() / divisor));
            // The resistance is written as given, since only p0 and pMax are pressures and need
            // the divisor.
            fillTable(*block, "resistance table", setup, outlet.outletVentResistance);
            setEntry(*block, "relax", tostring(outlet.outletVentRelaxation));
            setEntry(*block, "pMax", tostring(outlet.outletVentMaxPressure.valueSI() / divisor));
            setEntry(*block, "value", "$internalField");
            if (!setup.solveEnergy) setEntry(*block, "rhoName", "none");
            break;
        case fanPressureBC:
            if (!fanPressure(*block, setup, outlet.fanPressureP0, outlet.fanPressureFile, "outlet", i) && curvesRead)
                *curvesRead = false;
            break;
        case openingBC:
            totalPressure(*block, setup, outlet.totalPressure);
            break;
        // The velocity condition already fixes the flow through the patch, so the pressure is
        // taken from the interior.
        case fixedVelocityBC:
        case massFlowRateBC:
        case volumetricFlowRateBC:
            setEntry(*block, "type", "zeroGradient");
            setEntry(*block, "value", "$internalField");
            break;
        default:
            break;
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

// Unlike the pressure functions, the temperature functions write straight into the given field and
// do nothing if it is null.
void setupInletTemperatureBoundaryConditions(NYRAInputfile& setup, const std::vector<std::string>& keys,
                                             DUVA::File* field)
{
    for (size_t i = 0; i < setup.inletBoundaryConditions.size(); ++i) {
        DUVA::Item* block = patchBlock(field, keys, i, setup.session());
        if (!block) continue;
        const InletBoundaryCondition& inlet = setup.inletBoundaryConditions[i];
        const bool opening = inlet.type == openingBC;
        // The order decides for openings: a fixed temperature wins, then a perfect gas gets the
        // total temperature whatever its type number, and only the remaining openings become
        // freestream.
        if (inlet.temperatureBCType == 2) {
            setEntry(*block, "type", "uniformFixedValue");
            fillTable(*block, "uniformValue table", setup, inlet.fixedTemperature);
        } else if (inlet.temperatureBCType == 6 || (opening && setup.perfectGas)) {
            totalTemperature(*block, setup, inlet.totalTemperature);
        } else if (opening) {
            setEntry(*block, "type", "freestream");
        }
        setEntry(*block, "value", "$internalField");
    }
}

void setupOutletTemperatureBoundaryConditions(NYRAInputfile& setup, const std::vector<std::string>& keys,
                                              DUVA::File* field)
{
    if (!setup.perfectGas) return;
    for (size_t i = 0; i < setup.outletBoundaryConditions.size(); ++i) {
        const OutletBoundaryCondition& outlet = setup.outletBoundaryConditions[i];
        // The type is tested before patchBlock is called, because that call would create an empty
        // block for outlets that need no entry here.
        if (outlet.type != openingBC) continue;
        if (DUVA::Item* block = patchBlock(field, keys, i, setup.session()))
            totalTemperature(*block, setup, outlet.totalTemperature);
    }
}

void setupWallTemperatureBoundaryConditions(NYRAInputfile& setup, const std::vector<std::string>& keys,
                                            DUVA::File* field)
{
    for (size_t i = 0; i < setup.wallBoundaryConditions.size(); ++i) {
        DUVA::Item* block = patchBlock(field, keys, i, setup.session());
        if (!block) continue;
        const WallBoundaryCondition& wall = setup.wallBoundaryConditions[i];
        switch (wall.type) {
        case 1:  // adiabatic
            setEntry(*block, "type", "zeroGradient");
            break;
        case 2:  // fixed temperature
            setEntry(*block, "type", "uniformFixedValue");
            fillTable(*block, "uniformValue table", setup, wall.fixedTemperature);
            setEntry(*block, "value", "$internalField");
            break;
        case 3:  // fixed power
            setEntry(*block, "type", "externalWallHeatFluxTemperature");
            setEntry(*block, "mode", "power");
            // The power is for the whole patch, in contrast to the flux of case 4: 100 W on 0.5 m2
            // equals a flux of 200 W/m2.
            setEntry(*block, "Q", tostring(wall.power));
            setEntry(*block, "kappaMethod", "fluidThermo");
            setEntry(*block, "value", "$internalField");
            break;
        case 4:  // fixed heat flux
            setEntry(*block, "type", "externalWallHeatFluxTemperature");
            setEntry(*block, "mode", "flux");
            setEntry(*block, "q", uniform(wall.heatFlux));
            setEntry(*block, "kappaMethod", "fluidThermo");
            setEntry(*block, "value", "$internalField");
            break;
        case 5:  // heat-transfer coefficient
            setEntry(*block, "type", "externalWallHeatFluxTemperature");
            setEntry(*block, "mode", "coefficient");
            fillTable(*block, "Ta table", setup, wall.ambientTemperature);
            setEntry(*block, "h", uniform(wall.heatTransferCoeff));
            // Thicknesses and conductivities pair up by position and act in series with h. With h
            // 10 and one layer of 0.01 m at 0.1 W/(m K), the effective coefficient is 1 / (0.1 +
            // 0.1) = 5.
            setEntry(*block, "thicknessLayers", ofvec(wall.thicknessLayers));
            setEntry(*block, "kappaLayers", ofvec(wall.kappaLayers));
            setEntry(*block, "kappaMethod", "fluidThermo");
            setEntry(*block, "value", "$internalField");
            break;
        default:  // never read: the block stays empty
            break;
        }
    }
}
