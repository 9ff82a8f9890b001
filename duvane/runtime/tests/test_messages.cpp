#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <regex>
#include <thread>
#include <vector>

#include "SessionMessages.hpp"
#include "SessionTmp.hpp"
#include "TestSupport.hpp"
#include "os/Console.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"

using testsupport::CoutCapture;
using testsupport::ScratchDir;

using testsupport::drain;

namespace {

struct ConsoleCase
{
    int level;
    std::string text;     // as queued: the message's text, then "|" and its location when it has one
    std::string console;  // expected console text when not a terminal
    std::string location = "";  // streamed beside the text
};

// One message of the case streamed into a new session: the console shows its console text, the
// queue holds it whole at its level, and so does the log.
void expectShownQueuedAndLogged(const ConsoleCase& c)
{
    DuvaneCase session;
    std::string shown;
    {
        CoutCapture capture;
        const std::string own = c.location.empty() ? c.text : c.text.substr(0, c.text.size() - c.location.size() - 1);
        DUVAMessageStream(c.level, &session) << own << MessageLocation{c.location};
        shown = capture.text();
    }
    EXPECT_EQ(shown, c.console) << c.text;
    auto queued = drain(session);
    ASSERT_EQ(queued.size(), 1u) << c.text;
    EXPECT_EQ(queued[0].first, c.level) << c.text;
    EXPECT_EQ(queued[0].second, c.text);
    EXPECT_EQ(testsupport::read_file(session.log_path()), c.text + "\n");
    std::filesystem::remove(session.log_path());
}

}  // namespace

TEST(MessageStream, LevelsReachQueueLogAndConsole)
{
    os::set_console_override(0);
    const std::vector<ConsoleCase> cases = {
        {LevelInfo, "A|B", "A\n", "B"},
        {LevelWarning, "careful|InletBC[1]/TotalPressure", "Warning: careful\n", "InletBC[1]/TotalPressure"},
        {LevelError, "broken", "Error: broken\n"},
        {LevelNote, "noted", "noted\n"},
        {LevelWarning, "|only location", "Warning: \n", "only location"},
        {LevelError, "|x", "Error: \n", "x"},
        {7, "unknown level", ""},
    };
    for (const auto& c : cases) expectShownQueuedAndLogged(c);
    os::set_console_override(-1);
}

// A "|" in a quoted name or value, or one with a line end after it, or in a note, separates no
// location: the console shows such a message whole, as the queue and the log always do.
TEST(MessageStream, ABarInTheUsersTextKeepsTheMessageWhole)
{
    os::set_console_override(0);
    const std::string refused = "The case directory \"./c|touch M12 x\" cannot be used: its path \"/w/c|touch M12 "
                                "x\" holds a blank, which OpenFOAM removes from file names.";
    const std::vector<ConsoleCase> cases = {
        {LevelError, refused, "Error: " + refused + "\n"},
        {LevelError, "Can't open file \"a|b\".", "Error: Can't open file \"a|b\".\n"},
        {LevelWarning, "Unknown value \"x|y\"|Keyword[1]", "Warning: Unknown value \"x|y\"\n", "Keyword[1]"},
        {LevelInfo, "a|b\nsecond line", "a|b\nsecond line\n"},
        {LevelNote, "\"|\"", "\"|\"\n"},
        {LevelInfo, "\"a\"|loc", "\"a\"\n", "loc"},
        // A note carries no location: the process runner's unquoted folder or error output stays whole.
        {LevelNote, "\tWorking directory: /w/c|d", "\tWorking directory: /w/c|d\n"},
        {LevelNote, "A|B", "A|B\n"},
    };
    for (const auto& c : cases) expectShownQueuedAndLogged(c);
    os::set_console_override(-1);
}

// The user's own text is never searched for a location: unquoted keywords with a "|" (the unused
// keywords "foo|bar", "my|key" and "zzz") stay whole on the console, in the queue and in the log.
TEST(MessageStream, AnUnquotedBarOfTheUsersTextIsShownWhole)
{
    os::set_console_override(0);
    const std::string unused = "There are some unused entries in the input file: foo|bar my|key zzz ";
    const std::vector<ConsoleCase> cases = {
        {LevelWarning, unused, "Warning: " + unused + "\n"},
        {LevelError, "Failed to write file /w/a|b/constant/polyMesh/points", "Error: Failed to write file /w/a|b/constant/polyMesh/points\n"},
        {LevelInfo, "    root: /opt/of|1912", "    root: /opt/of|1912\n"},
        // A location beside such a text: queued after the text's own bars, never shown.
        {LevelError, "Patch a|b in boundary file x|y has invalid format.|RegionInfoList[1]",
         "Error: Patch a|b in boundary file x|y has invalid format.\n", "RegionInfoList[1]"},
    };
    for (const auto& c : cases) expectShownQueuedAndLogged(c);
    os::set_console_override(-1);
}

TEST(MessageStream, FactoriesComposeNumbersAndKeepOrder)
{
    os::set_console_override(0);
    DuvaneCase session;
    {
        CoutCapture capture;
        Info(session) << "cores: " << 8;
        Warning(&session) << "value " << 1234567.0;
        Error(static_cast<void*>(&session)) << "third";
        Note(session) << "fourth";
    }
    auto queued = drain(session);
    ASSERT_EQ(queued.size(), 4u);
    EXPECT_EQ(queued[0], std::make_pair(1, std::string("cores: 8")));
    EXPECT_EQ(queued[1], std::make_pair(2, std::string("value 1.23457e+06")));
    EXPECT_EQ(queued[2], std::make_pair(3, std::string("third")));
    EXPECT_EQ(queued[3], std::make_pair(4, std::string("fourth")));
    std::filesystem::remove(session.log_path());
    os::set_console_override(-1);
}

TEST(MessageStream, ColoursOnlyOnATerminal)
{
    std::string plain, coloured;
    os::set_console_override(0);
    {
        CoutCapture capture;
        Error(nullptr) << "no session";
        Warning(nullptr) << "w";
        plain = capture.text();
    }
    os::set_console_override(1);
    {
        CoutCapture capture;
        Error(nullptr) << "no session";
        Note(nullptr) << "n";
        coloured = capture.text();
    }
    os::set_console_override(-1);
    EXPECT_EQ(plain, "Error: no session\nWarning: w\n");
    EXPECT_EQ(coloured, "\033[31mError: no session\033[0m\n\033[35mn\033[0m\n");
}

TEST(MessageStream, DebugFollowsTheVerboseSwitch)
{
    os::set_console_override(0);
    DuvaneCase session;
    std::string shown;
    {
        CoutCapture capture;
        Debug(session) << "details" << MessageLocation{"loc"};
        shown = capture.text();
    }
    auto queued = drain(session);
    if (duva_verbose()) {
        EXPECT_EQ(shown, "details\n");
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0], std::make_pair(5, std::string("details|loc")));
        EXPECT_EQ(testsupport::read_file(session.log_path()), "details|loc\n");
    } else {
        EXPECT_EQ(shown, "");
        EXPECT_TRUE(queued.empty());
        EXPECT_EQ(testsupport::read_file(session.log_path()), "");
    }
    std::filesystem::remove(session.log_path());
    os::set_console_override(-1);
}

TEST(CaseLog, NamedByLocalTimeAndStartsInTheTemporaryDirectory)
{
    DuvaneCase session;
    const std::string path = session.log_path();
    const std::string name = std::filesystem::path(path).filename().string();
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(duva-\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d(-\d+)?\.log)"))) << name;
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}

TEST(CaseLog, MovesKeepEveryLine)
{
    os::set_console_override(0);
    ScratchDir first("log-a"), second("log-b");
    DuvaneCase session;
    {
        CoutCapture capture;
        Info(session) << "line 1";
        session.reset_log(first.path());
        Info(session) << "line 2";
        // A placement with and without the trailing separator within one second keeps the name:
        // tried again until both placements fall into one second of the clock the name is made from.
        bool sameSecond = false;
        for (int attempt = 0; attempt < 20 && !sameSecond; ++attempt) {
            const std::time_t before = std::time(nullptr);
            session.reset_log(first.path());
            const std::string placed = session.log_path();
            session.reset_log(first.path() + "/");
            if (std::time(nullptr) != before) continue;
            sameSecond = true;
            EXPECT_EQ(session.log_path(), placed);
        }
        EXPECT_TRUE(sameSecond) << "no two placements within one second";
        EXPECT_EQ(std::filesystem::path(session.log_path()).parent_path(), std::filesystem::path(first.path()));
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        session.reset_log(second.path());
        Info(session) << "line 3";
    }
    EXPECT_EQ(std::filesystem::path(session.log_path()).parent_path(), std::filesystem::path(second.path()));
    EXPECT_EQ(testsupport::read_file(session.log_path()), "line 1\nline 2\nline 3\n");
    EXPECT_TRUE(std::filesystem::is_empty(first.path()));
    os::set_console_override(-1);
}

TEST(CaseLog, SessionsOfTheSameSecondKeepSeparateLogs)
{
    ScratchDir dir("log-pair");
    DuvaneCase first, second;
    first.reset_log(dir.path());
    second.reset_log(dir.path());
    ASSERT_NE(first.log_path(), second.log_path());
    first.append_message(1, "first");
    second.append_message(1, "second");
    EXPECT_EQ(testsupport::read_file(first.log_path()), "first\n");
    EXPECT_EQ(testsupport::read_file(second.log_path()), "second\n");
}

TEST(CaseLog, EmptyDirectoryMeansTheCurrentDirectory)
{
    ScratchDir dir("log-cwd");
    const auto old = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    {
        DuvaneCase session;
        session.reset_log("");
        EXPECT_EQ(session.log_path().rfind("duva-", 0), 0u) << session.log_path();
        EXPECT_TRUE(std::filesystem::exists(dir / session.log_path()));
    }
    std::filesystem::current_path(old);
}

TEST(CaseLog, ConcurrentMessagesNeverInterleave)
{
    os::set_console_override(0);
    ScratchDir dir("log-threads");
    DuvaneCase session;
    session.reset_log(dir.path());
    const std::string line(60, 'x');
    {
        // The real console: a captured std::cout would not be safe to share between threads.
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&] {
                for (int i = 0; i < 100; ++i) Info(session) << line;
            });
        for (auto& t : threads) t.join();
    }
    std::istringstream log(testsupport::read_file(session.log_path()));
    std::string got;
    int count = 0;
    while (std::getline(log, got)) {
        EXPECT_EQ(got, line);
        ++count;
    }
    EXPECT_EQ(count, 400);
    EXPECT_EQ(drain(session).size(), 400u);
    os::set_console_override(-1);
}
