// A picture of the POST-PROCESSING section with every list filled from a setup, for review: a tool,
// not a test, run by post-processing-picture.sh; NYRA_PANEL_PICTURE names the PNG file it writes.
#include "NYRAPanelHarness.h"
#include "PatchRecords.h"

#include "NYRADefaults.h"
#include "pqNYRASourceCollapsiblePropertyGroupWidget.h"

#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSmartPointer.h>

#include <QApplication>
#include <QPixmap>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace nyra::test;
namespace fs = std::filesystem;

TEST(PostProcessingPicture, EveryListFilled)
{
  const char* picture = std::getenv("NYRA_PANEL_PICTURE");
  ASSERT_NE(picture, nullptr) << "NYRA_PANEL_PICTURE must name the PNG file to write";
  const fs::path file = fs::path(sourceRoot()) / "misc/ParaView/src/NYRASource/tests/panel/fixtures/every-list.nyra";
  NYRASourceSetup model;
  model.readFromFile(file.string());
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  model.pushToServerManager(proxy, file.parent_path().string());
  settle();
  // Patch records, so that the lists offer patches.
  createPatchRecords(proxy, model);
  model.pushToServerManager(proxy, file.parent_path().string());
  settle(500);
  QWidget* post = nullptr;
  for (auto* group : findWidgets<pqNYRASourceCollapsiblePropertyGroupWidget>(panel.get()))
  {
    group->expandGroup();
    if (group->Name() == "POST-PROCESSING")
      post = group;
  }
  ASSERT_NE(post, nullptr);
  settle(200);
  panel->resize(1000, panel->sizeHint().height());
  settle(500);
  // From the section's header down to the end of the panel.
  const int top = post->mapTo(panel.get(), QPoint(0, 0)).y();
  const QPixmap shot = panel->grab(QRect(0, top, panel->width(), panel->height() - top));
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QString::fromLocal8Bit(picture)));
}
