#include "report/PointWarnings.hpp"

#include <cmath>
#include <sstream>

#include "setup/NYRAInputfile.hpp"

namespace report {

namespace {

// Columns of the averaged efficiency table.
constexpr unsigned efficiencyColumn = 2, massFlowInColumn = 4, massFlowOutColumn = 6, powerColumn = 14,
                   deltaTTotColumn = 50;

// A relative gap above this between the total-temperature rise and the shaft work is no
// round-off of the averages: energy is gained or lost in the flow.
constexpr double energyTolerance = 0.1;

double value(const RealTable& table, unsigned column, int row)
{
    if (row < 0 || column >= table.size() || static_cast<size_t>(row) >= table[column].size()) return NAN;
    return table[column][static_cast<size_t>(row)];
}

bool rotatingTorqueFrame(const NYRAInputfile& setup)
{
    if (setup.efficiencyProbes.empty()) return false;
    const int frame = setup.efficiencyProbes.front().torqueFrame;
    return frame >= 0 && frame < static_cast<int>(setup.referenceFrames.size()) &&
           setup.referenceFrames[frame].rotating;
}

bool adiabatic(const NYRAInputfile& setup)
{
    for (const auto& wall : setup.wallBoundaryConditions)
        if (wall.type != 1) return false;
    return true;
}

}  // namespace

std::vector<std::string> pointWarnings(const NYRAInputfile& setup, const RealTable& efficiency, int s, int p)
{
    std::vector<std::string> warnings;
    const int row = p - 1;
    const std::string point = "Point #" + std::to_string(p) + " of speedline " + std::to_string(s);

    // A stator's and a virtual tunnel's column holds the total-pressure ratio in the efficiency's place.
    const double eta = value(efficiency, efficiencyColumn, row);
    const bool pressureRatio = setup.machineType == "stator" || setup.machineType == "virtualTunnel";
    if (std::isfinite(eta) && (eta < 0 || eta > 1)) {
        std::ostringstream text;
        if (pressureRatio)
            text << point << " has a total-pressure ratio p0,out/p0,in of " << eta << ", outside 0 to 1: no "
                 << setup.machineType
                 << " can have it, since nothing in it raises the total pressure. Check the boundary conditions, the "
                    "flow direction and the reference pressure.";
        else
            text << point << " has an efficiency of " << eta << ", outside 0 to 1: no " << setup.machineType
                 << " can have it. Check the direction of rotation, the boundary conditions and whether the flow "
                    "drives the rotor or the rotor the flow.";
        warnings.push_back(text.str());
    }

    // The shaft work goes into the total enthalpy of the flow through an adiabatic machine; open
    // rotors and stators have no closed balance between their probes.
    const std::string& type = setup.machineType;
    const bool delivering = type == "turbine";
    if (setup.solveEnergy && adiabatic(setup) && rotatingTorqueFrame(setup) &&
        (type == "fan" || type == "compressor" || delivering)) {
        const double power = value(efficiency, powerColumn, row);
        const double massFlow =
            (std::fabs(value(efficiency, massFlowInColumn, row)) + std::fabs(value(efficiency, massFlowOutColumn, row))) /
            2;
        const double rise = value(efficiency, deltaTTotColumn, row);
        const double Cp = setup.Cp.valueSI();
        if (std::isfinite(power) && power > 0 && std::isfinite(massFlow) && massFlow > 0 && std::isfinite(rise) &&
            Cp > 0) {
            const double due = (delivering ? -1 : 1) * power / (massFlow * Cp);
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
