// Job slots, the case-class registry, map buffers and the settings file.
#include <gtest/gtest.h>

#include <map>

#include "SessionTmp.hpp"
#include "TestSupport.hpp"
#include "runtime/Buffers.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/IniFile.hpp"
#include "runtime/MessageStream.hpp"
#include "runtime/Registry.hpp"

using testsupport::ScratchDir;
using testsupport::write_file;

// Checks session job slots, the routine maps, the flattening of a map into buffers and the
// settings reader. Both job tests build their own DuvaneCase, so indices start at 0, while the
// routine maps come from free functions and must already hold entries not registered here. The
// buffer test walks a table of sizes around the limits.
TEST(JobSlots, LowestFreeSlotIsReusedAndBadIndicesChangeNothing)
{
    DuvaneCase session;
    int index = -1;
    std::vector<DuvaneJob*> made;
    for (int i = 0; i < 3; ++i) {
        made.push_back(session.createJob(index));
        EXPECT_EQ(index, i);
    }
    // Leaves a null gap instead of shifting job 2 down, so indices already handed out stay valid;
    // the next createJob fills the gap.
    session.deleteJob(1);
    EXPECT_EQ(session.job(1), nullptr);
    EXPECT_EQ(session.job(0), made[0]) << "other jobs stay where they are";
    session.createJob(index);
    EXPECT_EQ(index, 1);
    session.deleteJob(2);
    session.createJob(index);
    EXPECT_EQ(index, 2);
    session.createJob(index);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(session.job(0), made[0]);
    // Slots 0 to 3 exist here, so 4 is the first index past the end.
    for (int bad : {-1, 4, 99}) session.deleteJob(bad);
    session.deleteJob(1);
    session.deleteJob(1);
    // The emptied slot 1 still counts: 4 slots, 3 jobs.
    EXPECT_EQ(session.jobSlots(), 4);
    EXPECT_EQ(session.job(-1), nullptr);
    EXPECT_EQ(session.job(4), nullptr);
}

TEST(JobSlots, NewJobAndKillWithoutChild)
{
    DuvaneCase session;
    int index;
    DuvaneJob* job = session.createJob(index);
    EXPECT_TRUE(job->running);
    EXPECT_TRUE(job->outputAttached);
    EXPECT_EQ(job->child, 0);
    unsigned char record[128];
    job->set_progress(20, 2);
    // The last offset where a four-byte int fits: 124 + 4 = 128. -1 sets every bit, hence 0xff in
    // byte 127.
    job->set_progress(124, -1);
    job->set_progress(128, 5);  // outside the record: ignored
    job->copy_progress(record);
    EXPECT_EQ(record[20], 2);
    EXPECT_EQ(record[127], 0xff);
    EXPECT_EQ(job->killJob(), 1);
    EXPECT_FALSE(job->running);
    job->detachOutputFromSession();
    // In verbose mode the output stays attached despite the detach, so the expected value follows
    // duva_verbose().
    EXPECT_EQ(job->outputAttached.load(), duva_verbose());
    job->attachOutputToSession();
    EXPECT_TRUE(job->outputAttached);
}

namespace {
int first_routine(DuvaneCase&, int, std::string) { return 1; }
int second_routine(DuvaneCase&, int, std::string) { return 2; }
}  // namespace

TEST(Registry, TheLaterRegistrationWins)
{
    RegisterSetupRoutine("twice", first_routine);
    EXPECT_EQ(RegisterSetupRoutine("twice", second_routine), second_routine);
    EXPECT_EQ(setup_routines().at("twice"), second_routine);
    // "nyra" must have been registered before this test runs, in all three maps.
    for (const auto* registry : {&setup_routines()}) EXPECT_EQ(registry->count("nyra"), 1u);
    EXPECT_EQ(exec_routines().count("nyra"), 1u);
    EXPECT_EQ(command_routines().count("nyra"), 1u);
    EXPECT_EQ(exec_routines().count("twice"), 0u);
}

TEST(Buffers, NamesAndValuesFitOrStopEarly)
{
    const std::map<std::string, float> map = {{"a", 1.f}, {"bb", 2.f}};
    struct Case
    {
        size_t namesSize;
        size_t maxValues;
        bool all;
        size_t count;
        std::string names;
    };
    // "a" costs 2 characters and "bb" 3, and the sum must stay below namesSize: 2 holds nothing, 5
    // only "a", 6 both. maxValues stops the copy independently.
    const std::vector<Case> cases = {
        {10, 5, true, 2, "a bb"},
        {5, 5, false, 1, "a"},  // 1 + 2 + 2 is not less than 5
        {6, 5, true, 2, "a bb"},
        {10, 1, false, 1, "a"},
        {2, 5, false, 0, ""},
        {10, 0, false, 0, ""},
    };
    for (const auto& c : cases) {
        char names[16] = {};
        float values[5] = {};
        // No case expects 99, so a count left unwritten fails.
        size_t count = 99;
        EXPECT_EQ(convertStringMapToBuffers(map, &count, names, c.namesSize, values, c.maxValues), c.all)
            << c.namesSize;
        EXPECT_EQ(count, c.count) << c.namesSize;
        EXPECT_EQ(std::string(names), c.names) << c.namesSize;
        if (c.count == 2) EXPECT_EQ(values[1], 2.f);
    }
    size_t count = 5;
    // An empty map needs no storage: null buffers of size 0 still succeed, and count drops from 5
    // to 0.
    EXPECT_TRUE(convertStringMapToBuffers(std::map<std::string, float>{}, &count, nullptr, 0, (float*)nullptr, 0));
    EXPECT_EQ(count, 0u);
}

TEST(IniFile, SectionsKeysAndComments)
{
    ScratchDir dir;
    write_file(dir / "Duvane.ini",
               "; settings\r\n[other]\nfoam=/wrong\n[Backends]\r\n  Foam = /opt/openfoam  \r\n# note\nquoted=\"a b\"\n");
    IniFile ini(dir / "Duvane.ini");
    EXPECT_TRUE(ini.is_open());
    // Section and key match regardless of case; the blanks and the carriage return around the
    // value are dropped, and the foam of [other] is not picked up.
    EXPECT_EQ(ini.get("backends", "foam"), "/opt/openfoam");
    EXPECT_EQ(ini.get("backends", "quoted"), "a b");
    EXPECT_EQ(ini.get("backends", "missing", "dflt"), "dflt");
    EXPECT_EQ(ini.get("nosection", "foam"), "");
    IniFile missing(dir / "none.ini");
    EXPECT_FALSE(missing.is_open());
    EXPECT_EQ(missing.get("backends", "foam"), "");
}
