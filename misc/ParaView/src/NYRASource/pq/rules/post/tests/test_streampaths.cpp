// Stream paths through the components.
#include "StreamPaths.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace nyra::post;
using Lines = std::vector<std::string>;

namespace
{
// These values must match the patch types the path search tests for. A type of -1, used in the
// table below, marks an unused patch.
enum
{
  In = 0,
  Out = 1,
  InIf = 20,
  OutIf = 21,
  FrsIf = 22
};

// Each pair is a patch type and the zero-based index of the neighbouring component, with -1 for no
// neighbour. Patches are named p0, p1 and so on by position.
PanelComponent component(std::vector<std::pair<int, int>> patches)
{
  PanelComponent c;
  int i = 0;
  for (const auto& [type, neighbour] : patches)
    c.patches.push_back({ "p" + std::to_string(i++), type, 0, neighbour });
  return c;
}
}

TEST(StreamPaths, Table)
{
  // Rows number the components from 1, while neighbours count from 0: indices 0, 1, 2 give
  // "1,2,3". A step needs an OutIf patch on one side and an InIf patch pointing back on the other.
  // With "two joined", the paths of one component come before the longer one.
  const struct
  {
    const char* what;
    std::vector<PanelComponent> components;
    Lines rows;
  } cases[] = {
    { "three in series",
      { component({ { In, -1 }, { OutIf, 1 } }), component({ { InIf, 0 }, { OutIf, 2 } }),
        component({ { InIf, 1 }, { Out, -1 } }) },
      { "1,2,3" } },
    { "one component", { component({ { In, -1 }, { Out, -1 } }) }, { "1" } },
    { "two joined",
      { component({ { In, -1 }, { Out, -1 }, { OutIf, 1 } }), component({ { In, -1 }, { Out, -1 }, { InIf, 0 } }) },
      { "1", "2", "1,2" } },
    { "interface on one side only",
      { component({ { In, -1 }, { Out, -1 }, { OutIf, 1 } }), component({ { In, -1 }, { Out, -1 } }) },
      { "1", "2" } },
    { "neighbour out of range",
      { component({ { In, -1 }, { OutIf, 2 }, { OutIf, -1 } }), component({ { InIf, 0 }, { Out, -1 } }) }, {} },
    { "freestream joins nothing",
      { component({ { In, -1 }, { FrsIf, 1 } }), component({ { FrsIf, 0 }, { Out, -1 } }) }, {} },
    { "no inlet", { component({ { Out, -1 } }) }, {} },
    { "unused patches", { component({ { -1, 0 }, { In, -1 }, { Out, -1 } }) }, { "1" } },
  };
  for (const auto& c : cases)
    EXPECT_EQ(streamPathRows(c.components, static_cast<int>(c.components.size())), c.rows) << c.what;
}

// From component 2 the way back to 1 is closed because 1 is already on the path. There is no row
// "2", since component 2 has no inlet of its own.
TEST(StreamPaths, ACycleIsWalkedOnce)
{
  // 1 -> 2 -> 1 in a loop, each with an outlet: no path passes a component twice.
  const std::vector<PanelComponent> components = { component({ { In, -1 }, { Out, -1 }, { OutIf, 1 }, { InIf, 1 } }),
    component({ { InIf, 0 }, { OutIf, 0 }, { Out, -1 } }) };
  EXPECT_EQ(streamPathRows(components, 2), (Lines{ "1", "1,2" }));
}

TEST(StreamPaths, OnlyTheCountedComponentsAreRead)
{
  const std::vector<PanelComponent> components = { component({ { In, -1 }, { OutIf, 1 } }),
    component({ { InIf, 0 }, { Out, -1 } }) };
  EXPECT_EQ(streamPathRows(components, 2), (Lines{ "1,2" }));
  // With a count of 1 the neighbour index 1 is out of range, so the path has no outlet to reach. A
  // count above the size of the vector, such as 50, is limited to the components present.
  EXPECT_TRUE(streamPathRows(components, 1).empty());
  EXPECT_TRUE(streamPathRows(components, 0).empty());
  EXPECT_EQ(streamPathRows(components, 50), (Lines{ "1,2" }));
}

TEST(StreamPaths, EveryComponentOfAFullGraphAtMostOnce)
{
  // Ten components, every one joined to every other both ways: the search ends soon, and no
  // path names a component twice.
  std::vector<PanelComponent> components;
  // Nine inlets and up to eight components in between allow 986409 different paths to component 9,
  // so the result must be capped by MaxStreamPaths for the search to end soon.
  for (int c = 0; c < 10; ++c)
  {
    std::vector<std::pair<int, int>> patches = { { In, -1 } };
    for (int k = 0; k < 10; ++k)
      if (k != c)
      {
        patches.push_back({ InIf, k });
        patches.push_back({ OutIf, k });
      }
    if (c == 9)
      patches.push_back({ Out, -1 });
    components.push_back(component(patches));
  }
  // This relies on the inlet having been pushed first for every component.
  components[9].patches.erase(components[9].patches.begin());  // only 9 has an outlet, 0..8 inlets
  const auto paths = streamPaths(components, 10);
  ASSERT_FALSE(paths.empty());
  EXPECT_LE(paths.size(), MaxStreamPaths);
  // The direct path comes first, ahead of the detours through other components.
  EXPECT_EQ(paths.front(), (std::vector<int>{ 0, 9 }));
  for (const auto& path : paths)
  {
    // Sorting puts equal indices next to each other, where adjacent_find sees them. It is done on
    // a copy because the check of the last component needs the original order.
    std::vector<int> sorted = path;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(path.back(), 9);
  }
}
