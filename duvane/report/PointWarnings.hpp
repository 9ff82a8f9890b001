#pragma once
// The warnings of a point's averaged efficiency row that say its physics does not hold: an
// efficiency outside 0 to 1 (flow and shaft power of opposite signs), an inlet flow of the setup
// that runs out of the machine, mass out and in more than 0.5% of the flow apart, a vapour
// pressure above a boundary's pressure where a flow-rate inlet fixes the inflow, and a total-temperature rise that disagrees
// with the shaft work.
#include <string>
#include <vector>

#include "report/ReportTables.hpp"

class NYRAInputfile;

namespace report {

// The warnings of point p of speedline s (from 1) of the efficiency table (its per-point rows),
// each a whole sentence naming the point; none when the row holds no values. Only transient
// points cavitate.
std::vector<std::string> pointWarnings(const NYRAInputfile& setup, const RealTable& efficiency, int s, int p,
                                       bool transient = false);

// The warning of a propeller at rest in speedline s (from 1): the points whose rows have no
// advance ratio, coefficients or efficiency (they divide by its speed) while their flows and torque
// are numbers, with the speed and its keyword; empty when there are none. The efficiency probe
// (from 0) gives the frame of the speed.
std::string restWarning(const NYRAInputfile& setup, const RealTable& efficiency, int s, int efficiencyIndex,
                        bool transient = false);

}  // namespace report
