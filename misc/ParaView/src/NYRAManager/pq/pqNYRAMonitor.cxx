/*
 * Polls the server-side object of a proxy once a second and carries its state into the client:
 * progress properties, log windows, report views and charts. Each pass of update() fetches one set
 * of job numbers, hands it to the progress methods, then drains the logs and refreshes the charts.
 * The progress methods set SteadyActive and TransientActive, which the chart methods read, so they
 * must run first. A data update of the source only raises ChartsUpdated; the next pass acts on it.
 * Output port 1 feeds the reports, ports 2 and 3 the charts.
 */
#include "pqNYRAMonitor.h"

#include "HTMLView.h"
#include "JobProgress.hpp"
#include "LogLine.hpp"
#include "NYRAEncoding.h"
#include "pqNYRAManagerLogWindow.h"
#include "pqNYRAManagerServerCalls.h"

#include <pqApplicationCore.h>
#include <pqCoreUtilities.h>
#include <pqDataRepresentation.h>
#include <pqObjectBuilder.h>
#include <pqOutputPort.h>
#include <pqPipelineSource.h>
#include <pqServerManagerModel.h>
#include <pqView.h>
#include <vtkAxis.h>
#include <vtkBrush.h>
#include <vtkChart.h>
#include <vtkChartLegend.h>
#include <vtkPVDataInformation.h>
#include <vtkPVXYChartView.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMViewProxy.h>
#include <vtkNew.h>

#include <QApplication>
#include <QTimer>

namespace
{
bool isChart(pqView* view)
{
  return view && view->getProxy() && view->getProxy()->GetXMLName() &&
    std::string(view->getProxy()->GetXMLName()) == "XYChartView";
}

// The visible representations of a port in a view.
QList<pqDataRepresentation*> shownIn(pqView* view, pqOutputPort* port)
{
  // The result is a list of its own, so a caller may destroy a representation while going through
  // it.
  QList<pqDataRepresentation*> out;
  for (pqRepresentation* r : view->getRepresentations())
  {
    auto* data = qobject_cast<pqDataRepresentation*>(r);
    if (data && data->getOutputPortFromInput() == port && data->isVisible())
    {
      out << data;
    }
  }
  return out;
}

// Forces a redraw with new data: the representation is marked dirty, its client-side object is
// touched if it is of the given class, and pending property values of both proxies are pushed
// before the render. Without a client-side object that one step is skipped.
void refresh(pqView* view, vtkSMProxy* representation, const char* localClass)
{
  representation->MarkDirty(nullptr);
  vtkObject* object = vtkObject::SafeDownCast(representation->GetClientSideObject());
  if (object && object->IsA(localClass))
  {
    object->Modified();
  }
  representation->UpdateVTKObjects();
  view->getProxy()->UpdateVTKObjects();
  view->render();
}
}

pqNYRAMonitor::pqNYRAMonitor(vtkSMProxy* proxy)
  : Proxy(proxy)
  , Timer(new QTimer(this))
{
  if (pqApplicationCore* core = pqApplicationCore::instance())
  {
    // Source stays null when the proxy has no pipeline source; the report and chart methods then
    // return at once.
    this->Source = core->getServerManagerModel()->findItem<pqPipelineSource*>(proxy);
  }
  if (this->Source)
  {
    // Only a flag is set here, since working on the charts inside the signal would render in the
    // middle of a data update.
    connect(this->Source, QOverload<pqPipelineSource*>::of(&pqPipelineSource::dataUpdated), this,
      [this](pqPipelineSource*) { this->ChartsUpdated = true; });
  }
  // The last argument makes the helper quiet: a property missing from the proxy gives no warning.
  auto bind = [proxy](const char* name) { return std::unique_ptr<vtkSMPropertyHelper>(new vtkSMPropertyHelper(proxy, name, true)); };
  this->JobProgressData = bind("JobProgressData");
  this->Dirname = bind("Dirname");
  this->WriteProgress = bind("WriteProgress");
  this->ComponentMeshes = bind("ComponentMeshes");
  this->MeshStatusData = bind("MeshStatusData");
  this->PointProgress = bind("PointProgress");
  this->SpeedlineProgress = bind("SpeedlineProgress");
  this->CalcProgress = bind("CalcProgress");
  this->PointProgressT = bind("PointProgressT");
  this->SpeedlineProgressT = bind("SpeedlineProgressT");
  this->CalcProgressT = bind("CalcProgressT");
  this->ReportProgress = bind("ReportProgress");
  this->DUVALogLineCount = bind("DUVALogLineCount");
  this->DUVALog = bind("DUVALog");
  this->FoamLogLineCount = bind("FoamLogLineCount");
  this->FoamLog = bind("FoamLog");

  connect(this->Timer, &QTimer::timeout, this, &pqNYRAMonitor::update);
  this->Timer->setInterval(1000);
  // The first pass comes one second after construction.
  this->Timer->start();

  // The active window; without one (no window manager) the application's main window.
  QWidget* window = QApplication::activeWindow() ? QApplication::activeWindow() : pqCoreUtilities::mainWidget();
  if (window)
  {
    // The log windows are looked up once, here; one created later gets no lines from this monitor.
    for (pqNYRAManagerLogWindow* log : window->findChildren<pqNYRAManagerLogWindow*>())
    {
      this->LogWindows << log;
      log->makeVisible();
    }
  }
}

pqNYRAMonitor::~pqNYRAMonitor() = default;

void pqNYRAMonitor::set(vtkSMPropertyHelper& property, const std::string& value)
{
  property.Set(value.c_str());
}

void pqNYRAMonitor::update()
{
  // Stopped for the length of the pass, so that events handled during a server call or a render
  // cannot start a second pass inside this one. The next pass begins a full interval after this
  // one has ended.
  this->Timer->stop();
  // The order matters: the command makes the server prepare the value, UpdatePropertyInformation
  // brings it to the client, and only then does the helper read the new one. The mesh status and
  // both logs are fetched in the same way.
  this->Proxy->InvokeCommand("PrepareJobProgress");
  this->Proxy->UpdatePropertyInformation(this->Proxy->GetProperty("JobProgressData"));
  const char* text = this->JobProgressData->GetAsString(0);
  std::vector<int> parsed;
  nyra::convert(std::string(text ? text : ""), parsed);
  const nyramanager::JobProgressFields fields = nyramanager::jobProgressFields(parsed);
  const std::vector<int> v(fields.begin(), fields.end());

  // Taken before the progress methods change the flags. In the pass where a run ends, charting is
  // still true while both flags are already false, so updateCharts draws the last values once
  // more.
  const bool charting = this->SteadyActive || this->TransientActive;
  this->updateWriteProgress(v);
  if (v[4] != 0)
  {
    this->updateMeshProgress();
  }
  this->updateCalcProgress(v);
  this->updateCalcTProgress(v);
  this->updateReportProgress(v);
  this->updateDUVALog();
  this->updateFoamLog();
  this->updateCharts(charting);
  // The charts of a case pointed at without a run, read from its files: against time as a run's.
  if (this->ChartsUpdated && !charting && !this->SteadyActive && !this->TransientActive)
  {
    // Without recreate, a chart is only touched if it still plots "time" as a curve, so an idle
    // case does not have its charts rebuilt or rendered on every data update.
    this->updateChartPort(2, false);
    this->updateChartPort(3, false);
  }
  if (this->ChartsUpdated)
  {
    this->resetEmptyChartRanges(2);
    this->resetEmptyChartRanges(3);
  }
  // Cleared at the end, so updates signalled while this pass was rendering are dropped too and do
  // not call for another look.
  this->ChartsUpdated = false;
  this->Timer->start();
}

void pqNYRAMonitor::updateWriteProgress(const std::vector<int>& v)
{
  nyramanager::JobProgressFields f{};
  // The copy has no bounds check, so v must not be longer than f. update() builds v from the same
  // field type, which makes the lengths equal; the other progress methods rely on this as well.
  std::copy(v.begin(), v.end(), f.begin());
  const nyramanager::WriteBar bar = nyramanager::writeProgress(f);
  if (bar.value)
  {
    this->set(*this->WriteProgress, *bar.value);
  }
  if (bar.written)
  {
    // The directory is set before the report views reload.
    this->updateDirname();
    this->updateReports();
  }
}

void pqNYRAMonitor::updateMeshProgress()
{
  this->Proxy->InvokeCommand("PrepareMeshStatus");
  this->Proxy->UpdatePropertyInformation(this->Proxy->GetProperty("MeshStatusData"));
  const char* status = this->MeshStatusData->GetAsString(0);
  // A null status clears the property and is not passed on.
  this->ComponentMeshes->Set(status ? status : "");
}

void pqNYRAMonitor::updateCalcProgress(const std::vector<int>& v)
{
  nyramanager::JobProgressFields f{};
  std::copy(v.begin(), v.end(), f.begin());
  const nyramanager::CalculationBars bars = nyramanager::steadyProgress(f);
  // point answers for all three bars: speedline and total are read on the strength of it, so
  // steadyProgress has to set them together. The transient method has the same rule.
  if (bars.point)
  {
    this->set(*this->PointProgress, *bars.point);
    this->set(*this->SpeedlineProgress, *bars.speedline);
    this->set(*this->CalcProgress, *bars.total);
  }
  // An unset value means no news, and the flag keeps its state from the pass before.
  if (bars.active)
  {
    this->SteadyActive = *bars.active;
  }
}

void pqNYRAMonitor::updateCalcTProgress(const std::vector<int>& v)
{
  nyramanager::JobProgressFields f{};
  std::copy(v.begin(), v.end(), f.begin());
  const nyramanager::CalculationBars bars = nyramanager::transientProgress(f);
  if (bars.point)
  {
    this->set(*this->PointProgressT, *bars.point);
    this->set(*this->SpeedlineProgressT, *bars.speedline);
    this->set(*this->CalcProgressT, *bars.total);
  }
  if (bars.active)
  {
    this->TransientActive = *bars.active;
  }
  if (bars.starting)
  {
    this->renameXAxisForChartsOnPort(2, "time[s]");
    this->renameXAxisForChartsOnPort(3, "time[s]");
  }
  // Tried again in each pass of the run until a matching series turns up, because the series may
  // not exist yet when the run starts. After that the user can show them again without this call
  // hiding them.
  if (bars.running && !this->SeriesHidden)
  {
    this->turnOffDeltaTAndOrtoCorr(2);
  }
}

void pqNYRAMonitor::updateReportProgress(const std::vector<int>& v)
{
  nyramanager::JobProgressFields f{};
  std::copy(v.begin(), v.end(), f.begin());
  const nyramanager::ReportBar bar = nyramanager::reportProgress(f);
  if (bar.value)
  {
    this->set(*this->ReportProgress, *bar.value);
  }
  if (bar.finished)
  {
    this->updateReports();
  }
}

void pqNYRAMonitor::updateDUVALog()
{
  this->Proxy->UpdatePropertyInformation(this->Proxy->GetProperty("DUVALogLineCount"));
  const int n = this->DUVALogLineCount->GetAsInt();
  // The count is read once, and each round asks for one line. With n = 3 there are three requests;
  // lines that arrive meanwhile wait for the next pass. A line that cannot be parsed still uses up
  // its round.
  for (int i = 0; i < n; ++i)
  {
    this->Proxy->InvokeCommand("PrepareNextDUVALogLine");
    this->Proxy->UpdatePropertyInformation(this->Proxy->GetProperty("DUVALog"));
    const char* text = this->DUVALog->GetAsString(0);
    const std::optional<nyramanager::LogLine> line = nyramanager::parseLogLine(text ? text : "");
    if (!line)
    {
      continue;
    }
    for (const auto& log : this->LogWindows)
    {
      if (log)
      {
        log->duvaLogUpdate(this->Source, line->level, QString::fromUtf8(line->text.c_str()));
      }
    }
  }
}

void pqNYRAMonitor::updateFoamLog()
{
  this->Proxy->UpdatePropertyInformation(this->Proxy->GetProperty("FoamLogLineCount"));
  if (this->FoamLogLineCount->GetAsInt() <= 0)
  {
    return;
  }
  // Unlike the loop above, this makes one request per pass, however high the count is; the count
  // only tells whether there is anything to fetch.
  this->Proxy->InvokeCommand("PrepareNextFoamLogLine");
  this->Proxy->UpdatePropertyInformation(this->Proxy->GetProperty("FoamLog"));
  const char* text = this->FoamLog->GetAsString(0);
  for (const auto& log : this->LogWindows)
  {
    if (log)
    {
      log->foamLogUpdate(this->Source, QString::fromUtf8(text ? text : ""));
    }
  }
}

void pqNYRAMonitor::updateReports()
{
  // Port 1 is the second port, so at least two are needed.
  if (!this->Source || this->Source->getNumberOfOutputPorts() < 2)
  {
    return;
  }
  pqOutputPort* port = this->Source->getOutputPort(1);
  for (pqView* view : port->getViews())
  {
    auto* html = qobject_cast<HTMLView*>(view);
    if (!html)
    {
      continue;
    }
    for (pqDataRepresentation* representation : shownIn(view, port))
    {
      vtkSMProxy* proxy = representation->getProxy();
      proxy->MarkDirty(nullptr);
      vtkObject* object = vtkObject::SafeDownCast(proxy->GetClientSideObject());
      if (object && object->IsA("vtkPVHTMLRepresentation"))
      {
        // The object is marked modified before the view reloads, and the render comes last, after
        // the proxy has been updated.
        object->Modified();
        html->reload();
      }
      proxy->UpdateVTKObjects();
      view->render();
    }
  }
}

void pqNYRAMonitor::updateDirname()
{
  // Calls GetOutputDirectory on the server-side object; a missing or null result gives an empty
  // string, which then empties Dirname.
  const QString name = GetServerStringProperty(this->Proxy, "OutputDirectory");
  this->Dirname->Set(name.toUtf8().constData());
}

void pqNYRAMonitor::updateCharts(bool wasActive)
{
  if (wasActive || this->SteadyActive || this->TransientActive)
  {
    this->updateChartPort(2);
    this->updateChartPort(3);
  }
}

void pqNYRAMonitor::updateChartPort(int portNumber, bool recreate)
{
  if (!this->Source || this->Source->getNumberOfOutputPorts() <= portNumber)
  {
    return;
  }
  pqOutputPort* port = this->Source->getOutputPort(portNumber);
  for (pqView* view : port->getViews())
  {
    if (!isChart(view))
    {
      continue;
    }
    for (pqDataRepresentation* representation : shownIn(view, port))
    {
      vtkSMProxy* proxy = representation->getProxy();
      vtkSMPropertyHelper visibility(proxy, "SeriesVisibility", true);
      const unsigned int count = visibility.GetNumberOfElements();
      // No series means that the representation was made before the port had columns. It is
      // replaced by a new one that picks them up. The old one is destroyed by that, so the loop
      // must go on without touching representation or proxy again.
      if (count == 0)
      {
        if (recreate)
        {
          this->recreateRepresentation(view, representation, portNumber);
        }
        continue;
      }
      bool reset = false;
      for (unsigned int i = 0; i + 1 < count && !reset; ++i)
      {
        const char* name = visibility.GetAsString(i);
        const char* shown = visibility.GetAsString(i + 1);
        // "time" belongs on the X axis. While it is still shown as a curve the chart has not been
        // set up, so it is reset; its flag is then "0", and later passes leave the user's axis
        // titles and fonts alone.
        if (name && std::string(name) == "time" && shown && std::string(shown) == "1")
        {
          this->resetRepresentation(view, representation, portNumber);
          reset = true;
        }
      }
      if (recreate || reset)
      {
        refresh(view, proxy, "vtkChartRepresentation");
      }
    }
  }
}

void pqNYRAMonitor::resetRepresentation(pqView* view, pqRepresentation* representation, int port)
{
  vtkSMProxy* proxy = representation->getProxy();
  vtkSMPropertyHelper visibility(proxy, "SeriesVisibility", true);
  const unsigned int count = visibility.GetNumberOfElements();
  // SeriesVisibility is a flat list of name and flag pairs, hence the step of two: in {"time",
  // "1", "deltaT", "1"} the names are at 0 and 2, the flags at 1 and 3. The bound i + 1 < count
  // keeps a name without a flag from being read as a pair.
  for (unsigned int i = 0; i + 1 < count; i += 2)
  {
    const char* name = visibility.GetAsString(i);
    if (name && std::string(name) == "time")
    {
      visibility.Set(i + 1, "0");
    }
  }
  // This pushes the view's properties only; those of the representation wait for the refresh that
  // updateChartPort makes after a reset.
  this->setAxisStyle(view->getProxy(), proxy, port);
}

void pqNYRAMonitor::recreateRepresentation(pqView* view, pqRepresentation* representation, int port)
{
  pqObjectBuilder* builder = pqApplicationCore::instance()->getObjectBuilder();
  // representation is gone after this call; the caller must not use it again.
  builder->destroy(representation);
  pqDataRepresentation* created = builder->createDataRepresentation(this->Source->getOutputPort(port), view);
  if (!created)
  {
    return;
  }
  this->setAxisStyle(view->getProxy(), created->getProxy(), port);
  if (port == 2)
  {
    // Just port 2 gets a default choice of curves; port 3 keeps all that ParaView shows by
    // default.
    this->setDefaultVisibleQuantities(created->getProxy());
  }
  created->getProxy()->UpdateVTKObjects();
  created->setModifiedState(pqProxy::MODIFIED);
  view->render();
}

void pqNYRAMonitor::setTextStyles(vtkSMProxy* view)
{
  vtkSMPropertyHelper(view, "LegendFontSize", true).Set(16);
  vtkSMPropertyHelper(view, "LegendBold", true).Set(1);
  vtkSMPropertyHelper(view, "LeftAxisLabelFontSize", true).Set(14);
  vtkSMPropertyHelper(view, "BottomAxisLabelFontSize", true).Set(14);
  // The legend sits in the top right corner, over the latest values: see-through, so that a
  // curve running under it still shows up to its end.
  auto* chartView = vtkPVXYChartView::SafeDownCast(view->GetClientSideObject());
  // The brush is set on the VTK object directly and not through a proxy property, so it has to be
  // applied anew for each view; without a client-side chart it is left out.
  vtkChart* chart = chartView ? chartView->GetChart() : nullptr;
  if (chart && chart->GetLegend())
  {
    chart->GetLegend()->GetBrush()->SetOpacityF(0.35);
  }
}

void pqNYRAMonitor::setAxisStyle(vtkSMProxy* view, vtkSMProxy* representation, int port)
{
  this->setTextStyles(view);
  // Both are needed: with the index switched on, XArrayName would have no effect.
  vtkSMPropertyHelper(representation, "UseIndexForXAxis", true).Set(0);
  vtkSMPropertyHelper(representation, "XArrayName", true).Set("time");
  if (port == 2)
  {
    vtkSMPropertyHelper(view, "LeftAxisTitle", true).Set("quantity");
    // Without an active run neither branch applies and the present title stays.
    if (this->SteadyActive)
    {
      vtkSMPropertyHelper(view, "BottomAxisTitle", true).Set("iterations");
    }
    else if (this->TransientActive)
    {
      vtkSMPropertyHelper(view, "BottomAxisTitle", true).Set("time [s]");
    }
  }
  else if (port == 3)
  {
    vtkSMPropertyHelper(view, "LeftAxisLogScale", true).Set(1);
    vtkSMPropertyHelper(view, "LeftAxisTitle", true).Set("residuals");
    vtkSMPropertyHelper(view, "BottomAxisTitle", true).Set("iterations");
  }
  view->UpdateVTKObjects();
}

// Hides every series but the mass flows, whose flags are left as they are. For {"deltaT", "1",
// "1_massFlowIn[kg/s]", "1"} the first flag becomes "0" and the second stays "1". If no mass flow
// is found, all are hidden by then, and the first series with "1_Cd[" in its name is switched on,
// so that the chart is not left empty.
void pqNYRAMonitor::setDefaultVisibleQuantities(vtkSMProxy* representation)
{
  vtkSMPropertyHelper visibility(representation, "SeriesVisibility", true);
  const unsigned int count = visibility.GetNumberOfElements();
  bool found = false;
  for (unsigned int i = 0; i + 1 < count; i += 2)
  {
    const std::string name = visibility.GetAsString(i) ? visibility.GetAsString(i) : "";
    if (name.find("1_massFlowIn[") != std::string::npos || name.find("1_massFlowOut[") != std::string::npos)
    {
      found = true;
    }
    else
    {
      visibility.Set(i + 1, "0");
    }
  }
  if (!found)
  {
    for (unsigned int i = 0; i + 1 < count; i += 2)
    {
      const std::string name = visibility.GetAsString(i) ? visibility.GetAsString(i) : "";
      if (name.find("1_Cd[") != std::string::npos)
      {
        visibility.Set(i + 1, "1");
        // One curve is enough; further matches stay hidden.
        break;
      }
    }
  }
}

void pqNYRAMonitor::renameXAxisForChartsOnPort(int portNumber, const char* title)
{
  if (!this->Source || this->Source->getNumberOfOutputPorts() <= portNumber)
  {
    return;
  }
  pqOutputPort* port = this->Source->getOutputPort(portNumber);
  for (pqView* view : port->getViews())
  {
    if (!isChart(view))
    {
      continue;
    }
    for (pqDataRepresentation* representation : shownIn(view, port))
    {
      // The title belongs to the view, so it is set on the view's proxy; refresh pushes it and
      // renders. Views where the port is hidden keep their title.
      vtkSMPropertyHelper(view->getProxy(), "BottomAxisTitle", true).Set(title);
      refresh(view, representation->getProxy(), "vtkChartRepresentation");
    }
  }
}

void pqNYRAMonitor::turnOffDeltaTAndOrtoCorr(int portNumber)
{
  if (!this->Source || this->Source->getNumberOfOutputPorts() <= portNumber)
  {
    return;
  }
  pqOutputPort* port = this->Source->getOutputPort(portNumber);
  for (pqView* view : port->getViews())
  {
    if (!isChart(view))
    {
      continue;
    }
    for (pqDataRepresentation* representation : shownIn(view, port))
    {
      vtkSMProxy* proxy = representation->getProxy();
      vtkSMPropertyHelper visibility(proxy, "SeriesVisibility", true);
      const unsigned int count = visibility.GetNumberOfElements();
      for (unsigned int i = 0; i + 1 < count; i += 2)
      {
        const std::string name = visibility.GetAsString(i) ? visibility.GetAsString(i) : "";
        if (name == "outer_iter" || name == "deltaT")
        {
          visibility.Set(i + 1, "0");
          // Set on a match only, so that the caller tries again while the series are missing. The
          // loops still finish, and the other charts on the port get the same treatment.
          this->SeriesHidden = true;
        }
      }
      refresh(view, proxy, "vtkChartRepresentation");
    }
  }
}

void pqNYRAMonitor::resetEmptyChartRanges(int portNumber)
{
  if (!this->Source || this->Source->getNumberOfOutputPorts() <= portNumber)
  {
    return;
  }
  pqOutputPort* port = this->Source->getOutputPort(portNumber);
  vtkPVDataInformation* info = port->getDataInformation();
  // A chart without plots keeps the ranges of the curves it drew last.
  if (!info || info->GetNumberOfRows() >= 2)
  {
    return;
  }
  for (pqView* view : port->getViews())
  {
    if (!isChart(view) || shownIn(view, port).isEmpty())
    {
      continue;
    }
    auto* chartView = vtkPVXYChartView::SafeDownCast(view->getProxy()->GetClientSideObject());
    vtkChart* chart = chartView ? chartView->GetChart() : nullptr;
    if (!chart)
    {
      continue;
    }
    // A newly made axis supplies the default range, both to compare with and to restore.
    const vtkNew<vtkAxis> fresh;
    bool moved = false;
    for (int i = 0; i < 4; ++i)
    {
      vtkAxis* axis = chart->GetAxis(i);
      // Unscaled values are used because an axis can be logarithmic, as the left one of port 3 is;
      // its plain range then holds logarithms. GetAxis may return null, so each of the four is
      // checked.
      if (axis && (axis->GetUnscaledMinimum() != fresh->GetUnscaledMinimum() ||
                    axis->GetUnscaledMaximum() != fresh->GetUnscaledMaximum()))
      {
        axis->SetUnscaledRange(fresh->GetUnscaledMinimum(), fresh->GetUnscaledMaximum());
        moved = true;
      }
    }
    // Rendered only on a change: a render updates the port, which calls for the next look.
    if (moved)
    {
      view->render();
    }
  }
}
