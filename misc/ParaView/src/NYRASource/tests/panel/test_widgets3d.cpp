// The 3D widgets in the panel: which exist, what hides them, what they compute before Apply.
#include "NYRAPanelHarness.h"

#include "pqNYRASourceAxisOrigin3DWidget.h"
#include "pqNYRASourceBackgroundMeshSize3DWidget.h"
#include "pqNYRASourceBoundingBox3DWidget.h"
#include "pqNYRASourceInternalPoint3DWidget.h"

#include <vtkSMPropertyHelper.h>
#include <vtkSMUncheckedPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSmartPointer.h>

#include <QCheckBox>

#include <gtest/gtest.h>

using namespace nyra::test;

TEST(Widgets3D, EachRecordGroupHasItsWidgetAndExternalMeshesHideThem)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  // The axis widget belongs to a reference frame record, so a frame is asked for before the
  // widgets are counted. settle() lets the panel finish building the record's widgets first.
  setUnchecked(proxy, "NumberOfReferenceFrames", 1);
  settle();
  EXPECT_EQ(findWidgets<pqNYRASourceBackgroundMeshSize3DWidget>(panel.get()).size(), 1);
  EXPECT_EQ(findWidgets<pqNYRASourceInternalPoint3DWidget>(panel.get()).size(), 1);
  EXPECT_EQ(findWidgets<pqNYRASourceAxisOrigin3DWidget>(panel.get()).size(), 1);
  ASSERT_NE(findWidget<pqNYRASourceBoundingBox3DWidget>(panel.get(), "BoundingBox3DWidget"), nullptr);

  auto* mesh = findWidgets<pqNYRASourceBackgroundMeshSize3DWidget>(panel.get()).front();
  auto* point = findWidgets<pqNYRASourceInternalPoint3DWidget>(panel.get()).front();
  EXPECT_FALSE(mesh->isWidgetVisible()) << "the preview starts hidden";
  mesh->showBox()->setChecked(true);
  EXPECT_TRUE(mesh->isWidgetVisible());
  mesh->showBox()->setChecked(false);

  vtkSMProxy* component = listProxy(proxy, "RegionInfoList", 0);
  // The codes are ordered so that shown and hidden alternate. Each step then needs a real change,
  // and a widget that ignored the property would fail at the next one.
  for (const auto& [source_code, shown] : std::vector<std::pair<int, bool>>{ { 2, false }, { 1, true }, { 4, false }, { 0, true } })
  {
    SCOPED_TRACE(source_code);
    setUnchecked(component, "GeometrySource", source_code);
    settle();
    // Within the component's own panel (the enclosing groups are collapsed).
    EXPECT_EQ(mesh->isVisibleTo(mesh->parentWidget()) && !mesh->isHidden(), shown);
    EXPECT_EQ(!point->isHidden(), shown);
  }
}

TEST(Widgets3D, TheFrameBoxSpansEveryComponentBox)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  setUnchecked(proxy, "NumberOfReferenceFrames", 1);
  setUnchecked(proxy, "NumberOfRegions", 3);
  settle();
  const double boxes[3][6] = { { 0, 1, 0, 1, 0, 1 }, { 2, 3, 0, 1, 0, 1 }, { -1, 0, -1, 0, -1, 0 } };
  // The component boxes are set as checked values, while the frame's box is read from its
  // unchecked value below: the result has to be there before Apply.
  for (unsigned int i = 0; i < 3; ++i)
    vtkSMPropertyHelper(listProxy(proxy, "RegionInfoList", i), "ComponentBoundingBox").Set(boxes[i], 6);
  vtkSMProxy* frame = listProxy(proxy, "ReferenceFrames", 0);
  // Each axis takes the smallest minimum and the largest maximum. Along x the minima are 0, 2 and
  // -1 and the maxima 1, 3 and 0, which gives -1 to 3, gap between the boxes included. Along y and
  // z the result is -1 to 1.
  const double expected[6] = { -1, 3, -1, 1, -1, 1 };
  for (int k = 0; k < 6; ++k)
    EXPECT_DOUBLE_EQ(uncheckedDouble(frame, "TotalBoundingBox", k), expected[k]) << k;
}

TEST(Widgets3D, PatchTypesDecideWhichPatchesBoundTheComponent)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* mesh = findWidgets<pqNYRASourceBackgroundMeshSize3DWidget>(panel.get()).front();
  vtkSMProxy* component = listProxy(proxy, "RegionInfoList", 0);
  vtkSMSessionProxyManager* pxm = proxy->GetSessionProxyManager();
  vtkSmartPointer<vtkSMProxy> patch;
  // NewProxy returns a reference that the caller owns. TakeReference adopts it, where a plain
  // assignment would add a second one and the proxy would never be freed.
  patch.TakeReference(pxm->NewProxy("utilities", "PatchData"));
  pxm->RegisterProxy("utilities", "PatchData", patch);
  auto* patches = vtkSMProxyProperty::SafeDownCast(component->GetProperty("Patches"));
  patches->AddUncheckedProxy(patch);
  patches->AddProxy(patch);
  // Read after the patch was added, so that requests caused by adding it are not counted. The
  // later checks all compare with this number.
  const int before = mesh->extentRequests();
  mesh->patchesChanged();
  EXPECT_EQ(mesh->extentRequests(), before + 1);
  // patchesChanged is not called again from here on. The widget has to notice the changes itself,
  // on the patch's own proxy as well as on the component's, with one request for each.
  setUnchecked(patch, "PatchType", 0);
  EXPECT_EQ(mesh->extentRequests(), before + 2) << "a patch's type change asks again";
  setUnchecked(component, "EulerAlpha", 30.0);
  EXPECT_EQ(mesh->extentRequests(), before + 3) << "so does an angle";
}

TEST(Widgets3D, TheBoundingBoxFollowsItsSwitch)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* box = findWidget<pqNYRASourceBoundingBox3DWidget>(panel.get(), "BoundingBox3DWidget");
  ASSERT_NE(box, nullptr);
  setUnchecked(proxy, "Type", std::string("stator"));
  // The switch is set as an unchecked value, and the box follows it in both directions without an
  // Apply.
  setUnchecked(proxy, "BoundingBox", 1);
  EXPECT_TRUE(box->isWidgetVisible());
  setUnchecked(proxy, "BoundingBox", 0);
  EXPECT_FALSE(box->isWidgetVisible());
}
