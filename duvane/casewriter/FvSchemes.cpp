// Discretisation schemes: no default divergence scheme, one entry per convection term the chosen
// solver builds, and the Euler copies of the transient points.
#include "casewriter/CaseWriter.hpp"
#include "casewriter/CaseWriterTools.hpp"
#include "dictionary/DefaultDictionaries.hpp"
#include "runtime/DuvaneCase.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

using namespace casewriter;

bool setupFvSchemes(DuvaneCase& session, NYRAInputfile& setup)
{
    DUVA::File* dict = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(session.filesLock);
        auto found = session.files.find("system/fvSchemes");
        if (found != session.files.end()) dict = dynamic_cast<DUVA::File*>(found->second.get());
    }
    if (!dict) dict = addFile(session, new DUVA::FvSchemes("system/fvSchemes"));

    const bool energy = setup.physicalModel == 2 || setup.physicalModel == 3;
    const bool compressible = setup.physicalModel == 2;
    const bool first = setup.numericalOrder == "first" || setup.numericalOrder == "1";
    const std::string C = first ? "Gauss upwind" : "Gauss limitedLinearV 1.0";

    // The convection terms; B "bounded " subtracts the field times div(phi), which a converged
    // steady state makes zero.
    auto convection = [&](DUVA::File& d, const std::string& B) {
        const std::string upwind = B + "Gauss upwind";
        set(d, "divSchemes/div(phi,U)", B + C);
        for (const char* field : {"k", "omega", "epsilon", "nuTilda"})
            set(d, std::string("divSchemes/div(phi,") + field + ")", upwind);
        if (energy) {
            set(d, "divSchemes/div(phi,K)", upwind);
            // Both equations of state solve for the enthalpy h (a Boussinesq one without pressure
            // work).
            if (setup.equationOfState == "perfectGas" || setup.equationOfState == "Boussinesq")
                set(d, "divSchemes/div(phi,h)", upwind);
        }
        if (!setup.passiveScalars.empty()) set(d, "divSchemes/div(phi,scalars)", upwind);
        if (setup.calcAge) set(d, "divSchemes/div(phi,age)", upwind);
    };

    set(*dict, "divSchemes/default", "none");
    convection(*dict, compressible ? "" : "bounded ");
    if (energy) {
        set(*dict, "divSchemes/div(((rho*nuEff)*dev2(T(grad(U)))))", "Gauss linear");
    } else {
        set(*dict, "divSchemes/div((nuEff*dev2(T(grad(U)))))", "Gauss linear");
    }
    if (compressible) {
        set(*dict, "divSchemes/div(phid,p)", "Gauss upwind");
        set(*dict, "divSchemes/div((p*(U-URel)))", "Gauss linear");
        set(*dict, "divSchemes/div((-devRhoReff.T()&U))", "Gauss linear");
    }
    set(*dict, "wallDist/method", "meshWave");

    if (setup.transientMode == 0) return true;
    for (const TransientPoint& at : transientPoints(setup)) {
        auto* copy = new DUVA::FvSchemes(format("transient/%d_%d/system/fvSchemes", at.speedline, at.point));
        copy->copy(dict);
        set(*copy, "ddtSchemes/default", "Euler");
        // In time the bounded terms leave the field times d(rho)/dt, a source that grows as the
        // step shrinks: on the example fan as a perfect gas the flow through the rotor swings by
        // half within a revolution.
        if (energy) convection(*copy, "");
        if (compressible) set(*copy, "divSchemes/div(phi,e)", "Gauss upwind");
        if (energy) set(*copy, "divSchemes/div(phiv,p)", "Gauss upwind");
        if (setup.multiphaseCavitation) {
            set(*copy, "divSchemes/div(((rho*nuEff)*dev2(T(grad(U)))))", "Gauss linear");
            set(*copy, "divSchemes/div(phi,alpha)", "Gauss vanLeer");
            set(*copy, "divSchemes/div(phirb,alpha)", "Gauss linear");
            set(*copy, "divSchemes/div(rhoPhi,U)", first ? "Gauss upwind grad(U)" : "Gauss limitedLinearV 1.0");
        }
        addFile(session, copy);
    }
    return true;
}
