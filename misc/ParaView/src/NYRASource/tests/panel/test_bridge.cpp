// The setup bridge's rules at the edges: paths, fluid defaults, default selections, field labels,
// execution points, wall layers and a pull that meets a list text it cannot decode.
#include "NYRAPanelHarness.h"

#include "NYRADefaults.h"

#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>

#include <gtest/gtest.h>

using namespace nyra::test;

namespace
{
// Member order matters: proxy and panel are initialised from source, and destruction runs
// backwards, so the panel goes before the source whose proxy it shows.
struct Panel
{
  std::shared_ptr<pqPipelineSource> source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  std::unique_ptr<pqProxyWidget> panel = Harness::instance().createPanel(source);
};
}

// The four cases cover a directory without a trailing slash, one with it (no double slash), an
// absolute path that ignores the directory, and an empty directory that leaves the path relative.
TEST(Bridge, RelativeGeometryPathsJoinTheSetupDirectoryWithASlash)
{
  struct Case
  {
    const char* dir;
    const char* path;
    const char* expected;
  };
  for (const Case& c : { Case{ "/case", "geometry", "/case/geometry" }, Case{ "/case/", "geometry", "/case/geometry" },
         Case{ "/case", "/data/rotor.stl", "/data/rotor.stl" }, Case{ "", "geometry", "geometry" } })
  {
    SCOPED_TRACE(std::string(c.dir) + " + " + c.path);
    // A new source and panel for each case, so no value of the previous push can satisfy the
    // check.
    Panel p;
    NYRASourceSetup model;
    model.components.resize(1);
    model.components[0].geometrySource = 0;
    model.components[0].filePath = c.path;
    model.pushToServerManager(p.proxy, c.dir);
    vtkSMProxy* component = listProxy(p.proxy, "RegionInfoList", 0);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(uncheckedString(component, "STLDirectory"), c.expected);
  }
}

// The setups are parsed from text, so it is the presence of the molarWeight line that decides:
// without it UseFluidDefaults is 1, with it 0.
TEST(Bridge, AnyStatedFluidPropertyTurnsTheFluidDefaultsOff)
{
  for (const auto& [text, expected] : std::vector<std::pair<std::string, int>>{
         { "type fan\n", 1 }, { "type fan\nmolarWeight 30\n", 0 } })
  {
    Panel p;
    NYRASourceSetup model;
    model.readFromString(text);
    model.pushToServerManager(p.proxy, "");
    EXPECT_EQ(uncheckedInt(p.proxy, "UseFluidDefaults"), expected) << text;
  }
}

// Pushes a model, checks the texts the panel gets, edits two of them and pulls into an empty
// model. An empty patch list appears as its default text, a known field as its label, and an
// unknown field passes unchanged in both directions.
TEST(Bridge, DefaultSelectionsFieldLabelsAndExecutionPointsTravelBothWays)
{
  Panel p;
  NYRASourceSetup model;
  model.efficiencyProbes.resize(1);
  model.efficiencyProbes[0].torquePatches = { "2:blade" };
  model.bladeToBladeViews.resize(1);
  model.bladeToBladeViews[0].field = "p";
  model.circMeans.resize(1);
  model.circMeans[0].field = "notInTheTable";
  model.userDefinedFunctions.resize(1);
  model.userDefinedFunctions[0].path = "/opt/hook.py";
  model.userDefinedFunctions[0].locations = 16;
  model.pushToServerManager(p.proxy, "");

  vtkSMProxy* probe = listProxy(p.proxy, "Efficiencies", 0);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(uncheckedString(probe, "InletPatches"), "Inlets of first component");
  EXPECT_EQ(uncheckedString(probe, "TorquePatches"), "2:blade");
  EXPECT_EQ(uncheckedString(listProxy(p.proxy, "BladeToBladeViews", 0), "Field"), "pressure (p)");
  EXPECT_EQ(uncheckedString(listProxy(p.proxy, "CircMeans", 0), "Field"), "notInTheTable");
  EXPECT_EQ(uncheckedString(listProxy(p.proxy, "Scripts", 0), "ExecutionPoints"), "beforeCalculation");

  // The default text among real names still stands for the default selection.
  setUnchecked(probe, "OutletPatches", std::string("2:out,Outlets of last component"));
  // The unknown name adds nothing: the pull gives 2, the value of afterWrite alone, in place of
  // the 16 pushed as beforeCalculation.
  setUnchecked(listProxy(p.proxy, "Scripts", 0), "ExecutionPoints", std::string("afterWrite,noSuchHook"));
  NYRASourceSetup pulled;
  EXPECT_TRUE(pulled.pullFromServerManager(p.proxy, "").empty());
  // An assertion rather than an expectation, because the lines below index element 0.
  ASSERT_EQ(pulled.efficiencyProbes.size(), 1u);
  EXPECT_TRUE(pulled.efficiencyProbes[0].inletPatches.empty());
  EXPECT_TRUE(pulled.efficiencyProbes[0].outletPatches.empty());
  EXPECT_EQ(pulled.efficiencyProbes[0].torquePatches, std::vector<std::string>{ "2:blade" });
  EXPECT_EQ(pulled.bladeToBladeViews[0].field, "p");
  EXPECT_EQ(pulled.circMeans[0].field, "notInTheTable");
  EXPECT_EQ(pulled.userDefinedFunctions[0].locations, 2);
}

// The list text starts with the number of layers, followed by one thickness:conductivity line per
// layer, so the two model vectors are paired by index: 0.001 with 0.5 and 0.002 with 40.
TEST(Bridge, WallLayersTravelAsThicknessAndConductivity)
{
  Panel p;
  NYRASourceSetup model;
  model.wallBoundaryConditions.resize(1);
  model.wallBoundaryConditions[0].type = 5;
  model.wallBoundaryConditions[0].thicknessLayers = { 0.001, 0.002 };
  model.wallBoundaryConditions[0].kappaLayers = { 0.5, 40 };
  model.pushToServerManager(p.proxy, "");
  vtkSMProxy* wall = listProxy(p.proxy, "WallBC", 0);
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(uncheckedString(wall, "WallLayers"), "2\n0.001:0.5\n0.002:40\n");

  // An unreadable entry empties what came before it; the entries after it are read.
  setUnchecked(wall, "WallLayers", std::string("3\n0.1:1\nabc\n0.3\n"));
  NYRASourceSetup pulled;
  EXPECT_TRUE(pulled.pullFromServerManager(p.proxy, "").empty());
  ASSERT_EQ(pulled.wallBoundaryConditions.size(), 1u);
  // Of the three entries only the last survives. It has no colon, and its single number 0.3 comes
  // back as both thickness and conductivity.
  EXPECT_EQ(pulled.wallBoundaryConditions[0].thicknessLayers, std::vector<double>{ 0.3 });
  EXPECT_EQ(pulled.wallBoundaryConditions[0].kappaLayers, std::vector<double>{ 0.3 });
}

// Both texts fail at the leading count, once because it is no number and once because it is
// negative. The pull reports this as a single 'E' entry in its log instead of throwing.
TEST(Bridge, APullThatCannotDecodeAListEndsWithAnErrorNamingTheProperty)
{
  Panel p;
  for (const char* text : { "x\n1\n", "-2\n" })
  {
    SCOPED_TRACE(text);
    setUnchecked(p.proxy, "SpeedlinePoints", std::string(text));
    NYRASourceSetup pulled;
    // Marker values set before the pull; finding them unchanged afterwards shows that a failed
    // pull leaves these fields of the model alone.
    pulled.processors = 77;
    pulled.numberOfPoints = { 3, 4 };
    const auto log = pulled.pullFromServerManager(p.proxy, "");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].first, 'E');
    EXPECT_NE(log[0].second.find("SpeedlinePoints"), std::string::npos) << log[0].second;
    EXPECT_EQ(pulled.processors, 77) << "nothing of the panel handed on";
    EXPECT_EQ(pulled.numberOfPoints, (std::vector<int>{ 3, 4 }));
  }
}

// With mode 2 the push writes maxCourant to CourantNumber and does not touch DeltaT. The text 7_s
// is put in before the push, so that an overwritten DeltaT would show.
TEST(Bridge, TimeStepModeChoosesCourantNumberOrDeltaT)
{
  Panel p;
  setUnchecked(p.proxy, "DeltaT", std::string("7_s"));
  NYRASourceSetup model;
  model.timeStepMode = 2;
  model.maxCourant = 5;
  model.pushToServerManager(p.proxy, "");
  EXPECT_DOUBLE_EQ(uncheckedDouble(p.proxy, "CourantNumber"), 5);
  EXPECT_EQ(uncheckedString(p.proxy, "DeltaT"), "7_s") << "left untouched";
}
