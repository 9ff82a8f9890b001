/*---------------------------------------------------------------------------*\
Namespace
    Foam::functionObjects::machineFormulas

Description
    The machine-type formulas of the efficiency function object on plain
    numbers: from the flows, field averages, forces and settings of one write
    to the 30 output quantities and the solver-log lines, in print order.

    A zero divisor ends the evaluation with a word (thrown by the caller),
    after the lines printed before the test. A quantity that would not be
    finite is never returned: the evaluation then ends with a word too.
    A propeller at rest has no advance ratio, coefficients or efficiency
    (they divide by its speed): those are marked undefined, with the
    guard's word, and the other quantities keep their values.

\*---------------------------------------------------------------------------*/

#ifndef functionObjects_machineFormulas_H
#define functionObjects_machineFormulas_H

#include "label.H"
#include "scalar.H"
#include "word.H"

#include <string>
#include <vector>

namespace Foam
{
namespace functionObjects
{

//- The output quantities, in the column order of the tables
enum outputQuantity
{
    EFFICIENCY, MASS_FLOW_IN, MASS_FLOW_OUT, VOL_FLOW_IN, VOL_FLOW_OUT,
    TORQUE, POWER, P_IN, P_OUT, P_TOT_IN, P_TOT_OUT, T_IN, T_OUT,
    T_TOT_IN, T_TOT_OUT, P_TOT_RATIO, DELTA_P_TOT, MAG_U_OUT, MAG_U_IN,
    PHI, PSI, CIRC_ANG, HEAD, T_TOT_RATIO, DELTA_T_TOT, EFFIC_TT,
    AX_FORCE, ADV_RATIO, THRUST_CO, TORQUE_CO,
    N_OUTPUT_QUANTITIES
};

namespace machineFormulas
{

//- The double's machine epsilon, added to divisors
constexpr scalar eps = 2.220446049250313e-16;

//- One solver-log line: label, unit, " = ", number; or fixed text and number
struct logLine
{
    bool debug;
    bool fixed;
    std::string label;
    std::string unit;
    scalar value;
    bool hasValue;
};

//- What the formulas take in; pressures in the units of the pressure field
//  (kinematic in an incompressible case, reference pressure added)
struct inputs
{
    word machineType;
    bool compressible = false;
    bool useTorque = true;
    bool logging = true;
    bool debugLog = false;

    scalar massFlowIn = 0, massFlowOut = 0, volFlowIn = 0, volFlowOut = 0;

    //- Moment along the rotation vector and its magnitude: M.omega, |omega|
    scalar MdotOmega = 0;
    scalar omegaMag = 0;
    //- Moment along the unit axis, M.a: the torque when omega is 0
    scalar MdotAxis = 0;
    //- Total force along the unit axis
    scalar axialForce = 0;
    //- Mean velocity along the unit axis over the inlet and the outlet: its
    //  sign is the direction in which the flow crosses the rotor (0 unknown)
    scalar axialVelocity = 0;

    //- Area- or flux-weighted means of U.U over the inlet and the outlet
    scalar magSqrUIn = 0, magSqrUOut = 0;

    scalar pIn = 0, pOut = 0, pTotIn = 0, pTotOut = 0;
    bool hasT = false, hasTTot = false;
    scalar TIn = 0, TOut = 0, TTotIn = 0, TTotOut = 0;

    scalar circAng = 0;

    //- fan: mean inlet density (1 when incompressible); pump, hydroTurbine:
    //  mean cell density; propeller, windTurbine: the rotor's density
    scalar rhoMean = 1;
    //- Density scale of the pressure field, s(p)
    scalar pScale = 1;
    scalar rhoInf = 1;
    scalar g = 9.81;
    scalar refDimension = 0;
    scalar kappa = 1.4;
    scalar Cp = 1005;
};

//- What the formulas give
struct outputs
{
    scalar values[N_OUTPUT_QUANTITIES] = {};
    std::vector<logLine> lines;
    //- Non-empty: the division guard that ended the evaluation
    std::string thrown;
    //- The quantities without a value (their values are NaN)
    bool undefined[N_OUTPUT_QUANTITIES] = {};
    //- Non-empty: the division guard that left them undefined
    std::string undefinedBy;
};

//- True for the nine machine types
bool known(const word& machineType);

//- Name of quantity q in the tables
const char* quantityName(const label q);

//- Evaluates one write; an unknown type is fatal
outputs evaluate(const inputs& in);

} // End namespace machineFormulas
} // End namespace functionObjects
} // End namespace Foam

#endif
