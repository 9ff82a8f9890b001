// The checkMesh log readers: error lines repeated as information, the cell count and its warnings.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TestSupport.hpp"
#include "runs/MeshLogChecks.hpp"
#include "runtime/DuvaneCase.hpp"

namespace {

// Empties the session's message queue in order, as pairs of level and text. pop_message returns
// false once nothing is left, so a second call gives only what was posted in between.
std::vector<std::pair<int, std::string>> drain(DuvaneCase& session)
{
    std::vector<std::pair<int, std::string>> all;
    std::pair<int, std::string> message;
    while (session.pop_message(message)) all.push_back(message);
    return all;
}

}  // namespace

TEST(MeshLogChecks, ErrorLinesBecomeInformation)
{
    struct Case
    {
        std::string log;
        std::vector<std::string> infos;
    };
    // A reported line keeps its own indent and gets four more spaces: two before the asterisks
    // become six. The line end goes, a carriage return included, and a last line without one is
    // still read. Lines marked OK or with a single asterisk are not reported.
    const std::vector<Case> cases = {
        {"  ***Error in face pyramids: 12 faces are incorrectly oriented.\n",
         {"      ***Error in face pyramids: 12 faces are incorrectly oriented."}},
        // Patterns 10 and 11 on one line: one message.
        {"***Number of non-orthogonality errors: 3 ***Error in face pyramids: 1\n",
         {"    ***Number of non-orthogonality errors: 3 ***Error in face pyramids: 1"}},
        {" ***Error in coupled point location: 4 points\n", {"     ***Error in coupled point location: 4 points"}},
        {"Illegal cells (less than 4 faces or out of range faces) found, number of cells: 2",
         {"    Illegal cells (less than 4 faces or out of range faces) found, number of cells: 2"}},
        {"    Faces with invalid vertex labels found, number of faces: 1\r\n    Mesh OK.\r\n",
         {"        Faces with invalid vertex labels found, number of faces: 1"}},
        {"Checking geometry...\n    Max skewness = 0.5 OK.\n  *Number of severely non-orthogonal faces: 2\n", {}},
        {" ***Max skewness = 5.2, 3 highly skew faces\n ***Zero or negative cell volume detected.\n",
         {"     ***Max skewness = 5.2, 3 highly skew faces", "     ***Zero or negative cell volume detected."}},
        {"", {}},
    };
    testsupport::ScratchDir scratch;
    for (const auto& c : cases) {
        // A new session for each row, so that messages of one log can't show up in the next.
        DuvaneCase session;
        testsupport::write_file(scratch / "checkMesh.log", c.log);
        checkMesh_errors(&session, scratch / "checkMesh.log");
        std::vector<std::string> infos;
        for (const auto& message : drain(session)) {
            // Level 1 is information: even mesh errors are passed on at this level here, not as
            // warnings.
            EXPECT_EQ(message.first, 1) << message.second;
            infos.push_back(message.second);
        }
        EXPECT_EQ(infos, c.infos) << c.log;
    }
}

TEST(MeshLogChecks, CellCount)
{
    struct Case
    {
        std::string log;
        int cells;
        bool warned;
    };
    // The first count wins, 10 and not 20. A result of 0 has two forms: without a "cells:" entry
    // the log is called invalid, and "cells:123456" without the space falls under this too,
    // whereas an entry with no readable number after it gives 0 silently.
    const std::vector<Case> cases = {
        {"Mesh stats\n    points:           130000\n    cells:            123456\n", 123456, false},
        {"    cells: 10\n    cells: 20\n", 10, false},
        {"    cells:123456\n", 0, true},
        {"", 0, true},
        {"    internal faces: 3\n", 0, true},
        {"    cells: many\n", 0, false},
        {"    cells:", 0, false},
    };
    testsupport::ScratchDir scratch;
    const std::string path = scratch / "checkMesh.log";
    for (const auto& c : cases) {
        DuvaneCase session;
        testsupport::write_file(path, c.log);
        EXPECT_EQ(checkMesh_cells(&session, path), c.cells) << c.log;
        const auto messages = drain(session);
        if (c.warned) {
            ASSERT_EQ(messages.size(), 1u) << c.log;
            // Exactly one warning, level 2, with the full path of the log.
            EXPECT_EQ(messages[0], std::make_pair(2, "checkMesh log file \"" + path + "\" is not valid."));
        } else {
            EXPECT_TRUE(messages.empty()) << c.log;
        }
    }
}

TEST(MeshLogChecks, MissingLogWarnsFromEachReader)
{
    DuvaneCase session;
    testsupport::ScratchDir scratch;
    const std::string path = scratch / "none.log";
    // Each reader opens the log itself and warns on its own, so calling both on a missing file
    // gives the same warning twice. The text differs from that for an empty log, which can be
    // opened but is not valid.
    checkMesh_errors(&session, path);
    EXPECT_EQ(checkMesh_cells(&session, path), 0);
    const auto warning = std::make_pair(2, "File \"" + path + "\" can't be opened.");
    EXPECT_EQ(drain(session), (std::vector<std::pair<int, std::string>>{warning, warning}));
}
