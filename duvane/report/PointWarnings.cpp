/*
 * Turns the averaged efficiency table and the setup of a case into sentences that warn about
 * implausible results. One entry point covers a whole speedline and reports the propeller points
 * whose coefficients have no value; the other runs a series of independent checks on a single
 * point. Both read the table through one bounds-checked accessor that yields NaN for a missing
 * cell, and the finite-value tests then leave out the checks that lack data. Speedlines and points
 * count from 1, table rows from 0. Setup and table are only read, and the texts are returned to
 * the caller.
 */
#include "report/PointWarnings.hpp"

#include <cmath>
#include <sstream>

#include "setup/NYRAInputfile.hpp"

namespace report {

namespace {

namespace records = DUVA::setup;

// Columns of the averaged efficiency table.
constexpr unsigned efficiencyColumn = 2, massFlowInColumn = 4, massFlowOutColumn = 6, torqueColumn = 12,
                   powerColumn = 14, pInColumn = 16, pOutColumn = 18, deltaTTotColumn = 50, advRatioColumn = 56;

// Mass out and in further apart than this share of the flow: no steady flow of the point.
constexpr double massTolerance = 0.005;

// A relative gap above this between the total-temperature rise and the shaft work is no
// round-off of the averages: energy is gained or lost in the flow.
constexpr double energyTolerance = 0.1;

// The table is indexed by column first, then row. The negative row is ruled out before the cast to
// size_t, which would turn it into a huge index, and the column is checked before its size is
// asked for.
double value(const RealTable& table, unsigned column, int row)
{
    if (row < 0 || column >= table.size() || static_cast<size_t>(row) >= table[column].size()) return NAN;
    return table[column][static_cast<size_t>(row)];
}

// Looks at the first efficiency probe alone. A frame index outside the list counts as not
// rotating.
bool rotatingTorqueFrame(const NYRAInputfile& setup)
{
    if (setup.efficiencyProbes.empty()) return false;
    const int frame = setup.efficiencyProbes.front().torqueFrame;
    return frame >= 0 && frame < static_cast<int>(setup.referenceFrames.size()) &&
           setup.referenceFrames[frame].rotating;
}

// One wall of another type is enough for false; a setup without wall conditions counts as
// adiabatic.
bool adiabatic(const NYRAInputfile& setup)
{
    for (const auto& wall : setup.wallBoundaryConditions)
        if (wall.type != 1) return false;
    return true;
}

// The machines whose efficiency is the flow's power over the shaft's, each with its sign.
bool powerRatio(const std::string& type)
{
    return type == "fan" || type == "pump" || type == "hydroTurbine" || type == "windTurbine";
}

bool flowRateInlet(int type)
{
    return type == records::massFlowRateBC || type == records::volumetricFlowRateBC ||
           type == records::directedMassFlowRateBC || type == records::directedVolumetricFlowRateBC;
}

// Returns null when the setup holds no value for the point. Both indices are tested against 1
// first, because s - 1 and p - 1 are used as indices. The pointer refers into the setup's own
// list, so it must not outlive it.
template <class T>
const T* atPoint(const records::PerPoint<T>& values, int s, int p)
{
    if (s < 1 || p < 1 || static_cast<size_t>(s) > values.size() || static_cast<size_t>(p) > values[s - 1].size())
        return nullptr;
    return &values[s - 1][p - 1];
}

// The inlet flows of the point that run out of the machine, each a clause naming its keyword.
std::vector<std::string> outgoingInletFlows(const NYRAInputfile& setup, int s, int p)
{
    std::vector<std::string> flows;
    for (size_t i = 0; i < setup.inletBoundaryConditions.size(); ++i) {
        const auto& bc = setup.inletBoundaryConditions[i];
        const bool mass = bc.type == records::massFlowRateBC || bc.type == records::directedMassFlowRateBC;
        const bool volume = bc.type == records::volumetricFlowRateBC || bc.type == records::directedVolumetricFlowRateBC;
        // Stays 0 for an inlet that is not of a flow-rate type or has no value for the point, and
        // 0 is not reported below.
        double flow = 0;
        if (mass) {
            const auto* value = atPoint(bc.massFlowRate, s, p);
            if (value) flow = value->valueSI();
        } else if (volume) {
            const auto* value = atPoint(bc.volumetricFlowRate, s, p);
            if (value) flow = value->valueSI();
        }
        // Written as a negation so that a NaN flow is skipped as well.
        if (!(flow < 0)) continue;
        // The keyword counts inlets from 1: for the second inlet with -0.5 kg/s on speedline 1 the
        // clause reads -0.5 kg/s (keyword "2_inletBoundaryCondition-1_massFlowRate").
        std::ostringstream text;
        text << flow << (mass ? " kg/s" : " m^3/s") << " (keyword \"" << i + 1 << "_inletBoundaryCondition-" << s
             << "_" << (mass ? "massFlowRate" : "volumetricFlowRate") << "\")";
        flows.push_back(text.str());
    }
    return flows;
}

bool hasFlowRateInlet(const NYRAInputfile& setup)
{
    for (const auto& bc : setup.inletBoundaryConditions)
        if (flowRateInlet(bc.type)) return true;
    return false;
}

// "#1", "#1 and #2", "#1, #2 and #3".
std::string listed(const std::vector<int>& points)
{
    std::string text;
    for (size_t k = 0; k < points.size(); ++k)
        text += (k == 0 ? "" : k + 1 == points.size() ? " and " : ", ") + ("#" + std::to_string(points[k]));
    return text;
}

}  // namespace

// An empty string means there is nothing to warn about: the machine is no propeller, or none of
// its points lacks an advance ratio while having results.
std::string restWarning(const NYRAInputfile& setup, const RealTable& efficiency, int s, int efficiencyIndex,
                        bool transient)
{
    if (setup.machineType != "propeller") return "";
    std::vector<int> resting;
    const int rows = efficiency.empty() ? 0 : static_cast<int>(efficiency[0].size());
    // A missing advance ratio alone could also mean a row without results. Finite mass flow and
    // torque in the same row show that the point was computed and that only the division by the
    // speed failed.
    for (int p = 1; p <= rows; ++p)
        if (std::isnan(value(efficiency, advRatioColumn, p - 1)) && std::isfinite(value(efficiency, massFlowInColumn, p - 1)) &&
            std::isfinite(value(efficiency, torqueColumn, p - 1)))
            resting.push_back(p);
    if (resting.empty()) return "";
    std::ostringstream text;
    text << "The propeller of speedline " << s;
    const bool probe = efficiencyIndex >= 0 && efficiencyIndex < static_cast<int>(setup.efficiencyProbes.size());
    const int frame = probe ? setup.efficiencyProbes[efficiencyIndex].torqueFrame : -1;
    // Speedline s reads entry s - 1, so the list must hold at least s speeds. Without a valid
    // probe, frame or speed, the text falls back to the plain statement without a keyword.
    if (frame >= 0 && frame < static_cast<int>(setup.referenceFrames.size()) &&
        static_cast<int>(setup.referenceFrames[frame].angularVelocity.size()) >= s) {
        const auto& speed = setup.referenceFrames[frame].angularVelocity[s - 1];
        const std::string keyword = "(keyword \"" + std::to_string(frame + 1) + "_referenceFrame-angularVelocity\")";
        // substr(1) drops the keyword's opening bracket, because the text has already opened one
        // before the speed: "is at rest (0 rad/s, keyword "2_referenceFrame-angularVelocity"):". A
        // speed other than 0 keeps the full bracket after its unit.
        if (speed.value() == 0)
            text << " is at rest (0 " << speed.strUnit() << ", " << keyword.substr(1) << ":";
        else
            text << " turns at " << speed.value() << " " << speed.strUnit() << " " << keyword << ", as at rest:";
    } else {
        text << " is at rest:";
    }
    text << " its efficiency, advance ratio and thrust and torque coefficients divide by its speed and are N/A at "
         << (transient ? "transient " : "") << (resting.size() > 1 ? "points " : "point ") << listed(resting)
         << "; its flows, torque, axial force and pressures are reported.";
    // efficiencyIndex counts from 0 and is shown from 1; with a single probe the number would add
    // nothing.
    if (setup.efficiencyProbes.size() > 1) text << " (Efficiency probe #" << efficiencyIndex + 1 << ".)";
    return text.str();
}

// The checks do not exclude one another, so one point can return several warnings, in the order of
// the code; an empty list means that none applied. Only the cavitation check depends on transient.
std::vector<std::string> pointWarnings(const NYRAInputfile& setup, const RealTable& efficiency, int s, int p,
                                       bool transient)
{
    std::vector<std::string> warnings;
    const int row = p - 1;
    const std::string point = "Point #" + std::to_string(p) + " of speedline " + std::to_string(s);

    // A stator's and a virtual tunnel's column holds the total-pressure ratio in the efficiency's place.
    const double eta = value(efficiency, efficiencyColumn, row);
    // The same bounds of 0 to 1 hold for both meanings of the column; this flag only selects the
    // wording.
    const bool pressureRatio = setup.machineType == "stator" || setup.machineType == "virtualTunnel";
    // Exactly 0 and exactly 1 pass, and a NaN from a missing cell raises no warning here.
    if (std::isfinite(eta) && (eta < 0 || eta > 1)) {
        std::ostringstream text;
        if (pressureRatio) {
            text << point << " has a total-pressure ratio p0,out/p0,in of " << eta << ", outside 0 to 1: no "
                 << setup.machineType
                 << " can have it, since nothing in it raises the total pressure. Check the boundary conditions, the "
                    "flow direction and the reference pressure.";
        } else {
            text << point << " has an efficiency of " << eta << ", outside 0 to 1: no " << setup.machineType
                 << " can have it.";
            // The explanation by opposite signs holds only where the efficiency is flow power over
            // shaft power, so the other machine types get the general advice alone.
            if (eta < 0 && powerRatio(setup.machineType))
                text << " Its flow power and its shaft power have opposite signs: the rotor works on the flow while "
                        "the flow loses power, or the flow drives the rotor while it gains power.";
            if (setup.machineType == "propeller")
                text << " A propeller's thrust counts positive against the flow through it (from its inlet to its "
                        "outlet), whichever way its axis is written.";
            text << " Check the direction of rotation, the boundary conditions and whether the flow drives the rotor "
                    "or the rotor the flow.";
        }
        warnings.push_back(text.str());
    }

    const std::vector<std::string> outgoing = outgoingInletFlows(setup, s, p);
    if (!outgoing.empty()) {
        std::ostringstream text;
        text << point << " has an inlet flow that runs out of the machine through its inlet: ";
        for (size_t i = 0; i < outgoing.size(); ++i) text << (i ? ", " : "") << outgoing[i];
        text << ". The flows on this page are magnitudes: its rises and efficiency are those of the machine run "
                "backwards.";
        warnings.push_back(text.str());
    }

    const double in = value(efficiency, massFlowInColumn, row), out = value(efficiency, massFlowOutColumn, row);
    // Magnitudes are averaged, so the sign convention of the two columns does not matter. With 10
    // kg/s in and 9.9 out, flow is 9.95 and the gap of 0.1 exceeds 0.005 * 9.95 = 0.04975, which
    // warns with about -1.005%; with 9.96 out the gap of 0.04 passes. Requiring flow > 0 keeps the
    // percentage from dividing by zero.
    const double flow = (std::fabs(in) + std::fabs(out)) / 2;
    if (std::isfinite(in) && std::isfinite(out) && flow > 0 &&
        std::fabs(std::fabs(out) - std::fabs(in)) > massTolerance * flow) {
        std::ostringstream text;
        text << point << " has a mass flow of " << std::fabs(out) << " kg/s out against " << std::fabs(in)
             << " kg/s in at its end, " << 100 * (std::fabs(out) - std::fabs(in)) / flow
             << "% of the flow (more than " << 100 * massTolerance
             << "%): mass is not conserved, so its values are no steady flow's.";
        warnings.push_back(text.str());
    }

    // A flow-rate inlet fixes the inflow whatever the pressure: a boundary whose mean pressure lies
    // below the vapour pressure lets vapour out, and the mass that leaves no longer holds to it.
    const double pIn = value(efficiency, pInColumn, row), pOut = value(efficiency, pOutColumn, row);
    const double pSat = setup.pSat.valueSI();
    // The vapour pressure is held against the lower of the two mean pressures, and the text names
    // that side; when they are equal it names the inlet. Both must be finite before std::min is
    // taken, since its result with a NaN depends on the order of the arguments.
    if (transient && setup.multiphaseCavitation && hasFlowRateInlet(setup) && std::isfinite(pIn) &&
        std::isfinite(pOut) && pSat > std::min(pIn, pOut)) {
        std::ostringstream text;
        text << point << " cavitates with a vapour pressure of " << pSat
             << " Pa (keyword \"multiphaseCavitation-pSat\") above the mean pressure of its "
             << (pIn <= pOut ? "inlet" : "outlet") << ", " << std::min(pIn, pOut)
             << " Pa, while a flow-rate inlet fixes its inflow: vapour fills the machine and mass is not conserved. "
                "Lower the vapour pressure or raise the outlet pressure.";
        warnings.push_back(text.str());
    }

    // The shaft work goes into the total enthalpy of the flow through an adiabatic machine; open
    // rotors and stators have no closed balance between their probes.
    const std::string& type = setup.machineType;
    // A turbine takes work out of the flow, so its expected temperature change is negative.
    const bool delivering = type == "turbine";
    if (setup.solveEnergy && adiabatic(setup) && rotatingTorqueFrame(setup) &&
        (type == "fan" || type == "compressor" || delivering)) {
        const double power = value(efficiency, powerColumn, row);
        // A missing value on either side makes the mean NaN, which the finite test below turns
        // into no warning.
        const double massFlow =
            (std::fabs(value(efficiency, massFlowInColumn, row)) + std::fabs(value(efficiency, massFlowOutColumn, row))) /
            2;
        const double rise = value(efficiency, deltaTTotColumn, row);
        const double Cp = setup.Cp.valueSI();
        // Positive mass flow and Cp keep the division valid, and positive power leaves the sign of
        // the expected rise to the machine type alone.
        if (std::isfinite(power) && power > 0 && std::isfinite(massFlow) && massFlow > 0 && std::isfinite(rise) &&
            Cp > 0) {
            // 10000 W over 1 kg/s and a Cp of 1000 J/(kg.K) gives 10 K for a fan or compressor and
            // -10 K for a turbine.
            const double due = (delivering ? -1 : 1) * power / (massFlow * Cp);
            // The share is taken of the magnitude, because a turbine's negative value would make
            // the limit negative and every gap would exceed it. With 10 K due the limit is 1 K: a
            // rise of 10.5 K passes and one of 12 K warns.
            if (std::fabs(rise - due) > energyTolerance * std::fabs(due)) {
                std::ostringstream text;
                text << point << " has a total-temperature rise of " << rise
                     << " K where its shaft work gives " << due << " K (power " << power << " W over mass flow "
                     << massFlow << " kg/s times Cp " << Cp << " J/(kg.K)), " << (delivering ? "taken from" : "put into")
                     << " the adiabatic flow: energy is not conserved through the machine.";
                warnings.push_back(text.str());
            }
        }
    }
    return warnings;
}

}  // namespace report
