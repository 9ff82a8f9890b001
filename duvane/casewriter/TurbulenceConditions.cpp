// Start-time field files of the turbulence quantities: k, epsilon or omega, nut, alphat, nuTilda.
#include <functional>

#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "casewriter/FieldTools.hpp"
#include "runtime/DuvaneCase.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace casewriter;
using namespace DUVA::setup;

namespace {

using Keys = std::vector<std::string>;
using Entries = std::vector<std::pair<std::string, std::string>>;

bool twoEquationModel(const std::string& model)
{
    return model == "kEpsilon" || model == "kOmegaSST" || model == "realizableKE" || model == "RNGkEpsilon";
}

bool spalartAllmaras(const std::string& model) { return model == "SpalartAllmaras" || model == "SpalartAllmarasDDES"; }

// What one field writes; an empty entry list means no own entry for that patch group.
struct FieldRules
{
    std::string name;
    std::string dimensions;
    std::function<double(const InitialCondition&)> initial;  // null: "uniform 0"
    std::function<Entries(const InletBoundaryCondition&)> inlet;
    std::function<Entries(const OutletBoundaryCondition&)> openingOutlet;
    Entries inletCatchAll, mxpInlet, wall;
};

Entries freestream(double v) { return {{"type", "freestream"}, {"freestreamValue", uniform(v)}}; }
const Entries calculated = {{"type", "calculated"}, {"value", "$internalField"}};
const Entries mixingInterface = {{"type", "mixingInterface"}, {"value", "$internalField"}};

void writeEntries(DUVA::File* field, const std::string& key, const Entries& entries)
{
    for (const auto& entry : entries) setPatchEntry(field, key, entry.first, entry.second);
}

void writeField(DuvaneCase& session, NYRAInputfile& setup, const Keys& inlets, const Keys& outlets,
                const FieldRules& rules)
{
    for (int s = 0; s < setup.numberOfSpeedlines; ++s) {
        const std::string start = startTime(setup, static_cast<size_t>(s));
        if (start.empty()) continue;
        const InitialCondition initial =
            static_cast<size_t>(s) < setup.initialConditions.size() ? setup.initialConditions[s] : InitialCondition();
        DUVA::File* field = addFieldFile(session, start + "/" + rules.name, rules.dimensions,
                                         rules.initial ? uniform(rules.initial(initial)) : "uniform 0");
        for (size_t i = 0; i < setup.inletBoundaryConditions.size() && i < inlets.size(); ++i)
            if (checkPatchKey(&session, inlets[i]))
                writeEntries(field, inlets[i], rules.inlet(setup.inletBoundaryConditions[i]));
        for (size_t j = 0; j < setup.outletBoundaryConditions.size() && j < outlets.size(); ++j)
            if (setup.outletBoundaryConditions[j].type == openingBC && checkPatchKey(&session, outlets[j]))
                writeEntries(field, outlets[j], rules.openingOutlet(setup.outletBoundaryConditions[j]));
        writeEntries(field, "\".*_inlet\"", rules.inletCatchAll);
        writeEntries(field, "\".*_mxp_inlet\"", rules.mxpInlet);
        writeEntries(field, "\".*_outlet\"", {{"type", "zeroGradient"}});
        writeEntries(field, "\".*_wall\"", rules.wall);
        writeEntries(field, "\".*_ami\"", {{"type", "cyclicAMI"}});
        writeEntries(field, "\".*_per\"", {{"type", "periodicAMI"}});
        writeEntries(field, "\".*_empty\"", {{"type", "empty"}});
        writeEntries(field, "\".*_symm\"", {{"type", "symmetry"}});
    }
}

// The nut and alphat rules share everything but the wall entries.
FieldRules viscosityRules(const std::string& name, const std::string& dimensions, Entries wall)
{
    FieldRules rules;
    rules.name = name;
    rules.dimensions = dimensions;
    rules.inlet = [](const InletBoundaryCondition& inlet) {
        return inlet.type == openingBC ? calculated : Entries();
    };
    rules.openingOutlet = [](const OutletBoundaryCondition&) { return calculated; };
    rules.inletCatchAll = calculated;
    rules.mxpInlet = calculated;
    rules.wall = std::move(wall);
    return rules;
}

}  // namespace

void setupTurbulenceBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup, const Keys& inlets,
                                       const Keys& outlets)
{
    setupKBoundaryConditions(session, setup, inlets, outlets);
    setupOmegaEpsilonBoundaryConditions(session, setup, inlets, outlets);
    setupNutBoundaryConditions(session, setup, inlets, outlets);
    setupAlphatBoundaryConditions(session, setup, inlets, outlets);
    setupNuTildaBoundaryConditions(session, setup, inlets, outlets);
}

void setupKBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup, const Keys& inlets, const Keys& outlets)
{
    if (!twoEquationModel(setup.turbulenceModel)) return;
    const bool modelQuantities = setup.turbulenceInletQuantities == 4;
    FieldRules rules;
    rules.name = "k";
    rules.dimensions = "[0 2 -2 0 0 0 0]";
    rules.initial = [](const InitialCondition& c) { return c.k; };
    rules.inlet = [modelQuantities](const InletBoundaryCondition& inlet) {
        if (inlet.type == openingBC || modelQuantities) return freestream(inlet.turbulentKineticEnergy);
        return Entries{{"type", "turbulentIntensityKineticEnergyInlet"},
                       {"intensity", tostring(inlet.turbulentEnergyIntensity)},
                       {"value", "$internalField"}};
    };
    rules.openingOutlet = [](const OutletBoundaryCondition& outlet) {
        return freestream(outlet.turbulentKineticEnergy);
    };
    rules.mxpInlet = mixingInterface;
    rules.wall = {{"type", setup.wallTreatmentMode == 1 ? "kLowReWallFunction" : "kqRWallFunction"},
                  {"value", "$internalField"}};
    writeField(session, setup, inlets, outlets, rules);
}

void setupOmegaEpsilonBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup, const Keys& inlets,
                                         const Keys& outlets)
{
    if (!twoEquationModel(setup.turbulenceModel)) return;
    const bool omega = setup.turbulenceModel == "kOmegaSST";
    FieldRules rules;
    rules.name = omega ? "omega" : "epsilon";
    rules.dimensions = omega ? "[0 0 -1 0 0 0 0]" : "[0 2 -3 0 0 0 0]";
    rules.initial = [omega](const InitialCondition& c) { return omega ? c.omega : c.epsilon; };
    rules.inlet = [omega](const InletBoundaryCondition& inlet) {
        const double v = omega ? inlet.turbulentDissipationRate : inlet.turbulentDissipation;
        if (inlet.type == openingBC) return freestream(v);
        return Entries{{"type", "fixedValue"}, {"value", uniform(v)}};
    };
    rules.openingOutlet = [omega](const OutletBoundaryCondition& outlet) {
        return freestream(omega ? outlet.turbulentDissipationRate : outlet.turbulentDissipation);
    };
    rules.mxpInlet = mixingInterface;
    rules.wall = {{"type", rules.name + "WallFunction"}, {"value", "$internalField"}};
    writeField(session, setup, inlets, outlets, rules);
}

void setupNutBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup, const Keys& inlets, const Keys& outlets)
{
    if (setup.turbulenceModel == "laminar") return;
    Entries wall;
    if (setup.wallTreatmentMode == 1) {
        wall = {{"type", "nutLowReWallFunction"}};
    } else if (setup.wallTreatmentMode == 2) {
        wall = {{"type", "nutkRoughWallFunction"},
                {"Ks", uniform(setup.roughWallsKs)},
                {"Cs", uniform(setup.roughWallsCs)}};
    } else {
        wall = {{"type", "nutkWallFunction"}};
    }
    wall.emplace_back("value", "$internalField");
    writeField(session, setup, inlets, outlets, viscosityRules("nut", "[0 2 -1 0 0 0 0]", wall));
}

void setupAlphatBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup, const Keys& inlets,
                                   const Keys& outlets)
{
    if (setup.turbulenceModel == "laminar" || (setup.physicalModel != 2 && setup.physicalModel != 3)) return;
    const Entries wall = {{"type", setup.equationOfState == "Boussinesq"
                                       ? "compressible::alphatJayatillekeWallFunction"
                                       : "compressible::alphatWallFunction"},
                          {"Prt", "0.85"},
                          {"value", "$internalField"}};
    writeField(session, setup, inlets, outlets, viscosityRules("alphat", "[1 -1 -1 0 0 0 0]", wall));
}

void setupNuTildaBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup, const Keys& inlets,
                                    const Keys& outlets)
{
    if (!spalartAllmaras(setup.turbulenceModel)) return;
    FieldRules rules;
    rules.name = "nuTilda";
    rules.dimensions = "[0 2 -1 0 0 0 0]";
    rules.initial = [](const InitialCondition& c) { return c.nuTilda; };
    rules.inlet = [](const InletBoundaryCondition& inlet) {
        if (inlet.type == openingBC) return freestream(inlet.turbulentEddyViscosity);
        return Entries{{"type", "fixedValue"}, {"value", uniform(inlet.turbulentEddyViscosity)}};
    };
    rules.openingOutlet = [](const OutletBoundaryCondition& outlet) {
        return freestream(outlet.turbulentEddyViscosity);
    };
    rules.mxpInlet = mixingInterface;
    rules.wall = {{"type", "fixedValue"}, {"value", "uniform 0"}};
    writeField(session, setup, inlets, outlets, rules);
}
