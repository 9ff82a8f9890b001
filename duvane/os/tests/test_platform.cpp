/*
 * Checks the platform layer against the running Linux host: start and stop state, the embedded
 * Python interpreter, file locations and constants. Expected values are taken from the system
 * itself, such as nproc and /proc/self/exe. The tests share process-wide state, so those that
 * depend on the runtime being started or stopped set that up themselves, and the one that changes
 * TMPDIR restores it.
 */
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "TestSupport.hpp"
#include "os/Platform.hpp"

using testsupport::CoutCapture;

TEST(Platform, InitReportsTheProcessorsOncePerStart)
{
    std::string nproc;
    ASSERT_EQ(testsupport::run_command("nproc", &nproc), 0);
    const int cores = std::stoi(nproc);
    const std::string report = "\nCPU information\n    cores: " + std::to_string(cores) + "\n";

    // Start from a stopped runtime, whatever ran before in this process; an init on a running one
    // prints nothing.
    os::close();
    EXPECT_FALSE(os::is_initialized());
    {
        CoutCapture capture;
        EXPECT_EQ(os::init(), 1);
        EXPECT_EQ(capture.text(), report);
    }
    EXPECT_TRUE(os::is_initialized());
    // The highest zero-based index, not the count: 8 cores give 7.
    EXPECT_EQ(os::maxcore, cores - 1);
    {
        CoutCapture capture;
        EXPECT_EQ(os::init(), 1);
        EXPECT_EQ(capture.text(), "");
    }
    EXPECT_EQ(os::close(), 1);
    EXPECT_FALSE(os::is_initialized());
    {
        CoutCapture capture;
        os::init();
        EXPECT_EQ(capture.text(), report);
    }
}

TEST(Platform, PythonRunsScriptsOnOtherThreads)
{
    os::init();
    os::start_python();
    ASSERT_TRUE(Py_IsInitialized());
    long result = 0;
    int status = -1;
    // The worker has to take the GIL itself. If start_python left it held by the main thread,
    // Ensure would block and the join below would not return.
    std::thread worker([&] {
        PyGILState_STATE state = PyGILState_Ensure();
        status = PyRun_SimpleString("import sys, os\nanswer = 6 * 7 + len(sys.path[:0])\n");
        // PyImport_AddModule lends its reference, so just the attribute is released.
        PyObject* answer = PyObject_GetAttrString(PyImport_AddModule("__main__"), "answer");
        if (answer) result = PyLong_AsLong(answer);
        Py_XDECREF(answer);
        PyGILState_Release(state);
    });
    worker.join();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(result, 42);
    // Scripts see the environment as a normal interpreter does; the host keeps its Ctrl+C handling.
    PyGILState_STATE state = PyGILState_Ensure();
    // One digit per flag: isolated alone gives 10, ignore_environment alone 1, so 0 needs both
    // off.
    status = PyRun_SimpleString("import sys\nflags = sys.flags.isolated * 10 + sys.flags.ignore_environment\n");
    PyObject* flags = PyObject_GetAttrString(PyImport_AddModule("__main__"), "flags");
    const long flagValue = flags ? PyLong_AsLong(flags) : -1;
    Py_XDECREF(flags);
    PyGILState_Release(state);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(flagValue, 0);
    struct sigaction interrupt;
    // A null new action reads the handler without changing it.
    ASSERT_EQ(::sigaction(SIGINT, nullptr, &interrupt), 0);
    EXPECT_TRUE(interrupt.sa_handler == SIG_DFL || interrupt.sa_handler == SIG_IGN) << "no handler of Python's";
    // A second start leaves the running interpreter alone.
    os::close();
    os::init();
    os::start_python();
    EXPECT_TRUE(Py_IsInitialized());
}

TEST(Platform, Locations)
{
    std::string app = "unchanged";
    ASSERT_EQ(os::app_path(app), 1);
    EXPECT_EQ(app, std::filesystem::canonical("/proc/self/exe").string());

    const std::string lib = os::library_dir();
    ASSERT_FALSE(lib.empty());
    EXPECT_EQ(lib.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(lib + "libDuvane" + os::libsuff)) << lib;
}

TEST(Platform, TemporaryDirectory)
{
    const char* saved = std::getenv("TMPDIR");
    // Copied, because setenv below may invalidate the pointer from getenv.
    const std::string old = saved ? saved : "";
    struct Case
    {
        const char* value;  // nullptr: unset
        std::string expected;
    };
    for (const Case& c : {Case{"/scratch/tmp", "/scratch/tmp/"}, Case{"/scratch/", "/scratch/"}, Case{"", "/tmp/"},
                          Case{nullptr, "/tmp/"}}) {
        if (c.value)
            ::setenv("TMPDIR", c.value, 1);
        else
            ::unsetenv("TMPDIR");
        EXPECT_EQ(os::get_tmp_path(), c.expected) << (c.value ? c.value : "(unset)");
    }
    // An unset variable is restored as unset, not as an empty one.
    if (saved)
        ::setenv("TMPDIR", old.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

TEST(Platform, ConstantsAndLineEnds)
{
    EXPECT_EQ(os::pathsep, '/');
    EXPECT_EQ(os::syspathsep, ':');
    EXPECT_EQ(os::exesuff, "");
    EXPECT_EQ(os::libsuff, ".so");
    for (const std::string text : {"a\nb", "a\r\nb", "\nx", "a\rb", ""}) EXPECT_EQ(os::fix_newlines(text), text);
}
