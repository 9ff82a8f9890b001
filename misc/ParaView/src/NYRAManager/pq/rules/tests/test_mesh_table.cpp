// Rows of the component mesh table from mesh-status lists.
#include <gtest/gtest.h>

#include "MeshTable.hpp"

using namespace nyramanager;

namespace {

const Rgb red{255, 200, 200}, yellow{255, 255, 200}, green{200, 255, 200};

// Passed to meshTable as the source of component labels, called with the component's index from 0.
std::string name(int c) { return "component" + std::to_string(c); }

// Records a failure and returns an empty table, since gtest's ASSERT macros cannot be used in a
// function that returns a value.
MeshTable table(const std::vector<int>& list)
{
    const std::optional<MeshTable> t = meshTable(list, name);
    EXPECT_TRUE(t);
    return t ? *t : MeshTable{};
}

} // namespace

TEST(MeshTable, OneComponentUpToDate)
{
    // The list holds the component count, then four numbers per component (external mark, state,
    // status, elapsed seconds), then the final mesh's status and the merged mesh's state, status
    // and seconds. With n components that makes 5 + 4n entries, here 9.
    const MeshTable t = table({1, 0, 0, 2, 0, 2, 0, 2, 0});
    ASSERT_EQ(t.count, 1);
    // One row per component, then the merged and the final mesh. An ASSERT, because the loop below
    // indexes three rows.
    ASSERT_EQ(t.rows.size(), 3u);
    const char* labels[] = {"component0", "Merged mesh", "Final mesh"};
    const char* buttons[] = {"Build", "Merge", "Mesh all"};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(t.rows[r].label, labels[r]);
        EXPECT_EQ(t.rows[r].colour, green);
        EXPECT_EQ(t.rows[r].buttonText, buttons[r]);
        EXPECT_TRUE(t.rows[r].buttonEnabled);
        EXPECT_EQ(t.rows[r].hasToggle, r < 2);
        EXPECT_EQ(t.rows[r].toggleEnabled, r < 2);
        EXPECT_FALSE(t.rows[r].takeOffDisplay);
    }
    EXPECT_EQ(t.rows[0].component, 0);
    // The merged mesh goes by the number after the last component, which equals the count.
    EXPECT_EQ(t.rows[1].component, 1);
}

TEST(MeshTable, MissingComponentMeshBlocksMerge)
{
    // The component's status is 0, so it has no mesh to show or merge, but it can still be built.
    const MeshTable t = table({1, 0, 0, 0, 0, 2, 0, 2, 0});
    EXPECT_EQ(t.rows[0].colour, red);
    EXPECT_FALSE(t.rows[0].toggleEnabled);
    EXPECT_TRUE(t.rows[0].buttonEnabled);
    EXPECT_FALSE(t.rows[1].buttonEnabled); // Merge
    EXPECT_TRUE(t.rows[1].toggleEnabled);
    EXPECT_TRUE(t.rows[2].buttonEnabled); // Mesh all
}

TEST(MeshTable, RunningComponentShowsElapsedTimeAndLocksButtons)
{
    const MeshTable t = table({2, 0, 3, 2, 3725, 1, 0, 1, 0, 1, 0, 2, 0});
    EXPECT_EQ(t.rows[0].buttonText, "Meshing... 01:02:05");
    EXPECT_EQ(t.rows[1].label, "component1 (ext)");
    EXPECT_EQ(t.rows[1].colour, yellow);
    // One running component locks the buttons of all four rows, not just its own.
    for (const MeshRow& row : t.rows)
        EXPECT_FALSE(row.buttonEnabled) << row.label;
    EXPECT_FALSE(t.rows[0].toggleEnabled);
    EXPECT_FALSE(t.rows[1].toggleEnabled); // status 1
    EXPECT_TRUE(t.rows[2].toggleEnabled);  // merged mesh: up to date and idle
    EXPECT_EQ(t.rows[3].colour, yellow);   // final mesh status 1
}

TEST(MeshTable, BusyRowsTakeLaterMeshesOffTheDisplay)
{
    // Component 0 starting: component 1 and the merged mesh go off the display.
    const MeshTable starting = table({2, 0, 2, 2, 0, 0, 0, 2, 0, 2, 0, 2, 0});
    EXPECT_EQ(starting.rows[0].buttonText, "Meshing...");
    EXPECT_TRUE(starting.rows[0].takeOffDisplay);
    EXPECT_TRUE(starting.rows[1].takeOffDisplay);
    EXPECT_TRUE(starting.rows[2].takeOffDisplay);
    EXPECT_TRUE(starting.rows[0].toggleEnabled); // state 2 does not disable its toggle

    // Only component 1 aborting: component 0 stays on the display.
    const MeshTable aborting = table({2, 0, 0, 2, 0, 0, 6, 2, 9, 2, 0, 2, 0});
    // Rows before the busy one keep their display; the busy row and the component meshes after it
    // lose theirs.
    EXPECT_FALSE(aborting.rows[0].takeOffDisplay);
    EXPECT_TRUE(aborting.rows[1].takeOffDisplay);
    EXPECT_EQ(aborting.rows[1].buttonText, "Aborting...");
    EXPECT_FALSE(aborting.rows[1].toggleEnabled);
    EXPECT_FALSE(aborting.rows[0].buttonEnabled);

    // The merge running: every component stays shown, the merged mesh goes off.
    const MeshTable merging = table({1, 0, 0, 2, 0, 0, 3, 2, 61});
    EXPECT_FALSE(merging.rows[0].takeOffDisplay);
    EXPECT_TRUE(merging.rows[1].takeOffDisplay);
    EXPECT_EQ(merging.rows[1].buttonText, "Meshing... 00:01:01");
    EXPECT_FALSE(merging.rows[0].buttonEnabled);
    EXPECT_FALSE(merging.rows[2].buttonEnabled);
    EXPECT_EQ(merging.rows[2].colour, red);
}

TEST(MeshTable, StatusColoursAndButtonTexts)
{
    // Statuses outside 0 to 2 have no colour, so the result is an empty optional.
    EXPECT_EQ(meshStatusColour(0), red);
    EXPECT_EQ(meshStatusColour(1), yellow);
    EXPECT_EQ(meshStatusColour(2), green);
    EXPECT_FALSE(meshStatusColour(3));
    EXPECT_FALSE(meshStatusColour(-1));
    EXPECT_EQ(meshButtonText(3, 0, "Build"), "Meshing... 00:00:00");
    // Hours grow beyond two digits: 360000 s is 100 h.
    EXPECT_EQ(meshButtonText(3, 360000, "Build"), "Meshing... 100:00:00");
    // The elapsed time matters only in the running state 3; here 10 s are given and the idle text
    // comes back.
    EXPECT_EQ(meshButtonText(4, 10, "Merge"), "Merge");
    EXPECT_EQ(meshButtonText(1, 10, "Build"), "Build");
}

TEST(MeshTable, IncompleteListsAreRefused)
{
    // Refused in turn: no count at all, a negative count, 8 entries where one component needs 9,
    // and 9 where two need 13.
    for (const std::vector<int>& list : std::vector<std::vector<int>>{
             {}, {-1, 0, 0, 0, 0}, {1, 0, 0, 2, 0, 2, 0, 2}, {2, 0, 0, 2, 0, 2, 0, 2, 0}})
        EXPECT_FALSE(meshTable(list, name)) << list.size();
    // A count of 0 is valid and needs just the five fixed entries; the merged and final rows
    // remain.
    const std::optional<MeshTable> none = meshTable({0, 2, 0, 2, 0}, name);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->rows.size(), 2u);
    EXPECT_TRUE(none->rows[0].buttonEnabled); // nothing to merge, nothing missing
}
