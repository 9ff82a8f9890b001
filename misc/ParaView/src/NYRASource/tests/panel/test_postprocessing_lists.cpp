// The report's lists, the time-directory choice and the component canvas, built by the panel
// and driven through pending values.
#include "NYRAPanelHarness.h"

#include "NYRAComboBox.h"
#include "pqNYRASourceComponentCanvasPropertyWidget.h"
#include "pqNYRASourceReportSectionsPropertyWidget.h"
#include "pqNYRASourceStreamPathSelectionPropertyWidget.h"
#include "pqNYRASourceTimeDirectorySelectionPropertyWidget.h"

#include <vtkSMProxy.h>
#include <vtkSMProxyManager.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSmartPointer.h>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace nyra::test;
namespace fs = std::filesystem;

namespace
{
// A sub-proxy of the group "utilities", registered and appended to the list property.
vtkSMProxy* addListProxy(vtkSMProxy* owner, const char* list, const char* type)
{
  vtkSMSessionProxyManager* pxm = vtkSMProxyManager::GetProxyManager()->GetActiveSessionProxyManager();
  vtkSmartPointer<vtkSMProxy> p;
  // NewProxy hands over a reference that the caller owns. TakeReference adopts it without counting
  // it again, so the proxy doesn't leak.
  p.TakeReference(pxm->NewProxy("utilities", type));
  pxm->RegisterProxy("utilities", type, p);
  vtkSMProxyProperty::SafeDownCast(owner->GetProperty(list))->AddProxy(p);
  // The raw pointer stays valid after the smart pointer is gone, because the proxy manager and the
  // list property hold references of their own. Callers must not delete it.
  return p;
}

// The type is set last, so whatever reacts to it finds the name and the neighbour in place. The
// neighbour is a component index counted from 0: 1 means the second component. Patches that are
// not interfaces leave it at 0.
vtkSMProxy* addPatch(vtkSMProxy* component, const char* name, int type, int neighbour = 0)
{
  vtkSMProxy* patch = addListProxy(component, "Patches", "PatchData");
  setUnchecked(patch, "PatchName", std::string(name));
  setUnchecked(patch, "PatchNbrComponent", neighbour);
  setUnchecked(patch, "PatchType", type);
  return patch;
}

// Reads the entries in display order, so the comparisons also check how they are sorted.
QStringList comboRows(QComboBox* combo)
{
  QStringList rows;
  for (int i = 0; i < combo->count(); ++i)
    rows << combo->itemText(i);
  return rows;
}

QStringList modelRows(QStandardItemModel* model)
{
  QStringList rows;
  for (int r = 0; r < model->rowCount(); ++r)
    rows << model->item(r)->text();
  return rows;
}

// PatchType codes as the panel stores them, kept as plain integers because setUnchecked is given
// an int.
enum
{
  Inlet = 0,
  Outlet = 1,
  InletInterface = 20,
  OutletInterface = 21
};
}

TEST(PostProcessingLists, StreamPathFollowsThePendingPatches)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* widget = findWidget<pqNYRASourceStreamPathSelectionPropertyWidget>(panel.get(), "StreamPath");
  ASSERT_NE(widget, nullptr);
  setUnchecked(proxy, "NumberOfRegions", 3);
  settle();
  ASSERT_EQ(listSize(proxy, "RegionInfoList"), 3u);
  vtkSMProxy* c1 = listProxy(proxy, "RegionInfoList", 0);
  vtkSMProxy* c2 = listProxy(proxy, "RegionInfoList", 1);
  vtkSMProxy* c3 = listProxy(proxy, "RegionInfoList", 2);
  // A chain through three components: each outlet interface names the next component and the inlet
  // interface there names the one before. The indices start at 0, while the path text counts from
  // 1, so 0, 1, 2 appears as "1,2,3".
  addPatch(c1, "in", Inlet);
  addPatch(c1, "to2", OutletInterface, 1);
  addPatch(c2, "from1", InletInterface, 0);
  addPatch(c2, "to3", OutletInterface, 2);
  addPatch(c3, "from2", InletInterface, 1);
  vtkSMProxy* out = addPatch(c3, "out", Outlet);
  settle();
  EXPECT_EQ(comboRows(widget->comboBox()), QStringList{ "1,2,3" });

  // Two components, each with its own inlet and outlet, joined 1 to 2.
  setUnchecked(proxy, "NumberOfRegions", 2);
  settle();
  addPatch(c1, "out1", Outlet);
  addPatch(c2, "in2", Inlet);
  vtkSMProxy* out2 = addPatch(c2, "out2", Outlet);
  settle();
  // Paths "1" and "2" run from a component's own inlet to its own outlet. "1,2" starts at in,
  // crosses from to2 to from1 and leaves through out2. The interface to3 still points at index 2,
  // which is gone with two regions, so it adds no path.
  EXPECT_EQ(comboRows(widget->comboBox()), (QStringList{ "1", "2", "1,2" }));

  // The user's choice becomes the pending value.
  QSignalSpy spy(widget, SIGNAL(dataChanged(QString)));
  widget->comboBox()->setCurrentIndex(2);
  // In Qt setCurrentIndex doesn't emit activated, the signal of a choice by the user, so the test
  // emits it itself. The two steps together must report one change.
  Q_EMIT widget->comboBox()->activated(2);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(uncheckedString(proxy, "StreamPath"), "1,2");

  // Without 2's inlet interface there is no edge.
  setUnchecked(listProxy(c2, "Patches", 0), "PatchType", -1);
  settle();
  // Patch 0 of the second component is from1. With it unused, to2 has no counterpart, and the two
  // single-component paths remain.
  EXPECT_EQ(comboRows(widget->comboBox()), (QStringList{ "1", "2" }));
  (void)out;
  (void)out2;
}

TEST(PostProcessingLists, ReportSectionsFollowTypeAndConditions)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* widget = findWidget<pqNYRASourceReportSectionsPropertyWidget>(panel.get(), "ReportSections");
  ASSERT_NE(widget, nullptr);
  // A new source's sections are shown as the source holds them, and kept so.
  EXPECT_EQ(widget->comboBox()->lineEdit()->text(), "Efficiency,Torque");
  // The value is the number of names followed by the names, one per line. This one has no newline
  // at the end, while values written by the widget do, so equality shows that building the panel
  // didn't rewrite it.
  EXPECT_EQ(uncheckedString(proxy, "ReportSections"), "2\nEfficiency\nTorque");
  // A change of type builds the list from the type's defaults and the conditions.
  setUnchecked(proxy, "PhysicalModel", 1);
  settle();
  ASSERT_EQ(uncheckedInt(proxy, "Compressible"), 0);
  // Going through windTurbine makes the step to fan a real change, whatever type the source starts
  // with, and the list is built when the type changes.
  setUnchecked(proxy, "Type", std::string("windTurbine"));
  settle();
  setUnchecked(proxy, "Type", std::string("fan"));
  settle();
  EXPECT_EQ(modelRows(widget->itemModel()),
    (QStringList{ "FanCharacteristic", "Efficiency", "Torque", "TotalPressureDifference", "TotalPressureRatio",
      "TotalPressurePerInterfaces", "VelocityMagnitudePerInterfaces", "CircumferentialMeridionalAngle" }));

  addListProxy(proxy, "Forces", "ForcesProbe");
  settle();
  EXPECT_EQ(modelRows(widget->itemModel()).last(), "ForceCoeffs");
  // The fan list has eight rows, 0 to 7, so the new one is row 8. It arrives checked, without a
  // change of type.
  EXPECT_EQ(widget->itemModel()->item(8)->checkState(), Qt::Checked);

  // Unchecking every row leaves the first row's name as the value.
  for (int r = 0; r < widget->itemModel()->rowCount(); ++r)
    widget->itemModel()->item(r)->setCheckState(Qt::Unchecked);
  // The stored list never becomes empty: when the last check goes, the count is 1 with the first
  // row's name.
  EXPECT_EQ(uncheckedString(proxy, "ReportSections"), "1\nFanCharacteristic\n");
  EXPECT_EQ(widget->comboBox()->lineEdit()->text(), "FanCharacteristic");

  // Compressible is set before the type so that the list built for the compressor already takes it
  // into account and has the temperature rows, once each.
  setUnchecked(proxy, "Compressible", 1);
  setUnchecked(proxy, "Type", std::string("compressor"));
  settle();
  const QStringList compressor = modelRows(widget->itemModel());
  EXPECT_EQ(compressor.count("TotalTemperatureDifference"), 1);
  EXPECT_EQ(compressor.count("TotalTemperaturePerInterfaces"), 1);

  // The condition alone doesn't add the row: a virtualTunnel leaves out CavitationRisk even with
  // the flag set.
  setUnchecked(proxy, "CavitationRisk", 1);
  setUnchecked(proxy, "Type", std::string("virtualTunnel"));
  settle();
  EXPECT_FALSE(modelRows(widget->itemModel()).contains("CavitationRisk"));

  // A stored choice checks exactly its rows.
  setUnchecked(proxy, "Type", std::string("windTurbine"));
  settle();
  widget->setReportSectionList("2\nEfficiency\nForceCoeffs\n");
  EXPECT_EQ(widget->comboBox()->lineEdit()->text(), "Efficiency,ForceCoeffs");
  EXPECT_EQ(uncheckedString(proxy, "ReportSections"), "2\nEfficiency\nForceCoeffs\n");
}

TEST(PostProcessingLists, TimeDirectoriesOfTheSourceCase)
{
  const fs::path root = temporaryDirectory("nyra-times");
  // Besides three time directories the case holds constant and system, which must not be listed
  // because their names aren't numbers.
  for (const char* d : { "0", "10", "2.5", "constant", "system" })
    fs::create_directories(root / "case" / d);
  for (const char* d : { "constant", "system" })
    fs::create_directories(root / "empty" / d);

  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  vtkSMProxy* initial = listProxy(proxy, "InitialConditions", 0);
  ASSERT_NE(initial, nullptr);
  auto* widget =
    findWidget<pqNYRASourceTimeDirectorySelectionPropertyWidget>(panel.get(), "InitialConditionsTime");
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->comboBox()->count(), 0) << "an empty path lists nothing";

  setUnchecked(initial, "InitialConditionsCase", (root / "case").string());
  settle();
  // The order is by number. Sorted as text, "10" would come before "2.5".
  EXPECT_EQ(comboRows(widget->comboBox()), (QStringList{ "0", "2.5", "10" }));
  widget->comboBox()->setCurrentIndex(1);
  EXPECT_EQ(uncheckedString(initial, "InitialConditionsTime"), "2.5");

  setUnchecked(initial, "InitialConditionsCase", (root / "empty").string());
  settle();
  // "N/A" is the text shown, not an entry of the combo box, so the count is 0. It also replaces
  // the pending "2.5", which the new case doesn't have.
  EXPECT_EQ(widget->comboBox()->count(), 0);
  EXPECT_EQ(widget->currentText(), "N/A");
  EXPECT_EQ(uncheckedString(initial, "InitialConditionsTime"), "N/A");
  fs::remove_all(root);
}

TEST(PostProcessingLists, CanvasDrawsInTheBackground)
{
  // The shell returns 0 if it finds dot, the Graphviz program. On a machine without it the test is
  // skipped, as no picture could be drawn.
  if (std::system("command -v dot >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no dot";
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* widget = findWidget<pqNYRASourceComponentCanvasPropertyWidget>(panel.get(), "ComponentMap");
  ASSERT_NE(widget, nullptr);
  vtkSMProxy* component = listProxy(proxy, "RegionInfoList", 0);
  // The spy exists before the changes, so a picture that arrives early is counted too.
  QSignalSpy pictures(widget, SIGNAL(newPixmapGenerated(QPixmap)));
  setUnchecked(component, "RegionName", std::string("1st stage"));
  addPatch(component, "in<1>", Inlet);
  settle();
  // A plain Graphviz identifier can't begin with a digit or contain a space, so "1st stage" goes
  // into the graph as "_1st_stage". The patch name "in<1>" adds angle brackets, which have a
  // meaning of their own in dot labels.
  EXPECT_NE(widget->getGraph().indexOf("_1st_stage"), -1);
  EXPECT_EQ(widget->getGraph().indexOf("1st stage"), -1);
  EXPECT_EQ(QString::fromStdString(uncheckedString(proxy, "ComponentMap")), widget->getGraph());
  // The panel answers while dot runs; the picture arrives later.
  while (widget->drawing() && pictures.wait(10000))
  {
  }
  // The loop above ends when drawing is over or when ten seconds pass without a picture; this
  // check tells the two apart.
  ASSERT_FALSE(widget->drawing());
  ASSERT_GE(pictures.count(), 1);
  EXPECT_FALSE(widget->pictureLabel()->pixmap(Qt::ReturnByValue).isNull());
  EXPECT_GT(widget->scrollArea()->minimumHeight(), 0);
}

TEST(PostProcessingLists, CanvasWithoutDotStaysUsable)
{
  auto source = Harness::instance().createSource();
  // dot is looked up when it is started; the panel's first drawing already misses it.
  const QByteArray path = qgetenv("PATH");
  // Changed before the panel is created, since creating it already starts a drawing. The variable
  // holds for the whole process.
  qputenv("PATH", "/nonexistent");
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* widget = findWidget<pqNYRASourceComponentCanvasPropertyWidget>(panel.get(), "ComponentMap");
  ASSERT_NE(widget, nullptr);
  QSignalSpy pictures(widget, SIGNAL(newPixmapGenerated(QPixmap)));
  setUnchecked(listProxy(proxy, "RegionInfoList", 0), "RegionName", std::string("rotor"));
  settle();
  while (widget->drawing() && pictures.wait(5000))
  {
  }
  // Put back before the checks, so that a failing one can't leave later tests without a usable
  // PATH.
  qputenv("PATH", path);
  EXPECT_FALSE(widget->drawing());
  EXPECT_TRUE(widget->pictureLabel()->pixmap(Qt::ReturnByValue).isNull());
  // With no picture the scroll area reserves no height, while the graph text is still built and
  // contains the new name.
  EXPECT_EQ(widget->scrollArea()->minimumHeight(), 0);
  EXPECT_NE(widget->getGraph().indexOf("rotor"), -1);
}

TEST(PostProcessingLists, CanvasDetachesIntoAWindowAndBack)
{
  auto source = Harness::instance().createSource();
  auto panel = Harness::instance().createPanel(source);
  auto* widget = findWidget<pqNYRASourceComponentCanvasPropertyWidget>(panel.get(), "ComponentMap");
  ASSERT_NE(widget, nullptr);
  // The event is sent straight to the widget, so the test doesn't depend on a shown window or on
  // the mouse position.
  QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &click);
  // A QPointer becomes null when its object is deleted, which lets the end of the test see that
  // the window is really gone and not just closed.
  QPointer<ComponentCanvasWindow> window = widget->canvasWindow();
  ASSERT_FALSE(window.isNull());
  EXPECT_EQ(window->windowTitle(), "Component map");
  EXPECT_TRUE(widget->pictureLabel()->isHidden());
  // A second double click on the panel opens no second window.
  QApplication::sendEvent(widget, &click);
  EXPECT_EQ(widget->canvasWindow(), window.data());
  // A double click into the window closes it and the picture is back in the panel.
  QMouseEvent inWindow(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.data(), &inWindow);
  settle();
  // Objects given to deleteLater are removed when this event is delivered, and processing events
  // in a test need not deliver it, so it is sent explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_FALSE(widget->pictureLabel()->isHidden());
  EXPECT_EQ(widget->canvasWindow(), nullptr);
}
