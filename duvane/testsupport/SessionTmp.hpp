#pragma once
// Include in a test program that makes sessions: every new session starts its case log in the
// temporary directory, where it stays. For the whole run TMPDIR names a fresh directory, removed
// with every log in it when the program exits, so test runs leave no logs behind.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace testsupport {

inline std::string& session_tmp_dir()
{
    static std::string dir;
    return dir;
}

inline void remove_session_tmp()
{
    std::error_code ec;
    if (!session_tmp_dir().empty()) std::filesystem::remove_all(session_tmp_dir(), ec);
}

// Set up once per program, before main, whichever test files include this header.
inline const bool sessionTmpReady = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duvane-tests-XXXXXX";
    if (!::mkdtemp(pattern.data())) return false;
    session_tmp_dir() = pattern;
    ::setenv("TMPDIR", pattern.c_str(), 1);
    std::atexit(remove_session_tmp);
    return true;
}();

}  // namespace testsupport
