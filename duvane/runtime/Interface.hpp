#pragma once
// Helpers shared by the exported functions: the library's start-up flag and the guard that keeps
// exceptions from crossing the C interface.
#include <atomic>
#include <exception>
#include <string>

#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"

namespace interface {

// Set by duva_init, cleared by duva_close.
extern std::atomic<bool> initialized;

// False (with the error "Please use the initialization routine first!") while not initialised.
bool require_initialized(DuvaneCase* session);
// False (with an error naming the function) for a null session.
bool require_session(DuvaneCase* session, const char* function);

// Runs body; an exception becomes an error message naming the function and the result 1.
template <class Body>
int guarded(DuvaneCase* session, const char* function, Body&& body)
{
    try {
        return body();
    } catch (const std::exception& error) {
        Error(session) << function << " failed: " << error.what();
    } catch (...) {
        Error(session) << function << " failed: unknown error.";
    }
    return 1;
}

// Waits for a job as duva_wait_for_completition does; raised tells whether its routine threw
// (reported as an error; the slot is freed either way).
int wait_for_job(DuvaneCase& session, int index, bool& raised);

// A text argument that may be null.
inline std::string text(const char* value) { return value ? value : ""; }

}  // namespace interface
