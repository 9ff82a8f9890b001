// Circumferential means, surface samples, point probes, additional data files and user scripts.
#include "NYRAPanelHarness.h"

#include "pqNYRASourceSampleTables.h"

#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>

#include <QPushButton>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace nyra::test;
namespace fs = std::filesystem;

// These tests cover tables whose candidate values depend on other settings of the source:
// component count, physical model, passive scalars. They change such a setting as a pending value,
// then check the offered lines, the visible cells and the pending values of the row's proxy, often
// without a settle() in between. Where proxies must first be created, as for new components or
// scalars, settle() comes before they are used. In the test below a short field key is stored as
// its full label, while the mesh selection is stored as given.
TEST(SampleTables, CircMeanAddTranslatesFieldKeys)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* table = findWidget<pqNYRASourceCircMeanPropertyWidget>(panel.get(), "CircMeans");
  ASSERT_NE(table, nullptr);
  setUnchecked(proxy, "NumberOfRegions", 3);
  settle();
  // The group label comes first, then one line for each of the three components.
  EXPECT_EQ(table->lineTexts(0), (QStringList{ "Rotating components", "1", "2", "3" }));
  table->addButton()->click();
  table->addCircMean("1,3", "T");
  // Row 0 came from the button and shows the default field; row 1 came from the call with "T".
  EXPECT_EQ(table->model()->item(0, 1)->text(), "pressure (p)");
  EXPECT_EQ(uncheckedString(listProxy(proxy, "CircMeans", 1), "Field"), "temperature (T)");
  EXPECT_EQ(uncheckedString(listProxy(proxy, "CircMeans", 1), "Meshes"), "1,3");
}

TEST(SampleTables, SurfaceSampleFieldsFollowThePhysicalModel)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* table = findWidget<pqNYRASourceSurfaceSamplePropertyWidget>(panel.get(), "SurfaceSamples");
  ASSERT_NE(table, nullptr);
  // After the default setup has loaded (it sets the physical model too).
  setUnchecked(proxy, "PhysicalModel", 2);
  settle();
  // Unlike the circumferential means, this table offers and stores the bare field keys.
  EXPECT_EQ(table->lineTexts(1), (QStringList{ "p", "T" }));
  table->addSurfaceSamples("All walls", "p,T");
  EXPECT_TRUE(table->model()->item(0, 1)->isEditable());
  setUnchecked(proxy, "PhysicalModel", 1);
  // Model 1 no longer offers T, so it must leave the row already added: "p,T" becomes "p" in both
  // proxy and cell.
  EXPECT_EQ(uncheckedString(listProxy(proxy, "SurfaceSamples", 0), "Fields"), "p");
  EXPECT_EQ(table->model()->item(0, 1)->text(), "p");
  // With a single field there is nothing to choose, so the cell is locked; model 3 unlocks it
  // again.
  EXPECT_FALSE(table->model()->item(0, 1)->isEditable());
  setUnchecked(proxy, "PhysicalModel", 3);
  EXPECT_TRUE(table->model()->item(0, 1)->isEditable());
}

TEST(SampleTables, ProbesFollowThePassiveScalars)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* table = findWidget<pqNYRASourceProbePropertyWidget>(panel.get(), "Probes");
  ASSERT_NE(table, nullptr);
  table->addButton()->click();
  vtkSMProxy* probe = listProxy(proxy, "Probes", 0);
  EXPECT_EQ(uncheckedString(probe, "Fields"), "p,U");
  EXPECT_EQ(table->model()->item(0, 4)->checkState(), Qt::Checked);

  setUnchecked(proxy, "NumberOfPassiveScalars", 2);
  settle();
  // The records must exist before they can be named below; listProxy() is asked for entries 0 and
  // 1.
  ASSERT_EQ(listSize(proxy, "PassiveScalar"), 2u);
  setUnchecked(listProxy(proxy, "PassiveScalar", 0), "Field", std::string("A"));
  setUnchecked(listProxy(proxy, "PassiveScalar", 1), "Field", std::string("B"));
  settle();
  QStringList lines = table->lineTexts(0);
  // 19 fixed fields plus the two scalars. The ASSERT guards the mid(19) that follows.
  ASSERT_EQ(lines.size(), 21);
  EXPECT_EQ(lines.mid(19), (QStringList{ "A", "B" }));

  // A loaded value that names a scalar not known yet stays; a renamed scalar leaves the probes.
  setUnchecked(probe, "Fields", std::string("p,A,dye,U"));
  setUnchecked(listProxy(proxy, "PassiveScalar", 0), "Field", std::string("C"));
  // A was a known scalar and goes with its name, and C does not take its place. "dye" was never
  // known, so it is left alone.
  EXPECT_EQ(uncheckedString(probe, "Fields"), "p,dye,U");
  EXPECT_EQ(table->model()->item(0, 0)->text(), "p,dye,U");
  lines = table->lineTexts(0);
  EXPECT_FALSE(lines.contains("A"));
  // C is expected last although it belongs to the first scalar record, so the lines do not follow
  // the order of the records.
  EXPECT_EQ(lines.last(), "C");

  // Editing X sends the whole location.
  table->model()->item(0, 1)->setText("1.5");
  EXPECT_DOUBLE_EQ(uncheckedDouble(probe, "Location", 0), 1.5);
  // Column 1 is the first location element; the others must keep their values when it is edited.
  EXPECT_DOUBLE_EQ(uncheckedDouble(probe, "Location", 1), 0);
}

TEST(SampleTables, DataFilesAndScripts)
{
  const fs::path dir = temporaryDirectory("nyra-scripts");
  // The two scripts lie on either side of the preview limit: 1024 characters are still shown, 1025
  // are too many.
  const fs::path small = dir / "small.py", large = dir / "large.py", data = dir / "data.csv";
  // Each stream is a temporary, closed at the end of its statement, so the contents are on disk
  // before a table reads them.
  std::ofstream(small) << std::string(1024, '#');
  std::ofstream(large) << std::string(1025, '#');
  std::ofstream(data) << "1 2\n";

  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* files = findWidget<pqNYRASourceAdditionalDataFilesPropertyWidget>(panel.get(), "AdditionalDataFiles");
  ASSERT_NE(files, nullptr);
  files->addDataFile(QString::fromStdString(data.string()));
  ASSERT_EQ(files->model()->rowCount(), 1);
  EXPECT_FALSE(files->model()->item(0, 0)->isEditable());
  // Columns 2 and 3 start as 1 and 2; the latter is applied as DataFileYCol below.
  EXPECT_EQ(files->model()->item(0, 2)->text(), "1");
  EXPECT_EQ(files->model()->item(0, 3)->text(), "2");
  // value() gives an empty string when the list is too short, so the check fails without an
  // out-of-range access.
  EXPECT_EQ(files->lineTexts(1).value(5), "flowRateVsTotalPressureRatio-all");
  files->model()->item(0, 1)->setText("flowRateVsTotalPressureRatio-all");
  panel->apply();
  vtkSMProxy* file = listProxy(proxy, "AdditionalDataFiles", 0);
  EXPECT_EQ(appliedString(file, "DataFileName"), data.string());
  EXPECT_EQ(appliedString(file, "DataFileGraph"), "flowRateVsTotalPressureRatio-all");
  EXPECT_EQ(appliedInt(file, "DataFileYCol"), 2);

  auto* scripts = findWidget<pqNYRASourceUserDefinedFunctionListPropertyWidget>(panel.get(), "Scripts");
  ASSERT_NE(scripts, nullptr);
  scripts->addScript(QString::fromStdString(small.string()));
  scripts->addScript(QString::fromStdString(large.string()), "afterWrite,beforeReport");
  // This file does not exist. Its row is added all the same, and the problem shows only in the
  // tooltip.
  scripts->addScript(QString::fromStdString((dir / "none.py").string()));
  ASSERT_EQ(scripts->model()->rowCount(), 3);
  EXPECT_EQ(scripts->model()->item(0, 0)->toolTip(), QString(1024, '#'));
  // The tooltip stands in for the preview and names the full path.
  EXPECT_EQ(scripts->model()->item(1, 0)->toolTip().toStdString(),
    "(no preview, file \"" + large.string() + "\" too large)");
  EXPECT_EQ(scripts->model()->item(2, 0)->toolTip().toStdString(),
    "(cannot open script \"" + (dir / "none.py").string() + "\")");
  EXPECT_EQ(uncheckedString(listProxy(proxy, "Scripts", 1), "ExecutionPoints"), "afterWrite,beforeReport");
  EXPECT_EQ(scripts->lineTexts(1).size(), 10);
  fs::remove_all(dir);
}
