/*
 * Turns the proxy's unchecked values into Graphviz text, pipes that to a dot process and shows the
 * PNG that comes back. Edits to the watched lists and their entries end in refreshGraph, which
 * rebuilds the text from scratch; setGraph drops it if unchanged and otherwise has startDot launch
 * a run. The result arrives later through dotFinished and showPicture, which also passes it to a
 * detached window. Dot holds the current run and Window the detached view; both are null when
 * there is none.
 */
#include "pqNYRASourceComponentCanvasPropertyWidget.h"

#include "ComponentCanvasGraph.h"
#include "NYRAPanelDebug.h"

#include <pqCoreUtilities.h>
#include <vtkCommand.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMStringVectorProperty.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

#include <optional>

namespace
{
// Limit for one dot run, 30 seconds, after which the process is killed.
constexpr int DotTimeoutMs = 30000;

void debugPanels(const QString& text)
{
  NYRA_DEBUG_PANELS() << text;
}

// The scroll area does not resize its label, so whoever sets a new picture must call adjustSize on
// the label afterwards.
QScrollArea* pictureArea(QWidget* owner, QLabel*& label)
{
  auto* layout = new QGridLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  auto* area = new QScrollArea(owner);
  area->setBackgroundRole(QPalette::Light);
  label = new QLabel(QStringLiteral("components"), area);
  area->setWidget(label);
  layout->addWidget(area, 0, 0);
  return area;
}

// Gives null for a null property or one of another type, which lets callers pass members whose
// property the proxy lacks.
vtkSMProxyProperty* proxyList(vtkSMProperty* p)
{
  return vtkSMProxyProperty::SafeDownCast(p);
}

// Keeps two cases apart: nullopt means there is no proxy or no such property, an empty string
// means the property is there but holds no text.
std::optional<std::string> conditionText(vtkSMProxy* condition, const char* name)
{
  if (!condition || !condition->GetProperty(name))
    return std::nullopt;
  vtkSMUncheckedPropertyHelper helper(condition, name, true);
  const char* text = helper.GetNumberOfElements() > 0 ? helper.GetAsString(0) : nullptr;
  return std::string(text ? text : "");
}
}

// The parent is dropped on purpose of lifetime: the dialog is a top-level window that its creator
// must close, as no parent deletes it.
ComponentCanvasWindow::ComponentCanvasWindow(QWidget*)
  : QDialog(nullptr)
{
  this->Area = pictureArea(this, this->Label);
}

void ComponentCanvasWindow::resetPixmap(QPixmap pix)
{
  this->Label->setPixmap(pix);
  this->Label->adjustSize();
}

void ComponentCanvasWindow::mouseDoubleClickEvent(QMouseEvent*)
{
  Q_EMIT this->doubleClick();
}

pqNYRASourceComponentCanvasPropertyWidget::pqNYRASourceComponentCanvasPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
{
  this->Area = pictureArea(this, this->Label);
  if (vtkSMStringVectorProperty::SafeDownCast(property))
    this->addPropertyLink(this, "graph", SIGNAL(graphChanged(QString)), property);
  if (proxy)
  {
    this->InletBC = proxy->GetProperty("InletBC");
    this->OutletBC = proxy->GetProperty("OutletBC");
    this->RegionInfoList = proxy->GetProperty("RegionInfoList");
    this->ReferenceFrames = proxy->GetProperty("ReferenceFrames");
  }
  // The unchecked event fires while a value is still being edited, so the graph follows the panel
  // before anything is applied. Lists the proxy does not have are null and skipped.
  const std::pair<vtkSMProperty*, const char*> lists[] = { { this->InletBC, SLOT(inletBCsChanged()) },
    { this->OutletBC, SLOT(outletBCsChanged()) }, { this->RegionInfoList, SLOT(componentsChanged()) },
    { this->ReferenceFrames, SLOT(referenceFramesChanged()) } };
  for (const auto& [p, slot] : lists)
    if (p)
      pqCoreUtilities::connect(p, vtkCommand::UncheckedPropertyModifiedEvent, this, slot);
  // These calls set up the watches on existing entries. Each one also refreshes the graph, but a
  // repeated identical text stops in setGraph and starts no further dot run.
  this->inletBCsChanged();
  this->outletBCsChanged();
  this->componentsChanged();
  this->referenceFramesChanged();
}

pqNYRASourceComponentCanvasPropertyWidget::~pqNYRASourceComponentCanvasPropertyWidget()
{
  if (this->Dot)
  {
    // Disconnected first, so that the killed process cannot call dotFinished on a widget being
    // destroyed. The wait for its end is limited to one second.
    this->Dot->disconnect(this);
    this->Dot->kill();
    this->Dot->waitForFinished(1000);
  }
  if (this->Window)
    this->Window->close();
}

// Runs again on each change of the list, because a newly added condition must have its patch
// assignment watched too.
void pqNYRASourceComponentCanvasPropertyWidget::inletBCsChanged()
{
  for (unsigned int i = 0; proxyList(this->InletBC) && i < proxyList(this->InletBC)->GetNumberOfProxies(); ++i)
    if (vtkSMProxy* c = proxyList(this->InletBC)->GetProxy(i))
      this->WatchedInlets.watch(c->GetProperty("AssignToInletPatches"), this, SLOT(refreshGraph()));
  this->refreshGraph();
}

void pqNYRASourceComponentCanvasPropertyWidget::outletBCsChanged()
{
  for (unsigned int i = 0; proxyList(this->OutletBC) && i < proxyList(this->OutletBC)->GetNumberOfProxies(); ++i)
    if (vtkSMProxy* c = proxyList(this->OutletBC)->GetProxy(i))
      this->WatchedOutlets.watch(c->GetProperty("AssignToOutletPatches"), this, SLOT(refreshGraph()));
  this->refreshGraph();
}

void pqNYRASourceComponentCanvasPropertyWidget::componentsChanged()
{
  vtkSMProxyProperty* regions = proxyList(this->RegionInfoList);
  for (unsigned int i = 0; regions && i < regions->GetNumberOfProxies(); ++i)
    if (vtkSMProxy* c = regions->GetProxy(i))
    {
      this->WatchedComponents.watch(c->GetProperty("RegionName"), this, SLOT(refreshGraph()));
      this->WatchedComponents.watch(c->GetProperty("ReferenceFrame"), this, SLOT(refreshGraph()));
      // Goes to patchesChanged rather than refreshGraph, since new patches bring properties of
      // their own that need watching.
      this->WatchedComponents.watch(c->GetProperty("Patches"), this, SLOT(patchesChanged()));
    }
  this->patchesChanged();
}

void pqNYRASourceComponentCanvasPropertyWidget::patchesChanged()
{
  for (const char* name : { "PatchName", "PatchType", "PatchNbrPatch", "PatchNbrComponent", "PatchMxp" })
    for (vtkSMProperty* p : nyra::post::patchProperties(this->proxy(), { name }))
      this->WatchedPatches.watch(p, this, SLOT(refreshGraph()));
  this->refreshGraph();
}

void pqNYRASourceComponentCanvasPropertyWidget::referenceFramesChanged()
{
  vtkSMProxyProperty* frames = proxyList(this->ReferenceFrames);
  for (unsigned int i = 0; frames && i < frames->GetNumberOfProxies(); ++i)
    if (vtkSMProxy* f = frames->GetProxy(i))
      this->WatchedFrames.watch(f->GetProperty("Name"), this, SLOT(refreshGraph()));
  this->refreshGraph();
}

void pqNYRASourceComponentCanvasPropertyWidget::refreshGraph()
{
  const std::vector<nyra::post::PanelComponent> components = nyra::post::panelComponents(this->proxy(), {});
  std::vector<std::string> frames;
  if (vtkSMProxyProperty* list = proxyList(this->ReferenceFrames))
    for (unsigned int i = 0; i < list->GetNumberOfProxies(); ++i)
    {
      vtkSMProxy* f = list->GetProxy(i);
      // A null or nameless frame still adds an entry, which keeps positions equal to those in the
      // proxy list: with the second of three missing, the result is name, empty, name.
      frames.push_back(f ? conditionText(f, "Name").value_or("") : "");
    }
  std::vector<std::optional<std::string>> inlets, outlets;
  if (vtkSMProxyProperty* list = proxyList(this->InletBC))
    for (unsigned int i = 0; i < list->GetNumberOfProxies(); ++i)
      inlets.push_back(conditionText(list->GetProxy(i), "AssignToInletPatches"));
  if (vtkSMProxyProperty* list = proxyList(this->OutletBC))
    for (unsigned int i = 0; i < list->GetNumberOfProxies(); ++i)
      outlets.push_back(conditionText(list->GetProxy(i), "AssignToOutletPatches"));
  const std::string text =
    nyra::post::canvasGraphText(nyra::post::canvasGraphInput(components, frames, inlets, outlets));
  debugPanels(QString::fromStdString(text));
  this->setGraph(QString::fromStdString(text));
  Q_EMIT this->changeAvailable();
}

void pqNYRASourceComponentCanvasPropertyWidget::setGraph(const QString& graph)
{
  if (graph == this->Graph)
    return;
  // Stored before the signal goes out: if a listener sets the same text again, the comparison
  // above ends the loop.
  this->Graph = graph;
  Q_EMIT this->graphChanged(graph);
  this->startDot();
}

void pqNYRASourceComponentCanvasPropertyWidget::startDot()
{
  // Only the newest graph is drawn: a run of an older text is given up.
  if (this->Dot)
  {
    // Without this, the finished signal of the old process would reach dotFinished, which would
    // then take the new run in Dot for the one that ended.
    this->Dot->disconnect(this);
    this->Dot->kill();
    this->Dot->deleteLater();
  }
  auto* dot = new QProcess(this);
  this->Dot = dot;
  QObject::connect(dot, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
    &pqNYRASourceComponentCanvasPropertyWidget::dotFinished);
  // A process that fails to start emits no finished signal, so this case is handed on here. Other
  // errors, such as a crash, are left to finished.
  QObject::connect(dot, &QProcess::errorOccurred, this, [this, dot](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart && this->Dot == dot)
      this->dotFinished();
  });
  // The process is the timer's context, so the timeout lapses if the process is deleted earlier.
  QTimer::singleShot(DotTimeoutMs, dot, [dot]() { dot->kill(); });
  dot->start(QStringLiteral("dot"), { QStringLiteral("-Tpng") });
  dot->write(this->Graph.toUtf8());
  // dot reads its input up to the end, so the channel must be closed; QProcess first sends what is
  // still buffered.
  dot->closeWriteChannel();
}

void pqNYRASourceComponentCanvasPropertyWidget::dotFinished()
{
  QProcess* dot = this->Dot;
  if (!dot)
    return;
  QByteArray bytes;
  // A crash, a timeout kill or a nonzero exit code leaves bytes empty, and a failed start has no
  // output to read; either way the picture stays null.
  if (dot->exitStatus() == QProcess::NormalExit && dot->exitCode() == 0)
    bytes = dot->readAllStandardOutput();
  debugPanels(QStringLiteral("New pixmap has %1 bytes").arg(bytes.size()));
  QPixmap picture;
  if (!bytes.isEmpty())
    picture.loadFromData(bytes);
  // Cleared before the picture is shown, so drawing() is already false for receivers of
  // newPixmapGenerated.
  this->Dot = nullptr;
  dot->deleteLater();
  this->showPicture(picture);
}

void pqNYRASourceComponentCanvasPropertyWidget::showPicture(const QPixmap& picture)
{
  this->Label->setPixmap(picture);
  if (picture.isNull())
    this->Label->setText(QString());
  this->Label->adjustSize();
  // The area grows to the full height of the picture, 400 pixels for one 400 high, while a wide
  // one scrolls. A null picture has height 0 and lifts the limit.
  this->Area->setMinimumHeight(picture.height());
  Q_EMIT this->newPixmapGenerated(picture);
}

// Allows one detached window at a time. The label is hidden meanwhile but still receives new
// pictures, so it is up to date when it returns.
void pqNYRASourceComponentCanvasPropertyWidget::mouseDoubleClickEvent(QMouseEvent*)
{
  if (this->Window)
    return;
  this->Label->hide();
  auto* window = new ComponentCanvasWindow(this);
  this->Window = window;
  QObject::connect(this, &pqNYRASourceComponentCanvasPropertyWidget::newPixmapGenerated, window,
    &ComponentCanvasWindow::resetPixmap);
  QObject::connect(window, &QObject::destroyed, this, &pqNYRASourceComponentCanvasPropertyWidget::resetFrame);
  QObject::connect(window, &ComponentCanvasWindow::doubleClick, window, &QDialog::close);
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QDialog::close);
  window->setWindowTitle(QStringLiteral("Component map"));
  // Closing must delete the window, because its destroyed signal is what triggers resetFrame and
  // brings the label back.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowFlags(window->windowFlags() | Qt::WindowStaysOnTopHint);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window->setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), screen->availableGeometry()));
  window->setModal(false);
  window->setSizeGripEnabled(true);
  // Shows the present picture at once; later ones arrive through newPixmapGenerated.
  const QPixmap picture = this->Label->pixmap(Qt::ReturnByValue);
  if (!picture.isNull())
    window->resetPixmap(picture);
  window->show();
}

void pqNYRASourceComponentCanvasPropertyWidget::resetFrame()
{
  this->Label->show();
  this->Window = nullptr;
}
