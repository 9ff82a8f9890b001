// Stand-ins until the case setup model answers the commands' questions.
#include "input/Inputfile.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/NyraRoutines.hpp"

bool nyra_has_case_setup(DuvaneCase&) { return false; }

int nyra_point_end_iteration(DuvaneCase&, int, int) { return 0; }
