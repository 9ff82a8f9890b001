// Snapshot fields, wall layers and the initial values of passive scalars.
#include "NYRAPanelHarness.h"

#include "NYRAComboBox.h"
#include "pqNYRASourceCaseLists.h"

#include <vtkSMProxy.h>

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace nyra::test;

TEST(CaseLists, SnapshotFieldsCheckTheNamedRows)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* widget = findWidget<pqNYRASourceSnapshotFieldsPropertyWidget>(panel.get(), "SnapshotFields");
  ASSERT_NE(widget, nullptr);
  widget->setFieldList("2\np\nU");
  EXPECT_EQ(widget->comboBox()->lineEdit()->text(), "p,U");
  widget->itemModel()->item(3)->setCheckState(Qt::Checked);  // T
  EXPECT_EQ(uncheckedString(proxy, "SnapshotFields"), "3\np\nU\nT");
  for (int r = 0; r < widget->itemModel()->rowCount(); ++r)
    widget->itemModel()->item(r)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(uncheckedString(proxy, "SnapshotFields"), "1\np");
  widget->setFieldList("5\nk");
  EXPECT_EQ(widget->comboBox()->lineEdit()->text(), "k");

  setUnchecked(proxy, "NumberOfPassiveScalars", 2);
  settle();
  setUnchecked(listProxy(proxy, "PassiveScalar", 0), "Field", std::string("s1"));
  setUnchecked(listProxy(proxy, "PassiveScalar", 1), "Field", std::string("s2"));
  ASSERT_EQ(widget->itemModel()->rowCount(), 24);
  EXPECT_EQ(widget->itemModel()->item(22)->text(), "s1");
  widget->itemModel()->item(23)->setCheckState(Qt::Checked);
  setUnchecked(listProxy(proxy, "PassiveScalar", 1), "Field", std::string("dye"));
  EXPECT_EQ(widget->itemModel()->item(23)->text(), "dye");
  EXPECT_EQ(uncheckedString(proxy, "SnapshotFields"), "1\nk");
}

TEST(CaseLists, WallLayers)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  vtkSMProxy* wall = listProxy(proxy, "WallBC", 0);
  if (!wall)
    GTEST_SKIP() << "no wall condition in the default setup";
  auto* widget = findWidget<pqNYRASourceWallLayersPropertyWidget>(panel.get(), "WallLayers");
  ASSERT_NE(widget, nullptr);
  widget->addLayer();
  EXPECT_EQ(widget->model()->rowCount(), 1);
  widget->model()->item(0, 1)->setText("0.04");
  EXPECT_EQ(widget->getWallLayers(), "1\n:0.04\n");
  widget->setWallLayers("3\n1:2\n3:4\n5\n");
  EXPECT_EQ(widget->model()->rowCount(), 3);
  EXPECT_EQ(widget->model()->item(2, 0)->text(), "");
  EXPECT_EQ(widget->model()->item(2, 1)->text(), "5");
  widget->setWallLayers("1\n1:2\n");
  EXPECT_EQ(widget->model()->rowCount(), 1);
  panel->apply();
  EXPECT_EQ(appliedString(wall, "WallLayers"), "1\n1:2\n");
  widget->setWallLayers("x\n");
  EXPECT_EQ(widget->model()->rowCount(), 0);
  panel->reset();
  EXPECT_EQ(widget->getWallLayers(), "1\n1:2\n");
  widget->delLayer();
  EXPECT_EQ(widget->getWallLayers(), "0\n");
}

TEST(CaseLists, InitialPassiveScalarsFollowTheCount)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  vtkSMProxy* initial = listProxy(proxy, "InitialConditions", 0);
  ASSERT_NE(initial, nullptr);
  auto* widget = findWidget<pqNYRASourceInitialPassiveScalarPropertyWidget>(panel.get(), "InitialPassiveScalars");
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->getData(), "0\n");
  setUnchecked(proxy, "NumberOfPassiveScalars", 2);
  settle();
  ASSERT_EQ(widget->editors().size(), 2);
  EXPECT_EQ(widget->getData(), "2\n0\n0\n");
  widget->setData("3\n1\n2\n3\n");
  EXPECT_EQ(widget->getData(), "2\n1\n2\n");
  EXPECT_EQ(uncheckedString(initial, "InitialPassiveScalars"), "2\n1\n2\n");
  setUnchecked(proxy, "NumberOfPassiveScalars", 3);
  settle();
  EXPECT_EQ(widget->getData(), "3\n1\n2\n0\n");
  EXPECT_EQ(widget->labels()[2]->text(), "scalar 3");
  setUnchecked(listProxy(proxy, "PassiveScalar", 1), "Field", std::string("dye"));
  EXPECT_EQ(widget->labels()[1]->text(), "dye");
  setUnchecked(proxy, "NumberOfPassiveScalars", 1);
  settle();
  EXPECT_EQ(widget->getData(), "1\n1\n");
  // An absurd count gives at most 100 rows.
  widget->updatePassiveScalars(1000000);
  EXPECT_EQ(widget->editors().size(), 100);
  // The editors take C notation only.
  QString text = "1,5";
  int pos = 0;
  EXPECT_NE(widget->editors()[0]->validator()->validate(text, pos), QValidator::Acceptable);
}
