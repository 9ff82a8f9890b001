// Snapshot fields, wall layers and the initial and inlet values of passive scalars.
#include "NYRAPanelHarness.h"

#include "NYRAComboBox.h"
#include "pqNYRASourceCaseLists.h"
#include "pqNYRASourceInletPassiveScalarPropertyWidget.h"
#include "pqNYRASourceSpeedlinePointDataPropertyWidget.h"

#include <vtkSMProxy.h>

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace nyra::test;

// Drives the list editors of the setup panel and compares what a widget shows with the unchecked
// and the applied value of its property. Each test makes its own source and panel, and calls
// settle() after it changes a count on the proxy and before it reads the rows made for it. The
// lists travel as text: a count on the first line, then one entry per line. For inlet scalars the
// counts nest: scalars, then for each its speedlines, then the points of each speedline, then the
// values.
TEST(CaseLists, SnapshotFieldsCheckTheNamedRows)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* widget = findWidget<pqNYRASourceSnapshotFieldsPropertyWidget>(panel.get(), "SnapshotFields");
  ASSERT_NE(widget, nullptr);
  widget->setFieldList("2\np\nU");
  EXPECT_EQ(widget->comboBox()->lineEdit()->text(), "p,U");
  // A check made by hand goes straight to the unchecked value, with the count raised: "2\np\nU"
  // becomes "3\np\nU\nT".
  widget->itemModel()->item(3)->setCheckState(Qt::Checked);  // T
  EXPECT_EQ(uncheckedString(proxy, "SnapshotFields"), "3\np\nU\nT");
  for (int r = 0; r < widget->itemModel()->rowCount(); ++r)
    widget->itemModel()->item(r)->setCheckState(Qt::Unchecked);
  // With every row unchecked the property is not left empty; it falls back to the single field p.
  EXPECT_EQ(uncheckedString(proxy, "SnapshotFields"), "1\np");
  // The count says 5 but one name follows; the names that are there decide.
  widget->setFieldList("5\nk");
  EXPECT_EQ(widget->comboBox()->lineEdit()->text(), "k");

  // The scalars take rows 22 and 23, behind the 22 fixed fields, and are listed by the name in
  // their Field.
  setUnchecked(proxy, "NumberOfPassiveScalars", 2);
  settle();
  setUnchecked(listProxy(proxy, "PassiveScalar", 0), "Field", std::string("s1"));
  setUnchecked(listProxy(proxy, "PassiveScalar", 1), "Field", std::string("s2"));
  ASSERT_EQ(widget->itemModel()->rowCount(), 24);
  EXPECT_EQ(widget->itemModel()->item(22)->text(), "s1");
  widget->itemModel()->item(23)->setCheckState(Qt::Checked);
  setUnchecked(listProxy(proxy, "PassiveScalar", 1), "Field", std::string("dye"));
  EXPECT_EQ(widget->itemModel()->item(23)->text(), "dye");
  // The selection is not carried across a rename: row 23 now reads "dye", yet the property holds k
  // alone, neither s2 nor dye.
  EXPECT_EQ(uncheckedString(proxy, "SnapshotFields"), "1\nk");
}

TEST(CaseLists, WallLayers)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  vtkSMProxy* wall = listProxy(proxy, "WallBC", 0);
  ASSERT_NE(wall, nullptr) << "the default setup has a wall condition";
  auto* widget = findWidget<pqNYRASourceWallLayersPropertyWidget>(panel.get(), "WallLayers");
  ASSERT_NE(widget, nullptr);
  widget->addLayer();
  EXPECT_EQ(widget->model()->rowCount(), 1);
  widget->model()->item(0, 1)->setText("0.04");
  // A colon parts the two columns; the first cell is still empty, so nothing stands before it.
  EXPECT_EQ(widget->getWallLayers(), "1\n:0.04\n");
  widget->setWallLayers("3\n1:2\n3:4\n5\n");
  EXPECT_EQ(widget->model()->rowCount(), 3);
  // An entry without a colon fills the second column and leaves the first one empty.
  EXPECT_EQ(widget->model()->item(2, 0)->text(), "");
  EXPECT_EQ(widget->model()->item(2, 1)->text(), "5");
  widget->setWallLayers("1\n1:2\n");
  EXPECT_EQ(widget->model()->rowCount(), 1);
  panel->apply();
  EXPECT_EQ(appliedString(wall, "WallLayers"), "1\n1:2\n");
  widget->setWallLayers("x\n");
  // A count that is no number empties this table. The inlet scalar widget differs: it keeps its
  // rows on such input.
  EXPECT_EQ(widget->model()->rowCount(), 0);
  panel->reset();
  // reset() brings back the applied list, not the empty one that the unreadable text left behind.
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
  // NumberOfPassiveScalars alone decides the rows. Data for three scalars does not add one, so the
  // 3 is dropped, from the property as well.
  EXPECT_EQ(widget->getData(), "2\n1\n2\n");
  EXPECT_EQ(uncheckedString(initial, "InitialPassiveScalars"), "2\n1\n2\n");
  setUnchecked(proxy, "NumberOfPassiveScalars", 3);
  settle();
  // Growing keeps 1 and 2 and starts the new row at 0; the 3 dropped earlier does not come back.
  EXPECT_EQ(widget->getData(), "3\n1\n2\n0\n");
  EXPECT_EQ(widget->labels()[2]->text(), "scalar 3");
  setUnchecked(listProxy(proxy, "PassiveScalar", 1), "Field", std::string("dye"));
  EXPECT_EQ(widget->labels()[1]->text(), "dye");
  setUnchecked(proxy, "NumberOfPassiveScalars", 1);
  settle();
  // Shrinking cuts from the end: count 1, then the first scalar's value 1.
  EXPECT_EQ(widget->getData(), "1\n1\n");
  // An absurd count gives at most 100 rows.
  widget->updatePassiveScalars(1000000);
  EXPECT_EQ(widget->editors().size(), 100);
  // The editors take C notation only.
  QString text = "1,5";
  // validate() takes the text and the position by non-const reference, so both have to be
  // variables.
  int pos = 0;
  EXPECT_NE(widget->editors()[0]->validator()->validate(text, pos), QValidator::Acceptable);
}

TEST(CaseLists, InletPassiveScalarsNestSpeedlineRows)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  vtkSMProxy* inlet = listProxy(proxy, "InletBC", 0);
  ASSERT_NE(inlet, nullptr);
  auto* widget = findWidget<pqNYRASourceInletPassiveScalarPropertyWidget>(panel.get(), "InletPassiveScalars");
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->rowCount(), 0);
  EXPECT_EQ(widget->getData(), "0\n");

  // One speedline of two points, set before the scalar exists, so that its new row must pick up
  // the point count by itself.
  setUnchecked(proxy, "SpeedlinePoints", std::string("1\n2\n"));
  setUnchecked(proxy, "NumberOfPassiveScalars", 1);
  settle();
  ASSERT_EQ(widget->rowCount(), 1);
  EXPECT_EQ(widget->rows()[0]->pointCount(0), 2);
  // One scalar, one speedline, two points, then a 0 for each point.
  EXPECT_EQ(widget->getData(), "1\n1\n2\n0\n0\n");
  // The nested rows are not linked to the property themselves: Apply writes the whole list.
  panel->apply();
  EXPECT_EQ(appliedString(inlet, "InletPassiveScalars"), "1\n1\n2\n0\n0\n");

  // New rows show their scalar's name at once, and follow renames before Apply.
  setUnchecked(listProxy(proxy, "PassiveScalar", 0), "Field", std::string("dye"));
  EXPECT_EQ(widget->labels()[0]->text(), "dye");
  setUnchecked(proxy, "NumberOfPassiveScalars", 2);
  settle();
  ASSERT_EQ(widget->rowCount(), 2);
  // No name was given to the second scalar, so the label is compared with whatever its record
  // holds.
  EXPECT_EQ(widget->labels()[1]->text(),
    QString::fromStdString(uncheckedString(listProxy(proxy, "PassiveScalar", 1), "Field")));
  setUnchecked(listProxy(proxy, "PassiveScalar", 1), "Field", std::string("tracer"));
  EXPECT_EQ(widget->labels()[1]->text(), "tracer");

  // A value per scalar, speedline and point; blocks beyond the rows are dropped.
  widget->setData("3\n1\n2\n1\n2\n1\n2\n3\n4\n1\n1\n9\n");
  // The input reads as 3 scalars: 1 speedline of 2 points (1, 2), the same with (3, 4), then 1
  // speedline of 1 point (9). There are two rows, so the third block goes and the leading count
  // becomes 2.
  EXPECT_EQ(widget->getData(), "2\n1\n2\n1\n2\n1\n2\n3\n4\n");
  // A row's change reaches the unapplied value as the whole list.
  widget->rows()[1]->dataChanged();
  // Only the second row reported a change, yet the first scalar's 1 and 2 are written too.
  EXPECT_EQ(uncheckedString(inlet, "InletPassiveScalars"), "2\n1\n2\n1\n2\n1\n2\n3\n4\n");
  panel->apply();
  EXPECT_EQ(appliedString(inlet, "InletPassiveScalars"), "2\n1\n2\n1\n2\n1\n2\n3\n4\n");

  // Removing a scalar keeps the values of the others.
  setUnchecked(proxy, "NumberOfPassiveScalars", 1);
  settle();
  EXPECT_EQ(widget->getData(), "1\n1\n2\n1\n2\n");
}

TEST(CaseLists, InletPassiveScalarsRejectBadCounts)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* widget = findWidget<pqNYRASourceInletPassiveScalarPropertyWidget>(panel.get(), "InletPassiveScalars");
  ASSERT_NE(widget, nullptr);
  setUnchecked(proxy, "NumberOfPassiveScalars", 1);
  settle();
  ASSERT_EQ(widget->rowCount(), 1);
  // The 7 differs from the 0 of a new row, so a list that was reset instead of kept would show.
  widget->setData("1\n1\n1\n7\n");
  const QString good = widget->getData();
  EXPECT_EQ(good, "1\n1\n1\n7\n");
  // A bad count anywhere leaves the rows as they are.
  for (const char* bad : { "abc\n", "-1\n", "1000000\n", "99999999999\n", "1\n11\n", "1\n1\n1000000\n", "1\nx\n" })
  {
    SCOPED_TRACE(bad);
    // The bad count sits at the scalar level in the first four texts, at the speedline or point
    // level in the others. 99999999999 does not fit a 32-bit int.
    widget->setData(bad);
    EXPECT_EQ(widget->getData(), good);
  }
  // An absurd or negative number of scalars gives at most 100 rows, or none.
  widget->updatePassiveScalars(1000000);
  EXPECT_EQ(widget->rowCount(), 100);
  widget->updatePassiveScalars(-3);
  EXPECT_EQ(widget->rowCount(), 0);
  EXPECT_EQ(widget->getData(), "0\n");
}
