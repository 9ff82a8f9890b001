// Stand-ins until the case writer and the case setup exist; each refuses with an error.
#include "input/Inputfile.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/NyraRoutines.hpp"

int setup_nyra(DuvaneCase& session, int, std::string)
{
    {
        std::lock_guard<std::recursive_mutex> guard(session.filesLock);
        if (!session.setup || !session.setup->find("type")) return 0;  // nothing to write for this setup
    }
    Error(session) << "Writing the case of class nyra is not available yet.";
    return 1;
}

bool nyra_has_case_setup(DuvaneCase&) { return false; }

int nyra_point_end_iteration(DuvaneCase&, int, int) { return 0; }
