// Material dictionaries: transportProperties (with the two-phase mixture of cavitating transient
// points) and thermophysicalProperties where temperature is solved.
#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "dictionary/CaseFiles.hpp"
#include "runtime/DuvaneCase.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace casewriter;

namespace {

// Copies the entries of source after the header of target (which keeps its own location).
void copyEntries(DUVA::File& target, DUVA::File& source)
{
    // The loop runs over the top-level entries only. A nested block such as thermoType is carried
    // over as one entry.
    for (DUVA::Item* entry : source.children) {
        if (entry->name == "FoamFile") continue;
        // The target gets its own item rather than a second pointer to the source's entry, because
        // the caller goes on to change an entry of the target.
        DUVA::Item* clone = entry->Clone();
        clone->copy(entry);
        target.appendItem(clone);
    }
}

// The trailing space is part of the value: the number is appended directly, so 1e-06 gives "[0 2
// -1 0 0 0 0] 1e-06". The exponents follow OpenFOAM's order of mass, length, time, so this is
// m2/s.
const char* const kinematicViscosityDimensions = "[0 2 -1 0 0 0 0] ";
const char* const densityDimensions = "[1 -3 0 0 0 0 0] ";

// The liquid takes the same viscosity as the single-phase file, plus the reference density that a
// kinematic solution does without. The saturation pressure is written in Pa and is not divided by
// the density, as its dimensions [1 -1 -2] show.
void cavitatingMixture(DUVA::File& file, const NYRAInputfile& setup)
{
    set(file, "phases", "( water vapour )");
    set(file, "phaseChangeTwoPhaseMixture", "SchnerrSauer");
    set(file, "pSat", "[1 -1 -2 0 0 0 0] " + tostring(setup.pSat.valueSI()));
    set(file, "sigma", "[1 0 -2 0 0 0 0]  " + tostring(setup.sigma));
    set(file, "water/transportModel", "Newtonian");
    set(file, "water/nu", kinematicViscosityDimensions + tostring(setup.kinematicViscosity));
    set(file, "water/rho", densityDimensions + tostring(setup.referenceDensity.valueSI()));
    set(file, "vapour/transportModel", "Newtonian");
    set(file, "vapour/nu", kinematicViscosityDimensions + tostring(setup.vapourNu));
    set(file, "vapour/rho", densityDimensions + tostring(setup.vapourRho.valueSI()));
    set(file, "SchnerrSauerCoeffs/n", "n [0 -3 0 0 0 0 0] " + tostring(setup.schnerrSauerN));
    set(file, "SchnerrSauerCoeffs/dNuc", "dNuc [0 1 0 0 0 0 0] " + tostring(setup.schnerrSauerDNuc));
    set(file, "SchnerrSauerCoeffs/Cc", "Cc [0 0 0 0 0 0 0] " + tostring(setup.schnerrSauerCc));
    set(file, "SchnerrSauerCoeffs/Cv", "Cv [0 0 0 0 0 0 0] " + tostring(setup.schnerrSauerCv));
}

// Speedline 0, point 2 turns "constant/transportProperties" into
// "transient/0_2/constant/transportProperties". The path must be relative to the case, since the
// prefix is simply put in front.
std::string transientPath(const TransientPoint& at, const std::string& path)
{
    return format("transient/%d_%d/", at.speedline, at.point) + path;
}

}  // namespace

// The base file is single-phase in every mode; only the files of transient points can hold the
// two-phase mixture.
bool setupTransportProperties(DuvaneCase& session, NYRAInputfile& setup)
{
    const std::string path = "constant/transportProperties";
    auto* file = addFile(session, new DUVA::FileWithHeader(path, "dictionary"));
    set(*file, "transportModel", "Newtonian");
    set(*file, "nu", kinematicViscosityDimensions + tostring(setup.kinematicViscosity));
    if (setup.transientMode == 0) return true;
    for (const TransientPoint& at : transientPoints(setup)) {
        if (setup.multiphaseCavitation) {
            auto* mixture = addFile(session, new DUVA::FileWithHeader(transientPath(at, path), "dictionary"));
            cavitatingMixture(*mixture, setup);
        } else {
            // Without cavitation a point needs nothing of its own, so it links to the base file.
            // The shared file comes first in the arguments, the place of the link second.
            addFile(session, new DUVA::FileLink(path, transientPath(at, path)));
        }
    }
    return true;
}

bool setupThermophysicalProperties(DuvaneCase& session, NYRAInputfile& setup)
{
    // Other models need no such dictionary. That counts as success, so the caller gets true
    // although no file was added.
    if (setup.physicalModel != 2 && setup.physicalModel != 3) return true;
    const std::string path = "constant/thermophysicalProperties";
    auto* file = addFile(session, new DUVA::FileWithHeader(path, "dictionary"));
    // These flags choose both the transport keyword here and the matching coefficients further
    // down, so the two cannot disagree.
    const bool sutherland = setup.transport == "sutherland";
    const bool constant = setup.transport == "constant";
    const bool boussinesq = setup.equationOfState == "Boussinesq";
    set(*file, "thermoType/type", setup.physicalModel == 2 ? "hePsiThermo" : "heRhoThermo");
    set(*file, "thermoType/mixture", "pureMixture");
    if (sutherland) set(*file, "thermoType/transport", "sutherland");
    if (constant) set(*file, "thermoType/transport", "const");
    set(*file, "thermoType/thermo", "hConst");
    // The reader accepts only these two; anything else would be setup text in the dictionary.
    if (boussinesq || setup.equationOfState == "perfectGas")
        set(*file, "thermoType/equationOfState", setup.equationOfState);
    set(*file, "thermoType/specie", "specie");
    // A Boussinesq density follows T alone: the enthalpy form without the pressure work (dpdt), as
    // v1912's heat-transfer cases of incompressible liquids have it. The internal-energy form's
    // pressure work drives p_rgh and T onto their bounds in a transient start.
    set(*file, "thermoType/energy", steadyEnergyField(setup) == "h" ? "sensibleEnthalpy" : "sensibleInternalEnergy");
    if (boussinesq) set(*file, "dpdt", "no");
    set(*file, "mixture/specie/nMoles", "1");
    set(*file, "mixture/specie/molWeight", tostring(setup.molarWeight));
    set(*file, "mixture/thermodynamics/Hf", "0");
    set(*file, "mixture/thermodynamics/Cp", tostring(setup.Cp.valueSI()));
    // OpenFOAM computes the density as rho0 * (1 - beta * (T - T0)). With rho0 1000, beta 0.0002
    // and T 10 K above T0 it is 998.
    if (boussinesq) {
        set(*file, "mixture/equationOfState/rho0", tostring(setup.referenceDensity.valueSI()));
        set(*file, "mixture/equationOfState/T0", tostring(setup.referenceTemperature.valueSI()));
        set(*file, "mixture/equationOfState/beta", tostring(setup.boussinesqBeta));
    }
    // Asking for the item creates it, so the transport block exists even when neither branch below
    // fills it.
    file->getItem("mixture/transport", '/');
    if (sutherland) {
        set(*file, "mixture/transport/As", tostring(setup.As));
        set(*file, "mixture/transport/Ts", tostring(setup.Ts));
    } else if (constant) {
        set(*file, "mixture/transport/mu", tostring(setup.dynamicViscosity.valueSI()));
        set(*file, "mixture/transport/Pr", tostring(setup.Pr));
    }
    if (setup.transientMode == 0) return true;
    // This loop has to stay after the last entry of the base file, because copyEntries takes only
    // what is there when it runs.
    for (const TransientPoint& at : transientPoints(setup)) {
        auto* copy = addFile(session, new DUVA::FileWithHeader(transientPath(at, path), "dictionary"));
        copyEntries(*copy, *file);
        // Copies are used instead of links because of this entry: for model 2 the transient points
        // use internal energy whatever the steady run solves for. Model 3 keeps the steady form.
        if (setup.physicalModel == 2) set(*copy, "thermoType/energy", "sensibleInternalEnergy");
    }
    return true;
}
