// Row rules of the patch table: cell encodings, category defaults, refinement groups, AMI partners,
// mixing planes shared with the neighbour component, the gap-level floor.
#include "NYRAPatchRowRules.h"
#include "NYRAPatchTableRules.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace nyra::rules;

namespace
{
// These tests drive the patch table's row rules against an in-memory context. A test changes the
// context's fields directly, adds rows through addRow, calls the setters of PatchRows and compares
// the cells, flags and notices that result. The rows read the context at the time of a call, so a
// field changed later, such as the gap switch, still takes effect. Counts written to a neighbour
// and critical messages are recorded here, so a test can check what went out of the table.
struct FakeContext : PatchTableContext
{
  std::string machine = "fan";
  bool gap = false;
  std::vector<std::string> frames = { "static", "rotor" };
  int position = 0;
  // One component without patches, the table's own at position 0; tests with neighbours put in a
  // longer list first.
  std::vector<std::vector<NeighbourPatch>> components = { {} };
  // One entry per write in call order: component, patch index, count.
  std::vector<std::tuple<int, int, int>> mxpWrites;
  std::vector<std::string> messages;

  std::string machineType() const override { return machine; }
  bool useGapRefinement() const override { return gap; }
  int frameCount() const override { return static_cast<int>(frames.size()); }
  // The index is not checked and the name is found each time, so the failing answer of this call
  // is not played through here.
  bool frameName(int i, std::string& name) const override
  {
    name = frames[static_cast<std::size_t>(i)];
    return true;
  }
  int componentPosition() const override { return position; }
  int componentCount() const override { return static_cast<int>(components.size()); }
  // Returns a copy, so the rules can change a neighbour's count through setNeighbourMxp alone.
  std::vector<NeighbourPatch> patchesOf(int k) const override { return components[static_cast<std::size_t>(k)]; }
  void setNeighbourMxp(int k, int i, int m) override
  {
    // The write is both logged and carried out, so a later patchesOf call shows the new count.
    mxpWrites.emplace_back(k, i, m);
    components[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)].mxp = m;
  }
  void critical(const std::string& message) override { messages.push_back(message); }
};

// A row as the patch table makes it: its first cells, then the sub-proxy's values in order.
PatchRow* addRow(PatchRows& rows, const std::string& name, int source = 0)
{
  // The cells come as for a row outside the bounding box, in the frame "static", which is also
  // frame 0 of the context.
  PatchRow* row = rows.append(newRow(name, source, "static", false).cells);
  const NewRowValues values = newRowValues(source);
  rows.setName(*row, name);
  rows.setCategory(*row, values.type);
  rows.setRefFrame(*row, 0);
  rows.setGroupped(*row, true);
  // The levels are set back to -1 after the category and the lock, so the row starts unset
  // whatever those two steps filled in.
  rows.setMinRef(*row, -1);
  rows.setMaxRef(*row, -1);
  rows.setLayers(*row, values.layers);
  rows.setNbrComponent(*row, -1);
  rows.setNbrPatch(*row, "");
  rows.setMxp(*row, -1);
  rows.setGapRef(*row, -1);
  return row;
}

// Copies the cells into a vector so that one comparison covers the whole row in column order.
std::vector<std::string> cells(const PatchRow& row)
{
  return std::vector<std::string>(row.cells.begin(), row.cells.end());
}

// A level is read up to the first non-digit, so "12 layers" gives 12, and text that does not start
// with a number gives -1. Writing is not the exact reverse: -1 and -2 both become "?", and a gap
// level uses "-" for unset.
TEST(PatchCells, Encodings)
{
  EXPECT_EQ(readLevel("?"), -1);
  EXPECT_EQ(readLevel("N/A"), -1);
  EXPECT_EQ(readLevel("-"), -1);
  EXPECT_EQ(readLevel("3"), 3);
  EXPECT_EQ(readLevel("12 layers"), 12);
  EXPECT_EQ(writeLevel(-1), "?");
  EXPECT_EQ(writeLevel(-2), "?");
  EXPECT_EQ(writeLevel(0), "0");
  EXPECT_EQ(readGapLevel("-"), -1);
  EXPECT_EQ(readGapLevel("4"), 4);
  EXPECT_EQ(writeGapLevel(-1), "-");
  EXPECT_EQ(writeGapLevel(5), "5");
  EXPECT_EQ(readCategory("(not used)"), -1);
  EXPECT_EQ(readCategory("wall"), 7);
  // Category names match by exact case; an unknown name reads like "(not used)".
  EXPECT_EQ(readCategory("Wall"), -1);
  EXPECT_EQ(readCategory("freestreamInterface"), 22);
  EXPECT_EQ(writeCategory(-1), "(not used)");
  EXPECT_EQ(writeCategory(15), "bladeTrailingEdge");
  EXPECT_EQ(categoryFlags(-1), 0);
  // Flags add up: an outlet interface counts as interface and as outlet, and 13 below as wall and
  // as blade.
  EXPECT_EQ(categoryFlags(21), InterfaceFlag | OutletFlag);
  EXPECT_EQ(categoryFlags(13), WallFlag | BladeFlag);
}

// The pair is minimum, then maximum. Machine names are compared by exact case, and an empty or
// unknown name falls back to 1 and 4: category 15 gives 3 and 3 for "pump" but 1 and 4 for "".
TEST(PatchCells, DefaultLevelsByMachineType)
{
  EXPECT_EQ(defaultLevels("pump", 15), std::make_pair(3, 3));
  EXPECT_EQ(defaultLevels("fan", 0), std::make_pair(0, 0));
  EXPECT_EQ(defaultLevels("compressor", 11), std::make_pair(2, 2));
  EXPECT_EQ(defaultLevels("", 15), std::make_pair(1, 4));
  EXPECT_EQ(defaultLevels("Pump", 7), std::make_pair(1, 4));
}

TEST(PatchRows, NewRowsOfAnStlDirectory)
{
  FakeContext context;
  PatchRows rows(context);
  const PatchRow* row = addRow(rows, "Inlet");
  // The layers cell reads "0" although newRow starts it as "?" for source 0; the setter calls in
  // addRow change it.
  EXPECT_EQ(cells(*row), (std::vector<std::string>{ "Inlet", "(not used)", "static", "", "?", "?", "0", "", "-" }));
  EXPECT_TRUE(row->locked);
  // An unused row is neither wall nor interface, so its layers and its count are both closed to
  // editing.
  EXPECT_FALSE(row->layersEditable);
  EXPECT_FALSE(row->mxpEditable);
  EXPECT_EQ(rows.refFrame(*row), 0);
}

// With source 2 the levels and layers stay "N/A" although addRow passes -1 through the same
// setters that give "?" for source 0. Source 3 differs in its layers, which start at 0 and can be
// edited.
TEST(PatchRows, NewRowsOfExternalMeshes)
{
  FakeContext context;
  PatchRows rows(context);
  const PatchRow* foam = addRow(rows, "a", 2);
  EXPECT_EQ(cells(*foam), (std::vector<std::string>{ "a", "wall", "static", "", "N/A", "N/A", "N/A", "", "N/A" }));
  const PatchRow* fluent = addRow(rows, "b", 3);
  EXPECT_EQ(fluent->cells[LayersColumn], "0");
  EXPECT_TRUE(fluent->layersEditable);
}

// One parameter set: the machine name, the category as its cell text, and the two levels expected.
struct DefaultCase
{
  const char* machine;
  const char* category;
  int minRef, maxRef;
};

// Holds no state; each case builds its own context and rows in the test body.
class CategoryDefaults : public ::testing::TestWithParam<DefaultCase>
{
};

TEST_P(CategoryDefaults, ALockedUnsetRowTakesTheMachineDefaults)
{
  const DefaultCase& c = GetParam();
  FakeContext context;
  context.machine = c.machine;
  PatchRows rows(context);
  PatchRow* row = addRow(rows, "te");
  // The defaults fill unset levels, so a row that already had one would make the checks below
  // meaningless.
  ASSERT_EQ(row->minRef(), -1);
  // For the first case readCategory gives 15, and the locked row on a "pump" goes from -1 and -1
  // to 3 and 3.
  rows.setCategory(*row, readCategory(c.category));
  EXPECT_EQ(row->minRef(), c.minRef);
  EXPECT_EQ(row->maxRef(), c.maxRef);
}

// The empty name and "noMachine" cover the fallback to 1 and 4. The fan inlet expects 0 and 0,
// which are real levels and not the unset -1.
INSTANTIATE_TEST_SUITE_P(Machines, CategoryDefaults,
  ::testing::Values(DefaultCase{ "pump", "bladeTrailingEdge", 3, 3 }, DefaultCase{ "", "bladeTrailingEdge", 1, 4 },
    DefaultCase{ "fan", "inlet", 0, 0 }, DefaultCase{ "turbine", "blade", 2, 2 },
    DefaultCase{ "noMachine", "wall", 1, 4 }, DefaultCase{ "stator", "outletInterface", 1, 1 }));

TEST(PatchRows, AnUnlockedRowKeepsItsUnsetLevels)
{
  FakeContext context;
  PatchRows rows(context);
  PatchRow* row = addRow(rows, "a");
  // The lock must go before the category is set; a row still locked at that moment would take the
  // machine defaults.
  rows.setGroupped(*row, false);
  rows.setCategory(*row, 15);
  EXPECT_EQ(row->cells[MinRefColumn], "?");
  EXPECT_EQ(row->cells[MaxRefColumn], "?");
}

// A row that enters a category with locked rows takes their levels, and their layers as well,
// which the machine defaults do not supply.
TEST(PatchRows, ALockedRowJoinsItsGroup)
{
  FakeContext context;
  PatchRows rows(context);
  PatchRow* blade = addRow(rows, "blade1");
  rows.setCategory(*blade, 11);
  rows.setMinRef(*blade, 2);
  rows.setMaxRef(*blade, 4);
  rows.setLayers(*blade, 5);
  // While addRow resets the new row's levels it is still unused, so the reset does not reach
  // blade1 in category 11.
  PatchRow* other = addRow(rows, "blade2");
  rows.setCategory(*other, 11);
  EXPECT_EQ(other->minRef(), 2);
  EXPECT_EQ(other->maxRef(), 4);
  EXPECT_EQ(other->layers(), 5);
}

TEST(PatchRows, LevelsSpreadOverLockedRowsOfTheCategory)
{
  FakeContext context;
  PatchRows rows(context);
  PatchRow* a = addRow(rows, "a");
  PatchRow* b = addRow(rows, "b");
  PatchRow* c = addRow(rows, "c");
  PatchRow* hub = addRow(rows, "hub");
  for (PatchRow* r : { a, b, c })
    rows.setCategory(*r, 7);
  rows.setCategory(*hub, 9);
  // Unlocking takes c out of the group but leaves the values it has, so it still shows maximum 1
  // after a goes to 3.
  rows.setGroupped(*c, false);
  rows.setMaxRef(*a, 3);
  EXPECT_EQ(b->maxRef(), 3);
  EXPECT_EQ(c->maxRef(), 1);
  EXPECT_EQ(hub->maxRef(), 1);
  // The change may start from any locked row of the group: here b passes its layers on to a.
  rows.setLayers(*b, 4);
  EXPECT_EQ(a->layers(), 4);
  EXPECT_EQ(c->layers(), 0);
  // Locking again takes the group's values.
  rows.setGroupped(*c, true);
  // The 3 came from a and the 4 from b; they replace the 1 and 0 that c kept while it was
  // unlocked.
  EXPECT_EQ(c->maxRef(), 3);
  EXPECT_EQ(c->layers(), 4);
}

TEST(PatchRows, InterfaceGroupsAreNarrowedToTheNeighbourComponent)
{
  FakeContext context;
  // Three components, so that the neighbour positions 1 and 2 used below exist.
  context.components = { {}, {}, {} };
  PatchRows rows(context);
  PatchRow* a = addRow(rows, "a");
  PatchRow* b = addRow(rows, "b");
  PatchRow* c = addRow(rows, "c");
  for (PatchRow* r : { a, b, c })
    rows.setCategory(*r, 20);
  rows.setNbrComponent(*a, 1);
  rows.setNbrComponent(*b, 1);
  rows.setNbrComponent(*c, 2);
  // Category and neighbour together make the group: the 5 reaches b, which also faces component 1,
  // while c faces component 2 and stays at 1.
  rows.setMaxRef(*a, 5);
  EXPECT_EQ(b->maxRef(), 5);
  EXPECT_EQ(c->maxRef(), 1);
}

// Layers given to a row that is no wall are dropped and the value stays 0. The category therefore
// has to be set before the layers, as for the last row.
TEST(PatchRows, LayersApplyToWallCategoriesOnly)
{
  FakeContext context;
  PatchRows rows(context);
  PatchRow* inlet = addRow(rows, "in");
  rows.setCategory(*inlet, 0);
  rows.setLayers(*inlet, 3);
  EXPECT_EQ(inlet->layers(), 0);
  PatchRow* unused = addRow(rows, "unused");
  rows.setLayers(*unused, 3);
  EXPECT_EQ(unused->layers(), 0);
  PatchRow* wall = addRow(rows, "w");
  rows.setCategory(*wall, 7);
  EXPECT_TRUE(wall->layersEditable);
  rows.setLayers(*wall, 3);
  EXPECT_EQ(wall->layers(), 3);
}

TEST(PatchRows, GapLevelNeverBelowTheMaximum)
{
  FakeContext context;
  PatchRows rows(context);
  PatchRow* row = addRow(rows, "w");
  rows.setCategory(*row, 7);
  rows.setMaxRef(*row, 4);
  // A gap level of 2 under a maximum of 4 is raised to 4, while -1 is let through because it means
  // unset.
  rows.setGapRef(*row, 2);
  EXPECT_EQ(row->cells[GapRefColumn], "4");
  rows.setGapRef(*row, -1);
  EXPECT_EQ(row->cells[GapRefColumn], "-");
  // An unset gap level stays unset when the maximum goes up.
  rows.setMaxRef(*row, 6);
  EXPECT_EQ(row->cells[GapRefColumn], "-");
  // With gap refinement on, raising the maximum lifts a set gap level.
  context.gap = true;
  // The maximum is 6 here, so 7 is kept as given; the step to 8 then overtakes it and pulls it up.
  rows.setGapRef(*row, 7);
  rows.setMaxRef(*row, 8);
  EXPECT_EQ(row->cells[GapRefColumn], "8");
}

TEST(PatchRows, AnAMIPatchWithoutPartnerIsMarkedInvalid)
{
  FakeContext context;
  PatchRows rows(context);
  PatchRow* row = addRow(rows, "ami");
  // Empties the queue that addRow filled, so the first and last notices checked below belong to
  // the category change.
  rows.takeNotices();
  rows.setCategory(*row, 4);
  EXPECT_EQ(row->nbrPatch, ":invalid:");
  const std::vector<Notice> notices = rows.takeNotices();
  ASSERT_FALSE(notices.empty());
  // The order matters to listeners: the partner is marked before the category is announced, so
  // whoever reacts to Category finds the marker in place.
  EXPECT_EQ(notices.front().signal, PatchSignal::NbrPatch);
  EXPECT_EQ(notices.back().signal, PatchSignal::Category);
  rows.setCategory(*row, 7);
  // Leaving the AMI category does not clear the marker.
  EXPECT_EQ(row->nbrPatch, ":invalid:");
  // A row with its partner keeps it.
  PatchRow* paired = addRow(rows, "b");
  // The partner goes in before the category, so the category change finds it filled.
  rows.setNbrPatch(*paired, "ami");
  rows.setCategory(*paired, 2);
  EXPECT_EQ(paired->nbrPatch, "ami");
}

TEST(PatchRows, ACategoryOutsideTheTableIsRefused)
{
  FakeContext context;
  PatchRows rows(context);
  PatchRow* row = addRow(rows, "a");
  rows.setCategory(*row, 7);
  // 23 lies just past freestreamInterface at 22. The row keeps its old category and the context
  // receives one message.
  rows.setCategory(*row, 23);
  EXPECT_EQ(row->cells[TypeColumn], "wall");
  ASSERT_EQ(context.messages.size(), 1u);
  EXPECT_EQ(context.messages[0], "Warning: Invalid patch category 23");
  // A negative number is not refused like 23 but turns the row into an unused one.
  rows.setCategory(*row, -5);
  EXPECT_EQ(row->cells[TypeColumn], "(not used)");
}

// Component 0 (this table) with an outletInterface row facing component 1.
struct InterfaceTable : ::testing::Test
{
  FakeContext context;
  // Must stay declared after the context, which it takes in its initialiser.
  PatchRows rows{ context };
  PatchRow* out = nullptr;
  void SetUp() override
  {
    // Each neighbour patch is category, component faced, count: a wall without either, and an
    // inlet interface that faces component 0 with a count of 3.
    context.components = { {}, { { 7, -1, -1 }, { 20, 0, 3 } } };
    out = addRow(rows, "out");
    rows.setCategory(*out, 21);
  }
};

TEST_F(InterfaceTable, TheCountComesFromThePatchFacingBack)
{
  EXPECT_TRUE(out->mxpEditable);
  EXPECT_EQ(out->mxp(), 0);  // no neighbour yet
  rows.setNbrComponent(*out, 1);
  // The value -2 asks the table to look the count up: in component 1 the wall is passed over, and
  // patch 1 faces back to component 0 and gives 3.
  rows.setMxp(*out, -2);
  EXPECT_EQ(out->mxp(), 3);
}

TEST_F(InterfaceTable, WithoutAPatchFacingBackTheCountIsZero)
{
  // The inlet interface now faces component 2 instead of this table, and the next line adds that
  // component so the position exists.
  context.components[1][1].nbrComponent = 2;
  context.components.push_back({});
  rows.setNbrComponent(*out, 1);
  rows.setMxp(*out, -2);
  EXPECT_EQ(out->mxp(), 0);
  EXPECT_TRUE(context.mxpWrites.empty());
}

TEST_F(InterfaceTable, ACountSpreadsToTheRowsAndTheNeighbourPatches)
{
  PatchRow* second = addRow(rows, "out2");
  rows.setCategory(*second, 21);
  rows.setNbrComponent(*out, 1);
  rows.setNbrComponent(*second, 1);
  // Drops what the two neighbour changes may have written, so the last entry below comes from
  // setMxp.
  context.mxpWrites.clear();
  rows.setMxp(*out, 2);
  EXPECT_EQ(second->mxp(), 2);
  ASSERT_FALSE(context.mxpWrites.empty());
  // Component 1, patch index 1, count 2.
  EXPECT_EQ(context.mxpWrites.back(), std::make_tuple(1, 1, 2));
  // The wall of the neighbour is no interface and is left alone.
  EXPECT_EQ(context.components[1][0].mxp, -1);
}

TEST_F(InterfaceTable, FreestreamAndOtherCategoriesShowNoCount)
{
  rows.setCategory(*out, 22);
  EXPECT_EQ(out->cells[MxpColumn], "");
  // The 4 is ignored for a freestream interface: the value stays -1 and the cell empty, unlike the
  // 0 of an interface without a partner.
  rows.setMxp(*out, 4);
  EXPECT_EQ(out->mxp(), -1);
  EXPECT_EQ(out->cells[MxpColumn], "");
  rows.setCategory(*out, 7);
  EXPECT_FALSE(out->mxpEditable);
  EXPECT_EQ(out->cells[MxpColumn], "");
}

// Notices carry row pointers, so one left behind for a removed row would point at a row that is
// gone. The address of a is compared here but not followed.
TEST(PatchRows, RemovedRowsLeaveNoNotices)
{
  FakeContext context;
  PatchRows rows(context);
  PatchRow* a = addRow(rows, "a");
  addRow(rows, "b");
  rows.remove(a);
  ASSERT_EQ(rows.rows().size(), 1u);
  for (const Notice& notice : rows.takeNotices())
    EXPECT_NE(notice.row, a);
}
}
