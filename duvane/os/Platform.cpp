// Python.h first: it sets feature macros for the system headers.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "os/Platform.hpp"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <dlfcn.h>
#include <sched.h>
#include <unistd.h>

#include "os/Process.hpp"
#include "runtime/MessageStream.hpp"

namespace os {

const std::string exesuff = "";
const std::string libsuff = ".so";
int maxcore = 0;

namespace {
bool initialized = false;

int processor_count()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

}  // namespace

// The installation root's own Python when it ships one; else the system prefix stays in force.
void start_python()
{
    if (Py_IsInitialized()) return;  // the host (ParaView) runs it already
    // UTF-8 mode: file names and the scripts' open() are UTF-8 whatever the locale (a case
    // directory "cä" under LANG=C), and the host's locale is left as it is.
    PyPreConfig preconfig;
    PyPreConfig_InitIsolatedConfig(&preconfig);
    preconfig.utf8_mode = 1;
    PyStatus prestatus = Py_PreInitialize(&preconfig);
    if (PyStatus_Exception(prestatus)) {
        Warning(nullptr) << "Failed to start the Python interpreter"
                         << (prestatus.err_msg ? std::string(": ") + prestatus.err_msg : std::string()) << ".";
        return;
    }
    PyConfig config;
    // A normal interpreter for the scripts (PYTHONPATH, user site packages), started from the isolated
    // configuration so that it leaves the host's signal handlers, locale and arguments alone.
    PyConfig_InitIsolatedConfig(&config);
    config.isolated = 0;
    config.use_environment = 1;
    config.user_site_directory = 1;
    std::error_code ec;
    const std::filesystem::path root = std::filesystem::path(library_dir()).parent_path().parent_path();
    const std::string version = "python" + std::to_string(PY_MAJOR_VERSION) + "." + std::to_string(PY_MINOR_VERSION);
    if (!root.empty() && std::filesystem::exists(root / "lib" / version / "os.py", ec)) {
        PyStatus status = PyConfig_SetBytesString(&config, &config.home, root.c_str());
        if (PyStatus_Exception(status)) {
            PyConfig_Clear(&config);
            Warning(nullptr) << "Failed to set the Python home \"" << root.string() << "\".";
            return;
        }
    }
    PyStatus status = Py_InitializeFromConfig(&config);
    PyConfig_Clear(&config);
    if (PyStatus_Exception(status)) {
        Warning(nullptr) << "Failed to start the Python interpreter"
                         << (status.err_msg ? std::string(": ") + status.err_msg : std::string()) << ".";
        return;
    }
    // Scripts take the interpreter lock with PyGILState_Ensure, on whatever thread runs them.
    PyEval_SaveThread();
}

namespace {

std::mutex commitLock;
bool commitsRefused = false;  // guarded by commitLock

}  // namespace

CommitHold::CommitHold()
{
    commitLock.lock();
    granted_ = !commitsRefused;
    if (!granted_) commitLock.unlock();
}

CommitHold::~CommitHold()
{
    if (granted_) commitLock.unlock();
}

int init()
{
    {
        std::lock_guard<std::mutex> guard(commitLock);
        commitsRefused = false;
    }
    if (initialized) return 1;
    initialized = true;
    // Creates the registry of live children, with its kill at exit.
    child_pid(0);

    const int cores = processor_count();
    maxcore = cores - 1;
    Info(nullptr) << "";
    Info(nullptr) << "CPU information";
    Info(nullptr) << "    cores: " << cores;
    return 1;
}

int close()
{
    {
        std::lock_guard<std::mutex> guard(commitLock);
        commitsRefused = true;
    }
    kill_all_children();
    initialized = false;
    return 1;
}

bool is_initialized() { return initialized; }

int app_path(std::string& out)
{
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return 0;
    out = exe.string();
    return 1;
}

std::string library_dir()
{
    Dl_info info;
    if (::dladdr(reinterpret_cast<void*>(&library_dir), &info) == 0 || !info.dli_fname) return "";
    std::error_code ec;
    std::filesystem::path file = std::filesystem::canonical(info.dli_fname, ec);
    if (ec) return "";
    std::string dir = file.parent_path().string();
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string get_tmp_path()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string path = tmp && *tmp ? tmp : "/tmp";
    if (path.back() != '/') path += '/';
    return path;
}

std::string fix_newlines(const std::string& text) { return text; }

}  // namespace os
