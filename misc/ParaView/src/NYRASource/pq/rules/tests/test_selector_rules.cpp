// Patch and interface selectors: entries offered and values stored.
#include "NYRASelectorRules.h"

#include <gtest/gtest.h>

using namespace nyra::rules;

namespace
{
// The selectors are tested as plain functions over a list of components, each a list of patches
// with name, category and, for interfaces, the component faced. The tests first build the entries
// offered and then turn a chosen entry into the value stored. Entries count components from 1,
// while the component faced counts from 0.
TEST(PatchSelector, OffersThePatchesOfTheHintsCategories)
{
  const SelectorComponents components = { { { "in1", 0 }, { "in2", 0 }, { "wall", 7 } }, { { "in3", 0 } } };
  const auto entries = patchEntries(components, selectorCategories("inlet"));
  EXPECT_EQ(entries, (std::vector<std::string>{ "1:in1", "1:in2", "2:in3" }));
  EXPECT_EQ(allPatchesText("inlet"), "All inlet patches");
  // Choosing the entry for all patches stores empty text; any other choice is stored as it stands.
  EXPECT_EQ(patchListValue("All inlet patches", "All inlet patches"), "");
  EXPECT_EQ(patchListValue("1:in1,2:in3", "All inlet patches"), "1:in1,2:in3");
}

TEST(PatchSelector, WallHintTakesBladeSubTypesAndCutWater)
{
  const auto categories = selectorCategories("wall shroud blade hub");
  // Four names from the hint, seven blade sub-types and cutWater make twelve.
  EXPECT_EQ(categories.size(), 4u + 7u + 1u);
  EXPECT_EQ(categories.back(), "cutWater");
  EXPECT_EQ(allPatchesText("wall shroud blade hub"), "All wall, shroud, blade, hub patches");
  // The slip patch (8) and the unused one (-1) fall outside those categories, so cap and cw are
  // left.
  const SelectorComponents components = { { { "cap", 18 }, { "cw", 19 }, { "slip", 8 }, { "unused", -1 } } };
  EXPECT_EQ(patchEntries(components, categories), (std::vector<std::string>{ "1:cap", "1:cw" }));
  EXPECT_TRUE(selectorCategories("").empty());
}

// Two outlet interfaces face two inlet interfaces here, yet one entry comes out, named after the
// first patch on each side.
TEST(InterfaceSelector, OneEntryPerComponentFacingAnInletInterface)
{
  const SelectorComponents components = { { { "blade", 11 }, { "out", 21, 1 }, { "out2", 21, 1 } },
    { { "in", 20, 0 }, { "in2", 20, 0 } } };
  const auto entries = interfaceEntries(components);
  EXPECT_EQ(entries, (std::vector<std::string>{ "1:out+2:in" }));
  // The entry shows "+" between the two sides, the stored value "|". interfaceValuePieces turns it
  // back and splits several pairs at the commas.
  EXPECT_EQ(interfaceListValue("1:out+2:in", entries), "1:out|2:in");
  EXPECT_EQ(interfaceListValue(allInterfacesText, entries), "1:out|2:in");
  EXPECT_EQ(interfaceValuePieces("1:out|2:in,3:a|1:b"), (std::vector<std::string>{ "1:out+2:in", "3:a+1:b" }));
}

TEST(InterfaceSelector, AllInterfacesNamesEveryOneAndNoneGivesEmpty)
{
  // A chain of three components: the middle one faces component 0 with its inlet side and
  // component 2 with its outlet side, so each joint gives one entry.
  const SelectorComponents components = { { { "o1", 21, 1 } }, { { "i2", 20, 0 }, { "o2", 21, 2 } },
    { { "i3", 20, 1 } } };
  const auto entries = interfaceEntries(components);
  EXPECT_EQ(entries, (std::vector<std::string>{ "1:o1+2:i2", "2:o2+3:i3" }));
  EXPECT_EQ(interfaceListValue(allInterfacesText, entries), "1:o1|2:i2,2:o2|3:i3");
  // Without entries the choice of all interfaces has nothing to name and stores empty text.
  EXPECT_EQ(interfaceListValue(allInterfacesText, {}), "");
}

// Three ways to lack a partner: position 5 lies beyond the list, -1 is unset, and the last
// neighbour exists but has just a wall.
TEST(InterfaceSelector, MissingNeighboursGiveNoEntry)
{
  EXPECT_TRUE(interfaceEntries({ { { "o", 21, 5 } } }).empty());
  EXPECT_TRUE(interfaceEntries({ { { "o", 21, -1 } } }).empty());
  EXPECT_TRUE(interfaceEntries({ { { "o", 21, 1 } }, { { "w", 7 } } }).empty());
}
}
