// The exported interface, driven through its C functions only.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "InterfaceSupport.hpp"
#include "SessionTmp.hpp"
#include "TestSupport.hpp"
#include "runtime/Duvane.h"

namespace fs = std::filesystem;
using namespace interfacetest;
using testsupport::CoutCapture;
using testsupport::read_file;
using testsupport::ScratchDir;
using testsupport::write_file;

// Calling duva_close first puts the library into the uninitialized state, whatever ran earlier in
// the same process. The eight refusals below depend on that state, so the calls must stay ahead of
// duva_init.
TEST(Lifecycle, VersionInitAndRefusalsBeforeInit)
{
    EXPECT_EQ(duva_version(), 1934);
    ASSERT_EQ(duva_close(), 0);

    // A session can be created, drained and read before duva_init; only the working calls are
    // refused. Draining here empties the queue so that the later count covers the refused calls
    // alone.
    DuvaneCase* session = duva_new_session();
    ASSERT_NE(session, nullptr);
    drain(session);
    // Starts null so that the check after the refused duva_write_case shows that a refusal leaves
    // the output pointer alone.
    char* dirName = nullptr;
    int job = -1;
    EXPECT_EQ(duva_setup_from_string(session, "class empty", "", &job, 0x20), 1);
    EXPECT_EQ(duva_setup_from_file(session, "x.nyra", &job, 0x20), 1);
    EXPECT_EQ(duva_exec_case(session, &job, ".", nullptr, 0x30, nullptr), 1);
    EXPECT_EQ(duva_set_file_entry(session, "system/controlDict", "endTime", "1", 0), 1);
    EXPECT_EQ(duva_rename_file_entry(session, "system/controlDict", "endTime", "x", 0), 1);
    EXPECT_EQ(duva_delete_file_entry(session, "system/controlDict", "endTime"), 1);
    EXPECT_EQ(duva_write_file(session, "system/controlDict", "."), 1);
    EXPECT_EQ(duva_write_case(session, nullptr, &dirName), 1);
    EXPECT_EQ(dirName, nullptr);
    // Eight refused calls must give exactly eight messages: two setups, one execution, three entry
    // edits and two writes. A call added above or a second message from one of them changes this
    // count.
    const auto refused = drain(session);
    ASSERT_EQ(refused.size(), 8u);
    for (const auto& m : refused) {
        EXPECT_EQ(m.first, 3);
        EXPECT_EQ(m.second, "Please use the initialization routine first!");
    }

    // Both calls return 0, but only the first prints the CPU block. Capturing them separately
    // shows that a repeated duva_init succeeds without printing anything.
    std::string first, second;
    {
        CoutCapture capture;
        EXPECT_EQ(duva_init(), 0);
        first = capture.text();
    }
    {
        CoutCapture capture;
        EXPECT_EQ(duva_init(), 0);
        second = capture.text();
    }
    EXPECT_NE(first.find("\nCPU information\n    cores: "), std::string::npos) << first;
    EXPECT_EQ(second, "");
    EXPECT_TRUE(drain(session).empty()) << "start-up messages go to the console only";
    EXPECT_EQ(duva_close_session(session), 0);
    EXPECT_EQ(duva_close_session(nullptr), 0);
}

// Adds nothing to Session; the separate name groups the tests, and gtest builds a new fixture
// object for each of them.
class WriteCase : public Session
{
};

TEST_F(WriteCase, EmptyClassWritesNumberedCasesAndMovesTheLog)
{
    ScratchDir dir;
    // The job pointer may be null when the caller does not need the number. With 0x20 the setup
    // has finished when the call returns, so duva_write_case can follow at once; the Jobs tests
    // pass 0 and have to wait.
    ASSERT_EQ(duva_setup_from_string(session, "class empty\n", "", nullptr, 0x20), 0);
    std::vector<std::string> cases;
    for (int i = 0; i < 2; ++i) {
        // A null name asks the library to choose the directory and hand back its path. That string
        // belongs to the caller and is released with std::free, so it is copied into cases first.
        char* name = nullptr;
        ASSERT_EQ(duva_write_case(session, dir.path().c_str(), &name), 0);
        ASSERT_NE(name, nullptr);
        cases.push_back(name);
        std::free(name);
        const auto messages = drain(session);
        ASSERT_FALSE(messages.empty());
        // Only the last message is compared, because the lines about the individual files come
        // before it.
        EXPECT_EQ(messages.back(), Message(1, "\nWrite case DONE!"));
    }
    // Two writes into the same base directory get different numbers, 0 and then 1, so the second
    // does not overwrite the first.
    EXPECT_EQ(cases[0], dir / "nyracase0");
    EXPECT_EQ(cases[1], dir / "nyracase1");

    for (const auto& caseDir : cases) {
        const std::string list = read_file(caseDir + "/case-files.txt");
        // The list has a fixed order: itself, the log, the setup, then the system files by name.
        // The log's full name is not known in advance, so entry 1 is checked by prefix and suffix
        // only, and the exact comparison starts at entry 2.
        std::istringstream lines(list);
        std::vector<std::string> names;
        for (std::string line; std::getline(lines, line);) names.push_back(line);
        ASSERT_EQ(names.size(), 6u) << list;
        EXPECT_EQ(names[0], "case-files.txt");
        EXPECT_EQ(names[1].rfind("duva-", 0), 0u);
        EXPECT_EQ(names[1].substr(names[1].size() - 4), ".log");
        EXPECT_EQ(std::vector<std::string>(names.begin() + 2, names.end()),
                  (std::vector<std::string>{"setup-empty.nyra", "system/controlDict", "system/fvSchemes",
                                            "system/fvSolution"}));
        // The setup text is stored unchanged, in a file named after its class: "class empty" gives
        // setup-empty.nyra.
        EXPECT_EQ(read_file(caseDir + "/setup-empty.nyra"), "class empty\n");
        EXPECT_EQ(foam_value(caseDir + "/system/controlDict", "application"), "unknown");
        EXPECT_EQ(foam_value(caseDir + "/system/controlDict", "endTime"), "2000");
        EXPECT_EQ(foam_value(caseDir + "/system/fvSchemes", "divSchemes/default"), "Gauss linear");
        EXPECT_EQ(foam_value(caseDir + "/system/fvSolution", "FoamFile/object"), "fvSolution");
    }
    // The log lives in the latest case and holds the lines of both writes.
    std::string logName;
    // The log is found by its extension because its name varies. The list in the first case still
    // names a log, although the file itself has moved on to the second case, which the last loop
    // of this test confirms.
    for (const auto& entry : fs::directory_iterator(cases[1]))
        if (entry.path().extension() == ".log") logName = entry.path().string();
    ASSERT_FALSE(logName.empty());
    const std::string log = read_file(logName);
    EXPECT_NE(log.find("Writing file \"" + cases[0] + "/system/controlDict\"..."), std::string::npos) << log;
    EXPECT_NE(log.find("Writing file \"" + cases[1] + "/system/controlDict\"..."), std::string::npos);
    for (const auto& entry : fs::directory_iterator(cases[0])) EXPECT_NE(entry.path().extension(), ".log");
}

TEST_F(WriteCase, NamedCaseDirectories)
{
    ScratchDir dir;
    ASSERT_EQ(duva_setup_from_string(session, "class empty", "", nullptr, 0x20), 0);
    struct Case
    {
        std::string base;
        std::string name;
        std::string expected;
    };
    // The rows cover a plain base, a base with a trailing slash, which must not show in the
    // result, and an absolute name. The absolute name wins over the base: "/nonexistent" is not
    // there, and the write still succeeds.
    const std::vector<Case> cases = {
        {dir.path(), "fan", dir / "fan"},
        {dir.path() + "/", "pump", dir / "pump"},
        {"/nonexistent", dir / "absolute", dir / "absolute"},
    };
    for (const auto& c : cases) {
        // A non-null name is taken as the directory to write, in contrast to the numbered cases,
        // where null asks for a generated one. The cast is needed because the C parameter is a
        // char** that serves for input and output.
        char* name = const_cast<char*>(c.name.c_str());
        ASSERT_EQ(duva_write_case(session, c.base.c_str(), &name), 0) << c.name;
        EXPECT_TRUE(fs::exists(c.expected + "/system/controlDict")) << c.expected;
    }
    drain(session);
    // Neither "none" nor "deeper" exists, and the write fails instead of creating the missing
    // parents. The message joins base and name and ends with the system's reason.
    char* missing = const_cast<char*>("deeper/case");
    EXPECT_EQ(duva_write_case(session, (dir / "none").c_str(), &missing), 1);
    EXPECT_TRUE(has_message(drain(session), 3,
                            "Failed to create the case directory \"" + dir / "none/deeper/case" +
                                "\": No such file or directory."));
}

TEST_F(WriteCase, UnknownClassListsTheRegisteredOnesAndShortBuffersKeepTheMessage)
{
    // Empties the queue so that the next message read is the error of the setup below, not
    // something left from the fixture.
    drain(session);
    EXPECT_EQ(duva_setup_from_string(session, "class foo\n", "", nullptr, 0x20), 1);
    char small[8];
    // This text has 27 characters. A size of 27 leaves no room for the terminator, so the call
    // returns -1 and keeps the message, twice in a row; a size of 28 delivers it and returns its
    // level, 3.
    const std::string first = "Unsupported case type \"foo\"";
    EXPECT_EQ(duva_get_next_message(session, first.size(), small), -1);
    EXPECT_EQ(duva_get_next_message(session, first.size(), small), -1);
    std::vector<char> exact(first.size() + 1);
    EXPECT_EQ(duva_get_next_message(session, exact.size(), exact.data()), 3);
    EXPECT_EQ(std::string(exact.data()), first);
    const auto rest = drain(session);
    ASSERT_GE(rest.size(), 2u);
    EXPECT_EQ(rest[0], Message(1, "Supported types are:"));
    // Entry 0 is the heading, so the types start at 1 and the order check at 2. Comparing the
    // heading with the first type would fail, since "S" sorts after a tab.
    for (size_t i = 1; i < rest.size(); ++i) {
        EXPECT_EQ(rest[i].first, 1);
        EXPECT_EQ(rest[i].second.substr(0, 1), "\t");
        if (i > 1) EXPECT_LT(rest[i - 1].second, rest[i].second) << "name order";
    }
    EXPECT_TRUE(has_message(rest, 1, "\tnyra"));
    // A return of 0 means the queue is empty, which differs from -1 for a message that does not
    // fit.
    EXPECT_EQ(duva_get_next_message(session, 100, small), 0);

    // The setup reader's warnings reach the session; the file carries the class name.
    ScratchDir dir;
    // Warnings have level 2 and do not fail the setup, which still returns 0. The second "a"
    // replaces the first, and the open quote on "b" is taken to run to the end of its line.
    EXPECT_EQ(duva_setup_from_string(session, "class empty\na 1\na 2\nb 'open\n", "", nullptr, 0x20), 0);
    const auto warnings = drain(session);
    EXPECT_EQ(warnings, (std::vector<Message>{
                            {2, "Duplicate definition of the keyword \"a\". Using the last one."},
                            {2, "Unterminated quoted string value for the keyword \"b\". Assuming it spans the "
                                "rest of the line."}}));
}

TEST_F(WriteCase, SetupFromFile)
{
    ScratchDir dir;
    write_file(dir / "sub/setup.nyra", "class empty\n");
    int job = -1;
    EXPECT_EQ(duva_setup_from_file(session, (dir / "sub/setup.nyra").c_str(), &job, 0x20), 0);
    EXPECT_EQ(duva_setup_from_file(session, (dir / "missing.nyra").c_str(), &job, 0x20), 1);
    // The queue may also hold messages of the successful setup before it, so the error is searched
    // for. The drain leaves the queue empty, which lets the directory case below compare the whole
    // list.
    EXPECT_TRUE(has_message(drain(session), 3, "Can't open file \"" + dir / "missing.nyra" + "\"."));
    // A directory is no setup file, and no command file.
    EXPECT_EQ(duva_setup_from_file(session, (dir / "sub").c_str(), &job, 0x20), 1);
    EXPECT_EQ(drain(session),
              (std::vector<Message>{{3, "Can't read the setup file \"" + dir / "sub" + "\": not a regular file."}}));
    // duva_command_file returns 3 when the file cannot be read as a command file, here a directory
    // and in the Jobs tests a missing file. A refused command gives 1 instead.
    EXPECT_EQ(duva_command_file(session, 0, dir.path().c_str(), "sub"), 3);
}

class FileEntries : public Session
{
};

TEST_F(FileEntries, SetRenameDeleteAndWrite)
{
    ScratchDir dir;
    ASSERT_EQ(duva_set_file_entry(session, "system/controlDict", "endTime", "500", 0), 0);
    ASSERT_EQ(duva_set_file_entry(session, "system/controlDict", "functions/probe/type", "probes", 0), 0);
    // The last argument selects what is set: 0 a plain value, ':' a list. The list "libs" has to
    // exist before "libs:0" can fill its first element, so these two calls keep this order.
    ASSERT_EQ(duva_set_file_entry(session, "system/controlDict", "libs", "", ':'), 0);
    ASSERT_EQ(duva_set_file_entry(session, "system/controlDict", "libs:0", "\"libA.so\"", 0), 0);
    ASSERT_EQ(duva_rename_file_entry(session, "system/controlDict", "deltaT", "deltaX", 0), 0);
    ASSERT_EQ(duva_delete_file_entry(session, "system/controlDict", "purgeWrite"), 0);
    // Deleting what is not there creates nothing.
    ASSERT_EQ(duva_delete_file_entry(session, "system/controlDict", "nothere/deeper"), 0);
    // Deleting from a file the session does not know succeeds, yet must not create that file. The
    // later duva_write_file on "constant/none" proves it by failing with "not yet created".
    ASSERT_EQ(duva_delete_file_entry(session, "constant/none", "x"), 0);
    ASSERT_EQ(duva_write_file(session, "system/controlDict", dir.path().c_str()), 0);
    const std::string file = dir / "system/controlDict";
    EXPECT_EQ(foam_value(file, "endTime"), "500");
    EXPECT_EQ(foam_value(file, "functions/probe/type"), "probes");
    // The test never set deltaT, so the 1 read under deltaX is the value the entry already had:
    // renaming changes the key and keeps the value.
    EXPECT_EQ(foam_value(file, "deltaX"), "1");
    const std::string text = read_file(file);
    EXPECT_EQ(text.find("purgeWrite"), std::string::npos);
    EXPECT_EQ(text.find("nothere"), std::string::npos);
    EXPECT_NE(text.find("libs\n(\n     \"libA.so\"\n);"), std::string::npos) << text;
    drain(session);
    EXPECT_EQ(duva_write_file(session, "constant/none", dir.path().c_str()), 1);
    EXPECT_EQ(drain(session), (std::vector<Message>{{3, "The file \"constant/none\" was not yet created."}}));

    // A file not in the session becomes a dictionary with a header.
    ASSERT_EQ(duva_set_file_entry(session, "constant/transportProperties", "nu", "1e-05", 0), 0);
    ASSERT_EQ(duva_write_file(session, "constant/transportProperties", dir.path().c_str()), 0);
    EXPECT_EQ(foam_value(dir / "constant/transportProperties", "nu"), "1e-05");
    EXPECT_EQ(foam_value(dir / "constant/transportProperties", "FoamFile/class"), "dictionary");
}

// The case's own file is edited in place: one value changes, every other character stays.
TEST_F(FileEntries, EditCaseFileKeepsEverythingElse)
{
    ScratchDir dir;
    const std::string file = dir / "system/fvSolution";
    // The text is full of things that mislead a simple search: braces and a semicolon inside a
    // comment, quoted pattern keys, dictionaries on one line, dimensions before a value, a comment
    // after a value, and the key U in several dictionaries. An edit has to follow the path and
    // leave the rest byte for byte.
    const std::string original =
        "FoamFile\n{\n    version 2.0;\n    format ascii;\n    class dictionary;\n    object fvSolution;\n}\n"
        "// a comment { ; }\n#include \"extra\"\n"
        "solvers\n{\n    p\n    {\n        solver GAMG;\n        tolerance 1e-07;\n    }\n"
        "    \"(U|k|omega)\"\n    {\n        solver smoothSolver;\n        nSweeps 2;\n    }\n}\n"
        "SIMPLE\n{\n    nNonOrthogonalCorrectors 0;\n    residualControl { p 1e-4; U 1e-4; }\n}\n"
        "boundingCoeffs\n{\n    pMin [0 2 -2 0 0 0 0]  -50000;\n    UMax 1000;\n}\n"
        "relaxationFactors\n{\n    fields { p 0.2; }\n    equations\n    {\n        U 0.5; /* velocity */\n"
        "        \"(k|epsilon|omega|nuTilda)\" 0.6;\n    }\n}\n"
        "// ************************************************************************* //\n";
    // The original includes "extra", so the file must exist for foam_value to read the edited case
    // through OpenFOAM.
    write_file(dir / "system/extra", "extra 1;\n");
    struct Case
    {
        std::string entry, value;
        std::string from, to;  // the text replaced; an empty from: to is added before "}" or at the end
    };
    // Six rows replace a value; the last two add one. For "relaxationFactors/fields/rho" the
    // dictionary is on one line, so "{ p 0.2; }" becomes "{ p 0.2; rho 0.05; }" on that line.
    // Nothing of the PIMPLE path exists, so the whole chain is appended after the final comment,
    // four spaces deeper per level.
    const std::vector<Case> cases = {
        {"relaxationFactors/fields/p", "0.25", "fields { p 0.2; }", "fields { p 0.25; }"},
        {"relaxationFactors/equations/\"(k|epsilon|omega|nuTilda)\"", "0.7", "nuTilda)\" 0.6;", "nuTilda)\" 0.7;"},
        {"relaxationFactors/equations/U", "0.4", "U 0.5; /*", "U 0.4; /*"},
        {"SIMPLE/nNonOrthogonalCorrectors", "2", "nNonOrthogonalCorrectors 0;", "nNonOrthogonalCorrectors 2;"},
        {"SIMPLE/residualControl/U", "1e-5", "U 1e-4; }", "U 1e-5; }"},
        {"boundingCoeffs/UMax", "500", "UMax 1000;", "UMax 500;"},
        {"relaxationFactors/fields/rho", "0.05", "fields { p 0.2; }", "fields { p 0.2; rho 0.05; }"},
        {"PIMPLE/residualControl/U/tolerance", "1e-4", "", "PIMPLE\n{\n    residualControl\n    {\n        U\n        {\n"
                                                            "            tolerance 1e-4;\n        }\n    }\n}\n"},
    };
    for (const auto& c : cases) {
        // Every row starts from the original text, so the edits do not add up and the rows can be
        // reordered.
        write_file(file, original);
        ASSERT_EQ(duva_edit_case_file(session, dir.path().c_str(), "system/fvSolution", c.entry.c_str(), c.value.c_str()), 0)
            << c.entry;
        // The expected text is built by replacing the first place where from occurs. A new row
        // therefore needs a from that is in the original and long enough to hit the right spot; if
        // it is not found, std::string::replace throws.
        std::string expected = original;
        if (c.from.empty())
            expected += c.to;
        else
            expected.replace(expected.find(c.from), c.from.size(), c.to);
        EXPECT_EQ(read_file(file), expected) << c.entry;
        // The solver entry is not touched by any row, so reading it back shows that the whole file
        // still parses, beyond matching as text.
        EXPECT_EQ(foam_value(file, "solvers/p/solver"), "GAMG") << "OpenFOAM reads the edited file: " << c.entry;
    }
    // A sub-dictionary missing inside an existing one goes before its closing brace, indented.
    write_file(file, original);
    // Here "solvers" exists and "T" does not. The new block follows the last solver, at four
    // spaces for its name and eight for its entry, directly before the brace that closes
    // "solvers".
    ASSERT_EQ(duva_edit_case_file(session, dir.path().c_str(), "system/fvSolution", "solvers/T/solver", "PBiCG"), 0);
    EXPECT_NE(read_file(file).find("    }\n    T\n    {\n        solver PBiCG;\n    }\n}\nSIMPLE"), std::string::npos)
        << read_file(file);
    EXPECT_EQ(foam_value(file, "solvers/T/solver"), "PBiCG");

    // Refusals leave the file as it was, with the reason.
    write_file(file, original);
    drain(session);
    // Two paths do not fit the structure: "solvers/p" ends at a dictionary, which a value may not
    // replace, and "SIMPLE/nNonOrthogonalCorrectors/x" tries to go below a plain value. One
    // comparison after both shows that neither changed the file.
    EXPECT_EQ(duva_edit_case_file(session, dir.path().c_str(), "system/fvSolution", "solvers/p", "1"), 1);
    EXPECT_TRUE(has_message(drain(session), 3,
                            "The entry \"solvers/p\" of \"" + file + "\" cannot be set: \"solvers/p\" is a dictionary."));
    EXPECT_EQ(duva_edit_case_file(session, dir.path().c_str(), "system/fvSolution", "SIMPLE/nNonOrthogonalCorrectors/x", "1"), 1);
    EXPECT_EQ(read_file(file), original);
    // Two braces open and only one closes. The requested entry is itself complete, but the edit is
    // refused because the file as a whole does not parse, and the broken text stays as it is.
    write_file(dir / "broken/system/fvSolution", "solvers { p { solver GAMG; }\n");
    EXPECT_EQ(duva_edit_case_file(session, (dir / "broken").c_str(), "system/fvSolution", "solvers/p/solver", "PCG"), 1);
    EXPECT_EQ(read_file(dir / "broken/system/fvSolution"), "solvers { p { solver GAMG; }\n");
    // A missing case directory is an error and is not created, unlike the session files above,
    // which come into being when set.
    EXPECT_EQ(duva_edit_case_file(session, (dir / "none").c_str(), "system/fvSolution", "a", "1"), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "none"));
    EXPECT_EQ(duva_edit_case_file(session, dir.path().c_str(), "../outside", "a", "1"), 1);
    // After the successful edits and the refusals alike, no file with this suffix may be left
    // beside the edited one.
    EXPECT_FALSE(std::filesystem::exists(dir / "system/fvSolution.duvane-edit"));
}

TEST_F(FileEntries, Refusals)
{
    drain(session);
    struct Case
    {
        const char* file;
        const char* entry;
        int kind;
        std::string error;
    };
    // Each row must give exactly one error. "system/../../outside" shows why looking at the start
    // of the name is not enough: "system/.." is back at the case directory, and the next ".."
    // leaves it.
    const std::vector<Case> cases = {
        {"system/controlDict", "endTime", 5, "Invalid entry type."},
        {"system/fvSolution", "earlyTermination/skip:1", 0,
         "Invalid entry specification \"earlyTermination/skip:1\""},
        {"system/controlDict", "", 0, "Invalid entry specification \"\""},
        {"/tmp/outside", "a", 0, "Invalid case file name \"/tmp/outside\"."},
        {"system/../../outside", "a", 0, "Invalid case file name \"system/../../outside\"."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(duva_set_file_entry(session, c.file, c.entry, "1", c.kind), 1) << c.error;
        EXPECT_EQ(drain(session), (std::vector<Message>{{3, c.error}}));
    }
    // Deletion applies the same check to the file name, although it accepts a well-formed name
    // that the session does not know.
    EXPECT_EQ(duva_delete_file_entry(session, "../x", "a"), 1);
    EXPECT_EQ(drain(session), (std::vector<Message>{{3, "Invalid case file name \"../x\"."}}));
}

TEST(Buffers, MonitoredValuesOfMissingJobs)
{
    // This test has no fixture, so it initializes the library and opens and closes its own
    // session.
    ASSERT_EQ(duva_init(), 0);
    DuvaneCase* session = duva_new_session();
    size_t count = 7;
    char names[10];
    float values[5];
    // A new session has no jobs, so 0 is refused just as -1 is, and the message repeats the number
    // that was asked for.
    EXPECT_EQ(duva_get_monitored_quantities(session, 0, &count, names, sizeof names, values, 5), 1);
    EXPECT_EQ(duva_get_residuals(session, -1, &count, names, sizeof names, values, 5), 1);
    EXPECT_EQ(drain(session), (std::vector<Message>{{3, "No such job 0"}, {3, "No such job -1"}}));
    EXPECT_EQ(duva_close_session(session), 0);
}

class Jobs : public Session
{
};

TEST_F(Jobs, BackgroundSetupIsFollowedAndItsSlotReused)
{
    // The second round is what proves the reuse: it gets job 0 again only if the first round
    // released its slot. Setting job to -1 beforehand makes sure the 0 comes from the call.
    for (int round = 0; round < 2; ++round) {
        int job = -1;
        ASSERT_EQ(duva_setup_from_string(session, "class nyra\n", "", &job, 0), 0);
        EXPECT_EQ(job, 0) << "the freed slot is reused";
        unsigned char progress[128];
        // Filled with 0xff so that the 128 zeros counted below can only have been written by
        // duva_progress.
        std::memset(progress, 0xff, sizeof progress);
        EXPECT_EQ(duva_progress(session, job, progress), 0);
        EXPECT_EQ(std::count(progress, progress + 128, 0), 128);
        // duva_check_completition returns 1 while the job runs. The loop gives up after 1000
        // pauses of 10 ms, about ten seconds, so a job that hangs fails the next check and does
        // not block there.
        for (int i = 0; i < 1000 && duva_check_completition(session, job) == 1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(duva_check_completition(session, job), 0);
        EXPECT_EQ(duva_wait_for_completition(session, job), 0) << "no type: nothing to write";
        drain(session);
        // After the wait the job no longer exists and its progress is refused. The completion
        // check still returns 0, so 0 means "not running" and does not tell whether the job ever
        // existed.
        EXPECT_EQ(duva_progress(session, job, progress), 1);
        EXPECT_EQ(drain(session), (std::vector<Message>{{3, "No such job 0"}}));
        EXPECT_EQ(duva_check_completition(session, job), 0);
    }
    // Waiting for a number that has no job returns 0 at once, even for -1. Asking for progress is
    // stricter and reports the missing job, here with a null buffer.
    EXPECT_EQ(duva_wait_for_completition(session, 17), 0);
    EXPECT_EQ(duva_wait_for_completition(session, -1), 0);
    EXPECT_EQ(duva_progress(session, -1, nullptr), 1);
    EXPECT_EQ(drain(session), (std::vector<Message>{{3, "No such job -1"}}));

    // A setup that does not read, and the routines still missing, refuse with an error, never a success.
    int job = -1;
    ScratchDir dir;  // the case log moves into the directory of the execution
    // A failed setup leaves nothing to execute, so the execution after it asks for a setup again.
    // Both errors are collected before the drain and checked together.
    EXPECT_EQ(duva_setup_from_string(session, "type fan\n", "", &job, 0x20), 1);
    EXPECT_EQ(duva_exec_case(session, &job, dir.path().c_str(), nullptr, 0x30, nullptr), 1);
    const auto messages = drain(session);
    EXPECT_TRUE(has_message(messages, 3, "Initialization failed."));
    EXPECT_TRUE(has_message(messages, 3, "Call setup routine first."));
    EXPECT_EQ(duva_check_completition(session, job), 0) << "a synchronous job is gone after the call";
}

TEST_F(Jobs, CommandsOfClassNyra)
{
    ScratchDir dir;
    DuvaneCase* fresh = duva_new_session();
    // Even "help" needs a setup first, because the commands belong to the class of the case. The
    // refusal comes before the command file is looked for.
    EXPECT_EQ(duva_command(fresh, 0, ".", "help"), 1);
    EXPECT_EQ(duva_command_file(fresh, 0, ".", "duva-command.txt"), 1);
    EXPECT_EQ(drain(fresh), (std::vector<Message>{{3, "Cannot command case without setting it up first."},
                                                 {3, "Cannot command case without setting it up first."}}));
    EXPECT_EQ(duva_close_session(fresh), 0);

    ASSERT_EQ(duva_setup_from_string(session, "class nyra\n", "", nullptr, 0x20), 0);
    drain(session);
    const std::vector<Message> help = {
        {1, "Available commands:"},
        {1, "    help       - display this help"},
        {1, "    next       - jump to final iteration for current data point"},
        {1, "    abort      - abort execution of the meshing / calculation after the next step"},
        {1, "    quitwrite - quit execution of the calculation after the next step, write the last state"},
        {1, "    suspend    - pause the job (as with SIGTSTP)"},
        {1, "    continue   - un-pause the job (as with SIGCONT)"},
        {1, "    exit       - abort execution of the meshing / calculation immediately"},
        {1, "    kill       - immediatelly exit Duvane"},
        {1, "    (none)     - exit Duvane's command mode"},
    };
    // The short form and surrounding blanks, tabs and line ends are accepted and must give the
    // same ten lines in the same order.
    for (const char* word : {"help", "h", " \thelp \n"}) {
        EXPECT_EQ(duva_command(session, -1, dir.path().c_str(), word), 0);
        EXPECT_EQ(drain(session), help) << word;
    }
    // Command words are case-sensitive. An unknown word returns 1 without a message, while the
    // known words below return 1 with a reason, so the queue tells the two apart.
    EXPECT_EQ(duva_command(session, -1, dir.path().c_str(), "HELP"), 1);
    EXPECT_TRUE(drain(session).empty());
    for (const char* word : {"suspend", "s", "continue", "exit", "abort", "quitwrite"}) {
        EXPECT_EQ(duva_command(session, -1, dir.path().c_str(), word), 1) << word;
        EXPECT_EQ(drain(session), (std::vector<Message>{{3, "No such job -1"}})) << word;
    }
    // "next" is answered from the case setup, not from the job number: "class nyra" without a type
    // sets up nothing, so the reply asks for a setup even though job 0 does not exist either.
    EXPECT_EQ(duva_command(session, 0, dir.path().c_str(), "next"), 1);
    EXPECT_EQ(drain(session), (std::vector<Message>{{3, "Call setup routine first."}}));

    EXPECT_EQ(duva_command_file(session, 0, dir.path().c_str(), "duva-command.txt"), 3);
    // A file of nothing but white space holds no command and counts as success, not as an
    // unreadable file.
    write_file(dir / "empty.txt", " \n\t");
    EXPECT_EQ(duva_command_file(session, 0, dir.path().c_str(), "empty.txt"), 0);
    // Of "help", "bogus", "help" only the first is carried out. The single help text in the queue
    // shows that the third word was never reached, and the return value is 1.
    write_file(dir / "duva-command.txt", "help\nbogus\nhelp\n");
    EXPECT_EQ(duva_command_file(session, 0, dir.path().c_str(), "duva-command.txt"), 1);
    EXPECT_EQ(drain(session), help) << "stops at the first word that is not a command";
}

TEST_F(Jobs, OpenFoamLookup)
{
    ScratchDir dir;
    ASSERT_EQ(duva_setup_from_string(session, "class nyra\n", "", nullptr, 0x20), 0);
    drain(session);
    int job = -1;
    // An empty root given with meshing asked for is not found, whatever the environment says.
    EXPECT_EQ(duva_exec_case(session, &job, dir.path().c_str(), "", 0x24, nullptr), 1);
    EXPECT_EQ(drain(session), (std::vector<Message>{{3, "OpenFOAM not found. Either load the environment, or "
                                                       "specify root directory using the '-foam' option."}}));
    // The two trailing slashes are dropped, so the root is reported as "/usr/share/openfoam". The
    // bin and lib directories lie outside this root, and the test needs a machine with OpenFOAM
    // installed in these places.
    EXPECT_EQ(duva_exec_case(session, &job, dir.path().c_str(), "/usr/share/openfoam//", 0x24, nullptr), 1);
    const auto messages = drain(session);
    ASSERT_GE(messages.size(), 4u);
    EXPECT_EQ(std::vector<Message>(messages.begin(), messages.begin() + 4),
              (std::vector<Message>{{1, "OpenFOAM directories"},
                                    {1, "    root: /usr/share/openfoam"},
                                    {1, "    bin: /usr/bin"},
                                    {1, "    lib: /usr/lib"}}));
    // Found: the meshing routine itself then refuses a case without a case setup.
    EXPECT_TRUE(has_message(messages, 3, "Call setup routine first."));
    // The path is resolved before the setup is looked at: the session has no case setup here
    // either, yet the path error is the only message.
    EXPECT_EQ(duva_exec_case(session, &job, "no/such/dir", nullptr, 0x30, nullptr), 1);
    EXPECT_EQ(drain(session), (std::vector<Message>{{3, "Unable to expand path \"no/such/dir\"."}}));
}

TEST_F(Jobs, CleanKeepsWhatTheCaseWroteHoweverTheDirectoryIsSpelled)
{
    ScratchDir dir;
    ASSERT_EQ(duva_setup_from_string(session, "class empty", "", nullptr, 0x20), 0);
    const std::string caseDir = dir / "case";
    char* name = const_cast<char*>(caseDir.c_str());
    ASSERT_EQ(duva_write_case(session, nullptr, &name), 0);
    // The relative spellings are resolved against the working directory, which is shared by the
    // whole process, so it is saved here and restored below. The checks in between are EXPECTs,
    // which carry on after a failure and still reach the restore.
    const fs::path cwd = fs::current_path();
    fs::current_path(dir.path());
    // One directory in five spellings. The files to keep are listed relative to the case, so an
    // extra slash or a leading "./" must not stop them from being recognized and get them deleted.
    const std::vector<std::string> spellings = {"case", "case/", "./case", "./case//", caseDir};
    for (const auto& spelling : spellings) {
        // Cleaning removes these files, so they are made again for each spelling. Creating the
        // link also fails if the previous round left the old one behind.
        write_file(caseDir + "/100/U", "results");
        write_file(caseDir + "/system/extra", "x");
        // The link points to the parent of the case. Following it while deleting would reach
        // "outside.txt" and the case itself; only the link may go.
        fs::create_symlink(dir.path(), caseDir + "/link");
        write_file(dir / "outside.txt", "keep me");
        EXPECT_EQ(duva_clean(session, spelling.c_str()), 0) << spelling;
        EXPECT_FALSE(fs::exists(caseDir + "/100")) << spelling;
        EXPECT_FALSE(fs::exists(caseDir + "/system/extra")) << spelling;
        EXPECT_FALSE(fs::is_symlink(caseDir + "/link")) << spelling;
        EXPECT_TRUE(fs::exists(dir / "outside.txt")) << "links are not followed";
        for (const char* kept : {"case-files.txt", "setup-empty.nyra", "system/controlDict", "system/fvSchemes",
                                 "system/fvSolution"})
            EXPECT_TRUE(fs::exists(caseDir + "/" + kept)) << spelling << " " << kept;
        bool log = false;
        for (const auto& entry : fs::directory_iterator(caseDir)) log |= entry.path().extension() == ".log";
        EXPECT_TRUE(log) << spelling;
    }
    drain(session);
    // Null, empty and "/" are refused outright. "nowhere" fails for another reason: without a
    // case-files.txt there is no list of what to keep, so nothing is deleted.
    EXPECT_EQ(duva_clean(session, nullptr), 1);
    EXPECT_EQ(duva_clean(session, ""), 1);
    EXPECT_EQ(duva_clean(session, "/"), 1);
    EXPECT_EQ(duva_clean(session, "nowhere"), 1);
    fs::current_path(cwd);
    EXPECT_EQ(drain(session), (std::vector<Message>{{3, "Invalid directory!"},
                                                   {3, "Invalid directory!"},
                                                   {3, "Invalid directory!"},
                                                   {3, "File \"nowhere/case-files.txt\" does not exist. Cannot "
                                                       "clean."}}));
}

// A caller that asks for a case (0x40) is refused a nyra setup without "type", which sets up
// nothing; without the flag such a setup succeeds as before (the report comparison sets up "class nyra").
TEST_F(WriteCase, ASetupThatDescribesNoCaseIsRefusedWhenACaseIsAskedFor)
{
    // Four setups without a "type": no text, only a class, keywords of another kind, and bytes
    // that are no setup at all. 0x60 is 0x40 with 0x20, so the two calls differ only in asking for
    // a case. Other messages may come first, hence the check of the last one.
    for (const char* text : {"", "class nyra\n", "numberOfRegions 1\n1_componentName duct\n", "\x01\xff\x7f ; {"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(duva_setup_from_string(session, text, "", nullptr, 0x60), 1);
        const auto refused = drain(session);
        ASSERT_FALSE(refused.empty());
        EXPECT_EQ(refused.back(), Message(3, "The setup is not a case setup: it has no keyword \"type\"."));
        EXPECT_EQ(duva_setup_from_string(session, text, "", nullptr, 0x20), 0);
        drain(session);
    }
    ScratchDir dir;
    write_file(dir / "empty.nyra", "");
    const std::string path = dir / "empty.nyra";
    EXPECT_EQ(duva_setup_from_file(session, path.c_str(), nullptr, 0x60), 1);
    const auto messages = drain(session);
    ASSERT_FALSE(messages.empty());
    // The message names the resolved path, so the expected one goes through fs::canonical too; the
    // two would differ if the scratch directory were reached through a link.
    EXPECT_EQ(messages.back(),
              Message(3, "The setup file \"" + fs::canonical(path).string() + "\" is not a case setup: it has no keyword \"type\"."));
    // Classes other than nyra keep their own rules.
    EXPECT_EQ(duva_setup_from_string(session, "class empty\n", "", nullptr, 0x60), 0);
}

// An empty case directory never means the working directory.
TEST_F(WriteCase, AnEmptyCaseDirectoryIsRefused)
{
    ScratchDir dir;
    const fs::path cwd = fs::current_path();
    fs::current_path(dir.path());
    ASSERT_EQ(duva_setup_from_string(session, "class nyra\n", "", nullptr, 0x20), 0);
    int job = 7;
    // The two executions differ in their flags and in the last argument, yet both must stop at the
    // empty directory before doing anything else.
    EXPECT_EQ(duva_exec_case(session, &job, "", nullptr, 0x30, nullptr), 1);
    EXPECT_EQ(duva_exec_case(session, &job, "", nullptr, 0x50, const_cast<char*>("a.html")), 1);
    ASSERT_EQ(duva_setup_from_string(session, "class empty\n", "", nullptr, 0x20), 0);
    // An empty name is not the same as a null one: null asks for a numbered directory, while this
    // is refused, and the pointer must come back unchanged.
    char empty[] = "";
    char* name = empty;
    EXPECT_EQ(duva_write_case(session, ".", &name), 1);
    EXPECT_EQ(name, empty);
    fs::current_path(cwd);
    // Exactly three messages are expected, one for each refused call, so the two successful setups
    // must not add any of their own.
    EXPECT_EQ(drain(session), (std::vector<Message>{{3, "Invalid directory!"}, {3, "Invalid directory!"},
                                                   {3, "Invalid directory!"}}));
    EXPECT_TRUE(fs::is_empty(dir.path())) << "nothing written into the working directory";
}
