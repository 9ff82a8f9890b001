// The scripts a setup names are read from regular files only: a FIFO or device is named, not read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "SessionMessages.hpp"
#include "SessionTmp.hpp"
#include "TestSupport.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/UserScript.hpp"

// Runs scripts by name from a scratch directory and expects a refusal with one exact warning for
// each. The FIFO and the device link exist but are not regular files, so their message differs
// from that of the missing script. Each case drains its own session, which keeps warnings from
// mixing.
TEST(UserScriptFiles, OnlyRegularFilesAreRun)
{
    testsupport::ScratchDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.py").c_str(), 0600), 0);
    // The check has to follow the link: its target is a device that never reaches an end.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.py");
    struct Case
    {
        std::string name, warning;
    };
    const std::vector<Case> cases = {
        {"fifo.py", "The user defined function \"" + dir / "fifo.py" + "\" cannot be read: not a regular file."},
        {"zero.py", "The user defined function \"" + dir / "zero.py" + "\" cannot be read: not a regular file."},
        {"missing.py", "The user defined function \"" + dir / "missing.py" + "\" was not found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DuvaneCase session;
        EXPECT_FALSE(DUVA::UserScript::run(&session, c.name, dir.path()));
        std::vector<std::string> warnings;
        for (const auto& m : testsupport::drain(session))
            if (m.first == 2) warnings.push_back(m.second);
        // Comparing whole lists also fails on a second warning.
        EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
    }
}
