// Stand-in until the calculation run exists; it refuses with an error.
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/NyraRoutines.hpp"

int calc_nyra(DuvaneCase& session, int, std::string, std::string, std::string, std::string, void*)
{
    Error(session) << "The calculation is not available yet.";
    return 1;
}
