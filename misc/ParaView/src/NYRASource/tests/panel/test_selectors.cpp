// Selectors that follow the panel: interfaces and patches of the example study, the reference
// frames of a component, the regions of a component's mesh.
#include "NYRAPanelHarness.h"

#include "NYRAComboBox.h"
#include "NYRASourceRefreshMeshDialog.h"
#include "pqNYRASourceInterfaceSelectorPropertyWidget.h"
#include "pqNYRASourceMeshRegionSelectorPropertyWidget.h"
#include "pqNYRASourcePatchDataPropertyWidget.h"
#include "pqNYRASourcePatchSelectorPropertyWidget.h"
#include "pqNYRASourceReferenceFrameSelectorPropertyWidget.h"
#include "pqNYRASourceSetupFilePropertyWidget.h"

#include <pqServer.h>
#include <vtkSMProxy.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSmartPointer.h>

#include <QComboBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace nyra::test;
namespace fs = std::filesystem;

namespace
{
// Each test gets its own source, panel and scratch copy of the study. The members initialise in
// declaration order, and proxy and panel are both made from source, so source must stay first; on
// destruction the panel goes before the source it shows.
struct ExampleStudy : ::testing::Test
{
  std::shared_ptr<pqPipelineSource> source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  std::unique_ptr<pqProxyWidget> panel = Harness::instance().createPanel(source);
  fs::path dir = temporaryDirectory("nyra-selectors");

  void SetUp() override
  {
    // The study is opened from a copy, so nothing a test does can change the one in the source
    // tree.
    fs::copy(fs::path(sourceRoot()) / "examples/axialFan", dir / "axialFan", fs::copy_options::recursive);
    auto* file = findWidget<pqNYRASourceSetupFilePropertyWidget>(panel.get(), "SetupFile");
    ASSERT_TRUE(file);
    settle(50);
    file->openFile(QString::fromStdString((dir / "axialFan" / "axialFan.nyra").string()));
    settle(100);
  }
  void TearDown() override
  {
    // A failed test keeps its folder, so the files it worked on can still be looked at.
    if (!HasFailure())
      fs::remove_all(dir);
  }
  // Finds a patch record by its edited name, so a rename not yet applied counts. The component
  // index is zero-based while selector entries count from one: patch(0, "toRotor") is the record
  // behind "1:toRotor". Null when no patch has the name.
  vtkSMProxy* patch(unsigned int component, const std::string& name)
  {
    vtkSMProxy* c = listProxy(proxy, "RegionInfoList", component);
    for (unsigned int k = 0; k < listSize(c, "Patches"); ++k)
      if (uncheckedString(listProxy(c, "Patches", k), "PatchName") == name)
        return listProxy(c, "Patches", k);
    return nullptr;
  }
};

TEST_F(ExampleStudy, InterfaceSelectorOffersTheDuctToRotorInterface)
{
  // The condition record has to exist before a selector can be built on it, so the counter is
  // raised and the panel settles first.
  setUnchecked(proxy, "NumberOfInterfaceConditions", 1);
  settle(50);
  vtkSMProxy* condition = listProxy(proxy, "InterfaceCondition", 0);
  ASSERT_TRUE(condition);
  pqNYRASourceInterfaceSelectorPropertyWidget selector(condition, condition->GetProperty("Interfaces"));
  // An entry joins the two sides of an interface with "+", whereas the stored list separates all
  // patches with "|", so "1:toRotor+2:fromDuct" is kept as "1:toRotor|2:fromDuct".
  EXPECT_EQ(selector.entries(), QStringList{ "1:toRotor+2:fromDuct" });
  EXPECT_EQ(selector.combo()->currentText(), "All interfaces");
  // With nothing checked the box reads "All interfaces", yet the list still names both patches.
  // Checking the single entry below therefore changes the shown text but not the list.
  EXPECT_EQ(selector.getInterfaceList(), "1:toRotor|2:fromDuct");
  selector.setChecked({ "1:toRotor+2:fromDuct" });
  EXPECT_EQ(selector.combo()->currentText(), "1:toRotor+2:fromDuct");
  EXPECT_EQ(selector.getInterfaceList(), "1:toRotor|2:fromDuct");
  EXPECT_EQ(uncheckedString(condition, "Interfaces"), "1:toRotor|2:fromDuct");

  // The neighbour component alone decides the interface: pointing the outlet back at its own
  // component leaves none, and the stored value follows.
  vtkSMProxy* toRotor = patch(0, "toRotor");
  ASSERT_TRUE(toRotor);
  // Neighbour numbers are zero-based: 0 is the duct, the component that owns toRotor, and 1 is the
  // rotor. The checks follow without a settle, so the selector has to react during the property
  // change itself.
  setUnchecked(toRotor, "PatchNbrComponent", 0);
  EXPECT_TRUE(selector.entries().isEmpty());
  EXPECT_EQ(uncheckedString(condition, "Interfaces"), "");
  setUnchecked(toRotor, "PatchNbrComponent", 1);
  EXPECT_EQ(selector.entries(), QStringList{ "1:toRotor+2:fromDuct" });
}

TEST_F(ExampleStudy, PatchSelectorsOfferTheirCategories)
{
  vtkSMProxy* inlet = listProxy(proxy, "InletBC", 0);
  vtkSMProxy* wall = listProxy(proxy, "WallBC", 0);
  ASSERT_TRUE(inlet && wall);
  pqNYRASourcePatchSelectorPropertyWidget inlets(inlet, inlet->GetProperty("AssignToInletPatches"));
  EXPECT_EQ(inlets.entries(), QStringList{ "1:inlet" });
  // The loaded value names the inlet; nothing checked is the "all" choice.
  EXPECT_EQ(inlets.getPatchList(), QString::fromStdString(uncheckedString(inlet, "AssignToInletPatches")));
  // An empty value means no restriction rather than no patch, which is why the box then shows the
  // "all" text while the property stays empty.
  inlets.setPatchList("");
  EXPECT_EQ(inlets.combo()->currentText(), "All inlet patches");
  EXPECT_EQ(uncheckedString(inlet, "AssignToInletPatches"), "");
  pqNYRASourcePatchSelectorPropertyWidget walls(wall, wall->GetProperty("AssignToWallPatches"));
  EXPECT_EQ(walls.allText(), "All wall, shroud, blade, hub patches");
  QStringList offered = walls.entries();
  // Sorting keeps the check to which patches are offered, whatever order the selector lists them
  // in.
  offered.sort();
  EXPECT_EQ(offered, (QStringList{ "1:hub", "1:shroud", "2:blade", "2:hub", "2:shroud" }));
  walls.setPatchList("");
  // The names are checked as blade, then hub, but the value comes out as "1:hub,2:blade": it does
  // not follow the order of the argument.
  walls.setChecked({ "2:blade", "1:hub" });
  EXPECT_EQ(walls.getPatchList(), "1:hub,2:blade");
  EXPECT_EQ(uncheckedString(wall, "AssignToWallPatches"), "1:hub,2:blade");
  // A piece after ", " names no entry.
  walls.setPatchList("1:hub, 2:blade");
  EXPECT_EQ(walls.getPatchList(), "1:hub");
  walls.setPatchList("1:hub,2:blade");
  // A renamed patch leaves the choice.
  setUnchecked(patch(0, "hub"), "PatchName", std::string("hub0"));
  // The new name is offered as an ordinary unchecked entry. The choice held "1:hub", which matches
  // no entry any more, so only "2:blade" is left of it.
  EXPECT_TRUE(walls.entries().contains("1:hub0"));
  EXPECT_EQ(walls.getPatchList(), "2:blade");
}

TEST_F(ExampleStudy, ReferenceFrameSelectorFollowsTheFrames)
{
  vtkSMProxy* rotor = listProxy(proxy, "RegionInfoList", 1);
  ASSERT_TRUE(rotor);
  pqNYRASourceReferenceFrameSelectorPropertyWidget frames(rotor, rotor->GetProperty("ReferenceFrame"));
  auto* combo = frames.findChild<QComboBox*>();
  ASSERT_TRUE(combo);
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(frames.currentFrame(), uncheckedInt(rotor, "ReferenceFrame"));
  // The frame's record is renamed, not the component's, so the selector must also watch the
  // records of the frame list.
  setUnchecked(listProxy(proxy, "ReferenceFrames", 1), "Name", std::string("spinner"));
  EXPECT_EQ(combo->itemText(1), "spinner");
  // Index 1 is chosen before the list grows, since a refill of the box that fell back to the first
  // entry would go unnoticed with index 0.
  frames.setCurrentFrame(1);
  setUnchecked(proxy, "NumberOfReferenceFrames", 3);
  settle(20);
  EXPECT_EQ(combo->count(), static_cast<int>(listSize(proxy, "ReferenceFrames")));
  EXPECT_EQ(frames.currentFrame(), 1) << "growing keeps the selection";
}

TEST_F(ExampleStudy, MeshRegionSelectorReadsOnlyWhenTheMeshChanges)
{
  vtkSMProxy* duct = listProxy(proxy, "RegionInfoList", 0);
  pqNYRASourceMeshRegionSelectorPropertyWidget regions(duct, duct->GetProperty("MeshRegion"));
  EXPECT_EQ(regions.combo()->count(), 0) << "empty until the geometry changes";
  // The run counter is static and shared by every widget in the process, so only differences from
  // a value taken just before the change mean anything.
  const int before = NYRASourceRefreshMeshDialog::runs();
  setUnchecked(duct, "GeometrySource", 2);
  // A lower bound, because the panel's own widgets for the duct react to the same change as the
  // selector built here.
  EXPECT_GE(NYRASourceRefreshMeshDialog::runs(), before + 2) << "the selectors' reads and the table's";
  EXPECT_EQ(regions.combo()->count(), 1) << "no mesh: one empty region";
  EXPECT_EQ(regions.getRegion(), "");
  const int again = NYRASourceRefreshMeshDialog::runs();
  // The path is set to the empty text it already had, so source and path are the same as at the
  // last read and the count must not move.
  setUnchecked(duct, "ExternalOpenFOAMMesh", std::string(""));
  EXPECT_EQ(NYRASourceRefreshMeshDialog::runs(), again) << "the same source and path: no read";
}

// Records made by a script and not (yet) held by a setup source: every selector lists nothing and
// says why.
TEST(WithoutConsumer, SelectorsLogAndListNothing)
{
  vtkSMSessionProxyManager* pxm = Harness::instance().server()->proxyManager();
  // NewProxy hands its caller a reference, and TakeReference adopts it without adding another, so
  // the record is freed with the smart pointer. An unknown name gives null, which the assertion
  // after the three calls catches.
  auto record = [pxm](const char* name) {
    vtkSmartPointer<vtkSMProxy> proxy;
    proxy.TakeReference(pxm->NewProxy("utilities", name));
    if (proxy)
      proxy->UpdateVTKObjects();
    return proxy;
  };
  auto component = record("RegionInfo");
  auto inlet = record("InletBoundaryCondition");
  auto interface = record("InterfaceCondition");
  ASSERT_TRUE(component && inlet && interface);
  // The precondition of the whole test: a record with a consumer could lead the selectors to a
  // setup source.
  ASSERT_EQ(component->GetNumberOfConsumers(), 0u);

  // Must exist before the widgets, because the messages looked for are logged while they are
  // constructed.
  QtMessages messages;
  pqNYRASourceReferenceFrameSelectorPropertyWidget frames(component, component->GetProperty("ReferenceFrame"));
  EXPECT_EQ(frames.findChild<QComboBox*>()->count(), 0);
  EXPECT_EQ(frames.currentFrame(), -1);
  EXPECT_TRUE(messages.has("Reference frame: the component is in no setup source"));

  pqNYRASourcePatchSelectorPropertyWidget patches(inlet, inlet->GetProperty("AssignToInletPatches"));
  pqNYRASourceInterfaceSelectorPropertyWidget interfaces(interface, interface->GetProperty("Interfaces"));
  EXPECT_TRUE(patches.entries().isEmpty());
  EXPECT_TRUE(interfaces.entries().isEmpty());
  // Two in total, one from the patch selector and one from the interface selector.
  EXPECT_EQ(std::count(messages.texts.begin(), messages.texts.end(), "Failed to link to RegionInfoList."), 2);

  // The component's own widgets read its geometry without frames or a component list.
  pqNYRASourceMeshRegionSelectorPropertyWidget regions(component, component->GetProperty("MeshRegion"));
  pqNYRASourcePatchDataPropertyWidget table(component, component->GetProperty("Patches"));
  setUnchecked(component, "GeometrySource", 2);
  // One empty region, as for a component inside a study that has no mesh; the patch table likewise
  // adds no records.
  EXPECT_EQ(regions.combo()->count(), 1);
  EXPECT_EQ(listSize(component, "Patches"), 0u);
}
}
