// Candidate lines of the post-processing tables and the field lists by physical model.
#include "PostProcessingCandidates.h"
#include "PostProcessingFields.h"

#include "NYRADefaults.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace nyra::post;
using Lines = std::vector<std::string>;

namespace
{
// Types: 0 inlet, 1 outlet, 7 wall, 9 hub, 10 shroud, 11 blade, 19 cutWater, 20/21 interfaces,
// 4 rotationAMI, 22 freestreamInterface.
PanelComponent component(std::vector<PanelPatch> patches)
{
  // The other members keep their defaults, which make the component present and give it a patch
  // list.
  PanelComponent c;
  c.patches = std::move(patches);
  return c;
}

// A stator in frame 0 and a rotor in the rotating frame 1.
std::vector<PanelComponent> statorRotor()
{
  // The braces give name, type, frame and neighbour, the neighbour being a component index from 0.
  // The patches "unused" and "ami" are there to show that their types land in none of the
  // efficiency columns.
  return { component({ { "in", 0, 0 }, { "casing", 7, 0 }, { "toRotor", 21, 0, 1 }, { "unused", -1, 0 } }),
    component({ { "fromStator", 20, 1, 0 }, { "blade", 11, 1 }, { "hub", 9, 1 }, { "shroud", 10, 1 },
      { "ami", 4, 1 }, { "out", 1, 1 } }) };
}
}

TEST(PostProcessingCandidates, EfficiencyColumnsFollowFlagsAndRotatingFrames)
{
  // The second argument says for each frame index whether that frame rotates: frame 0 does not and
  // frame 1 does. The wall "casing" lies in frame 0 and so is missing from the torque column.
  const EfficiencyCandidates c = efficiencyCandidates(statorRotor(), { 0, 1 });
  EXPECT_EQ(c.inlet, (Lines{ "1:in", "2:fromStator" }));
  EXPECT_EQ(c.torque, (Lines{ "2:blade", "2:hub", "2:shroud" }));
  EXPECT_EQ(c.outlet, (Lines{ "1:toRotor", "2:out" }));
}

TEST(PostProcessingCandidates, EfficiencyTorqueNeedsAKnownRotatingFrame)
{
  // No frame list, or a frame index outside it: not rotating.
  EXPECT_TRUE(efficiencyCandidates(statorRotor(), {}).torque.empty());
  auto components = statorRotor();
  // Frame 7 lies beyond the two-entry list, so only the blade drops out while the hub and shroud
  // stay.
  components[1].patches[1].frame = 7;
  EXPECT_EQ(efficiencyCandidates(components, { 0, 1 }).torque, (Lines{ "2:hub", "2:shroud" }));
}

TEST(PostProcessingCandidates, MissingComponentsCountButOfferNothing)
{
  auto components = statorRotor();
  // The absent component goes in front, so the numbers of the others move up by one: "1:in"
  // becomes "2:in".
  components.insert(components.begin(), PanelComponent{ false, false });
  const EfficiencyCandidates c = efficiencyCandidates(components, { 0, 1 });
  EXPECT_EQ(c.inlet, (Lines{ "2:in", "3:fromStator" }));
  EXPECT_EQ(wallPatchCandidates(components), (Lines{ "2:casing", "3:blade", "3:hub", "3:shroud" }));
}

TEST(PostProcessingCandidates, WallPatchesIgnoreFrames)
{
  // The casing is offered here although its frame does not rotate, which is what sets this list
  // apart from the torque column.
  EXPECT_EQ(wallPatchCandidates(statorRotor()), (Lines{ "1:casing", "2:blade", "2:hub", "2:shroud" }));
  // Types outside the table have no flags.
  EXPECT_TRUE(wallPatchCandidates({ component({ { "x", 99 }, { "y", -7 } }) }).empty());
}

TEST(PostProcessingCandidates, BladeToBladeMeshesListComponentsThenTheirWalls)
{
  std::vector<PanelComponent> components = { component({ { "hub", 9 }, { "blade", 11 }, { "in", 0 } }),
    component({ { "wall1", 7 } }) };
  // A component's bare number stands for the whole component and comes before its walls. The inlet
  // patch gets no line.
  EXPECT_EQ(bladeToBladeMeshCandidates(components), (Lines{ "1", "1:hub", "1:blade", "2", "2:wall1" }));
  EXPECT_EQ(wallPatchCandidates(components), (Lines{ "1:hub", "1:blade", "2:wall1" }));
  // A component without a patch list still has its line.
  components.push_back(PanelComponent{ true, false });
  // The third component offers its number alone, as it has no patches to add.
  EXPECT_EQ(bladeToBladeMeshCandidates(components).back(), "3");
}

TEST(PostProcessingCandidates, SurfaceSamplesOfferCutWater)
{
  const std::vector<PanelComponent> components = { component({ { "hub", 9 }, { "in", 0 }, { "blade", 11 } }),
    component({ { "cw", 19 } }) };
  // The cutWater type, 19, counts as a wall type, so "cw" is listed beside the hub and the blade.
  EXPECT_EQ(wallPatchCandidates(components), (Lines{ "1:hub", "1:blade", "2:cw" }));
}

TEST(PostProcessingCandidates, CircMeanOffersComponentsWithPatchLists)
{
  // Default components have a patch list that is merely empty, so all three are offered. Clearing
  // hasPatchList below removes the second, and the third keeps its number.
  std::vector<PanelComponent> components(3);
  EXPECT_EQ(circMeanMeshCandidates(components), (Lines{ "1", "2", "3" }));
  components[1].hasPatchList = false;
  EXPECT_EQ(circMeanMeshCandidates(components), (Lines{ "1", "3" }));
}

TEST(PostProcessingFields, BladeToBladeLabelsFollowTheModel)
{
  const auto& table = NYRASourceSetup::BladeToBladeViewFields;
  // Model 2 offers 18 labels with perfectGas and 17 with Boussinesq, the difference being the
  // total temperature. Model 0 lacks that label even with perfectGas. Model 1 offers 15, and its
  // list no longer ends with the density.
  const struct
  {
    int model;
    const char* eos;
    size_t count;
    const char* last;
    bool withTTot;
  } cases[] = {
    { 1, "perfectGas", 15, "Urt", false },
    { 2, "perfectGas", 18, "density (rho)", true },
    { 3, "perfectGas", 18, "density (rho)", true },
    { 2, "Boussinesq", 17, "density (rho)", false },
    { 0, "perfectGas", 17, "density (rho)", false },
  };
  for (const auto& c : cases)
  {
    const Lines labels = offeredFieldLabels(table, fieldOffer(c.model, c.eos));
    // This has to be an ASSERT, since front and back below are undefined on an empty list.
    ASSERT_EQ(labels.size(), c.count) << c.model << " " << c.eos;
    EXPECT_EQ(labels.front(), "pressure (p)");
    EXPECT_EQ(labels.back(), c.last);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "total temperature (TTot)"), c.withTTot ? 1 : 0);
  }
}

TEST(PostProcessingFields, AddTranslatesKeysToLabels)
{
  const auto& table = NYRASourceSetup::BladeToBladeViewFields;
  EXPECT_EQ(fieldLabelForKey(table, "p"), "pressure (p)");
  EXPECT_EQ(fieldLabelForKey(table, "T"), "temperature (T)");
  // Text that is already a label comes back unchanged, and so does a key the table does not know,
  // such as "nonsense" below.
  EXPECT_EQ(fieldLabelForKey(table, "pressure (p)"), "pressure (p)");
  EXPECT_EQ(fieldLabelForKey(table, "U,LIC"), "velocity (U) with LIC");
  EXPECT_EQ(fieldLabelForKey(table, "nonsense"), "nonsense");
}

TEST(PostProcessingFields, PassiveScalarsJoinAndLeaveTheChoices)
{
  const Lines& standard = probeStandardFields();
  ASSERT_EQ(standard.size(), 19u);
  EXPECT_EQ(standard.back(), "Uart");
  // Scalars go after the 19 standard fields in the order given, so A and B land at indices 19 and
  // 20.
  Lines lines = syncedFieldLines(standard, standard, { "A", "B" });
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[19], "A");
  EXPECT_EQ(lines[20], "B");
  // Both scalars gone in one refresh, a third one new.
  lines = syncedFieldLines(lines, standard, { "C" });
  EXPECT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines.back(), "C");
  Lines offered = standard;
  offered.push_back("C");
  // The offered names are the standard fields and C, so A is dropped here. In the next line the
  // empty piece between the two commas goes as well.
  EXPECT_EQ(cleanedFieldList("p,A,U", offered), "p,U");
  EXPECT_EQ(cleanedFieldList("p,,C", offered), "p,C");
  EXPECT_EQ(cleanedFieldList("", offered), "");
}

TEST(PostProcessingFields, SnapshotValues)
{
  EXPECT_EQ(snapshotStandardFields().size(), 22u);
  // The value has no line feed after its last name, unlike the one ReportSectionList::value
  // writes.
  EXPECT_EQ(snapshotFieldsValue("p,U"), "2\np\nU");
  EXPECT_EQ(snapshotFieldsValue("p,U,T"), "3\np\nU\nT");
  EXPECT_EQ(snapshotFieldsValue("p"), "1\np");
  // The count line is skipped and not checked: it says 5 here, yet the single name is returned. A
  // line feed at the end yields an empty last name, as the next line shows.
  EXPECT_EQ(countedListNames("5\nk"), (Lines{ "k" }));
  EXPECT_EQ(countedListNames("2\np\nU\n"), (Lines{ "p", "U", "" }));
  EXPECT_EQ(dataFileGraphs().at(5), "flowRateVsTotalPressureRatio-all");
  EXPECT_EQ(dataFileGraphs().size(), 10u);
}

TEST(PostProcessingFields, OnlyNamesThatLeftTheChoicesAreDropped)
{
  // B is in both lists and C is new, so only A has left. Passing just the names that left to
  // fieldListWithout is what lets it keep names it does not know, such as "dye" below.
  EXPECT_EQ(removedNames({ "A", "B" }, { "B", "C" }), Lines{ "A" });
  EXPECT_EQ(fieldListWithout("p,A,U", { "A" }), "p,U");
  // A scalar that a loaded setup names before its scalars arrive stays.
  EXPECT_EQ(fieldListWithout("p,dye,U", { "A" }), "p,dye,U");
  EXPECT_EQ(fieldListWithout("", { "A" }), "");
}
