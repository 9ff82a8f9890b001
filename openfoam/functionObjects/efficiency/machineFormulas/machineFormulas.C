#include "machineFormulas.H"
#include "error.H"
#include "mathematicalConstants.H"

#include <cmath>
#include <limits>

namespace Foam
{
namespace functionObjects
{
namespace machineFormulas
{

namespace
{

constexpr scalar twoPi = 6.283185307179586;
constexpr scalar pi = 3.141592653589793;

const char* const quantityNames[N_OUTPUT_QUANTITIES] =
{
    "efficiency", "massFlowIn", "massFlowOut", "volFlowIn", "volFlowOut",
    "torque", "power", "pIn", "pOut", "pTotIn", "pTotOut", "TIn", "TOut",
    "TTotIn", "TTotOut", "PTotRatio", "deltaPTot", "magUOut", "magUIn",
    "phi", "psi", "circAng", "head", "TTotRatio", "DeltaTTot", "effic_TT",
    "ax_force", "adv_ratio", "thrust_co", "torque_co"
};

//- Collects the lines of one evaluation
class printer
{
    const inputs& in_;
    std::vector<logLine>& lines_;

public:

    printer(const inputs& in, std::vector<logLine>& lines)
    :
        in_(in),
        lines_(lines)
    {}

    void quantity(const std::string& label, const std::string& unit, scalar v)
    {
        if (in_.logging)
        {
            lines_.push_back({false, false, label, unit, v, true});
        }
    }

    void fixed(const std::string& text, scalar v)
    {
        if (in_.logging)
        {
            lines_.push_back({false, true, text, "", v, true});
        }
    }

    void blank()
    {
        if (in_.logging)
        {
            lines_.push_back({false, true, "", "", 0, false});
        }
    }

    void debugQuantity(const std::string& label, const std::string& unit, scalar v)
    {
        if (in_.debugLog)
        {
            lines_.push_back({true, false, label, unit, v, true});
        }
    }

    void debugFixed(const std::string& text, scalar v)
    {
        if (in_.debugLog)
        {
            lines_.push_back({true, true, text, "", v, true});
        }
    }

    void debugText(const std::string& text)
    {
        if (in_.debugLog)
        {
            lines_.push_back({true, true, text, "", 0, false});
        }
    }
};


//- The pressure averages of the fan, pump, propeller, hydraulic and wind
//  turbines and the incompressible stator: the caller's means
void pressureAverages(const inputs& in, scalar* v)
{
    v[P_IN] = in.pIn;
    v[P_OUT] = in.pOut;
    v[P_TOT_IN] = in.pTotIn;
    v[P_TOT_OUT] = in.pTotOut;
    v[DELTA_P_TOT] = in.pTotOut - in.pTotIn;
}


void temperatures(const inputs& in, scalar* v)
{
    if (in.hasT)
    {
        v[T_IN] = in.TIn;
        v[T_OUT] = in.TOut;
    }
    if (in.hasTTot)
    {
        v[T_TOT_IN] = in.TTotIn;
        v[T_TOT_OUT] = in.TTotOut;
        v[T_TOT_RATIO] = in.TTotOut/(in.TTotIn + eps);
        v[DELTA_T_TOT] = in.TTotOut - in.TTotIn;
    }
}


void gasAverages(const inputs& in, scalar* v)
{
    v[P_IN] = in.pIn;
    v[P_OUT] = in.pOut;
    v[P_TOT_IN] = in.pTotIn;
    v[P_TOT_OUT] = in.pTotOut;
    v[T_IN] = in.TIn;
    v[T_OUT] = in.TOut;
    v[T_TOT_IN] = in.TTotIn;
    v[T_TOT_OUT] = in.TTotOut;
    v[DELTA_P_TOT] = in.pTotOut - in.pTotIn;
    v[DELTA_T_TOT] = in.TTotOut - in.TTotIn;
}


void gasDebugLines(printer& log, const scalar* v)
{
    log.debugText("Inlet: ");
    log.debugQuantity(" pInAvg ", "[Pa]", v[P_IN]);
    log.debugQuantity(" pTotInAvg ", "[Pa]", v[P_TOT_IN]);
    log.debugQuantity(" TInAvg ", "[K]", v[T_IN]);
    log.debugQuantity(" TTotInAvg ", "[K]", v[T_TOT_IN]);
    log.debugText("Outlet: ");
    log.debugQuantity(" pOutAvg ", "[Pa]", v[P_OUT]);
    log.debugQuantity(" pTotOutAvg ", "[Pa]", v[P_TOT_OUT]);
    log.debugQuantity(" TOutAvg ", "[K]", v[T_OUT]);
    log.debugQuantity(" TTotOutAvg ", "[K]", v[T_TOT_OUT]);
    log.debugQuantity(" magUOutAvg ", "[m/s]", v[MAG_U_OUT]);
}


void hydraulicDebugLines(printer& log, const scalar* v, scalar dp)
{
    log.debugQuantity(" AverageStaticPressureInlet ", "[Pa]", v[P_IN]);
    log.debugQuantity(" AverageStaticPressureOutlet ", "[Pa]", v[P_OUT]);
    log.debugQuantity(" AverageTotalPressureInlet ", "[Pa]", v[P_TOT_IN]);
    log.debugQuantity(" AverageTotalPressureOutlet ", "[Pa]", v[P_TOT_OUT]);
    log.debugQuantity(" pDelta ", "[Pa]", dp);
    log.debugQuantity(" pTotDelta ", "[Pa]", v[DELTA_P_TOT]);
}


//- A shaft power that is zero against the flow power it divides: below
//  the rounding of that power, so that the quotient would only be noise
bool vanishes(const scalar shaftPower, const scalar flowPower)
{
    return mag(shaftPower) <= eps*mag(flowPower);
}


// Each branch returns the word of a zero divisor, or an empty string.

std::string fan(const inputs& in, scalar* v, printer& log)
{
    const scalar flowIn = in.compressible ? in.massFlowIn : in.volFlowIn;
    const scalar flowOut = in.compressible ? in.massFlowOut : in.volFlowOut;

    temperatures(in, v);
    pressureAverages(in, v);
    const scalar rhoMean = in.rhoMean;

    // A fan of a gas with a total temperature: the compressor's total-to-total efficiency
    if
    (
        in.hasTTot && in.compressible && v[DELTA_T_TOT] != 0
     && v[P_TOT_IN] > 0 && v[P_TOT_OUT] > 0
    )
    {
        v[EFFIC_TT] =
            v[T_TOT_IN]
           *(std::pow(v[P_TOT_OUT]/v[P_TOT_IN], (in.kappa - 1)/in.kappa) - 1)
           /v[DELTA_T_TOT];
    }

    v[P_TOT_RATIO] = v[P_TOT_OUT]/(v[P_TOT_IN] + eps);

    const scalar dp = v[P_OUT] - v[P_IN];
    const scalar dp0 = v[P_TOT_OUT] - v[P_TOT_IN];

    if (v[P_OUT] == 0)
    {
        return "result[P_OUT] = 0";
    }

    const scalar f = 1 - 0.36*dp/v[P_OUT];
    const scalar Yst = f*dp/rhoMean;
    const scalar Yd = 0.5*(in.magSqrUOut - in.magSqrUIn);
    const scalar Yt = Yst + Yd;
    const scalar Pt =
        in.compressible ? Yt*flowOut : Yt*flowOut*in.rhoInf;

    log.debugQuantity(" pDelta ", "[Pa]", dp);
    log.debugQuantity(" pTotDelta ", "[Pa]", dp0);
    log.debugFixed(" f [-] = ", f);
    log.debugFixed(" Yst [m2/s2] = ", Yst);
    log.debugFixed(" Yd [m2/s2] = ", Yd);
    log.debugFixed(" Yt [m2/s2] = ", Yt);
    log.debugFixed(" Pt [W]= ", Pt);
    log.quantity(" Power ", "[W]", v[POWER]);
    log.quantity(" deltaPTot ", "[Pa]", v[DELTA_P_TOT]*in.pScale);

    // The coefficients divide by the speed: a machine at rest has none
    const scalar D = in.refDimension;
    if (D > 0 && in.omegaMag > 0)
    {
        v[PHI] = 2.545*mag(flowIn)/(rhoMean*in.omegaMag*D*D*D);
        v[PSI] = 8*dp0/(rhoMean*in.omegaMag*in.omegaMag*D*D);
        log.fixed(" phi [-] = ", v[PHI]);
        log.fixed(" psi [-] = ", v[PSI]);
    }

    const scalar Ps = in.MdotOmega;
    if (vanishes(Ps, Pt))
    {
        return "power = 0";
    }

    // The shaft's power into the flow is -Ps (the flow's moment opposes a
    // working rotor): a fan whose flow loses what its shaft puts in, or the
    // reverse, has a negative efficiency, as a pump has
    v[EFFICIENCY] = -Pt/Ps;
    log.quantity(" efficiency ", "[-]", v[EFFICIENCY]);
    return "";
}


std::string pump(const inputs& in, scalar* v, printer& log)
{
    pressureAverages(in, v);
    v[P_TOT_RATIO] = v[P_TOT_OUT]/(v[P_TOT_IN] + eps);
    const scalar dp = v[P_OUT] - v[P_IN];
    v[HEAD] = (v[DELTA_P_TOT]*in.pScale)/(in.rhoMean*in.g + eps);

    hydraulicDebugLines(log, v, dp);
    log.quantity(" power ", "[W]", v[POWER]);
    log.fixed(" head(pTot) [m] = ", v[HEAD]);

    const scalar Ps = in.MdotOmega;
    const scalar flowPower =
        in.pScale*(v[P_TOT_IN] - v[P_TOT_OUT])
       *(v[VOL_FLOW_IN] + v[VOL_FLOW_OUT])/2;
    if (vanishes(Ps, flowPower))
    {
        return "power = 0";
    }

    v[EFFICIENCY] = flowPower/Ps;
    log.fixed(" efficiency [-] = ", v[EFFICIENCY]);
    return "";
}


std::string compressor(const inputs& in, scalar* v, printer& log)
{
    gasAverages(in, v);

    if (v[P_TOT_IN] == 0)
    {
        return "result[P_TOT_IN] = 0";
    }
    v[P_TOT_RATIO] = v[P_TOT_OUT]/(v[P_TOT_IN] + eps);
    v[T_TOT_RATIO] = v[T_TOT_OUT]/(v[T_TOT_IN] + eps);

    if (v[DELTA_T_TOT] == 0)
    {
        return "TTotDelta = 0";
    }
    v[EFFICIENCY] =
        (
            v[T_TOT_IN]*std::pow(v[P_TOT_RATIO], (in.kappa - 1)/in.kappa)
          - v[T_TOT_IN]
        )/v[DELTA_T_TOT];

    // At rest, or turning so slowly that the shaft power vanishes against
    // the enthalpy rise of the flow
    if (vanishes(in.MdotOmega, in.massFlowOut*in.Cp*v[DELTA_T_TOT]))
    {
        return "power = 0";
    }

    gasDebugLines(log, v);
    log.quantity(" totalPressureRatio ", "[-]", v[P_TOT_RATIO]);
    log.quantity(" efficiency ", "[-]", v[EFFICIENCY]);
    return "";
}


std::string propeller(const inputs& in, outputs& out, printer& log)
{
    scalar* v = out.values;
    pressureAverages(in, v);
    v[P_TOT_RATIO] = v[P_TOT_IN]/(v[P_TOT_OUT] + eps);

    const scalar n = in.omegaMag/twoPi;
    const scalar D = in.refDimension;
    const scalar rhoP = in.rhoMean;

    // The coefficients divide by the speed and the diameter. A speed whose
    // shaft power vanishes against the thrust power counts as rest: the
    // coefficients and the efficiency would only be rounding noise, and
    // have no value; the flows, forces and pressures keep theirs
    const scalar Ps = in.MdotOmega;
    if (n == 0 || (Ps != 0 && vanishes(Ps, v[AX_FORCE]*v[MAG_U_IN])))
    {
        log.quantity(" power ", "[W]", v[POWER]);
        for (const label q : {EFFICIENCY, ADV_RATIO, THRUST_CO, TORQUE_CO})
        {
            v[q] = std::numeric_limits<scalar>::quiet_NaN();
            out.undefined[q] = true;
        }
        out.undefinedBy = "RPS = 0";
        return "";
    }
    if (D == 0)
    {
        return "refDimension = 0";
    }
    if (rhoP == 0)
    {
        return "rho = 0";
    }

    // The thrust pushes the propeller against the flow through it, whichever
    // way the axis is written; with no known flow direction, along the axis
    const scalar thrust =
        in.axialVelocity > 0 ? -v[AX_FORCE] : v[AX_FORCE];
    v[ADV_RATIO] = v[MAG_U_IN]/(n*D);
    v[THRUST_CO] = thrust/(rhoP*n*n*pow4(D));
    v[TORQUE_CO] = v[TORQUE]/(rhoP*n*n*pow5(D));

    log.quantity(" power ", "[W]", v[POWER]);
    log.quantity(" advance ratio ", "[-]", v[ADV_RATIO]);
    log.quantity(" thrust coefficient ", "[-]", v[THRUST_CO]);
    log.quantity(" torque coefficient ", "[-]", v[TORQUE_CO]);

    if (v[TORQUE_CO] == 0)
    {
        return "torque_co = 0";
    }
    v[EFFICIENCY] = v[ADV_RATIO]*v[THRUST_CO]/(twoPi*v[TORQUE_CO]);
    log.fixed(" efficiency [-] = ", v[EFFICIENCY]);
    return "";
}


std::string hydroTurbine(const inputs& in, scalar* v, printer& log)
{
    pressureAverages(in, v);
    const scalar dp = v[P_IN] - v[P_OUT];
    v[P_TOT_RATIO] = v[P_TOT_IN]/(v[P_TOT_OUT] + eps);
    v[HEAD] = -(v[DELTA_P_TOT]*in.pScale)/(in.rhoMean*in.g + eps);

    hydraulicDebugLines(log, v, dp);
    log.quantity(" power ", "[W]", v[POWER]);
    log.fixed(" head(pTot) [m] = ", v[HEAD]);

    const scalar E =
        (v[P_TOT_IN] - v[P_TOT_OUT])*(v[VOL_FLOW_IN] + v[VOL_FLOW_OUT])/2;
    if (E == 0)
    {
        return "deltaE = 0";
    }

    v[EFFICIENCY] = in.MdotOmega/(E*in.pScale);
    log.fixed(" efficiency [-] = ", v[EFFICIENCY]);
    return "";
}


std::string turbine(const inputs& in, scalar* v, printer& log)
{
    gasAverages(in, v);
    v[P_TOT_RATIO] = v[P_TOT_IN]/(v[P_TOT_OUT] + eps);
    v[T_TOT_RATIO] = v[T_TOT_IN]/(v[T_TOT_OUT] + eps);

    // Guards of the three divisors
    if (v[P_TOT_IN] == 0)
    {
        return "result[P_TOT_IN] = 0";
    }
    const scalar dTs =
        v[T_TOT_IN]
      - v[T_TOT_IN]*std::pow(v[P_OUT]/v[P_TOT_IN], (in.kappa - 1)/in.kappa);
    if (dTs == 0)
    {
        return "TTotDeltaIsentropic = 0";
    }
    const scalar dTtt = dTs - 0.5*sqr(v[MAG_U_OUT])/in.Cp;
    if (dTtt == 0)
    {
        return "TTotDeltaTotalToTotal = 0";
    }

    v[EFFICIENCY] = (v[T_TOT_IN] - v[T_TOT_OUT])/dTs;
    v[EFFIC_TT] = (v[T_TOT_IN] - v[T_TOT_OUT])/dTtt;

    gasDebugLines(log, v);
    log.quantity(" efficiency ", "[-]", v[EFFICIENCY]);
    return "";
}


std::string windTurbine(const inputs& in, scalar* v, printer& log)
{
    pressureAverages(in, v);
    v[P_TOT_RATIO] = v[P_TOT_IN]/(v[P_TOT_OUT] + eps);

    const scalar D = in.refDimension;
    const scalar A = pi*D*D/4;
    const scalar Pref = 0.2965*in.rhoMean*A*pow3(v[MAG_U_IN]);

    log.quantity(" power ", "[W]", v[POWER]);
    // Signed: a rotor that drives the air instead (Ps < 0) has a negative one
    v[EFFICIENCY] = in.MdotOmega/max(Pref, eps);
    log.fixed(" efficiency [-] = ", v[EFFICIENCY]);
    return "";
}


std::string stator(const inputs& in, scalar* v, printer& log)
{
    temperatures(in, v);
    pressureAverages(in, v);
    v[P_TOT_RATIO] = v[P_TOT_OUT]/(v[P_TOT_IN] + eps);
    v[EFFICIENCY] = v[P_TOT_RATIO];
    log.quantity(" deltaPTot ", "[Pa]", v[DELTA_P_TOT]*in.pScale);
    return "";
}

} // End anonymous namespace


const char* quantityName(const label q)
{
    return quantityNames[q];
}


bool known(const word& t)
{
    return
        t == "fan" || t == "pump" || t == "hydroTurbine" || t == "compressor"
     || t == "turbine" || t == "propeller" || t == "windTurbine"
     || t == "stator" || t == "virtualTunnel";
}


outputs evaluate(const inputs& in)
{
    outputs out;
    scalar* v = out.values;
    printer log(in, out.lines);

    const scalar Tq =
        !in.useTorque ? 0
      : in.omegaMag > 0 ? in.MdotOmega/in.omegaMag
      : in.MdotAxis;

    v[MASS_FLOW_IN] = in.massFlowIn;
    v[MASS_FLOW_OUT] = in.massFlowOut;
    v[VOL_FLOW_IN] = in.volFlowIn;
    v[VOL_FLOW_OUT] = in.volFlowOut;
    v[TORQUE] = mag(Tq);
    v[POWER] = mag(in.MdotOmega);
    v[MAG_U_OUT] = std::sqrt(max(in.magSqrUOut, scalar(0)));
    v[MAG_U_IN] = std::sqrt(max(in.magSqrUIn, scalar(0)));

    log.blank();
    if (in.machineType == "propeller")
    {
        log.quantity(" UIn ", "[m/s]", v[MAG_U_IN]);
    }
    if (in.compressible)
    {
        log.quantity(" massFlowIn ", "[kg/s]", v[MASS_FLOW_IN]);
        log.quantity(" massFlowOut ", "[kg/s]", v[MASS_FLOW_OUT]);
    }
    else
    {
        log.quantity(" volumetricFlowIn ", "[m3/s]", v[VOL_FLOW_IN]);
        log.quantity(" volumetricFlowOut ", "[m3/s]", v[VOL_FLOW_OUT]);
    }
    if (in.useTorque)
    {
        log.quantity(" torque ", "[N.m]", v[TORQUE]);
    }

    v[CIRC_ANG] = in.circAng;
    if (in.machineType != "stator")
    {
        v[AX_FORCE] = in.axialForce;
    }

    const word& t = in.machineType;
    if (t == "fan") out.thrown = fan(in, v, log);
    else if (t == "hydroTurbine") out.thrown = hydroTurbine(in, v, log);
    else if (t == "pump") out.thrown = pump(in, v, log);
    else if (t == "compressor") out.thrown = compressor(in, v, log);
    else if (t == "turbine") out.thrown = turbine(in, v, log);
    else if (t == "propeller") out.thrown = propeller(in, out, log);
    else if (t == "windTurbine") out.thrown = windTurbine(in, v, log);
    else if (t == "stator" || t == "virtualTunnel") out.thrown = stator(in, v, log);
    else
    {
        FatalError
        (
            "Foam::functionObjects::efficiency::machineEfficiency"
            "(const labelHashSet&, const labelHashSet&, const word)",
            "machineEfficiency",
            __LINE__
        )   << "Wrong machine type " << t << ". Machine types implemented are "
            << "fan, pump, hydroTurbine, compressor, turbine, propeller, "
            << "stator, virtualTunnel, windTurbine."
            << exit(FatalError, 1);
    }

    if (!out.thrown.empty())
    {
        return out;
    }

    // Kinematic pressures become pressures in Pa
    for (const label q : {P_IN, P_OUT, P_TOT_IN, P_TOT_OUT, DELTA_P_TOT})
    {
        v[q] *= in.pScale;
    }

    // A value that would not be finite gives no row
    for (label q = 0; q < N_OUTPUT_QUANTITIES; ++q)
    {
        if (!out.undefined[q] && !std::isfinite(v[q]))
        {
            out.thrown = std::string(quantityNames[q]) + " is not finite";
            break;
        }
    }

    return out;
}

} // End namespace machineFormulas
} // End namespace functionObjects
} // End namespace Foam
