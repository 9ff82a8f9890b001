// Client-side poller of one case manager: once a second it fetches the job progress, mesh status
// and queued log lines, sets the progress properties of the proxy, feeds the mesh table and the
// log windows, keeps the chart ports styled while a calculation runs and refreshes the report view.
#ifndef pqNYRAMonitor_h
#define pqNYRAMonitor_h

#include "NYRAManagerClientModule.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QTimer;
class pqNYRAManagerLogWindow;
class pqPipelineSource;
class pqRepresentation;
class pqView;
class vtkSMPropertyHelper;
class vtkSMProxy;

class NYRAMANAGERCLIENT_EXPORT pqNYRAMonitor : public QObject
{
  Q_OBJECT

public:
  explicit pqNYRAMonitor(vtkSMProxy* proxy);
  ~pqNYRAMonitor() override;

  QTimer* timer() const { return this->Timer; }
  bool steadyActive() const { return this->SteadyActive; }
  bool transientActive() const { return this->TransientActive; }

public Q_SLOTS:
  void update();

private:
  void updateWriteProgress(const std::vector<int>& v);
  void updateMeshProgress();
  void updateCalcProgress(const std::vector<int>& v);
  void updateCalcTProgress(const std::vector<int>& v);
  void updateReportProgress(const std::vector<int>& v);
  void updateDUVALog();
  void updateFoamLog();
  // While a calculation runs, and once more in the poll that sees it end (its last samples).
  void updateCharts(bool wasActive);
  void updateReports();
  void updateDirname();
  // recreate: a representation without series is made again (during a run, when its table
  // had none at first); otherwise only a shown "time" series is taken as the x axis.
  void updateChartPort(int port, bool recreate = true);
  void resetRepresentation(pqView* view, pqRepresentation* representation, int port);
  void recreateRepresentation(pqView* view, pqRepresentation* representation, int port);
  void setAxisStyle(vtkSMProxy* view, vtkSMProxy* representation, int port);
  void setTextStyles(vtkSMProxy* view);
  void setDefaultVisibleQuantities(vtkSMProxy* representation);
  void renameXAxisForChartsOnPort(int port, const char* title);
  void turnOffDeltaTAndOrtoCorr(int port);
  // The chart views of a port whose table holds no curve get the ranges of a new chart.
  void resetEmptyChartRanges(int port);
  void set(vtkSMPropertyHelper& property, const std::string& value);

  vtkSMProxy* Proxy;
  pqPipelineSource* Source = nullptr;
  std::unique_ptr<vtkSMPropertyHelper> JobProgressData, Dirname, WriteProgress, ComponentMeshes, MeshStatusData,
    PointProgress, SpeedlineProgress, CalcProgress, PointProgressT, SpeedlineProgressT, CalcProgressT,
    ReportProgress, DUVALogLineCount, DUVALog, FoamLogLineCount, FoamLog;
  QTimer* Timer;
  QList<QPointer<pqNYRAManagerLogWindow>> LogWindows;
  bool SteadyActive = false;
  bool TransientActive = false;
  bool SeriesHidden = false;
  // The manager's outputs were updated (an Apply, a new case pointed at): its charts are styled
  // at the next poll, when their representations hold the new series.
  bool ChartsUpdated = false;
};

#endif
