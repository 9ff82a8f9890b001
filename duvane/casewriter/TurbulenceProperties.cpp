// constant/turbulenceProperties from the turbulence model and its coefficients, with a copy per
// transient point; the detached-eddy model runs as RAS in steady and as LES in transient cases.
#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "dictionary/CaseFiles.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace casewriter;

namespace {

using Coefficients = std::vector<std::pair<const char*, double>>;

void writeCoefficients(DUVA::File& file, const std::string& block, const Coefficients& coefficients)
{
    for (const auto& c : coefficients) set(file, "RAS/" + block + "/" + c.first, tostring(c.second));
}

bool knownModel(const std::string& model)
{
    for (const char* name : {"laminar", "kEpsilon", "realizableKE", "RNGkEpsilon", "kOmegaSST", "SpalartAllmaras",
                             "SpalartAllmarasDDES"})
        if (model == name) return true;
    return false;
}

}  // namespace

bool setupTurbulenceProperties(DuvaneCase& session, NYRAInputfile& setup)
{
    const std::string& model = setup.turbulenceModel;
    // The model name is written as a word: only the reader's models may reach the dictionary.
    if (!knownModel(model)) {
        Error(session) << "Invalid turbulence model \"" << model << "\"; constant/turbulenceProperties is not written.";
        return false;
    }
    const std::string path = "constant/turbulenceProperties";
    auto* file = addFile(session, new DUVA::FileWithHeader(path, "dictionary"));
    if (model == "laminar") {
        set(*file, "simulationType", "laminar");
    } else {
        set(*file, "simulationType", "RAS");
        set(*file, "RAS/RASModel", model);
        set(*file, "RAS/turbulence", "on");
        set(*file, "RAS/printCoeffs", "on");
        if (model == "kOmegaSST") {
            writeCoefficients(*file, "kOmegaSSTCoeffs",
                              {{"alphaK1", setup.kOmegaSSTAlphaK1},
                               {"alphaK2", setup.kOmegaSSTAlphaK2},
                               {"alphaOmega1", setup.kOmegaSSTAlphaOmega1},
                               {"alphaOmega2", setup.kOmegaSSTAlphaOmega2},
                               {"beta1", setup.kOmegaSSTBeta1},
                               {"beta2", setup.kOmegaSSTBeta2},
                               {"betaStar", setup.kOmegaSSTBetaStar},
                               {"gamma1", setup.kOmegaSSTGamma1},
                               {"gamma2", setup.kOmegaSSTGamma2},
                               {"a1", setup.kOmegaSSTA1},
                               {"b1", setup.kOmegaSSTB1},
                               {"c1", setup.kOmegaSSTC1}});
            set(*file, "RAS/kOmegaSSTCoeffs/F3", setup.kOmegaSSTF3 ? "true" : "false");
        } else if (model == "kEpsilon") {
            writeCoefficients(*file, "kEpsilonCoeffs",
                              {{"Cmu", setup.kEpsilonCmu},
                               {"C1", setup.kEpsilonC1},
                               {"C2", setup.kEpsilonC2},
                               {"C3", setup.kEpsilonC3},
                               {"sigmak", setup.kEpsilonSigmak},
                               {"sigmaEps", setup.kEpsilonSigmaEps}});
        } else if (model == "realizableKE") {
            // OpenFOAM's realizableKE reads its sigma coefficients as sigmak and sigmaEps.
            writeCoefficients(*file, "realizableKECoeffs",
                              {{"A0", setup.realizableKEA0},
                               {"C2", setup.realizableKEC2},
                               {"sigmak", setup.realizableKESigma},
                               {"sigmaEps", setup.realizableKESigmaEp}});
        } else if (model == "RNGkEpsilon") {
            writeCoefficients(*file, "RNGkEpsilonCoeffs",
                              {{"Cmu", setup.RNGkEpsilonCmu},
                               {"C1", setup.RNGkEpsilonC1},
                               {"C2", setup.RNGkEpsilonC2},
                               {"C3", setup.RNGkEpsilonC3},
                               {"sigmak", setup.RNGkEpsilonSigmak},
                               {"sigmaEps", setup.RNGkEpsilonSigmaEps},
                               {"eta0", setup.RNGkEpsilonEta0},
                               {"beta", setup.RNGkEpsilonBeta}});
        } else if (model == "SpalartAllmarasDDES") {
            set(*file, "RAS/RASModel", "SpalartAllmaras");
        }
    }
    if (setup.transientMode == 0) return true;
    for (const TransientPoint& at : transientPoints(setup)) {
        auto* copy = addFile(session, new DUVA::FileWithHeader(
                                          format("transient/%d_%d/", at.speedline, at.point) + path, "dictionary"));
        if (model == "SpalartAllmarasDDES") {
            set(*copy, "simulationType", "LES");
            set(*copy, "LES/LESModel", "SpalartAllmarasDDES");
            set(*copy, "LES/delta", "cubeRootVol");
            set(*copy, "LES/turbulence", "on");
            set(*copy, "LES/printCoeffs", "on");
            set(*copy, "LES/cubeRootVolCoeffs/deltaCoeff", tostring(setup.LESDeltaCubeRootVolDelta));
        } else {
            for (DUVA::Item* entry : file->children) {
                if (entry->name == "FoamFile") continue;
                DUVA::Item* clone = entry->Clone();
                clone->copy(entry);
                copy->appendItem(clone);
            }
        }
    }
    return true;
}
