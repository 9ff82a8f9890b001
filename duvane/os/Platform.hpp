#pragma once
// Process-wide start-up of the platform layer and its constants.
#include <string>

namespace os {

constexpr char pathsep = '/';
constexpr char syspathsep = ':';
extern const std::string exesuff;  // "" on Linux
extern const std::string libsuff;  // ".so"

// Number of processors minus 1; 0 before init().
extern int maxcore;

// Starts the platform layer once: the registry of child process groups that are killed on close()
// and at exit, and the processor count ("CPU information"). Always 1.
int init();
// Starts the embedded Python interpreter for the user scripts, unless the process runs one, and
// lets go of its lock (scripts take it on whatever thread runs them). Library initialisation
// calls it; a host with an interpreter of its own (ParaView) starts that one first, in its way.
void start_python();
// Ends every child still running and clears the start-up state. Always 1. A commit under way
// (CommitHold) is waited for first, and none is granted after it until the next init().
int close();
// Held while the files of a finished result are moved into place: granted unless the process is
// ending (close() has begun), and close() waits until it is released.
class CommitHold
{
public:
    CommitHold();
    ~CommitHold();
    CommitHold(const CommitHold&) = delete;
    CommitHold& operator=(const CommitHold&) = delete;
    bool granted() const { return granted_; }

private:
    bool granted_ = false;
};
bool is_initialized();

// 1 and out = the full file name of the running program, or 0 (out unchanged).
int app_path(std::string& out);
// The directory holding libDuvane itself (ending with '/'); the installation root is its parent.
std::string library_dir();
// $TMPDIR, else /tmp, ending with '/'.
std::string get_tmp_path();
// Identity on Linux: setup text keeps its line ends.
std::string fix_newlines(const std::string& text);

}  // namespace os
