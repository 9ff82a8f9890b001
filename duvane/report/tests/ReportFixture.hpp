/*
 * Builds a session that report code can run on without a real calculation. The constructor changes
 * the fixture text, reads it into a setup, registers that with the session and creates a job. A
 * test then writes result files below dir, runs the code in question and looks at the files and
 * messages it left.
 */
#pragma once
// A case for the report tests: the fan fixture setup (with keywords changed) read into the
// session's case setup, a job, and a case directory of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "SessionMessages.hpp"
#include "SessionTmp.hpp"
#include "SetupText.hpp"
#include "TestSupport.hpp"
#include "input/Inputfile.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/DuvaneJob.hpp"
#include "setup/NYRAInputfile.hpp"

namespace reporttest {

inline std::string fixtureDir() { return std::string(DUVANE_SOURCE_DIR) + "/duvane/report/tests/fixtures/"; }

inline std::string setupText(const testsupport::SetupChanges& changes, const std::string& fixture = "report.nyra")
{
    std::ifstream in(fixtureDir() + fixture);
    return testsupport::changedSetupText(in, changes);
}

struct ReportCase
{
    explicit ReportCase(const testsupport::SetupChanges& changes = {}, const std::string& name = "case",
                        const std::string& fixture = "report.nyra")
        : scratch("duvane-report")
    {
        dir = scratch.path() + "/" + name;
        std::filesystem::create_directories(dir);
        DUVA::Inputfile reader(&session);
        reader.readTokensFromString(setupText(changes, fixture));
        auto* nyra = new NYRAInputfile(reader, fixtureDir());
        nyra->name = "setup-nyra.nyra";
        // session.files takes ownership here; session.setup and setup are plain pointers to the
        // same object and stay valid only while that entry does.
        session.files["setup-nyra.nyra"].reset(nyra);
        session.setup = nyra;
        setup = nyra;
        job = session.createJob(jobIndex);
        // Drained last, so that texts() later returns only what the test itself caused and
        // setupErrors() can still look at the reading.
        setupMessages = testsupport::drain(session);
    }
    ReportCase(std::initializer_list<std::pair<std::string, std::string>> changes, const std::string& name = "case",
               const std::string& fixture = "report.nyra")
        : ReportCase(testsupport::SetupChanges(changes), name, fixture)
    {
    }
    // A copy's setup and job would still point into the session of the original.
    ReportCase(const ReportCase&) = delete;
    ReportCase& operator=(const ReportCase&) = delete;

    void write(const std::string& relative, const std::string& text) const
    {
        testsupport::write_file(dir + "/" + relative, text);
    }
    std::string read(const std::string& relative) const { return testsupport::read_file(dir + "/" + relative); }
    // Follows links, so a link whose target is gone counts as absent.
    bool exists(const std::string& relative) const { return std::filesystem::exists(dir + "/" + relative); }

    // Level 0 returns the messages of all levels. The session is drained whatever the level, so a
    // test that checks two levels should take all messages in one call.
    std::vector<std::string> texts(int level = 0)
    {
        std::vector<std::string> out;
        for (const auto& message : testsupport::drain(session))
            if (level == 0 || message.first == level) out.push_back(message.second);
        return out;
    }

    // The errors among the messages of reading the setup.
    std::vector<std::string> setupErrors() const
    {
        std::vector<std::string> errors;
        for (const auto& message : setupMessages)
            if (message.first == 3) errors.push_back(message.second);
        return errors;
    }

    // Declared before session and therefore destroyed after it, so the scratch folder object
    // outlives the session working in it.
    testsupport::ScratchDir scratch;
    DuvaneCase session;
    testsupport::Messages setupMessages;
    NYRAInputfile* setup = nullptr;
    DuvaneJob* job = nullptr;
    int jobIndex = -1;
    std::string dir;
};

}  // namespace reporttest
