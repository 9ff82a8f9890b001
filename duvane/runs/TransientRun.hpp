#pragma once
// Pieces of the transient part of the calculation run (the run itself is a member of
// CalculationRun): where a transient point starts from and which fields make its initial state.
#include <set>
#include <string>
#include <vector>

namespace DUVA {
class NYRAFile;
}

// The name of the numerically largest time above 0 in serial or decomposed (names that read
// wholly as a number), the serial one on a tie; "0" when there is none. fromDecomposed tells
// whether the start time is found only in the processor directories.
std::string transientStartTime(const std::set<std::string>& serial, const std::set<std::string>& decomposed,
                               bool& fromDecomposed);

// Field files copied from the stationary result into a fresh point's 0 directory.
std::vector<std::string> transientFieldList(const DUVA::NYRAFile& setup);
