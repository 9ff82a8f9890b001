// The component canvas's graph input and text.
#include "ComponentCanvasGraph.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace nyra::post;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

TEST(ComponentCanvas, ComponentNamesFitGraphIdentifiers)
{
  // The index matters only for an empty name, where 2 gives "Co3". A leading digit gets an
  // underscore in front, and other characters that do not fit become one underscore each. The "ä"
  // becomes a single underscore too, although it takes two bytes in UTF-8.
  const struct
  {
    const char* name;
    int index;
    const char* graph;
  } cases[] = { { "1st stage", 0, "_1st_stage" }, { "fan-01", 0, "fan-01" }, { "", 0, "Co1" }, { "", 2, "Co3" },
    { "rotor<b>\"x\"", 0, "rotor_b__x_" }, { "Läufer", 0, "L_ufer" }, { "a b:c", 0, "a_b_c" } };
  for (const auto& c : cases)
    EXPECT_EQ(graphComponentName(c.name, c.index), c.graph) << c.name;
}

TEST(ComponentCanvas, GraphTextUsesTheFittedNames)
{
  PanelComponent stage;
  stage.name = "1st stage";
  stage.patches = { { "in", 0 }, { "out", 1 } };
  const std::string text = canvasGraphText(canvasGraphInput({ stage }, {}, { std::nullopt }, {}));
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(text.rfind("digraph components\n{\n", 0), 0u);
  EXPECT_NE(text.find("_1st_stage"), std::string::npos);
  EXPECT_EQ(text.find("1st stage"), std::string::npos);
}

TEST(ComponentCanvas, ConditionsStandForAllPatchesOrTheirOwn)
{
  std::vector<PanelComponent> components(2);
  components[0].patches = { { "inlet", 0 }, { "wall", 7 } };
  components[1].patches = { { "inlet", 0 }, { "in2", 0 }, { "out", 1 } };
  const Lines all = { "1:inlet", "2:inlet", "2:in2" };
  // An empty text, the "All" phrase and a text that starts with an empty piece stand for every
  // inlet patch. "2:in" is kept although component 2 has no patch of that name, so references are
  // not checked against the patches. With nullopt the condition still counts but refers to
  // nothing.
  const struct
  {
    std::optional<std::string> text;
    Lines references;
  } cases[] = { { std::string(), all }, { std::string("All inlet patches"), all }, { std::string(",2:in"), all },
    { std::string("2:in,2:in2"), { "2:in", "2:in2" } }, { std::nullopt, {} } };
  for (const auto& c : cases)
  {
    const CanvasGraphInput in = canvasGraphInput(components, {}, { c.text }, { std::string("All outlet patches") });
    EXPECT_EQ(in.inletConditions, 1);
    EXPECT_EQ(in.inletConditionPatches.at(0), c.references) << c.text.value_or("(none)");
    // Component 1 has no outlet patch, so "All outlet patches" comes down to the one of component
    // 2.
    EXPECT_EQ(in.outletConditionPatches.at(0), (Lines{ "2:out" }));
  }
}

TEST(ComponentCanvas, InterfacesFramesAndMixingPlanes)
{
  std::vector<PanelComponent> components(2);
  components[0].frame = 1;
  components[0].periodicSegments = 6;
  // Patches "a" and "b" share neighbour 1 and carry 3 and 5 as their last number; the expected
  // mixing plane value is 5. The 9 of "f" does not affect it. Neighbours 2 and -1 are outside the
  // two components, so "far" and "neg" leave the outlet maps empty.
  components[0].patches = { { "a", 20, 0, 1, 3 }, { "b", 20, 0, 1, 5 }, { "f", 22, 0, 1, 9 }, { "far", 21, 0, 2, 1 },
    { "neg", 21, 0, -1, 1 }, { "none", -1 }, { "ami", 4, 0, 1 } };
  components[1].frame = 4;
  const CanvasGraphInput in = canvasGraphInput(components, { "static", "rotor" }, {}, {});
  // Frame 1 gives "rotor", while frame 4 is past the two names and gives an empty one.
  EXPECT_EQ(in.frameNames, (Lines{ "rotor", "" }));
  EXPECT_EQ(in.periodicSegments.at(0), 6);
  EXPECT_EQ(in.inletInterfaces[0].at(1), (Lines{ "a", "b" }));
  EXPECT_EQ(in.inletMixingPlanes[0].at(1), 5);
  EXPECT_EQ(in.freestreamInterfaces[0].at(1), (Lines{ "f" }));
  EXPECT_TRUE(in.outletInterfaces[0].empty());
  EXPECT_TRUE(in.outletMixingPlanes[0].empty());
  EXPECT_EQ(in.componentNames, (Lines{ "Co1", "Co2" }));
}

TEST(ComponentCanvas, DotDrawsOddPatchNames)
{
  // The test needs the Graphviz dot program and is skipped where the shell does not find it.
  if (std::system("command -v dot >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no dot";
  std::vector<PanelComponent> components(2);
  components[0].name = "1st stage";
  // Quotes, angle brackets, backslashes and semicolons have a meaning in DOT text, so these names
  // make dot reject the graph if they are written without escaping.
  components[0].patches = { { "in\"<&>", 0 }, { "to rotor", 21, 0, 1 }, { "a\\b", 1 } };
  components[1].name = "Läufer";
  components[1].patches = { { "from stator", 20, 0, 0 }, { "out;x", 1 } };
  const std::string text =
    canvasGraphText(canvasGraphInput(components, {}, { std::string() }, { std::string("2:out;x,1:a\\b") }));
  // The process id keeps test runs that overlap from sharing a directory.
  const fs::path dir = fs::temp_directory_path() / ("nyra-canvas-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The temporary stream is closed at the end of this statement, so the whole text is on disk
  // before dot reads it.
  std::ofstream(dir / "graph.dot") << text;
  const std::string command = "dot -Tpng '" + (dir / "graph.dot").string() + "' -o '" + (dir / "graph.png").string() +
    "' 2>'" + (dir / "err.txt").string() + "'";
  const int rc = std::system(command.c_str());
  std::ifstream errors(dir / "err.txt");
  const std::string err((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
  EXPECT_EQ(rc, 0) << err << "\n" << text;
  EXPECT_EQ(err.find("Error"), std::string::npos) << err;
  // file_size throws for a missing file, so existence is tested first and a missing picture counts
  // as 0 bytes.
  EXPECT_GT(fs::exists(dir / "graph.png") ? fs::file_size(dir / "graph.png") : 0u, 100u);
  fs::remove_all(dir);
}
