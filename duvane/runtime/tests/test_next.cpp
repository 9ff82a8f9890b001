// The "next" command of class nyra over a case setup put into the session directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SessionMessages.hpp"
#include "SessionTmp.hpp"
#include "TestSupport.hpp"
#include "dictionary/CaseFiles.hpp"
#include "input/Inputfile.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/NyraRoutines.hpp"
#include "setup/NYRAInputfile.hpp"

using testsupport::drain;

namespace {

// A session holding the case setup of speedlines of (500, 500) and (300) iterations, which end their
// points at 500, 1000 and 1400, and an fvSolution to take the skipped iterations.
struct NyraSession
{
    NyraSession()
    {
        DUVA::Inputfile reader(nullptr);
        reader.readTokensFromString(
            "numberOfSpeedlines 2\n1_numberOfPoints 2\n1_iterations 500 500\n2_numberOfPoints 1\n2_iterations 300\n");
        auto setup = std::make_unique<NYRAInputfile>(reader, "/case");
        session.setup = setup.get();
        session.files["setup-nyra.nyra"] = std::move(setup);
        session.files["system/fvSolution"] = std::make_unique<DUVA::File>("system/fvSolution");
        job = session.createJob(index);
        drain(session);
    }
    DuvaneCase session;
    int index = -1;
    DuvaneJob* job = nullptr;
};

}  // namespace

TEST(NextCommand, EndIterationsOfTheCaseSetup)
{
    NyraSession s;
    EXPECT_TRUE(nyra_has_case_setup(s.session));
    const struct
    {
        int speedline, point, end;
    } cases[] = {{0, 0, 500}, {0, 1, 1000}, {1, 0, 1400}, {1, 1, 0}, {2, 0, 0}, {-1, 0, 0}, {0, -1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(nyra_point_end_iteration(s.session, c.speedline, c.point), c.end) << c.speedline << "/" << c.point;

    // A setup reader of another kind is no case setup.
    DuvaneCase plain;
    DUVA::Inputfile reader(nullptr);
    plain.setup = &reader;
    EXPECT_FALSE(nyra_has_case_setup(plain));
    EXPECT_EQ(nyra_point_end_iteration(plain, 0, 0), 0);
    plain.setup = nullptr;
}

TEST(NextCommand, StationaryPointSkipsToItsEndIteration)
{
    testsupport::ScratchDir dir("duvane-next");
    NyraSession s;
    s.job->set_progress(progressMode, 1);
    s.job->set_progress(progressIteration, 620);
    s.job->set_progress(progressSpeedline, 0);
    s.job->set_progress(progressPoint, 1);
    EXPECT_EQ(command_nyra(s.session, s.index, dir.path() + "/", "next"), 0);
    const auto messages = drain(s.session);
    EXPECT_NE(std::find(messages.begin(), messages.end(), std::make_pair(1, std::string("Skipping iterations 621 to 1000"))),
              messages.end());
    const std::string written = testsupport::read_file(dir / "system/fvSolution");
    EXPECT_NE(written.find("(620 1000)"), std::string::npos) << written;
}
