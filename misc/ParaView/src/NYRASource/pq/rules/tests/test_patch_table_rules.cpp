// Patch table and mesh-region selector: when the geometry is read again, the server's name lists,
// bounding-box faces, frames of new rows.
#include "NYRAPatchTableRules.h"

#include <gtest/gtest.h>

using namespace nyra::rules;

namespace
{
// These tests call free functions and one small state object with literal values, without a server
// or a widget. GeometryState is asked through changed, which answers whether to read and also
// remembers what it was given, so the order of the calls is part of the test. The other tests
// cover how server replies are split and what names, cells and frames new rows begin with.
TEST(Geometry, ReadsOnlyWhenSourcePathOrRegionChange)
{
  GeometryState state;
  EXPECT_TRUE(state.changed(0, "/stl", "r"));
  EXPECT_FALSE(state.changed(0, "/stl", "other region"));  // the region of an STL source does not count
  EXPECT_TRUE(state.changed(1, "/stl", ""));               // switching 0 <-> 1 reads again
  EXPECT_TRUE(state.changed(2, "/case", ""));
  EXPECT_FALSE(state.changed(2, "/case", ""));
  EXPECT_TRUE(state.changed(2, "/case", "fluid"));
  EXPECT_TRUE(state.changed(3, "", ""));
  // The same case was read two calls earlier, but only the latest source is remembered, so coming
  // back to it reads again.
  EXPECT_TRUE(state.changed(2, "/case", "fluid"));
  // An invalid source always reads and is not remembered.
  EXPECT_TRUE(state.changed(7, "", ""));
  EXPECT_TRUE(state.changed(7, "", ""));
  // The two calls with 7 left the remembered source at 2.
  EXPECT_EQ(state.source, 2);
}

// Two blanks in a row give an empty name between them. The replies differ on empty text: the
// region list then holds one empty name, the patch list none.
TEST(ServerReplies, NamesSplitAtSingleBlanks)
{
  EXPECT_EQ(replyRegionNames("a b"), (std::vector<std::string>{ "a", "b" }));
  EXPECT_EQ(replyRegionNames("a  b"), (std::vector<std::string>{ "a", "", "b" }));
  EXPECT_EQ(replyRegionNames(""), (std::vector<std::string>{ "" }));
  EXPECT_TRUE(replyPatchNames("").empty());
  EXPECT_EQ(replyPatchNames("hub blade"), (std::vector<std::string>{ "hub", "blade" }));
}

TEST(RefreshDialog, TextAndCentre)
{
  // The component index counts from 0 and the text from 1, so 1 shows as 2.
  EXPECT_EQ(refreshDialogText(1, 3), "Reading geometry for component 2 of 3, please wait...");
  // Half the size less one is taken off in whole numbers: 800 - 300/2 = 650, and 500 - 39/2 = 500
  // - 19 = 481.
  EXPECT_EQ(centredTopLeft(800, 500, 301, 40), std::make_pair(650, 481));
}

// The argument picks the axis whose two faces drop out, with 2 removing the y pair and 1 the x
// pair, while inlet and outlet stay. A face's type equals its position in the full list, so z_min
// as the eighth name is 7.
TEST(BoundingBox, FacesAcrossTheFlow)
{
  EXPECT_EQ(boundingBoxNames(),
    (std::vector<std::string>{ "bb_inlet", "bb_outlet", "x_max", "x_min", "y_max", "y_min", "z_max", "z_min" }));
  EXPECT_EQ(boundingBoxFaces(2),
    (std::vector<std::string>{ "bb_inlet", "bb_outlet", "x_max", "x_min", "z_max", "z_min" }));
  EXPECT_EQ(boundingBoxFaces(1),
    (std::vector<std::string>{ "bb_inlet", "bb_outlet", "y_max", "y_min", "z_max", "z_min" }));
  EXPECT_EQ(boundingBoxFaces(5), boundingBoxFaces(4));
  EXPECT_EQ(boundingBoxType("bb_inlet"), 0);
  EXPECT_EQ(boundingBoxType("bb_outlet"), 1);
  EXPECT_EQ(boundingBoxType("z_min"), 7);
  EXPECT_TRUE(isBoundingBoxName("x_max"));
  EXPECT_FALSE(isBoundingBoxName("hub"));
}

// The flag marks a rotating frame. Without a static frame the last one is taken, and without
// frames the name is empty.
TEST(Frames, NewRowsTakeTheFirstStaticFrame)
{
  EXPECT_EQ(staticFrameName({ { "rotor", true }, { "static", false }, { "other", false } }), "static");
  EXPECT_EQ(staticFrameName({ { "r1", true }, { "r2", true } }), "r2");
  EXPECT_EQ(staticFrameName({}), "");
  // Of two frames with the same name the later position counts; an unknown name gives 0, the same
  // answer as for the first frame.
  EXPECT_EQ(lastFramePosition({ { "a" }, { "b" }, { "a" } }, "a"), 2);
  EXPECT_EQ(lastFramePosition({ { "a" } }, "none"), 0);
}

TEST(NewRows, CellsAndEditingBySource)
{
  const NewRow stl = newRow("Inlet", 0, "static", false);
  EXPECT_EQ(std::vector<std::string>(stl.cells.begin(), stl.cells.end()),
    (std::vector<std::string>{ "Inlet", "(not used)", "static", "", "?", "?", "?", "", "-" }));
  EXPECT_TRUE(stl.editable[MinRefColumn]);
  EXPECT_FALSE(stl.editable[MxpColumn]);
  const NewRow foam = newRow("a", 2, "static", false);
  EXPECT_EQ(foam.cells[MinRefColumn], "N/A");
  EXPECT_EQ(foam.cells[GapRefColumn], "N/A");
  EXPECT_FALSE(foam.editable[GapRefColumn]);
  // The type is closed to editing when both conditions hold: the bounding-box flag is set and the
  // name is bb_inlet. The flag alone leaves x_min open, and the name alone leaves it open too.
  EXPECT_FALSE(newRow("bb_inlet", 0, "static", true).editable[TypeColumn]);
  EXPECT_TRUE(newRow("bb_inlet", 0, "static", false).editable[TypeColumn]);
  EXPECT_TRUE(newRow("x_min", 0, "static", true).editable[TypeColumn]);
  EXPECT_EQ(newRowValues(0).type, -1);
  EXPECT_EQ(newRowValues(1).type, 7);
  // Source 2 starts with unset layers and source 3 with 0.
  EXPECT_EQ(newRowValues(2).layers, -1);
  EXPECT_EQ(newRowValues(3).layers, 0);
}

// The order is by character code, where capitals come before small letters, so "Inlet" sorts ahead
// of "blade".
TEST(NewRows, UpperCaseNamesFirst)
{
  EXPECT_EQ(sortedPatchNames({ "hub", "blade", "Inlet", "Blade" }),
    (std::vector<std::string>{ "Blade", "Inlet", "blade", "hub" }));
}
}
