// Stand-ins until the meshing and calculation runs exist; each refuses with an error.
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/NyraRoutines.hpp"

int mesh_nyra(DuvaneCase& session, int, std::string, std::string, std::string, std::string, void*)
{
    Error(session) << "Meshing is not available yet.";
    return 1;
}

int calc_nyra(DuvaneCase& session, int, std::string, std::string, std::string, std::string, void*)
{
    Error(session) << "The calculation is not available yet.";
    return 1;
}
