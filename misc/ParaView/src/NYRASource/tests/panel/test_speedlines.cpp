// Per-speedline and per-point values in the panel: the grids follow SpeedlinePoints and
// NumberOfSpeedlines, write the line lists the setup source reads, and survive bad counts.
#include "NYRAPanelHarness.h"

#include "pqLineEditStrictCLocale.h"
#include "pqNYRASourceAngularVelocityPropertyWidget.h"
#include "pqNYRASourceSpeedlineDataPropertyWidget.h"
#include "pqNYRASourceSpeedlinePointDataPropertyWidget.h"
#include "pqNYRASourceSpeedlinePointsPropertyWidget.h"

#include <pqLineEdit.h>
#include <vtkSMProxy.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace nyra::test;

namespace
{
// GoogleTest builds a new fixture object for each test, so a value set in one test cannot reach
// the next through the source or the panel. The members are initialised in the order they are
// declared: proxy and panel are both made from source, so source has to stay first. They are
// destroyed in reverse, the panel before the fixture lets go of its source.
struct SpeedlinePanel : ::testing::Test
{
  std::shared_ptr<pqPipelineSource> source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  std::unique_ptr<pqProxyWidget> panel = Harness::instance().createPanel(source);

  // A missing widget is recorded with EXPECT and not ASSERT, because ASSERT needs a function that
  // returns void. The null pointer is still handed back, so a caller has to test the result with
  // ASSERT_TRUE before using it.
  template <class T>
  T* widget(const char* name)
  {
    T* w = findWidget<T>(this->panel.get(), name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
};

TEST_F(SpeedlinePanel, PointGridFollowsSpeedlinePoints)
{
  auto* iterations = widget<pqNYRASourceSpeedlinePointDataPropertyWidget>("Iterations");
  ASSERT_TRUE(iterations);
  EXPECT_EQ(iterations->speedlineCount(), 1);
  // The text is a line list, a count followed by one value per line: two speedlines, the first
  // with 3 points and the second with 1. The tab count checks the first line, the point counts
  // check the others.
  setUnchecked(proxy, "SpeedlinePoints", std::string("2\n3\n1\n"));
  ASSERT_EQ(iterations->tabs()->count(), 2);
  EXPECT_EQ(iterations->tabs()->tabText(0), "speedline 1");
  EXPECT_EQ(iterations->tabs()->tabText(1), "speedline 2");
  EXPECT_EQ(iterations->pointCount(0), 3);
  EXPECT_EQ(iterations->pointCount(1), 1);

  // Shrinking keeps the cells that stay; growing again starts from the field default.
  iterations->editor(0, 0)->setData("20");
  iterations->editor(1, 0)->setData("30");
  // The count of 1 takes away the second tab together with its "30". When the tab comes back
  // below, its cell reads "500", which shows that a removed cell is thrown away and not merely
  // hidden.
  setUnchecked(proxy, "SpeedlinePoints", std::string("1\n3\n"));
  EXPECT_EQ(iterations->tabs()->count(), 1);
  EXPECT_EQ(iterations->editor(0, 0)->getData(), "20");
  setUnchecked(proxy, "SpeedlinePoints", std::string("2\n3\n1\n"));
  EXPECT_EQ(iterations->editor(1, 0)->getData(), "500");

  // A larger count than the values given: tabs without rows.
  setUnchecked(proxy, "SpeedlinePoints", std::string("3\n2\n"));
  EXPECT_EQ(iterations->tabs()->count(), 3);
  EXPECT_EQ(iterations->pointCount(2), 0);
}

TEST_F(SpeedlinePanel, IterationsWriteOneValuePerPointWithoutCsvBlock)
{
  auto* iterations = widget<pqNYRASourceSpeedlinePointDataPropertyWidget>("Iterations");
  ASSERT_TRUE(iterations);
  // One change travels through two steps: the new number of speedlines first extends
  // SpeedlinePoints to "2\n1\n1\n", and that list then reshapes the Iterations grid.
  setUnchecked(proxy, "NumberOfSpeedlines", 2);
  EXPECT_EQ(uncheckedString(proxy, "SpeedlinePoints"), "2\n1\n1\n");
  // The nested list reads as 2 speedlines, then for each one its own point count and its values: 1
  // and 500, then 1 and 500. No second block for CSV paths follows, unlike in the text of
  // TotalPressure.
  EXPECT_EQ(iterations->getData(), "2\n1\n500\n1\n500\n");
  // The reshaped grid reaches the property on Apply, although no cell was edited.
  panel->apply();
  EXPECT_EQ(appliedString(proxy, "Iterations"), "2\n1\n500\n1\n500\n");
}

TEST_F(SpeedlinePanel, TotalPressureInBarWithEmptyCsvBlock)
{
  vtkSMProxy* inlet = listProxy(proxy, "InletBC", 0);
  ASSERT_TRUE(inlet);
  setUnchecked(proxy, "SpeedlinePoints", std::string("2\n3\n3\n"));
  // The widget is built directly on the inlet record after SpeedlinePoints was set on the source,
  // so it has to take its shape from the source's list during construction. The check for two
  // speedlines comes before any further change.
  pqNYRASourceSpeedlinePointDataPropertyWidget pressure(inlet, inlet->GetProperty("TotalPressure"));
  ASSERT_EQ(pressure.speedlineCount(), 2);
  const char* values[] = { "1", "1.1", "1.2" };
  for (int s = 0; s < 2; ++s)
    for (int p = 0; p < 3; ++p)
    {
      pressure.editor(s, p)->unitBox()->setCurrentText("bar");
      pressure.editor(s, p)->setData(QString("%1_bar").arg(values[p]));
    }
  // Values and CSV paths form two blocks of the same shape. Each block starts with 2 and gives
  // every speedline a 3 and three lines; in the second block those lines are empty. The empty
  // lines are part of the format, since the counts say how many lines belong to each speedline.
  EXPECT_EQ(pressure.getData(), "2\n3\n1_bar\n1.1_bar\n1.2_bar\n3\n1_bar\n1.1_bar\n1.2_bar\n"
                                "2\n3\n\n\n\n3\n\n\n\n");
  // The text read back fills the same cells, CSV paths included.
  pressure.setData("1\n1\n5_Pa\n1\n1\n/data/p.csv\n");
  // The text describes a single speedline with a single point, while the grid has two speedlines
  // of three. The grid keeps its shape: cell (0, 0) takes "5_Pa" and the path, and the others stay
  // as they were.
  EXPECT_EQ(pressure.editor(0, 0)->getData(), "5_Pa");
  EXPECT_EQ(pressure.csvField(0, 0)->text(), "/data/p.csv");
  EXPECT_EQ(pressure.editor(1, 0)->getData(), "1_bar") << "cells without an element keep their text";
}

TEST_F(SpeedlinePanel, CsvColumnOnlyForTransientRunsWithAdvancedProperties)
{
  vtkSMProxy* inlet = listProxy(proxy, "InletBC", 0);
  ASSERT_TRUE(inlet);
  pqNYRASourceSpeedlinePointDataPropertyWidget flow(inlet, inlet->GetProperty("MassFlowRate"));
  flow.show();
  flow.updateWidget(true);
  // Both conditions are tried in turn: advanced without a transient run hides the column, advanced
  // with one shows it, and a transient run without advanced hides it again.
  EXPECT_FALSE(flow.csvButton(0, 0)->isVisibleTo(&flow));
  setUnchecked(proxy, "Transient", 5);
  flow.updateWidget(true);
  EXPECT_TRUE(flow.csvButton(0, 0)->isVisibleTo(&flow));
  flow.updateWidget(false);
  EXPECT_FALSE(flow.csvField(0, 0)->isVisibleTo(&flow));
  // Iterations have no CSV files whatever the run.
  pqNYRASourceSpeedlinePointDataPropertyWidget iterations(proxy, proxy->GetProperty("Iterations"));
  iterations.show();
  iterations.updateWidget(true);
  EXPECT_FALSE(iterations.csvButton(0, 0)->isVisibleTo(&iterations));
}

TEST_F(SpeedlinePanel, BadCountsEmptyTheGridWithoutCrash)
{
  auto* iterations = widget<pqNYRASourceSpeedlinePointDataPropertyWidget>("Iterations");
  ASSERT_TRUE(iterations);
  // The texts fail in different ways: a negative count, a word, a count too large for an int,
  // eleven speedlines where ten is the limit, and one speedline with a million points. The last
  // has a valid first line, so the inner counts have to be checked as well, before any cells are
  // made for them.
  for (const char* bad : { "-1\n", "abc\n", "99999999999\n1\n", "11\n1\n", "1\n1000000\n" })
  {
    SCOPED_TRACE(bad);
    // A good list is put back before each bad one. Without it, the empty grid left by the previous
    // pass would satisfy the checks even if the next bad text were ignored.
    setUnchecked(proxy, "SpeedlinePoints", std::string("1\n2\n"));
    ASSERT_EQ(iterations->pointCount(0), 2);
    setUnchecked(proxy, "SpeedlinePoints", std::string(bad));
    EXPECT_EQ(iterations->speedlineCount(), 0);
    EXPECT_EQ(iterations->getData(), "0\n");
  }
  // A bad value text sets nothing.
  setUnchecked(proxy, "SpeedlinePoints", std::string("1\n1\n"));
  // Here the speedline count is bad; in the next text the speedline count is fine and the point
  // count of 2000 is not. Both carry a 7 that would appear in the cell if part of the text were
  // used, so the default "500" shows that nothing was.
  iterations->setData("-5\n1\n7\n");
  EXPECT_EQ(iterations->editor(0, 0)->getData(), "500");
  iterations->setData("1\n2000\n7\n");
  EXPECT_EQ(iterations->editor(0, 0)->getData(), "500");
}

TEST_F(SpeedlinePanel, SpeedlinePointRowsFollowTheNumberOfSpeedlines)
{
  auto* points = widget<pqNYRASourceSpeedlinePointsPropertyWidget>("SpeedlinePoints");
  ASSERT_TRUE(points);
  EXPECT_EQ(points->rowCount(), 1);
  EXPECT_EQ(points->getData(), "1\n1\n");
  points->setData("1\n4\n");
  // The spy is made after the setData above, so the one signal counted belongs to the change to
  // three speedlines. Two rows are added there, yet dataChanged comes once and not once per row.
  QSignalSpy changed(points, SIGNAL(dataChanged()));
  setUnchecked(proxy, "NumberOfSpeedlines", 3);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(points->rowValue(0), 4);
  // The rows added behind the first do not all start alike: with 4 in the first row, the second
  // starts at 4 and the third at 1.
  EXPECT_EQ(points->rowValue(1), 4);
  EXPECT_EQ(points->rowValue(2), 1);
  EXPECT_EQ(points->getData(), "3\n4\n4\n1\n");
  EXPECT_EQ(uncheckedString(proxy, "SpeedlinePoints"), "3\n4\n4\n1\n");
  // The point grids follow at once.
  auto* iterations = widget<pqNYRASourceSpeedlinePointDataPropertyWidget>("Iterations");
  ASSERT_TRUE(iterations);
  EXPECT_EQ(iterations->speedlineCount(), 3);
  EXPECT_EQ(iterations->pointCount(2), 1);
  // setData never adds rows.
  points->setData("4\n5\n6\n7\n8\n");
  // The text holds four values for three rows, so 5, 6 and 7 are taken and 8 has no row to go to.
  EXPECT_EQ(points->rowCount(), 3);
  EXPECT_EQ(points->rowValue(2), 7);
}

// ParaView's Output Messages show a Qt warning's text; VTK's generic warning only its heading.
TEST_F(SpeedlinePanel, AnOutOfRangeCountIsWarnedOfInWords)
{
  // The collector has to exist before the bad count is set, since the warnings are raised during
  // that call. The first text checked stops before the upper limit, so the test does not depend on
  // that number.
  QtMessages messages;
  setUnchecked(proxy, "NumberOfSpeedlines", -3);
  EXPECT_TRUE(messages.has("NumberOfSpeedlines -3 is outside 0 to")) << messages.texts.size();
  EXPECT_TRUE(messages.has("the speedline points keep their rows."));
  EXPECT_TRUE(messages.has("the rotation speeds keep their rows."));
}

TEST_F(SpeedlinePanel, MeridionalAngleHasOneRowPerSpeedline)
{
  vtkSMProxy* inlet = listProxy(proxy, "InletBC", 0);
  ASSERT_TRUE(inlet);
  setUnchecked(proxy, "NumberOfSpeedlines", 3);
  pqNYRASourceSpeedlineDataPropertyWidget angle(inlet, inlet->GetProperty("MeridionalAngle"));
  ASSERT_EQ(angle.fields().size(), 3);
  EXPECT_EQ(angle.getData(), "3\n90\n90\n90\n");
  // Shrinking to one speedline removes two rows. The two-value text that follows finds a single
  // row, so 45 is stored and 50 is dropped, and the count written back is that of the rows, not
  // that of the text.
  setUnchecked(proxy, "NumberOfSpeedlines", 1);
  EXPECT_EQ(angle.getData(), "1\n90\n");
  angle.setData("2\n45\n50\n");
  EXPECT_EQ(angle.getData(), "1\n45\n");
  // Had the count been ignored and the values used, the row would now hold 1. It keeps 45, so a
  // refused count rejects the whole text.
  angle.setData("12\n1\n");
  EXPECT_EQ(angle.getData(), "1\n45\n") << "a count over ten speedlines is refused";
}

TEST_F(SpeedlinePanel, StoredPerSpeedlineValuesSurviveTheWidgetsConstruction)
{
  vtkSMProxy* inlet = listProxy(proxy, "InletBC", 0);
  ASSERT_TRUE(inlet);
  setUnchecked(proxy, "NumberOfSpeedlines", 2);
  // The order matters: the values are stored before the widget exists. The first check below shows
  // that the widget reads them, the second that its construction did not write defaults over them.
  setUnchecked(inlet, "MeridionalAngle", std::string("2\n45\n50\n"));
  pqNYRASourceSpeedlineDataPropertyWidget angle(inlet, inlet->GetProperty("MeridionalAngle"));
  EXPECT_EQ(angle.getData(), "2\n45\n50\n");
  EXPECT_EQ(uncheckedString(inlet, "MeridionalAngle"), "2\n45\n50\n");
}

TEST_F(SpeedlinePanel, RotationSpeedRowsWithUnits)
{
  vtkSMProxy* frame = listProxy(proxy, "ReferenceFrames", 0);
  ASSERT_TRUE(frame);
  {
    // The inner block ends this widget's life before the property gets its new text further down,
    // so it has no part in what the second widget finds there.
    pqNYRASourceAngularVelocityPropertyWidget speed(frame, frame->GetProperty("AngularVelocity"));
    ASSERT_EQ(speed.editors().size(), 1);
    // The stored value as the panel's defaults left it, one speedline of 0 in a unit of the list.
    const QString shown = speed.getData();
    EXPECT_TRUE(shown == "1\n0_RPM\n" || shown == "1\n0_rad/s\n") << shown.toStdString();
    setUnchecked(proxy, "NumberOfSpeedlines", 2);
    ASSERT_EQ(speed.editors().size(), 2);
    // The added row starts at 0 in rad/s, whichever unit the first row shows. The next text gives
    // the two rows different units, and both come back unchanged, so each row has a unit of its
    // own.
    EXPECT_EQ(speed.editors()[1]->getData(), "0_rad/s");
    speed.setData("2\n1500_RPM\n100_rad/s\n");
    EXPECT_EQ(speed.getData(), "2\n1500_RPM\n100_rad/s\n");
  }
  // Made while two speedlines are set, the widget shows both (and keeps the stored value).
  setUnchecked(frame, "AngularVelocity", std::string("2\n1450_RPM\n10_rad/s\n"));
  pqNYRASourceAngularVelocityPropertyWidget later(frame, frame->GetProperty("AngularVelocity"));
  ASSERT_EQ(later.editors().size(), 2);
  EXPECT_EQ(later.getData(), "2\n1450_RPM\n10_rad/s\n");
}
}
