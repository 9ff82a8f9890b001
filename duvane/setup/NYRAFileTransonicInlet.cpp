// The transonic pressure equation against the inlet and outlet conditions of the same setup.
#include <algorithm>

#include "setup/NYRAFile.hpp"

namespace DUVA {

// Started from rest, the transonic pressure equation lets the flow between a total-pressure inlet
// (or an opening) and outlets that fix no flow grow without bound from the first iteration (so does
// v1912's rhoSimpleFoam on the same case); the consistent form, and the transonic one with a flow
// rate set, converge.
void NYRAFile::checkTransonicInlets(Log& log)
{
    if (physicalModel != 2 || !transonic) return;
    const bool flowSet = std::any_of(outletBoundaryConditions.begin(), outletBoundaryConditions.end(),
                                     [](const OutletBoundaryCondition& bc) {
                                         return bc.type == setup::massFlowRateBC ||
                                                bc.type == setup::volumetricFlowRateBC ||
                                                bc.type == setup::fixedVelocityBC;
                                     });
    if (flowSet) return;
    for (size_t i = 0; i < inletBoundaryConditions.size(); ++i) {
        const int type = inletBoundaryConditions[i].type;
        if (type != setup::totalPressureBC && type != setup::openingBC) continue;
        const int n = static_cast<int>(i + 1);
        NYRAInputLog(log, 'E', "Transonic")
            << "The transonic pressure equation (keyword \"transonic\", yes by default for a compressor or a "
               "turbine) does not converge with the total-pressure inlet of inlet boundary condition #"
            << n << " (keyword \"" << n << "_inletBoundaryCondition-type\" is \""
            << (type == setup::openingBC ? "opening" : "totalPressure") << "\") and no outlet "
            << "that sets the flow: the flow diverges from the first iteration. Set \"transonic no\", or give the "
               "inlet or an outlet a mass flow rate (\"massFlowRate\").";
        return;
    }
}

}  // namespace DUVA
