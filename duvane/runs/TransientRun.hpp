#pragma once
// Pieces of the transient part of the calculation run (the run itself is a member of
// CalculationRun): which fields make a transient point's initial state.
#include <string>
#include <vector>

namespace DUVA {
class NYRAFile;
}

// Field files copied from the stationary result into a fresh point's 0 directory.
std::vector<std::string> transientFieldList(const DUVA::NYRAFile& setup);
