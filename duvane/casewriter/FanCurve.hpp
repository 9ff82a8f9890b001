#pragma once
// The fan curve of a fan pressure condition: an OpenFOAM list of (flow rate, pressure) pairs, as
// OpenFOAM's table of the condition reads it.
#include <string>
#include <utility>
#include <vector>

namespace casewriter {

// Reads the curve at path: an optional FoamFile header, an optional count, then "(" rows ")", with
// C and C++ comments; finite numbers, flow rates rising from row to row. False with problem, the
// line where the file stops being such a curve when there is one ("line 3: ...").
bool readFanCurve(const std::string& path, std::vector<std::pair<double, double>>& rows, std::string& problem);

}  // namespace casewriter
