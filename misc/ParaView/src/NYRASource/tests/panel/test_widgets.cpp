// Small editors of the setup panel: C-locale numbers, quantities with units, the slider with check
// box, the size lock, the wheel filter, the header button, the balloon, the spin box, the combo box.
#include "NYRAPanelHarness.h"

#include "NYRAComboBox.h"
#include "NYRASourceSpinBox.h"
#include "pqLineEditStrictCLocale.h"
#include "pqNYRASourceBalloonToolTip.h"
#include "pqNYRASourcePanelTools.h"
#include "pqNYRASourceScalarWithUnitsPropertyWidget.h"
#include "pqNYRASourceSliderWithCheckBoxPropertyWidget.h"

#include <pqIntRangeWidget.h>

#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace nyra::test;

TEST(Widgets, CLocaleFieldsTakeOnlyCNotation)
{
  // Called for its effect, not its result: the test builds widgets, and Qt needs its application
  // object before the first of them.
  Harness::instance();
  struct Case
  {
    const char* typed;
    bool accepted;
  };
  for (const Case& c : { Case{ "1,5", false }, Case{ "1 000", false }, Case{ "1.5e-3", true }, Case{ "-2", true } })
  {
    SCOPED_TRACE(c.typed);
    pqLineEditStrictCLocale edit(QString(), nullptr);
    QString text = c.typed;
    int pos = 0;
    // A validator can also answer Intermediate, for text that might still become valid. Comparing
    // with Acceptable counts that as not accepted, so the refused cases pass with either of the
    // other two answers.
    EXPECT_EQ(edit.validator()->validate(text, pos) == QValidator::Acceptable, c.accepted);
  }
}

TEST(Widgets, LineEditWithUnitJoinsNumbersAndUnit)
{
  Harness::instance();
  pqLineEditWithUnit one(nullptr, 1);
  one.setUnits({ "K", QString::fromUtf8("°C"), QString::fromUtf8("°F") });
  one.setData(QString::fromUtf8("20_°C"));
  EXPECT_EQ(one.fields()[0]->text(), "20");
  EXPECT_EQ(one.getData(), QString::fromUtf8("20_°C"));
  // An emptied field reads as 0 and keeps the chosen unit, so the text handed on still holds a
  // number.
  one.fields()[0]->clear();
  EXPECT_EQ(one.getData(), QString::fromUtf8("0_°C"));

  pqLineEditWithUnit two(nullptr, 2);
  two.setUnits({ "Pa", "bar" });
  // The unit stands after the first number only, but it applies to both fields: getData writes it
  // behind each number, giving "3_bar,4_bar".
  two.setData("3_bar,4");
  EXPECT_EQ(two.getData(), "3_bar,4_bar");
  // A text with fewer numbers than fields and no unit changes just what it names. The 7 replaces
  // the 3, while "bar" and the 4 remain.
  two.setData("7");
  EXPECT_EQ(two.getData(), "7_bar,4_bar") << "unit and the second field kept";

  // Without a call to setUnits there is no unit to append: the numbers are joined by commas alone
  // and the unit box stays hidden.
  pqLineEditWithUnit plain(nullptr, 3);
  plain.setData("1,2,3");
  EXPECT_EQ(plain.getData(), "1,2,3");
  EXPECT_TRUE(plain.unitBox()->isHidden());
}

TEST(Widgets, QuantityWithoutUnitGetsTheFirstUnitOnChange)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  vtkSMProxy* initial = listProxy(proxy, "InitialConditions", 0);
  ASSERT_NE(initial, nullptr);
  auto* pressure = findWidget<pqNYRASourceScalarWithUnitsPropertyWidget>(panel.get(), "InitialPressure");
  ASSERT_NE(pressure, nullptr);
  ASSERT_FALSE(pressure->editor()->unitBox()->isHidden());
  EXPECT_EQ(pressure->editor()->unitBox()->count(), 6);
  EXPECT_EQ(pressure->editor()->unitBox()->currentText(), "Pa");
  // The bare number leaves the unit box at "Pa". The signal sent by hand on the next line stands
  // in for an edit, and the property then receives number and unit joined, "101325_Pa".
  pressure->setData("101325");
  Q_EMIT pressure->dataChanged();
  EXPECT_EQ(uncheckedString(initial, "InitialPressure"), "101325_Pa");
  // Now the other direction: a text set on the property has to reach both the number and the unit
  // box of the widget.
  setUnchecked(initial, "InitialPressure", std::string("2_bar"));
  EXPECT_EQ(pressure->editor()->unitBox()->currentText(), "bar") << "the unit follows the property";
  EXPECT_EQ(pressure->getData(), "2_bar");
}

TEST(Widgets, SliderWithCheckBoxCountsFromOneAndZeroMeansOff)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  vtkSMProxy* component = listProxy(proxy, "RegionInfoList", 0);
  ASSERT_NE(component, nullptr);
  auto* widget =
    findWidget<pqNYRASourceSliderWithCheckBoxPropertyWidget>(panel.get(), "NumberOfRefinementRegions");
  ASSERT_NE(widget, nullptr);
  // This sets the checked value, not the unchecked one the other tests use. The panel's reset then
  // loads it into the widget, as for a setup that already has three regions.
  vtkSMPropertyHelper(component, "NumberOfRefinementRegions").Set(3);
  panel->reset();
  settle();
  EXPECT_EQ(widget->checkBox()->text(), "Add refinement regions");
  EXPECT_TRUE(widget->checkBox()->isChecked());
  EXPECT_EQ(widget->range()->value(), 3);
  widget->checkBox()->setChecked(false);
  EXPECT_EQ(uncheckedInt(component, "NumberOfRefinementRegions"), 0);
  EXPECT_TRUE(widget->range()->isHidden());
  // Ticking the box again starts at 1; the 3 from before it was cleared is not brought back. Since
  // 0 means off, 1 is the smallest number the slider can stand for.
  widget->checkBox()->setChecked(true);
  EXPECT_EQ(uncheckedInt(component, "NumberOfRefinementRegions"), 1);
  EXPECT_FALSE(widget->range()->isHidden());
}

TEST(Widgets, SizeLockUpdatesOncePerEventLoopTurn)
{
  Harness::instance();
  QWidget host;
  auto* grid = new QGridLayout(&host);
  auto* a = new QLabel("short", &host);
  auto* b = new QLabel("a considerably longer label", &host);
  grid->addWidget(a, 0, 0);
  grid->addWidget(b, 1, 0);
  pqNYRASourceGridLayoutSizeLock lock(&host);
  lock.addWidget(grid, a);
  lock.addWidget(grid, b);
  // Lets the work queued by addWidget finish, so that the count read next is a baseline and the
  // difference at the end belongs to the resizes alone.
  settle();
  const int before = lock.updates();
  a->resize(40, 10);
  b->resize(80, 10);
  QApplication::sendPostedEvents();
  host.show();
  // sendEvent delivers at once, so both labels report a new size before control returns to the
  // event loop. The lock has to gather these reports into a single update, not answer each one.
  QResizeEvent ra(QSize(41, 10), QSize(40, 10));
  QResizeEvent rb(QSize(81, 10), QSize(80, 10));
  QApplication::sendEvent(a, &ra);
  QApplication::sendEvent(b, &rb);
  settle();
  EXPECT_EQ(lock.updates() - before, 1);
  // The column is as wide as the longer label wants to be, which is its size hint and not the 80
  // pixels it was resized to.
  EXPECT_EQ(grid->columnMinimumWidth(0), b->sizeHint().width());
}

TEST(Widgets, WheelOverAnUnfocusedComboBoxLeavesItsValue)
{
  Harness::instance();
  QWidget host;
  auto* combo = new QComboBox(&host);
  combo->addItems({ "a", "b", "c" });
  strongScrollFilter(&host);
  host.show();
  // With Qt::StrongFocus a box takes focus by click or Tab but not by the wheel. Under
  // Qt::WheelFocus, scrolling across the box could give it the focus and so let the wheel change
  // its value.
  EXPECT_EQ(combo->focusPolicy(), Qt::StrongFocus);
  // A delta of -120 is one notch downwards, which on a plain combo box would move the selection
  // from "a" to "b".
  QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(combo, &wheel);
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_FALSE(wheel.isAccepted()) << "goes on to the parents";
}

TEST(Widgets, HeaderButtonDoubleClickGivesOneClickAndOneDoubleClick)
{
  Harness::instance();
  pqNYRASourceDblclkPushButton button("header");
  button.show();
  QSignalSpy clicked(&button, &QPushButton::clicked);
  QSignalSpy doubled(&button, &pqNYRASourceDblclkPushButton::doubleClicked);
  QSignalSpy middle(&button, &pqNYRASourceDblclkPushButton::middleClicked);
  QTest::mouseClick(&button, Qt::LeftButton);
  QTest::mouseDClick(&button, Qt::LeftButton);
  // The count covers both the single click and the double click before it. It stays at 1, so the
  // presses that make up the double click add no second clicked signal.
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_EQ(doubled.count(), 1);
  QTest::mouseClick(&button, Qt::MiddleButton);
  EXPECT_EQ(middle.count(), 1);
  EXPECT_EQ(clicked.count(), 1);
}

TEST(Widgets, BalloonHighlightsItsTargetUntilTheTargetChanges)
{
  auto source = Harness::instance().createSource();
  auto panel = Harness::instance().createPanel(source);
  auto* first = findWidget(panel.get(), "Type");
  auto* second = findWidget(panel.get(), "SetupFile");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The second Show follows without a Hide in between: it has to replace the first balloon and
  // take the highlight off the first target.
  pqNYRASourceBalloonToolTip::Show(first, "first problem");
  pqNYRASourceBalloonToolTip::Show(second, "second problem");
  settle();
  ASSERT_NE(pqNYRASourceBalloonToolTip::Current(), nullptr);
  int shown = 0;
  // Current() can name just one balloon, so it would not reveal an older one left on the screen.
  // Counting the visible balloons among the top-level windows does.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<pqNYRASourceBalloonToolTip*>(w) && w->isVisible())
      ++shown;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(first->styleSheet().isEmpty());
  EXPECT_EQ(second->styleSheet(), "background-color: #ffaa4d");
  // The signal is sent by hand in place of a user's edit. It ends the balloon and gives the target
  // its empty style sheet back.
  Q_EMIT second->changeAvailable();
  settle();
  EXPECT_EQ(pqNYRASourceBalloonToolTip::Current(), nullptr);
  EXPECT_TRUE(second->styleSheet().isEmpty());
}

TEST(Widgets, SpinBoxShowsUnsetAsDash)
{
  Harness::instance();
  NYRASourceSpinBox spin;
  // The lower end of the range is reserved for "unset": -1 is shown as "-", and an empty text
  // reads back as -1. Cell values proper start at 0.
  spin.setRange(-1, 100);
  spin.setValue(-1);
  EXPECT_EQ(spin.text(), "-");
  EXPECT_EQ(spin.valueFromText(""), -1);
  // "-5" is no value of the cell: never accepted (the key is not dropped, the edit is refused).
  QString text = "-5";
  int pos = 0;
  EXPECT_NE(spin.validate(text, pos), QValidator::Acceptable);
  spin.setValue(7);
  // fixup receives the refused "-5" and overwrites it with the current value, 7, which is why the
  // value is set just before.
  spin.fixup(text);
  EXPECT_EQ(text, "7") << "refused: the cell keeps its value";
  text = "12";
  EXPECT_EQ(spin.validate(text, pos), QValidator::Acceptable);
  EXPECT_EQ(spin.valueFromText("12"), 12);
}

TEST(Widgets, CheckListComboShowsTheCheckedRows)
{
  Harness::instance();
  NYRAComboBox combo;
  auto* model = new QStandardItemModel(&combo);
  for (const char* name : { "inlet", "outlet", "wall" })
  {
    auto* item = new QStandardItem(name);
    item->setCheckable(true);
    item->setCheckState(Qt::Unchecked);
    model->appendRow(item);
  }
  combo.setModel(model);
  combo.modelDataChanged();
  // No row is checked yet, and the line shows the first row's name, not an empty text.
  EXPECT_EQ(combo.lineEdit()->text(), "inlet");
  model->item(0)->setCheckState(Qt::Checked);
  model->item(1)->setCheckState(Qt::Checked);
  // The test calls this itself after changing the check states; the text is then built from the
  // checked rows in model order, joined by commas.
  combo.modelDataChanged();
  EXPECT_EQ(combo.lineEdit()->text(), "inlet,outlet");
  EXPECT_TRUE(combo.lineEdit()->isReadOnly());
}

TEST(Widgets, BalloonPointsFromAboveNearTheBottomAndFromTheRightNearTheRightEdge)
{
  Harness::instance();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  struct Case
  {
    QPoint where;
    bool below;
    bool left;
  };
  // The target is 100 by 20 pixels. At 40 above the bottom edge, 20 remain under it, so the
  // balloon goes above. At 140 from the right edge, 40 remain beside it, so the balloon extends to
  // the left and its arrow sits at the right.
  for (const Case& c : { Case{ QPoint(20, 20), true, true }, Case{ QPoint(20, screen.height() - 40), false, true },
         Case{ QPoint(screen.width() - 140, 20), true, false } })
  {
    SCOPED_TRACE(QString("%1,%2").arg(c.where.x()).arg(c.where.y()).toStdString());
    pqPropertyWidget target(nullptr);
    // Without a frame, the rectangle set here is the whole window, and no title bar or border
    // shifts the target from the position the case asks for.
    target.setWindowFlags(Qt::FramelessWindowHint);
    target.setGeometry(QRect(c.where, QSize(100, 20)));
    target.show();
    settle();
    pqNYRASourceBalloonToolTip::Show(&target, "a problem");
    auto* balloon = pqNYRASourceBalloonToolTip::Current();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->arrowOnTop(), c.below);
    EXPECT_EQ(balloon->arrowAtLeft(), c.left);
    // The arrow tip sits at the middle of the target's right edge.
    EXPECT_EQ(c.below ? balloon->geometry().top() : balloon->geometry().bottom() + 1, balloon->anchor().y());
    // The target lives on the stack of this pass, so the balloon is taken down while the target
    // still exists. In the check above, the 1 is added because QRect::bottom() is top + height -
    // 1, one less than the real lower edge.
    pqNYRASourceBalloonToolTip::Hide();
    settle();
  }
}
