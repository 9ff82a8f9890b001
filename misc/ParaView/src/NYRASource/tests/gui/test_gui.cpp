// Under an X server: the setup panel with the example study loaded beside a render view that
// shows the coloured components and the 3D widgets. Writes panel.png and view.png for review into
// $NYRA_PANEL_SCREENSHOTS (a fresh temporary directory when unset) and checks the pictures.
#include "NYRAPanelHarness.h"

#include "NYRADefaults.h"
#include "pqNYRASourceAxisOrigin3DWidget.h"
#include "pqNYRASourceBackgroundMeshSize3DWidget.h"
#include "pqNYRASourceCollapsiblePropertyGroupWidget.h"
#include "pqNYRASourceInternalPoint3DWidget.h"
#include "pqNYRASourcePanelTools.h"
#include "pqLineEditStrictCLocale.h"
#include "pqNYRASourceScalarWithUnitsPropertyWidget.h"
#include "NYRASourceRefreshMeshDialog.h"
#include "pqNYRASourcePatchDataPropertyWidget.h"
#include "pqNYRASourceSetupFilePropertyWidget.h"

#include <pqApplicationCore.h>
#include <pqDataRepresentation.h>
#include <pqObjectBuilder.h>
#include <pqPipelineSource.h>
#include <pqView.h>

#include <vtkCamera.h>
#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkPNGWriter.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyProperty.h>
#include <vtkPVDataInformation.h>
#include <vtkSMRenderViewProxy.h>
#include <vtkSMSaveScreenshotProxy.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSMSourceProxy.h>
#include <vtkSMViewProxy.h>
#include <vtkSmartPointer.h>
#include <vtkVector.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <tuple>

using namespace nyra::test;
namespace fs = std::filesystem;

namespace
{
// These tests run a real source proxy through its panel: a study is loaded, values are edited as
// pending ones and applied, the pipeline is updated and the result is rendered. Two of them share
// the window built by Gui; the last one needs no render view. After steps that queue events they
// call settle before looking at widgets or pictures. This helper finds a section by its name and
// returns null when there is none, which its callers check before expanding.
pqNYRASourceCollapsiblePropertyGroupWidget* group(QWidget* panel, const QString& name)
{
  for (auto* g : findWidgets<pqNYRASourceCollapsiblePropertyGroupWidget>(panel))
    if (g->Name() == name)
      return g;
  return nullptr;
}

// Where the pictures go: $NYRA_PANEL_SCREENSHOTS, else a fresh temporary directory.
fs::path pictureDirectory()
{
  const char* out = std::getenv("NYRA_PANEL_SCREENSHOTS");
  // A variable that is set but empty counts as unset.
  const fs::path dir = out && *out ? fs::path(out) : fs::path(temporaryDirectory("nyra-gui"));
  // Does nothing when the directory is already there.
  fs::create_directories(dir);
  return dir;
}

// The view rendered into a 900 x 900 picture, also written to file; null when it cannot render.
vtkSmartPointer<vtkImageData> viewPicture(pqView* view, const fs::path& file)
{
  vtkSmartPointer<vtkImageData> image =
    vtkSMSaveScreenshotProxy::CaptureImage(vtkSMViewProxy::SafeDownCast(view->getProxy()), vtkVector2i(900, 900));
  // Nothing is written without an image; the caller receives the null and has to check it.
  if (!image)
    return image;
  vtkNew<vtkPNGWriter> writer;
  writer->SetInputData(image);
  writer->SetFileName(file.c_str());
  writer->Write();
  return image;
}

// The setup panel in a scroll area beside a render view, in one shown window.
struct Gui : ::testing::Test
{
  // The members are built in the order written, and the proxy and the panel are made from the
  // source, so it has to stay first.
  std::shared_ptr<pqPipelineSource> source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  // May be null, which the constructor and destructor allow for and each test asserts before going
  // on.
  pqView* view = Harness::instance().createRenderView();
  QWidget window;
  QHBoxLayout* layout = new QHBoxLayout(&window);
  // A child of the window, but the destructor deletes it earlier, while the view and the proxies
  // still exist.
  QScrollArea* scroll = new QScrollArea(&window);
  pqProxyWidget* panel = new pqProxyWidget(proxy);  // owned by the scroll area

  Gui()
  {
    scroll->setWidgetResizable(true);
    // Edits stay pending as unchecked values until apply is called, which the tests use to tell
    // pending from applied values.
    panel->setApplyChangesImmediately(false);
    panel->setView(view);
    // From here the scroll area deletes the panel.
    scroll->setWidget(panel);
    scroll->setMinimumWidth(620);
    layout->addWidget(scroll);
    if (view)
      layout->addWidget(view->widget(), 1);
    window.resize(1500, 1000);
    window.show();
    settle(50);
  }
  // The view's widget goes back to the view before both go; the records stay registered, so
  // they leave the geometry cache only at exit.
  ~Gui() override
  {
    // Takes the panel and its widgets down first, while the view and the proxy they refer to are
    // still alive.
    delete scroll;
    if (view)
    {
      layout->removeWidget(view->widget());
      // Without this the window would delete the view's widget as its own child.
      view->widget()->setParent(nullptr);
      pqApplicationCore::instance()->getObjectBuilder()->destroy(view);
    }
    // Released last, once no panel or view uses the proxy.
    source.reset();
  }
};
}

TEST_F(Gui, ThePanelAndTheViewOfTheExampleStudy)
{
  const fs::path dir = pictureDirectory();

  ASSERT_NE(view, nullptr);

  const fs::path example = fs::path(sourceRoot()) / "examples/axialFan/axialFan.nyra";
  NYRASourceSetup model;
  model.readFromFile(example.string());
  // The first push creates the component records that the loop below looks up with listProxy.
  model.pushToServerManager(proxy, example.parent_path().string());
  settle();
  // Until the patch table exists: the model's patches as records, typed as the model says.
  vtkSMSessionProxyManager* pxm = proxy->GetSessionProxyManager();
  for (size_t i = 0; i < model.components.size(); ++i)
  {
    vtkSMProxy* component = listProxy(proxy, "RegionInfoList", static_cast<unsigned int>(i));
    auto* patches = vtkSMProxyProperty::SafeDownCast(component->GetProperty("Patches"));
    for (const auto& patch : model.components[i].patches)
    {
      vtkSmartPointer<vtkSMProxy> record;
      // NewProxy hands over a reference, and TakeReference adopts it without adding another, so
      // the record is freed with its last user.
      record.TakeReference(pxm->NewProxy("utilities", "PatchData"));
      pxm->RegisterProxy("utilities", "PatchData", record);
      vtkSMPropertyHelper(record, "PatchName").Set(patch.name.c_str());
      record->UpdateVTKObjects();
      // The record joins the pending list and the applied list, so the panel and the pipeline see
      // the same patches.
      patches->AddUncheckedProxy(record);
      patches->AddProxy(record);
    }
  }
  // The second push finds patch records with matching names and can now give them the model's
  // settings.
  model.pushToServerManager(proxy, example.parent_path().string());
  settle();
  panel->apply();
  // Pending values are applied from the inside out: the patch records first, then their component,
  // then the source itself.
  for (unsigned int i = 0; i < listSize(proxy, "RegionInfoList"); ++i)
  {
    vtkSMProxy* component = listProxy(proxy, "RegionInfoList", i);
    for (unsigned int k = 0; k < listSize(component, "Patches"); ++k)
      applyUnchecked(listProxy(component, "Patches", k));
    component->UpdateVTKObjects();
  }
  proxy->UpdateVTKObjects();
  // Runs the filter now, so output port 1 has data when its representation is made.
  vtkSMSourceProxy::SafeDownCast(proxy)->UpdatePipeline();

  // The components, coloured by the auto-start's behaviour.
  pqDataRepresentation* shown =
    pqApplicationCore::instance()->getObjectBuilder()->createDataRepresentation(source->getOutputPort(1), view);
  ASSERT_NE(shown, nullptr);
  settle(100);
  // Element 4 of ColorArrayName holds the array's name; the ones before it describe how the array
  // is found.
  EXPECT_EQ(std::string(vtkSMPropertyHelper(shown->getProxy(), "ColorArrayName").GetAsString(4)), "ComponentColors");

  // Open the sections that hold the 3D widgets and show them.
  for (const char* name : { "PHYSICS", "Rotation reference frames", "COMPONENTS + MESH", "Components" })
    if (auto* g = group(panel, name))
      g->expandGroup();
  settle(50);
  for (auto* w : findWidgets<pqInteractivePropertyWidget>(panel))
  {
    // The view has to be known before select, since the 3D widget is drawn in it.
    w->setView(view);
    w->select();
  }
  auto meshes = findWidgets<pqNYRASourceBackgroundMeshSize3DWidget>(panel);
  ASSERT_FALSE(meshes.isEmpty());
  meshes.front()->showBox()->setChecked(true);
  meshes.front()->patchesChanged();
  auto points = findWidgets<pqNYRASourceInternalPoint3DWidget>(panel);
  ASSERT_FALSE(points.isEmpty());
  // A tiny sphere, so that the internal point does not cover the components in the picture.
  setUnchecked(listProxy(proxy, "RegionInfoList", 0), "Radius", 0.01);
  points.front()->showBox()->setChecked(true);
  // Back to the default mode, without the advanced settings.
  panel->filterWidgets(false);
  double bounds[6];
  // The camera is framed on the bounds of the data at port 1, so the 3D widgets do not widen the
  // picture.
  vtkSMSourceProxy::SafeDownCast(proxy)->GetDataInformation(1)->GetBounds(bounds);
  vtkSMRenderViewProxy::SafeDownCast(view->getProxy())->ResetCamera(bounds);
  view->forceRender();
  settle(200);

  // Grabs the whole panel, including what is scrolled out of sight; the window picture below shows
  // the visible part.
  ASSERT_TRUE(panel->grab().save(QString::fromStdString((dir / "panel.png").string())));
  ASSERT_TRUE(window.grab().save(QString::fromStdString((dir / "window.png").string())));
  vtkSmartPointer<vtkImageData> image = viewPicture(view, dir / "view.png");
  ASSERT_NE(image, nullptr);
  std::cout << "pictures in " << dir << std::endl;

  // The components and widgets draw in several colours over the background.
  std::set<std::tuple<int, int, int>> colours;
  int red = 0;
  int dims[3];
  image->GetDimensions(dims);
  // Every third pixel in both directions gives 300 x 300 = 90,000 samples of the 900 x 900
  // picture.
  for (int y = 0; y < dims[1]; y += 3)
    for (int x = 0; x < dims[0]; x += 3)
    {
      auto* p = static_cast<unsigned char*>(image->GetScalarPointer(x, y, 0));
      // Each channel is cut to 8 steps, so close shades count as one colour: 200 and 210 both fall
      // into step 6.
      colours.insert({ p[0] / 32, p[1] / 32, p[2] / 32 });
      if (p[0] > 150 && p[1] < 60 && p[2] < 60)
        ++red;
    }
  EXPECT_GE(colours.size(), 4u);
  // About one sample in ninety has to be clearly red, which stray widget lines would hardly reach.
  EXPECT_GT(red, 1000) << "a component in the preset's second colour";

}

namespace
{
// Reads the unchecked values, so a comparison before and after also notices edits that were not
// applied. The row order counts as well.
std::vector<std::tuple<std::string, int, int, int>> patchSettings(vtkSMProxy* component)
{
  std::vector<std::tuple<std::string, int, int, int>> out;
  for (unsigned int i = 0; i < listSize(component, "Patches"); ++i)
  {
    vtkSMProxy* p = listProxy(component, "Patches", i);
    out.emplace_back(uncheckedString(p, "PatchName"), uncheckedInt(p, "PatchType"),
      uncheckedInt(p, "PatchNbrComponent"), uncheckedInt(p, "PatchMaxRefinement"));
  }
  return out;
}

// Six numbers, minimum and maximum for each axis in turn; the vector is sized first because Get
// writes into it.
std::vector<double> boxOf(pqInteractivePropertyWidget* widget)
{
  vtkSMPropertyHelper helper(widget->widgetProxy(), "ComponentBoundingBox");
  std::vector<double> box(6);
  helper.Get(box.data(), 6);
  return box;
}
}

// The example study loaded through the setup-file widget of a real panel under X: a component's
// STL path mistyped key by key, applied, typed back; then Reload.
TEST_F(Gui, AMistypedPathAndReloadKeepTheSetUp)
{
  const fs::path dir = pictureDirectory();
  const fs::path study = dir / "axialFan";
  // The picture directory may hold the copy of an earlier run, and copying over existing files
  // would fail. Working on a copy leaves the example in the source tree alone.
  fs::remove_all(study);
  fs::copy(fs::path(sourceRoot()) / "examples/axialFan", study, fs::copy_options::recursive);

  ASSERT_NE(view, nullptr);
  auto* file = findWidget<pqNYRASourceSetupFilePropertyWidget>(panel, "SetupFile");
  ASSERT_TRUE(file);
  file->openFile(QString::fromStdString((study / "axialFan.nyra").string()));
  settle(200);
  // Every section is opened, since a line edit inside a closed one could not take the focus.
  for (auto* g : findWidgets<pqNYRASourceCollapsiblePropertyGroupWidget>(panel))
    g->expandGroup();
  settle(50);

  vtkSMProxy* duct = listProxy(proxy, "RegionInfoList", 0);
  ASSERT_TRUE(duct);
  // The reference for all later comparisons. The two checks after it make sure there are typed
  // rows to lose, as an empty or untyped list would pass without proving anything.
  const auto before = patchSettings(duct);
  ASSERT_GE(before.size(), 3u);
  ASSERT_NE(std::get<1>(before.front()), -1) << "the example's patches are typed";
  QLineEdit* edit = nullptr;
  // The path's text field: the line edit of its browse-button widget.
  for (auto* field : panel->findChildren<pqPropertyWidget*>("STLDirectory"))
  {
    auto* candidate = field->findChild<QLineEdit*>();
    for (QWidget* w = field; w && candidate; w = w->parentWidget())
      if (auto* record = qobject_cast<pqProxyWidget*>(w))
      {
        if (record->proxy() == duct)
          edit = candidate;
        // Stops at the nearest record, so the outer panel is not asked.
        break;
      }
  }
  ASSERT_TRUE(edit);
  const QString right = edit->text();
  ASSERT_FALSE(right.isEmpty());
  // The window has to be active for the line edit to receive the focus.
  window.activateWindow();
  edit->setFocus();
  settle(50);

  // Each keystroke sets the path; the geometry is read once the typing pauses.
  const int reads = NYRASourceRefreshMeshDialog::runs();
  // Puts the cursor at the end without selecting, so the key adds to the path instead of replacing
  // it.
  edit->end(false);
  QTest::keyClicks(edit, "x");
  // Waits past the typing pause, so the delayed read has run before the rows are compared.
  settle(pqNYRASourcePatchDataPropertyWidget::TypingPause + 300);
  EXPECT_EQ(uncheckedString(duct, "STLDirectory"), (right + "x").toStdString());
  EXPECT_EQ(patchSettings(duct), before) << "the rows stay while the path does not read";
  // The wrong path is applied on purpose: the rows must survive that too, not just a pending edit.
  panel->apply();
  settle(100);
  QTest::keyClick(edit, Qt::Key_Backspace);
  settle(pqNYRASourcePatchDataPropertyWidget::TypingPause + 300);
  panel->apply();
  settle(100);
  // At least one read for the wrong path and one for the restored path.
  EXPECT_GE(NYRASourceRefreshMeshDialog::runs(), reads + 2);
  EXPECT_EQ(appliedString(duct, "STLDirectory"), right.toStdString());
  EXPECT_EQ(patchSettings(duct), before) << "every patch row as before";
  ASSERT_TRUE(panel->grab().save(QString::fromStdString((dir / "panel-path-restored.png").string())));

  // Reload: the background-mesh preview of the first component stays its box.
  pqDataRepresentation* shown =
    pqApplicationCore::instance()->getObjectBuilder()->createDataRepresentation(source->getOutputPort(1), view);
  ASSERT_NE(shown, nullptr);
  auto meshes = findWidgets<pqNYRASourceBackgroundMeshSize3DWidget>(panel);
  ASSERT_FALSE(meshes.isEmpty());
  pqNYRASourceBackgroundMeshSize3DWidget* mesh = meshes.front();
  mesh->setView(view);
  mesh->select();
  mesh->showBox()->setChecked(true);
  settle(100);
  const std::vector<double> box = boxOf(mesh);
  // Rules out an empty box, which would make the comparison after Reload worthless.
  EXPECT_LT(box[0], box[1]) << "a box around the component";
  {
    double shownBounds[6];
    vtkSMSourceProxy::SafeDownCast(proxy)->GetDataInformation(1)->GetBounds(shownBounds);
    // Frames the components before Reload, so the later distance check starts from a known camera.
    vtkSMRenderViewProxy::SafeDownCast(view->getProxy())->ResetCamera(shownBounds);
    view->forceRender();
    settle(100);
    EXPECT_NE(viewPicture(view, dir / "view-before-reload.png"), nullptr);
  }
  file->loadNYRAFile();
  settle(300);
  // Looked up again, because Reload could have replaced the widgets; the old pointer is compared
  // first and not used after Reload.
  meshes = findWidgets<pqNYRASourceBackgroundMeshSize3DWidget>(panel);
  ASSERT_FALSE(meshes.isEmpty());
  EXPECT_EQ(meshes.front(), mesh) << "the same widget after Reload";
  EXPECT_EQ(boxOf(meshes.front()), box);
  EXPECT_TRUE(meshes.front()->isWidgetVisible());
  EXPECT_EQ(patchSettings(duct), before);
  // The camera frames the components, not the shown widgets' props (the internal point's sphere
  // of radius 10 among them).
  double bounds[6];
  vtkSMSourceProxy::SafeDownCast(proxy)->GetDataInformation(1)->GetBounds(bounds);
  // The length of the box diagonal from the extents along x, y and z.
  const double diagonal =
    std::sqrt(std::pow(bounds[1] - bounds[0], 2) + std::pow(bounds[3] - bounds[2], 2) + std::pow(bounds[5] - bounds[4], 2));
  // With a diagonal near zero the limit below would say nothing about the camera.
  ASSERT_GT(diagonal, 0.1);
  // At VTK's default view angle of 30 degrees a camera reset lands about 1.9 diagonals away, so 4
  // leaves room. A reset that took in a far larger sphere would go beyond it.
  EXPECT_LT(vtkSMRenderViewProxy::SafeDownCast(view->getProxy())->GetActiveCamera()->GetDistance(), 4 * diagonal);
  view->forceRender();
  settle(100);
  EXPECT_NE(viewPicture(view, dir / "view-after-reload.png"), nullptr);
  std::cout << "pictures in " << dir << std::endl;
}

// The panel in default and in advanced mode, with its quantity editors: panel-default.png and
// panel-advanced.png for review; the advanced settings of a component show in the second only.
TEST(GuiPanel, ThePanelInDefaultAndAdvancedMode)
{
  const char* out = std::getenv("NYRA_PANEL_SCREENSHOTS");
  const fs::path dir = out && *out ? fs::path(out) : fs::path(temporaryDirectory("nyra-gui"));
  fs::create_directories(dir);
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  // Declared after the source, so it is destroyed first and takes the panel with it while the
  // proxy still exists.
  QScrollArea scroll;
  scroll.setWidgetResizable(true);
  auto* panel = new pqProxyWidget(proxy);
  panel->setApplyChangesImmediately(false);
  scroll.setWidget(panel);
  scroll.resize(640, 1000);
  scroll.show();
  settle(50);
  // Set as pending values, like edits in the panel, and followed by settle so the widgets can
  // react before they are looked up.
  setUnchecked(proxy, "Transient", 5);
  setUnchecked(proxy, "TimeStep", 1);
  setUnchecked(proxy, "PhysicalModel", 1);
  settle();
  // A Qt widget reports itself visible only when its parents are shown too, so the sections must
  // be open before the checks below.
  for (const char* name : { "PHYSICS", "Fluid properties", "COMPONENTS + MESH", "Components", "SIMULATION", "Solver" })
    if (auto* g = group(panel, name))
      g->expandGroup();
  settle(50);
  // Both modes run on the same panel, default first, so the second pass also shows that switching
  // brings the advanced widgets in.
  for (bool advanced : { false, true })
  {
    panel->filterWidgets(advanced);
    settle(100);
    const QString file = QString::fromStdString((dir / (advanced ? "panel-advanced.png" : "panel-default.png")).string());
    ASSERT_TRUE(panel->grab().save(file));
    auto* euler = findWidget(panel, "EulerAlpha");
    ASSERT_NE(euler, nullptr);
    // Expected hidden in the first pass and visible in the second, as is UseGapRefinement;
    // BackgroundMeshSize has to show in both.
    EXPECT_EQ(euler->isVisible(), advanced);
    EXPECT_EQ(findWidget(panel, "UseGapRefinement")->isVisible(), advanced);
    EXPECT_TRUE(findWidget(panel, "BackgroundMeshSize")->isVisible());
    for (const char* name : { "ReferencePressure", "ScaleFactor", "DeltaT", "TransientWindow" })
    {
      auto* quantity = findWidget<pqNYRASourceScalarWithUnitsPropertyWidget>(panel, name);
      ASSERT_NE(quantity, nullptr) << name;
      EXPECT_TRUE(quantity->isVisible()) << name;
      // The unit box is checked apart from its widget, which could be visible while the box inside
      // is hidden.
      EXPECT_TRUE(quantity->editor()->unitBox()->isVisible()) << name;
    }
  }
  std::cout << "panel pictures in " << dir << std::endl;
}
