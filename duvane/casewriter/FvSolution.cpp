// Solution controls: the linear solvers, SIMPLE loop, field bounds and relaxation of the
// stationary case, the numerics files of the meshing directories and the PIMPLE copies of the
// transient points.
#include <algorithm>

#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "casewriter/FieldTools.hpp"
#include "casewriter/SetupNyraTools.hpp"
#include "dictionary/DefaultDictionaries.hpp"
#include "runtime/CaseEditing.hpp"
#include "runtime/DuvaneCase.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace casewriter;

namespace {

std::string vector3(double v) { return ofvec(v, v, v); }

void rename(DUVA::Item* root, const std::string& path, const std::string& name)
{
    if (DUVA::Item* item = find_existing_item(root, path)) item->name = name;
}

}  // namespace

bool setupFvSolution(DuvaneCase& session, NYRAInputfile& setup)
{
    DUVA::File* dict = existingOrNew<DUVA::FvSolution>(session, "system/fvSolution");
    const bool energy = setup.physicalModel == 2 || setup.physicalModel == 3;
    const std::string P = setup.physicalModel == 3 ? "p_rgh" : "p";
    const std::string sp = "solvers/" + P + "/";

    set(*dict, sp + "solver", "GAMG");
    set(*dict, sp + "tolerance", tostring(setup.pSolver.tolerance));
    set(*dict, sp + "relTol", tostring(setup.pSolver.relTol));
    set(*dict, sp + "smoother", "GaussSeidel");
    set(*dict, sp + "cacheAgglomeration", "true");
    set(*dict, sp + "nCellsInCoarsestLevel", "20");
    set(*dict, sp + "agglomerator", "faceAreaPair");
    set(*dict, sp + "mergeLevels", "1");
    if (setup.usesPeriodicAMI) {
        set(*dict, sp + "nPreSweeps", "10");
        set(*dict, sp + "nFinestSweeps", "10");
        set(*dict, sp + "nPostSweeps", "10");
    }

    const bool coupled = setup.coupledVelocitySolver;
    set(*dict, "solvers/U/type", coupled ? "coupled" : "segregated");
    set(*dict, "solvers/U/solver", coupled ? "SmoothSolver" : "smoothSolver");
    set(*dict, "solvers/U/tolerance", coupled ? vector3(setup.USolver.tolerance) : tostring(setup.USolver.tolerance));
    set(*dict, "solvers/U/relTol", coupled ? vector3(setup.USolver.relTol) : tostring(setup.USolver.relTol));
    set(*dict, "solvers/U/smoother", "GaussSeidel");
    set(*dict, "solvers/U/nSweeps", "1");

    if (energy) {
        set(*dict, "solvers/rho/solver", "PCG");
        set(*dict, "solvers/rho/preconditioner", "DIC");
        set(*dict, "solvers/rho/tolerance", tostring(setup.rhoSolver.tolerance));
        set(*dict, "solvers/rho/relTol", tostring(setup.rhoSolver.relTol));
    }

    const std::string tt = "solvers/\"(h|e|k|omega|epsilon|nuTilda|T)\"/";
    set(*dict, tt + "solver", "smoothSolver");
    set(*dict, tt + "smoother", "GaussSeidel");
    set(*dict, tt + "nSweeps", "1");
    set(*dict, tt + "tolerance", tostring(setup.turbulenceSolver.tolerance));
    set(*dict, tt + "relTol", tostring(setup.turbulenceSolver.relTol));

    const bool scalars = !setup.passiveScalars.empty();
    for (const char* field : {"scalars", "age"}) {
        if (std::string(field) == "scalars" ? !scalars : !setup.calcAge) continue;
        const std::string s = std::string("solvers/") + field + "/";
        set(*dict, s + "solver", "smoothSolver");
        set(*dict, s + "smoother", "GaussSeidel");
        set(*dict, s + "tolerance", "1e-6");
        set(*dict, s + "relTol", "0.05");
        set(*dict, s + "maxIter", "50");
    }

    set(*dict, "SIMPLE/consistent", tostring(setup.simpleConsistent));
    if (setup.physicalModel == 2 && setup.transonic) set(*dict, "SIMPLE/transonic", "yes");
    if (setup.incompressible) {
        // The incompressible solvers read a number in their own (kinematic) pressure units.
        set(*dict, "SIMPLE/pRefValue", tostring(setup.referencePressure.valueSI() / pressureDivisor(setup)));
        set(*dict, "SIMPLE/pRefPoint", ofvec(setup.referencePressurePoint));
    }
    set(*dict, "SIMPLE/nNonOrthogonalCorrectors", tostring(setup.nonOrthoCorrectors));

    if (energy) {
        set(*dict, "boundingCoeffs/rhoMin", "[ 1 -3  0 0 0 ]  " + tostring(setup.rhoSolver.min));
        set(*dict, "boundingCoeffs/rhoMax", "[ 1 -3  0 0 0 ]  " + tostring(setup.rhoSolver.max));
        set(*dict, "boundingCoeffs/" + P + "Min", "[ 1 -1 -2 0 0 ]  " + tostring(setup.pSolver.min));
        set(*dict, "boundingCoeffs/" + P + "Max", "[ 1 -1 -2 0 0 ]  " + tostring(setup.pSolver.max));
        set(*dict, "boundingCoeffs/TMin", "[ 0  0  0 1 0 ]  " + tostring(setup.TSolver.min));
        set(*dict, "boundingCoeffs/TMax", "[ 0  0  0 1 0 ]  " + tostring(setup.TSolver.max));
    } else {
        set(*dict, "boundingCoeffs/" + P + "Min", "[0 2 -2 0 0 0 0]  " + tostring(setup.pSolver.min));
        set(*dict, "boundingCoeffs/" + P + "Max", "[0 2 -2 0 0 0 0]  " + tostring(setup.pSolver.max));
    }
    set(*dict, "boundingCoeffs/UMax", tostring(setup.USolver.max));
    {
        // The iterations whose values each point reports: a bound that holds there is warned of.
        std::string windows;
        for (size_t s = 0; s < setup.pointEndIterations.size() && s < setup.iterations.size(); ++s)
            for (size_t p = 0; p < setup.pointEndIterations[s].size() && p < setup.iterations[s].size(); ++p) {
                const int end = setup.pointEndIterations[s][p];
                windows += " (" + std::to_string(end - setup.averagedIterations(setup.iterations[s][p])) + " " +
                           std::to_string(end) + ")";
            }
        set(*dict, "boundingCoeffs/boundCheckWindows", "(" + windows + " )");
    }

    set(*dict, "relaxationFactors/fields/" + P, tostring(setup.pSolver.relax));
    set(*dict, "relaxationFactors/equations/U", tostring(setup.USolver.relax));
    set(*dict, "relaxationFactors/equations/\"(k|epsilon|omega|nuTilda)\"", tostring(setup.turbulenceSolver.relax));
    if (energy) {
        set(*dict, "relaxationFactors/equations/" + P, tostring(setup.pSolver.relax));
        set(*dict, "relaxationFactors/fields/rho", tostring(setup.rhoSolver.relax));
        set(*dict, "relaxationFactors/equations/\"(e|h)\"", tostring(setup.TSolver.relax));
    }
    if (scalars) set(*dict, "relaxationFactors/equations/scalars", "0.7");

    for (int n = 1; n <= static_cast<int>(setup.components.size()); ++n) {
        auto* control = addFile(session, new DUVA::ControlDict(format("meshFactory/component%d/system/controlDict", n)));
        set(*control, "writeFormat", "binary");
        addFile(session, new DUVA::FvSchemes(format("meshFactory/component%d/system/fvSchemes", n)));
        addFile(session, new DUVA::FvSolution(format("meshFactory/component%d/system/fvSolution", n)));
    }

    if (setup.transientMode == 0) return true;
    for (const TransientPoint& at : transientPoints(setup)) {
        auto* copy = new DUVA::FvSolution(format("transient/%d_%d/system/fvSolution", at.speedline, at.point));
        copy->copy(dict);
        DUVA::File& t = *copy;
        t.getItem("solvers/" + P + "corr/$" + P, 0);
        set(t, "solvers/" + P + "corr/tolerance", "1e-2");
        set(t, "solvers/" + P + "corr/relTol", "0");
        t.getItem("solvers/" + P + "Final/$" + P, 0);
        set(t, "solvers/" + P + "Final/tolerance", tostring(setup.pSolver.finalTolerance));
        set(t, "solvers/" + P + "Final/relTol", "0");
        set(t, "solvers/UFinal/type", "coupled");
        set(t, "solvers/UFinal/solver", "SmoothSolver");
        set(t, "solvers/UFinal/smoother", "GaussSeidel");
        set(t, "solvers/UFinal/tolerance", vector3(setup.USolver.finalTolerance));
        set(t, "solvers/UFinal/relTol", "(0 0 0)");
        if (energy) {
            t.getItem("solvers/rhoFinal/$rho", 0);
            set(t, "solvers/rhoFinal/tolerance", tostring(setup.rhoSolver.finalTolerance));
            set(t, "solvers/rhoFinal/relTol", "0");
        }
        const std::string ttf = "solvers/\"(h|e|k|omega|epsilon|nuTilda|T)Final\"/";
        set(t, ttf + "solver", "smoothSolver");
        set(t, ttf + "smoother", "symGaussSeidel");
        set(t, ttf + "tolerance", tostring(setup.turbulenceSolver.finalTolerance));
        set(t, ttf + "relTol", "0");
        const std::string alpha = "solvers/\"alpha.*\"/";
        for (const auto& entry : {std::make_pair("cAlpha", "0"), std::make_pair("nAlphaCorr", "2"),
                                  std::make_pair("nAlphaSubCycles", "1"), std::make_pair("MULESCorr", "yes"),
                                  std::make_pair("nLimiterIter", "5"), std::make_pair("solver", "smoothSolver"),
                                  std::make_pair("smoother", "symGaussSeidel"), std::make_pair("tolerance", "1e-8"),
                                  std::make_pair("relTol", "0"), std::make_pair("maxIter", "10"),
                                  std::make_pair("minIter", "1")})
            set(t, alpha + entry.first, entry.second);

        {
            const double end = transientTimeSeconds(setup, at.speedline, at.point);
            const double window =
                std::min(end, secondsAtSpeedline(setup, setup.transientWindow, at.speedline));
            set(t, "boundingCoeffs/boundCheckWindows", "( (" + tostring(end - window) + " " + tostring(end) + ") )");
        }
        rename(&t, "SIMPLE", "PIMPLE");
        set(t, "PIMPLE/correctPhi", "no");
        set(t, "PIMPLE/nOuterCorrectors", tostring(setup.pimpleNOuterCorrectors));
        set(t, "PIMPLE/nCorrectors", tostring(setup.pimpleNCorrectors));
        set(t, "PIMPLE/turbOnFinalIterOnly", "true");
        // The outer loop ends early once the residuals of p and U fall below these: v1912's
        // pimpleControl reads them from residualControl.
        set(t, "PIMPLE/residualControl/\"(p|p_rgh)\"/tolerance", tostring(setup.pimplePTolerance));
        set(t, "PIMPLE/residualControl/\"(p|p_rgh)\"/relTol", "0");
        set(t, "PIMPLE/residualControl/U/tolerance", tostring(setup.pimpleUTolerance));
        set(t, "PIMPLE/residualControl/U/relTol", "0");
        // A point with an energy equation relaxes the momentum of its last outer iteration as the
        // others do: the relaxation moves the face flux and pressure, and unrelaxed they would not
        // be those the step's energy equation saw (on the example fan as a perfect gas the rise of
        // total temperature through the rotor was then 6% above the shaft work, on a six-bladed
        // compressor 7-14%).
        if (energy)
            set(t, "relaxationFactors/equations/UFinal", tostring(setup.USolver.relax));
        // A transonic gas's steady defaults (momentum and energy 0.2) hold a step's outer
        // correctors back so far that their residuals fall below the controls before the step
        // has converged, and the last one moves the momentum a fifth of the way: on the example
        // as a compressor at 1500 RPM and 4 degrees a step the torque alternated by 2%, a cell
        // reached 345 K in a 293 K flow and the rise of total temperature was 0.78 of the shaft
        // work. Its transient points take the perfect gas's defaults where the setup sets none.
        if (setup.physicalModel == 2 && setup.transonic) {
            if (!setup.find("U_relax")) {
                set(t, "relaxationFactors/equations/U", "0.7");
                set(t, "relaxationFactors/equations/UFinal", "0.7");
            }
            if (!setup.find("T_relax")) set(t, "relaxationFactors/equations/\"(e|h)\"", "0.7");
        }

        if (setup.multiphaseCavitation && P == "p") {
            rename(&t, "solvers/p", "p_rgh");
            rename(&t, "solvers/pFinal/$p", "$p_rgh");
            rename(&t, "solvers/pFinal", "p_rghFinal");
            rename(&t, "solvers/pcorr/$p", "$p_rgh");
            rename(&t, "solvers/pcorr", "p_rghcorr");
            rename(&t, "relaxationFactors/fields/p", "p_rgh");
            // The two-phase solver works in Pa: kinematic bounds times the density, about the reference.
            const double rho = setup.referenceDensity.valueSI(), pRef = setup.referencePressure.valueSI();
            rename(&t, "boundingCoeffs/pMin", "p_rghMin");
            rename(&t, "boundingCoeffs/pMax", "p_rghMax");
            set(t, "boundingCoeffs/p_rghMin", "[ 1 -1 -2 0 0 ]  " + tostring(setup.pSolver.min * rho + pRef));
            set(t, "boundingCoeffs/p_rghMax", "[ 1 -1 -2 0 0 ]  " + tostring(setup.pSolver.max * rho + pRef));
        }
        if (scalars) set(t, "solvers/scalars/relTol", "0");
        t.getItem("cache/grad(U)", 0);
        addFile(session, copy);
    }
    return true;
}
