/*
 * Checks how setupInitialConditions turns a relative caseDir into a path under the setup directory
 * and insists that the result directory caseDir/time exists. The tests edit initialConditions of a
 * setup built in memory, make the call against a scratch tree and then compare the rewritten paths
 * and the messages of kind 3.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FieldsSetup.hpp"
#include "casewriter/CaseWriter.hpp"

using namespace fieldstest;

namespace {

// A study directory with the setup and, beside it, the earlier case runA.
struct Study
{
    Study() : study(scratch / "study")
    {
        std::filesystem::create_directories(study);
        std::filesystem::create_directories(scratch / "runA");
    }
    // Must stand before study: members are initialised in declaration order, and study's path is
    // built from scratch.
    testsupport::ScratchDir scratch;
    std::string study;
};

const std::string missing(const std::string& dir)
{
    return "The directory \"" + dir + "\" with initial conditions does not exist.\n";
}

}  // namespace

TEST(InitialConditions, WithoutMappedCasesNothingChanges)
{
    Built b({});
    ASSERT_EQ(b.setup->initialConditions.size(), 1u);
    // No case is mapped here, so the setup directory is not needed and the call has to succeed
    // without it.
    EXPECT_TRUE(setupInitialConditions(b.session, *b.setup, "/nowhere/"));
    EXPECT_EQ(b.setup->initialConditions[0].caseDir, "");
    EXPECT_TRUE(b.session.files.empty());
    EXPECT_EQ(joined(b.take(3)), "");
}

TEST(InitialConditions, RelativeCasePathIsJoinedToTheSetupDirectory)
{
    Study s;
    std::filesystem::create_directories(s.scratch / "runA/500");
    Built b({});
    b.setup->initialConditions[0].caseDir = "../runA";
    b.setup->initialConditions[0].time = "500";
    EXPECT_TRUE(setupInitialConditions(b.session, *b.setup, s.study + "/"));
    EXPECT_EQ(b.setup->initialConditions[0].caseDir, s.study + "/../runA");
    EXPECT_EQ(joined(b.take(3)), "");
    EXPECT_TRUE(b.session.files.empty());
}

TEST(InitialConditions, MissingTimeDirectoryOrFileFailsNamingTheResultDirectory)
{
    Study s;
    // Three ways to lack 500: runA is a directory without it, runB is a plain file, and runC is
    // not there at all.
    testsupport::write_file(s.scratch / "runB", "not a directory");
    for (const std::string name : {"runA", "runB", "runC"}) {
        Built b(twoSpeedlines);
        ASSERT_EQ(b.setup->initialConditions.size(), 2u);
        b.setup->initialConditions[0].caseDir = "../" + name;
        b.setup->initialConditions[0].time = "500";
        b.setup->initialConditions[1].caseDir = "later";
        b.setup->initialConditions[1].time = "1";
        EXPECT_FALSE(setupInitialConditions(b.session, *b.setup, s.study + "/")) << name;
        EXPECT_EQ(joined(b.take(3)), missing(s.study + "/../" + name + "/500")) << name;
        // Later speedlines are not looked at.
        EXPECT_EQ(b.setup->initialConditions[1].caseDir, "later");
    }
}

TEST(InitialConditions, AbsolutePathsStayAndEarlierSpeedlinesKeepTheirAbsolutePath)
{
    Study s;
    std::filesystem::create_directories(s.scratch / "runA/500");
    Built b(twoSpeedlines);
    b.setup->initialConditions[0].caseDir = "../runA";
    b.setup->initialConditions[0].time = "500";
    b.setup->initialConditions[1].caseDir = s.scratch / "runA";
    // Only 500 was created, so the second speedline fails after the first is resolved. The failure
    // does not undo the first path, and the message gives the absolute path without the setup
    // directory in front.
    b.setup->initialConditions[1].time = "700";
    EXPECT_FALSE(setupInitialConditions(b.session, *b.setup, s.study + "/"));
    EXPECT_EQ(b.setup->initialConditions[0].caseDir, s.study + "/../runA");
    EXPECT_EQ(b.setup->initialConditions[1].caseDir, s.scratch / "runA");
    EXPECT_EQ(joined(b.take(3)), missing(s.scratch / "runA/700"));
}
