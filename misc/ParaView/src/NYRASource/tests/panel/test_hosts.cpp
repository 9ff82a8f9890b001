// The hosts list: rows, value text and the background lookup with getent.
#include "NYRAPanelHarness.h"

#include "pqNYRASourceHostsPropertyWidget.h"

#include <vtkSMProxy.h>

#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace nyra::test;

namespace
{
// Waits up to 50 times 200 ms, about ten seconds, and stops as soon as nothing is pending.
// spy.wait() runs the event loop, which lets results arrive, and returns early on a signal. It
// does not fail when time runs out, so a test that needs the results checks them itself.
void waitForLookups(pqNYRASourceHostsPropertyWidget* widget)
{
  QSignalSpy spy(widget, SIGNAL(lookupFinished(int)));
  for (int i = 0; i < 50 && widget->pendingLookups() > 0; ++i)
    spy.wait(200);
}

// The cell has to exist, as the item is used without a null check.
QColor background(QStandardItemModel* model, int row, int column)
{
  return model->item(row, column)->background().color();
}
}

TEST(Hosts, AddLooksUpLocalhost)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* widget = findWidget<pqNYRASourceHostsPropertyWidget>(panel.get(), "Hosts");
  ASSERT_NE(widget, nullptr);
  widget->addButton()->click();
  ASSERT_EQ(widget->model()->rowCount(), 1);
  EXPECT_EQ(widget->model()->item(0, 0)->text(), "localhost");
  // The value is a line with the number of hosts followed by one line per host, each ended by a
  // newline. It is written on adding the row, before the lookup has finished.
  EXPECT_EQ(uncheckedString(proxy, "Hosts"), "1\nlocalhost\n");
  waitForLookups(widget);
  EXPECT_EQ(widget->pendingLookups(), 0);
  // A successful lookup colours all three cells of the row green: host, result and slots.
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(background(widget->model(), 0, c), QColor(200, 255, 200)) << c;
  EXPECT_TRUE(widget->model()->item(0, 1)->text().contains("localhost")) << widget->model()->item(0, 1)->text().toStdString();

  // Slots above 0 follow the host; the value is read when the panel applies.
  widget->model()->item(0, 2)->setText("4");
  panel->apply();
  // With 4 slots the host's line becomes "localhost:4"; with 0 the suffix is left out altogether.
  EXPECT_EQ(appliedString(proxy, "Hosts"), "1\nlocalhost:4\n");
  widget->model()->item(0, 2)->setText("0");
  panel->apply();
  EXPECT_EQ(appliedString(proxy, "Hosts"), "1\nlocalhost\n");
}

TEST(Hosts, UnknownHostsAndOptionLikeNamesAreRed)
{
  auto source = Harness::instance().createSource();
  auto panel = Harness::instance().createPanel(source);
  auto* widget = findWidget<pqNYRASourceHostsPropertyWidget>(panel.get(), "Hosts");
  ASSERT_NE(widget, nullptr);
  // The .invalid domain is reserved and never resolves, so the first name fails on any network.
  // The second looks like a command option and must end up as an unknown host just the same.
  widget->setHosts("2\nno-such-host.invalid\n--help\n");
  waitForLookups(widget);
  ASSERT_EQ(widget->model()->rowCount(), 2);
  for (int r = 0; r < 2; ++r)
  {
    EXPECT_EQ(widget->model()->item(r, 1)->text(), "uknown host") << r;
    EXPECT_EQ(background(widget->model(), r, 0), QColor(255, 200, 200)) << r;
  }
}

TEST(Hosts, ValuesInRowsAndButtons)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* widget = findWidget<pqNYRASourceHostsPropertyWidget>(panel.get(), "Hosts");
  ASSERT_NE(widget, nullptr);
  // The same host three times stays three rows, in the order given, and the middle line without
  // slots reads back without a suffix.
  widget->setHosts("3\nlocalhost:2\nlocalhost\nlocalhost:8\n");
  EXPECT_EQ(widget->getHosts(), "3\nlocalhost:2\nlocalhost\nlocalhost:8\n");
  // Setting a value replaces the rows, so three become one and are not added to.
  widget->setHosts("1\nlocalhost\n");
  EXPECT_EQ(widget->model()->rowCount(), 1);
  // A bad count empties the list and says so; nothing crashes.
  widget->setHosts("-1\n");
  EXPECT_EQ(widget->model()->rowCount(), 0);
  // This count is beyond the range of a 32-bit integer; the list must stay empty, without a row
  // for the "x" after it.
  widget->setHosts("99999999999999\nx\n");
  EXPECT_EQ(widget->model()->rowCount(), 0);

  widget->setHosts("3\na\nb\nc\n");
  // Each call adds to the selection, so rows 1 and 2 are both selected. remHost() is expected to
  // take out one row, which leaves two of the three.
  widget->view()->selectionModel()->select(
    widget->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  widget->view()->selectionModel()->select(
    widget->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  widget->remHost();
  EXPECT_EQ(widget->model()->rowCount(), 2);
  widget->delHost();
  // delHost() clears all rows whatever is selected, and the empty list is written as a count of 0
  // and not as an empty text.
  EXPECT_EQ(uncheckedString(proxy, "Hosts"), "0\n");
  // Lookups for rows already removed may still be running, so they are given time to finish while
  // the widget exists.
  waitForLookups(widget);
}

TEST(Hosts, ResetReadsTheStoredValueBack)
{
  auto source = Harness::instance().createSource();
  auto panel = Harness::instance().createPanel(source);
  auto* widget = findWidget<pqNYRASourceHostsPropertyWidget>(panel.get(), "Hosts");
  ASSERT_NE(widget, nullptr);
  widget->setHosts("1\nlocalhost:2\n");
  panel->apply();
  // Edits the slots without applying, so the stored value keeps 2 while the table shows 6; reset()
  // must bring back the 2.
  widget->model()->item(0, 2)->setText("6");
  panel->reset();
  EXPECT_EQ(widget->getHosts(), "1\nlocalhost:2\n");
  waitForLookups(widget);
}
