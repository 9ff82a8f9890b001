// Library lifecycle and sessions.
#include <memory>

#include "dictionary/DefaultDictionaries.hpp"
#include "os/Platform.hpp"
#include "runtime/Duvane.h"
#include "runtime/DuvaneJob.hpp"
#include "runtime/Interface.hpp"

namespace interface {

std::atomic<bool> initialized{false};

bool require_initialized(DuvaneCase* session)
{
    if (initialized) return true;
    Error(session) << "Please use the initialization routine first!";
    return false;
}

bool require_session(DuvaneCase* session, const char* function)
{
    if (session) return true;
    Error(nullptr) << function << ": no session given.";
    return false;
}

}  // namespace interface

using namespace interface;

extern "C" {

int duva_version(void) { return 1934; }

int duva_init(void)
{
    return guarded(nullptr, "duva_init", [] {
        if (initialized) return 0;
        if (os::init() != 1) return 1;
        // Not part of the platform start-up, which the setup source runs inside ParaView too: there
        // the interpreter is ParaView's, started its way before the library's first use.
        os::start_python();
        initialized = true;
        return 0;
    });
}

int duva_close(void)
{
    return guarded(nullptr, "duva_close", [] {
        initialized = false;
        return os::close() == 1 ? 0 : 1;
    });
}

DuvaneCase* duva_new_session(void)
{
    try {
        auto session = std::make_unique<DuvaneCase>();
        session->files["system/controlDict"] = std::make_unique<DUVA::ControlDict>("system/controlDict");
        session->files["system/fvSchemes"] = std::make_unique<DUVA::FvSchemes>("system/fvSchemes");
        session->files["system/fvSolution"] = std::make_unique<DUVA::FvSolution>("system/fvSolution");
        return session.release();
    } catch (const std::exception& error) {
        Error(nullptr) << "duva_new_session failed: " << error.what();
    } catch (...) {
        Error(nullptr) << "duva_new_session failed: unknown error.";
    }
    return nullptr;
}

int duva_close_session(DuvaneCase* session)
{
    if (!session) return 0;
    return guarded(session, "duva_close_session", [session] {
        const int slots = session->jobSlots();
        for (int i = 0; i < slots; ++i) {
            DuvaneJob* job = session->job(i);
            if (!job) continue;
            job->killJob();
            bool raised = false;
            wait_for_job(*session, i, raised);
            // The failed job is gone; a second call closes the rest and the session.
            if (raised) return 1;
        }
        delete session;
        return 0;
    });
}

}  // extern "C"
