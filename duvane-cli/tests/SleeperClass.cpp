// Case class "sleeper" for the program's tests, preloaded into Duvane: its meshing runs one long
// child, its calculation runs long children until a command stops it; commands and the
// report's extra argument are recorded in the case directory; its setup turns afterWrite scripts
// into case files.
#include <cstdint>
#include <fstream>
#include <memory>

#include "input/Inputfile.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/UserScript.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/Registry.hpp"

namespace {

// The child writes its process id to child.pid, then sleeps in place of the shell.
bool run_sleeper(DuvaneJob& job, const std::string& dir)
{
    return job.executeSerial("/bin/sh", {"-c", "echo $$ > child.pid; exec sleep 60"}, {{"PATH", "/usr/bin:/bin"}},
                             dir, dir + "/all.log", "", dir + "/out.log", dir + "/err.log", DuvaneJob::LogAppend,
                             DuvaneJob::OutDiscard);
}

// The scripts of "userDefinedFunctions <file> afterWrite" become case files run after the write.
int setup_sleeper(DuvaneCase& session, int, std::string directory)
{
    std::lock_guard<std::recursive_mutex> guard(session.filesLock);
    const auto& keywords = session.setup->keywordMap();
    auto found = keywords.find("userDefinedFunctions");
    if (found == keywords.end()) return 0;
    const auto& values = found->second;
    for (size_t i = 0; i + 1 < values.size(); i += 2)
        if (values[i + 1] == "afterWrite")
            session.files[values[i]] = std::make_unique<DUVA::UserScript>(directory + values[i], values[i], 2);
    return 0;
}

int exec_sleeper(DuvaneCase& session, int index, std::string dir, std::string, std::string, std::string, int flags,
                 void* extra)
{
    DuvaneJob* job = session.job(index);
    if (!job) return 1;
    if (flags & ExecMesh) return run_sleeper(*job, dir) ? 0 : 1;
    if (flags & ExecCalc) {
        while (job->running) run_sleeper(*job, dir);
        return 0;  // stopped by the command "stop"
    }
    if (flags & ExecReport) {
        std::ofstream(dir + "/report.txt") << reinterpret_cast<std::intptr_t>(extra) << '\n';
        return 0;
    }
    return 1;
}

int command_sleeper(DuvaneCase& session, int index, std::string dir, std::string word)
{
    if (word.empty()) return 1;
    std::ofstream(dir + "/commands.txt", std::ios::app) << word << '\n';
    if (word == "help") Info(session) << "Sleeper commands: help, stop, anything else is recorded.";
    // "exit" and "quitwrite" end the calculation as "stop" does.
    if (word == "stop" || word == "exit" || word == "quitwrite") {
        DuvaneJob* job = session.job(index);
        if (!job) return 1;
        job->killJob();
    }
    return 0;
}

const bool registered = [] {
    RegisterSetupRoutine("sleeper", setup_sleeper);
    RegisterExecRoutine("sleeper", exec_sleeper);
    RegisterCommandRoutine("sleeper", command_sleeper);
    return true;
}();

}  // namespace
