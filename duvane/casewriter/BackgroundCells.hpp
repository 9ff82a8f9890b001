#pragma once
// The cell count of one edge of a background block mesh, shared by the case writer and the setup
// plug-in's preview so that both divide an edge alike.
#include <cmath>

namespace casewriter {

// The number of cells that a length of x cell sizes needs so that no cell is larger than asked:
// ceil(x), at least one cell. A quotient a rounding error above a whole number (1.1 / 0.1 gives
// 11.000000000000002) counts as that number.
inline int backgroundCells(double x)
{
    const double c = std::ceil(x * (1 - 1e-9));
    return c >= 1 && c < 1e9 ? static_cast<int>(c) : 1;
}

}  // namespace casewriter
