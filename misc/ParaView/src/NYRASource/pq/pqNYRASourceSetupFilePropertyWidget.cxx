/*
 * Ties a setup file name to the panel of a source: loading fills the panel's proxies from the
 * file, saving applies the panel and writes it out, and checking runs the panel's values through
 * the setup code without a file. Load, Reload and a finished name change end in setupFileChanged,
 * which runs from a zero timer and skips a name equal to RememberedName. Save and Save As end in
 * saveNYRAFile. Problems pass through showProblems, which prints them and points a balloon at the
 * widget locate finds. ShownBalloon, ShownProblem, RecheckQueued and LoadingFile together decide
 * when that balloon is closed.
 */
#include "pqNYRASourceSetupFilePropertyWidget.h"

#include "NYRADefaults.h"
#include "NYRAPanelDebug.h"
#include "NYRAProblemRules.h"
#include "pqNYRASourceBalloonToolTip.h"
#include "pqNYRASourceCollapsiblePropertyGroupWidget.h"
#include "pqNYRASourceNestedPropertyGroupDecorator.h"
#include "pqNYRASourcePropertyTabWidget.h"
#include "pqNYRASourceReportSectionsPropertyWidget.h"
#include "pqNYRASourceSpeedlineDataPropertyWidget.h"
#include "pqNYRASourceSpeedlinePointDataPropertyWidget.h"

#include "pqActiveObjects.h"
#include "pqApplicationCore.h"
#include "pqCoreUtilities.h"
#include "pqDataRepresentation.h"
#include "pqFileDialog.h"
#include "pqLineEdit.h"
#include "pqOutputPort.h"
#include "pqOutputWidget.h"
#include "pqPipelineSource.h"
#include "pqPropertiesPanel.h"
#include "pqProxyWidget.h"
#include "pqServerManagerModel.h"
#include "pqView.h"
#include "vtkCommand.h"
#include "vtkOutputWindow.h"
#include "vtkNew.h"
#include "vtkSMParaViewPipelineControllerWithRendering.h"
#include "vtkPVXMLElement.h"
#include "vtkSMIntVectorProperty.h"
#include "vtkSMPropertyHelper.h"
#include "vtkSMPropertyIterator.h"
#include "vtkSMProxyProperty.h"
#include "vtkSMUncheckedPropertyHelper.h"
#include "vtkSMVectorProperty.h"
#include "vtkPVDataInformation.h"
#include "vtkSMRenderViewProxy.h"
#include "vtkSMProxyManager.h"
#include "vtkSMSourceProxy.h"
#include "vtkSMStringVectorProperty.h"
#include "vtkSMWriterFactory.h"
#include "vtkSMWriterProxy.h"
#include "vtkSmartPointer.h"

#include <QApplication>
#include <exception>
#include <set>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

namespace
{
// Searches below each top-level window by object name. A floating dock is found too, since it
// stays a child of its main window. Without such a dock the list is empty and the callers' loops
// do nothing.
QList<QDockWidget*> outputDocks()
{
  QList<QDockWidget*> docks;
  for (QWidget* top : QApplication::topLevelWidgets())
    for (QDockWidget* dock : top->findChildren<QDockWidget*>())
      if (dock->objectName() == "outputWidgetDock")
        docks << dock;
  return docks;
}

void clearOutputMessages()
{
  // A dock whose content is not a pqOutputWidget is passed over.
  for (QDockWidget* dock : outputDocks())
    if (auto* output = qobject_cast<pqOutputWidget*>(dock->widget()))
      output->clear();
}
}

pqNYRASourceSetupFilePropertyWidget::pqNYRASourceSetupFilePropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : Superclass(proxy, parent)
  , Property(property)
  , Proxy(proxy)
{
  // Docks, shows and raises the message dock each time the widget is built, so that what a load or
  // check prints is in view.
  for (QDockWidget* dock : outputDocks())
  {
    dock->setFloating(false);
    dock->show();
    dock->raise();
  }

  this->Layout = new QGridLayout(this);
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(4);
  this->Edit = new pqLineEdit(this);
  this->LoadButton = new QPushButton(QIcon(":/pqWidgets/Icons/pqOpen.svg"), "Load...", this);
  this->LoadButton->setToolTip("Choose a NYRA setup file that will be used to populate the below form.");
  this->ReloadButton = new QPushButton(QIcon(":/NYRAIcons/white-arrow.png"), "Reload", this);
  this->ReloadButton->setToolTip("Discard all changes made to the form and reload the selected NYRA setup file.");
  this->SaveButton = new QPushButton(QIcon(":/NYRAIcons/green-arrow.png"), "Save", this);
  this->SaveButton->setToolTip("Write changes in the form to the selected NYRA setup file.");
  this->SaveAsButton = new QPushButton(QIcon(":/pqWidgets/Icons/pqSave.svg"), "Save As...", this);
  this->SaveAsButton->setToolTip("Select a NYRA setup file and write the setup into it.");
  // ParaView 5.11 has no "hide center axes" picture of its own: the plug-in carries one.
  this->CheckButton = new QPushButton(QIcon(":/NYRAIcons/pqHideCenterAxes.svg"), "Check Setup", this);
  this->CheckButton->setToolTip("Find potential problems in setup.");
  this->Layout->addWidget(this->Edit, 0, 0, 1, 4);
  this->Layout->addWidget(this->LoadButton, 1, 0);
  this->Layout->addWidget(this->ReloadButton, 1, 1);
  this->Layout->addWidget(this->SaveButton, 1, 2);
  this->Layout->addWidget(this->SaveAsButton, 1, 3);
  this->Layout->addWidget(this->CheckButton, 2, 0, 1, 4);

  // The edit sends this signal once a changed text is finished, not at each key, so a half-typed
  // path does not reach the property.
  QObject::connect(this->Edit, SIGNAL(textChangedAndEditingFinished()), this, SIGNAL(fileNameChanged()));
  this->addPropertyLink(this, "FileName", SIGNAL(fileNameChanged()), property);

  QObject::connect(this->LoadButton, SIGNAL(clicked()), this, SLOT(openNYRAFile()));
  QObject::connect(this->ReloadButton, SIGNAL(clicked()), this, SLOT(loadNYRAFile()));
  QObject::connect(this->SaveButton, SIGNAL(clicked()), this, SLOT(saveNYRAFile()));
  QObject::connect(this->SaveAsButton, SIGNAL(clicked()), this, SLOT(saveAsNYRAFile()));
  QObject::connect(this->CheckButton, SIGNAL(clicked()), this, SLOT(checkCase()));
  // changeFinished tells only that something changed, so setupFileChanged compares the names
  // before it loads anything.
  QObject::connect(this, SIGNAL(changeFinished()), this, SLOT(queueSetupFileChanged()));
  // Sender and receiver are this same object, so the connection is direct and the save runs inside
  // the emit.
  QObject::connect(this, SIGNAL(delayedSaveNYRAFile()), this, SLOT(saveNYRAFile()));

  // A setup file opened through ParaView's reader.
  if (auto* fileName = vtkSMStringVectorProperty::SafeDownCast(proxy ? proxy->GetProperty("FileName") : nullptr))
    if (fileName->GetNumberOfElements() > 0 && fileName->GetElement(0))
    {
      // The name goes into the property and the edit first; the emit then reports it to the
      // property link as a typed name would.
      this->setFileName(QString::fromUtf8(fileName->GetElement(0)));
      Q_EMIT this->fileNameChanged();
    }
  if (proxy)
    pqCoreUtilities::connect(proxy, vtkCommand::UpdateEvent, this, SLOT(setupChanged()));
}

pqNYRASourceSetupFilePropertyWidget::~pqNYRASourceSetupFilePropertyWidget() = default;

QString pqNYRASourceSetupFilePropertyWidget::getFileName() const
{
  return this->Edit->text();
}

// Writes the property as well as the edit but does not send fileNameChanged; callers that want the
// link to hear of the name emit it afterwards. Without a property only the edit changes.
void pqNYRASourceSetupFilePropertyWidget::setFileName(const QString& name)
{
  // Paths are UTF-8 throughout.
  if (this->Property)
    vtkSMPropertyHelper(this->Proxy, this->Property->GetXMLName()).Set(name.toUtf8().constData());
  this->Edit->setText(name);
}

void pqNYRASourceSetupFilePropertyWidget::openNYRAFile()
{
  // Beside the setup file named now, as Save As... opens.
  pqFileDialog dialog(nullptr, this, "Open file", this->saveAsDirectory(), "NYRA setup (*.nyra);;All files (*)");
  dialog.setFileMode(pqFileDialog::ExistingFile);
  if (dialog.exec() == QDialog::Accepted && !dialog.getSelectedFiles().isEmpty())
    this->openFile(dialog.getSelectedFiles().first());
}

void pqNYRASourceSetupFilePropertyWidget::openFile(const QString& path)
{
  // The name must stand in the edit before the load is queued, because setupFileChanged reads it
  // from there when its timer fires. Should the emit queue a load of its own, the later of the two
  // runs finds the name remembered and returns.
  this->setFileName(path);
  Q_EMIT this->fileNameChanged();
  this->loadNYRAFile();
}

void pqNYRASourceSetupFilePropertyWidget::loadNYRAFile()
{
  // Forgetting the name is what lets Reload read the same file again; setupFileChanged would
  // otherwise see no change. With an empty edit the cleared name equals the text, so nothing is
  // loaded.
  this->RememberedName.clear();
  QTimer::singleShot(0, this, [this] { this->setupFileChanged(); });
}

void pqNYRASourceSetupFilePropertyWidget::queueSetupFileChanged()
{
  // A load applies the panel. The zero timer keeps that from happening inside the panel's own
  // change signal.
  QTimer::singleShot(0, this, [this] { this->setupFileChanged(); });
}

void pqNYRASourceSetupFilePropertyWidget::setupFileChanged()
{
  const QString name = this->Edit->text();
  if (name == this->RememberedName)
    return;
  // Remembered before the file is opened, so a name that cannot be opened is reported once and not
  // again at every later change of the panel. Reload clears it and so tries again.
  this->RememberedName = name;
  QFile file(name);
  // Opening is only a test here, as readFromFile gets the name and not this handle. On failure the
  // panel's values, the balloon and the old messages all stay.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
  {
    qCritical() << "File" << name << "does not exist.";
    return;
  }
  // For "/cases/fan/a.nyra" this is "/cases/fan", for a bare "a.nyra" it is ".". It goes to the
  // push together with the setup.
  const QString directory = QFileInfo(name).path();
  // The problem shown was found in the values the file replaces, the messages are of the file
  // loaded before.
  pqNYRASourceBalloonToolTip::Hide();
  clearOutputMessages();
  pqNYRASourceBalloonToolTip::Loading(true);
  NYRASourceSetup setup;
  const Log problems = setup.readFromFile(name.toUtf8().toStdString());
  // The file gives the panel its values and the source's own defaults the rest, as in a source
  // that never held another file.
  this->resetToFreshSource();
  this->showProblems(problems);
  setup.pushToServerManager(this->Proxy, directory.toUtf8().toStdString());
  // The push only fills the proxies. Applying updates the pipeline, and resetRepresentation needs
  // that done to frame the bounds of the new geometry.
  this->applyPanel();
  this->resetRepresentation();
  // Once the panel has taken in the file (its widgets update after the event); a problem of the
  // file's is pointed at until the panel's values change what the check finds.
  this->LoadingFile = true;
  // Rechecks queued by the push that run before this timer return at once, because LoadingFile is
  // set. The balloon tells of a problem met while reading the file, and the check of the panel may
  // word its first error differently or find none. If it finds none, ShownProblem becomes empty
  // and the balloon stays until a later check does find an error.
  QTimer::singleShot(0, this, [this] {
    pqNYRASourceBalloonToolTip::Loading(false);
    this->LoadingFile = false;
    if (this->ShownBalloon && this->ShownBalloon == pqNYRASourceBalloonToolTip::Current())
      this->ShownProblem = this->currentFirstError();
  });
}

namespace
{
// Every value of a proxy and of the records of its tabbed lists back at its definition's default.
// The counts of the lists stay, and so do the records and their panels: the push that follows sets
// every count, and a record it drops goes then.
void resetToDefinition(vtkSMProxy* proxy)
{
  if (!proxy)
    return;
  // The names of the counts are gathered in a pass of their own, since the iterator may reach a
  // count before the list whose TabWidget hint names it. A list without that hint is not treated
  // as tabbed, and its proxies are not visited.
  std::set<std::string> counts;
  std::vector<vtkSMProxyProperty*> lists;
  auto it = vtkSmartPointer<vtkSMPropertyIterator>::Take(proxy->NewPropertyIterator());
  for (it->Begin(); !it->IsAtEnd(); it->Next())
  {
    auto* list = vtkSMProxyProperty::SafeDownCast(it->GetProperty());
    vtkPVXMLElement* hints = list ? list->GetHints() : nullptr;
    vtkPVXMLElement* tabs = hints ? hints->FindNestedElementByName("TabWidget") : nullptr;
    const char* count = tabs ? tabs->GetAttribute("property") : nullptr;
    if (!count)
      continue;
    counts.insert(count);
    lists.push_back(list);
  }
  for (it->Begin(); !it->IsAtEnd(); it->Next())
  {
    vtkSMProperty* property = it->GetProperty();
    const std::string key = it->GetKey();
    // Proxy properties fail the vector cast and are left alone, as are information-only values.
    // The file name is kept because the load in progress belongs to it.
    if (!vtkSMVectorProperty::SafeDownCast(property) || property->GetInformationOnly() || key == "SetupFile" ||
      key == "FileName" || counts.count(key))
      continue;
    property->ResetToXMLDefaults();
    // A pending edit is held beside the applied value and is what unchecked readers see, so the
    // default alone would leave the old entry showing.
    property->ClearUncheckedElements();
  }
  // A record may have tabbed lists of its own, so the recursion also reaches lists within lists. A
  // null record returns at once.
  for (vtkSMProxyProperty* list : lists)
    for (unsigned int i = 0; i < list->GetNumberOfProxies(); ++i)
      resetToDefinition(list->GetProxy(i));
}
}

void pqNYRASourceSetupFilePropertyWidget::resetToFreshSource()
{
  resetToDefinition(this->Proxy);
  // The per-point and per-speedline tables keep the texts of cells their emptied value does not
  // give: the cells that stay are made new too, as in a panel that never showed another file.
  QWidget* panel = nullptr;
  // There is no break, so the outermost proxy widget wins and tables in panels nested anywhere
  // below it are reached. locate stops at the innermost one instead.
  for (QWidget* w = this->parentWidget(); w; w = w->parentWidget())
    if (qobject_cast<pqProxyWidget*>(w))
      panel = w;
  // The proxies have been reset by now; without an enclosing panel there are just no tables to
  // renew.
  if (!panel)
    return;
  for (auto* table : panel->findChildren<pqNYRASourceSpeedlinePointDataPropertyWidget*>())
    table->makeCellsNew();
  for (auto* rows : panel->findChildren<pqNYRASourceSpeedlineDataPropertyWidget*>())
    rows->makeRowsNew();
  for (auto* sections : panel->findChildren<pqNYRASourceReportSectionsPropertyWidget*>())
    sections->loading();
}

void pqNYRASourceSetupFilePropertyWidget::loadDefaults()
{
  // Unlike a file load, this neither resets the source first nor applies the panel afterwards. The
  // directory is empty because no file stands behind these values.
  NYRASourceSetup setup;
  setup.pushToServerManager(this->Proxy, std::string());
}

void pqNYRASourceSetupFilePropertyWidget::saveNYRAFile()
{
  const QString name = this->Edit->text();
  if (name.isEmpty())
  {
    // Save As picks a name and comes back to this method through delayedSaveNYRAFile. A cancelled
    // dialog saves nothing.
    this->saveAsNYRAFile();
    return;
  }
  // Tested before applyPanel, so a refused name leaves the panel's pending edits pending.
  if (!nyra::rules::isSetupFileName(name.toUtf8().toStdString()))
  {
    QMessageBox box(QMessageBox::Information, nyra::rules::notSavedTitle,
      QString::fromStdString(nyra::rules::notSavedText(name.toUtf8().toStdString())), QMessageBox::Ok);
    box.exec();
    return;
  }
  // The writer is connected to the source's output, so pending edits must be applied first or the
  // file would miss them.
  this->applyPanel();
  // The panel's own source and its Settings output, whatever source is active.
  auto* source = vtkSMSourceProxy::SafeDownCast(this->Proxy);
  vtkSMWriterFactory* factory = vtkSMProxyManager::GetProxyManager()->GetWriterFactory();
  vtkSmartPointer<vtkSMProxy> writer;
  // CreateWriter returns a reference the caller owns; TakeReference adopts it without counting it
  // twice. The last argument is the output port. The pointer stays null when the factory has no
  // writer for this name and source.
  if (source && factory)
    writer.TakeReference(factory->CreateWriter(name.toUtf8().constData(), source, 0));
  if (!writer)
  {
    qCritical() << "No writer for" << name << "- the setup was not saved.";
    return;
  }
  // The writer's properties have to reach its object before UpdatePipeline, which does the
  // writing.
  writer->UpdateVTKObjects();
  if (auto* writerProxy = vtkSMWriterProxy::SafeDownCast(writer))
    writerProxy->UpdatePipeline();
  // Comes last because applying the panel updates the proxy, and that event turns the button on
  // again through setupChanged. The early returns above leave the button as it was.
  this->SaveButton->setEnabled(false);
}

void pqNYRASourceSetupFilePropertyWidget::saveAsNYRAFile()
{
  pqFileDialog dialog(nullptr, this, "Save as", this->saveAsDirectory(), "NYRA setup (*.nyra);;All files (*)");
  dialog.setFileMode(pqFileDialog::AnyFile);
  if (dialog.exec() == QDialog::Accepted && !dialog.getSelectedFiles().isEmpty())
    this->saveAsFile(dialog.getSelectedFiles().first());
}

QString pqNYRASourceSetupFilePropertyWidget::saveAsDirectory() const
{
  const QString name = this->getFileName();
  // For "/cases/fan/a.nyra" this gives "/cases/fan"; a relative name is resolved against the
  // working directory.
  return name.isEmpty() ? QString() : QFileInfo(name).absolutePath();
}

void pqNYRASourceSetupFilePropertyWidget::saveAsFile(const QString& path)
{
  // Must come before the name is announced. A finished name change queues setupFileChanged, which
  // would load the chosen file over the panel's values; with the name already remembered it
  // returns instead.
  this->RememberedName = path;
  this->setFileName(path);
  Q_EMIT this->fileNameChanged();
  Q_EMIT this->delayedSaveNYRAFile();
}

void pqNYRASourceSetupFilePropertyWidget::setupChanged()
{
  this->SaveButton->setEnabled(true);
}

// Looks outward for the application's properties panel first, then for a bare proxy widget; with
// neither around it, nothing happens. Inside a properties panel but without an application core,
// no pipeline source is found and the whole panel is applied.
void pqNYRASourceSetupFilePropertyWidget::applyPanel()
{
  for (QWidget* w = this->parentWidget(); w; w = w->parentWidget())
    if (w->objectName() == "propertiesPanel")
      if (auto* panel = qobject_cast<pqPropertiesPanel*>(w))
      {
        // This source only, as its own Apply would: a filter below it that waits for its own
        // Apply (a case manager) stays pending. A source never applied is applied with the panel,
        // which shows it.
        pqPipelineSource* source = pqApplicationCore::instance()
          ? pqApplicationCore::instance()->getServerManagerModel()->findItem<pqPipelineSource*>(this->Proxy)
          : nullptr;
        if (!source || source->modifiedState() == pqProxy::UNINITIALIZED)
        {
          panel->apply();
          return;
        }
        // The nearest proxy widget holds this source's own property widgets; its apply moves their
        // pending edits into the properties.
        for (QWidget* own = this->parentWidget(); own; own = own->parentWidget())
          if (auto* widgets = qobject_cast<pqProxyWidget*>(own))
          {
            widgets->apply();
            break;
          }
        // The order matters: the accepted values are sent first, then the source is marked
        // unmodified so that the Apply button has nothing left to do for it, and only then does
        // the pipeline run and the views draw the result.
        this->Proxy->UpdateVTKObjects();
        source->setModifiedState(pqProxy::UNMODIFIED);
        source->updatePipeline();
        source->renderAllViews();
        return;
      }
  // A panel of the source's own (no properties panel around it) is applied as the user would.
  for (QWidget* w = this->parentWidget(); w; w = w->parentWidget())
    if (auto* panel = qobject_cast<pqProxyWidget*>(w))
    {
      panel->apply();
      if (this->Proxy)
        this->Proxy->UpdateVTKObjects();
      return;
    }
}

void pqNYRASourceSetupFilePropertyWidget::resetRepresentation()
{
  // Works on the active source and view, not on this widget's proxy. The components are on output
  // port 1, hence the demand for at least two ports.
  pqView* view = pqActiveObjects::instance().activeView();
  pqPipelineSource* source = pqActiveObjects::instance().activeSource();
  if (!view || !source || source->getNumberOfOutputPorts() < 2)
    return;
  // The components are geometry: never a series in a chart (a case manager's residuals, say).
  if (!view->getProxy() || std::string(view->getProxy()->GetXMLName()) != "RenderView")
    return;
  pqDataRepresentation* representation = source->getOutputPort(1)->getRepresentation(view);
  vtkSMProxy* proxy = representation ? representation->getProxy() : nullptr;
  if (!proxy)
  {
    // ParaView 5.11 does not show the Components port of a source that first applied with an
    // empty geometry: show it now, so the components are seen.
    vtkNew<vtkSMParaViewPipelineControllerWithRendering> controller;
    proxy = controller->Show(vtkSMSourceProxy::SafeDownCast(source->getProxy()), 1, view->getViewProxy());
  }
  if (!proxy || !proxy->GetProperty("Opacity"))
    return;
  vtkSMPropertyHelper(proxy, "Opacity").Set(0.75);
  proxy->UpdateVTKObjects();
  // The camera frames the components: a reset of the whole display would frame the props of the
  // shown 3D widgets too (a sphere of radius 10 around a machine of a few centimetres).
  double bounds[6];
  // Data without points reports a minimum above its maximum. The test below catches that and
  // resets the whole display, as there is no box to frame.
  vtkSMSourceProxy::SafeDownCast(source->getProxy())->GetDataInformation(1)->GetBounds(bounds);
  auto* renderView = vtkSMRenderViewProxy::SafeDownCast(view->getViewProxy());
  if (renderView && bounds[0] <= bounds[1])
    renderView->ResetCamera(bounds);
  else
    view->resetDisplay();
  view->render();
}

void pqNYRASourceSetupFilePropertyWidget::checkCase()
{
  clearOutputMessages();
  // The check judges the panel anew: a problem it no longer finds is not pointed at any more.
  pqNYRASourceBalloonToolTip::Hide();
  const Log log = this->checkedProblems();
  // The OK text below needs a log without a single line, so a warning alone is enough to hold it
  // back.
  this->showProblems(log);
  if (log.empty())
    vtkOutputWindowDisplayText(nyra::rules::setupOkText);
}

// Sends the panel's values on a round trip in memory: pulled from the proxy, written to tokens and
// read back from them. Each stage works on what the one before left in the setup, so the first
// stage that logs a line, a warning included, ends the check. The setup is new at each call, so
// nothing carries over from an earlier check.
pqNYRASourceSetupFilePropertyWidget::Log pqNYRASourceSetupFilePropertyWidget::checkedProblems()
{
  NYRASourceSetup setup;
  Log log = setup.pullFromServerManager(this->Proxy, std::string());
  if (!log.empty())
    return log;
  log = setup.writeToTokens(".");
  if (!log.empty())
    return log;
  return setup.readFromTokens();
}

namespace
{
// The first error of a log as "message|location", empty when there is none.
std::string firstError(const pqNYRASourceSetupFilePropertyWidget::Log& log)
{
  // The separator is added even when the location is empty: an error "Bad value" without one gives
  // "Bad value|". An error can therefore not be mistaken for the empty text that means none.
  for (const nyra::rules::ProblemLine& line : nyra::rules::problemLines(log))
    if (line.kind == nyra::rules::ProblemKind::Error)
      return line.message + "|" + line.location;
  return std::string();
}
}

void pqNYRASourceSetupFilePropertyWidget::watchShownProblem()
{
  // Any change of the panel (Reset of any field included) may take the problem away.
  for (QWidget* w = this->parentWidget(); w; w = w->parentWidget())
  {
    // showProblems calls this for each error it can point at. UniqueConnection keeps one
    // connection per signal however often that happens, so a change does not call the slot several
    // times.
    if (auto* widgets = qobject_cast<pqProxyWidget*>(w))
    {
      connect(widgets, &pqProxyWidget::changeAvailable, this,
        &pqNYRASourceSetupFilePropertyWidget::queueProblemRecheck, Qt::UniqueConnection);
      connect(widgets, &pqProxyWidget::changeFinished, this,
        &pqNYRASourceSetupFilePropertyWidget::queueProblemRecheck, Qt::UniqueConnection);
    }
    if (auto* panel = qobject_cast<pqPropertiesPanel*>(w))
      connect(panel, &pqPropertiesPanel::resetDone, this,
        &pqNYRASourceSetupFilePropertyWidget::queueProblemRecheck, Qt::UniqueConnection);
  }
}

void pqNYRASourceSetupFilePropertyWidget::queueProblemRecheck()
{
  // Several changes within one event lead to a single check: the first sets the flag and starts
  // the timer, the others find it set. ShownBalloon is a QPointer and turns null once the balloon
  // is deleted.
  if (this->ShownBalloon && !this->RecheckQueued)
  {
    this->RecheckQueued = true;
    QTimer::singleShot(0, this, &pqNYRASourceSetupFilePropertyWidget::recheckShownProblem);
  }
}

void pqNYRASourceSetupFilePropertyWidget::recheckShownProblem()
{
  // Cleared before any return, or a recheck skipped during a load would block all later ones. A
  // balloon that is no longer the current one is left alone. The comparison takes message and
  // location together, so a different error coming first closes the balloon as well.
  this->RecheckQueued = false;
  if (this->LoadingFile || !this->ShownBalloon || this->ShownBalloon != pqNYRASourceBalloonToolTip::Current())
    return;
  // The panel's values no longer have the problem the balloon tells of.
  if (this->currentFirstError() != this->ShownProblem)
    this->ShownBalloon->close();
}

std::string pqNYRASourceSetupFilePropertyWidget::currentFirstError()
{
  // Also runs from timers, and an exception must not travel through Qt's event loop. Its text
  // stands in for the error, so a check that throws the same text again counts as the same
  // problem.
  try
  {
    return firstError(this->checkedProblems());
  }
  catch (const std::exception& e)
  {
    return e.what();
  }
}

void pqNYRASourceSetupFilePropertyWidget::showProblems(Log log)
{
  for (const nyra::rules::ProblemLine& line : nyra::rules::problemLines(log))
  {
    std::vector<std::pair<std::string, int>> segments;
    bool valid = true;
    if (!line.location.empty())
    {
      NYRA_DEBUG_PANELS() << "[E] Property destination:" << QString::fromStdString(line.location);
      // One invalid segment spoils the whole location: locate then returns null and the error is
      // only printed.
      for (const auto& segment : line.segments)
      {
        NYRA_DEBUG_PANELS() << "[E] Property destination segment:" << QString::fromStdString(segment.name)
                            << ", tab" << segment.tab;
        segments.emplace_back(segment.name, segment.tab);
        valid = valid && segment.valid;
      }
    }
    switch (line.kind)
    {
      case nyra::rules::ProblemKind::Warning:
        vtkOutputWindowDisplayWarningText(line.message.c_str());
        break;
      case nyra::rules::ProblemKind::Plain:
        vtkOutputWindowDisplayText(line.message.c_str());
        break;
      case nyra::rules::ProblemKind::Error:
        // An error without a location, or with one that leads to no widget, gets no balloon but
        // still goes to the output window below.
        if (!segments.empty())
          if (pqPropertyWidget* target = this->locate(segments, valid))
          {
            pqNYRASourceBalloonToolTip::Show(target, QString::fromStdString(line.message));
            this->ShownBalloon = pqNYRASourceBalloonToolTip::Current();
            // Must have the same form as the text from firstError, since recheckShownProblem
            // compares the two and closes the balloon when they differ.
            this->ShownProblem = line.message + "|" + line.location;
            this->watchShownProblem();
          }
        vtkOutputWindowDisplayErrorText(line.message.c_str());
        break;
    }
  }
}

// Walks the segments down from each group of the panel until one group matches them all, opening
// tabs on the way. With made-up segments ("List", 1) and ("Value", 0), "List" is looked up in the
// group; if that is a tab widget, its page 1 is opened and "Value" is looked up there. Both
// segments are then used up and that widget is the target. The tab number of the last segment is
// not used.
pqPropertyWidget* pqNYRASourceSetupFilePropertyWidget::locate(
  const std::vector<std::pair<std::string, int>>& segments, bool validSegments)
{
  if (!validSegments)
    return nullptr;
  // The panel that holds the groups: the enclosing proxy widget, else the third ancestor.
  QWidget* root = nullptr;
  for (QWidget* w = this->parentWidget(); w && !root; w = w->parentWidget())
    if (qobject_cast<pqProxyWidget*>(w))
      root = w;
  if (!root && this->parentWidget() && this->parentWidget()->parentWidget())
    root = this->parentWidget()->parentWidget()->parentWidget();
  if (!root)
    return nullptr;
  QScrollArea* scroll = nullptr;
  // Climbs from the panel until an ancestor has a scroll area somewhere below it; without one the
  // target is still found, just not scrolled to.
  for (QWidget* w = root; w && !scroll; w = w->parentWidget())
    scroll = w->findChild<QScrollArea*>();
  const QList<pqNYRASourceCollapsiblePropertyGroupWidget*> groups =
    root->findChildren<pqNYRASourceCollapsiblePropertyGroupWidget*>();
  QWidget* target = nullptr;
  pqNYRASourceCollapsiblePropertyGroupWidget* found = nullptr;
  for (pqNYRASourceCollapsiblePropertyGroupWidget* group : groups)
  {
    NYRA_DEBUG_PANELS() << "[E] Exploring group" << group->objectName();
    QWidget* current = group;
    std::size_t position = 0;
    bool given = false;
    while (!given && position < segments.size())
    {
      if (auto* tabs = qobject_cast<pqNYRASourcePropertyTabWidget*>(current))
      {
        // The index belongs to the segment already matched, hence position - 1. If the group
        // itself is the tab widget nothing has been matched yet, and page 0 is taken.
        const int i = position > 0 ? segments[position - 1].second : 0;
        const int count = tabs->tabs() ? tabs->tabs()->count() : 0;
        NYRA_DEBUG_PANELS() << "[E] - located tab widget with" << count << "tabs, need id" << i;
        if (i < 0 || i >= count)
        {
          given = true;
          break;
        }
        current = tabs->tabs()->widget(i);
        tabs->tabs()->setCurrentIndex(i);
        found = group;
        if (!current)
          given = true;
        // Stepping into a page uses up no segment, so position stays. The next round looks for the
        // next name inside that page.
        continue;
      }
      const QString name = QString::fromStdString(segments[position].first);
      QList<pqPropertyWidget*> list;
      for (pqPropertyWidget* w : current->findChildren<pqPropertyWidget*>())
        if (w->objectName() == name)
          list << w;
      NYRA_DEBUG_PANELS() << "[E] Exploring widget" << current->objectName();
      NYRA_DEBUG_PANELS() << "[E] - property widgets:";
      for (pqPropertyWidget* w : list)
        NYRA_DEBUG_PANELS() << "     " << w->objectName();
      // This group does not hold the name, so the next group starts again at segment 0. Tabs
      // switched on the way stay switched.
      if (list.isEmpty())
      {
        given = true;
        break;
      }
      current = list.first();
      ++position;
      found = group;
    }
    if (!given && position == segments.size())
    {
      target = current;
      break;
    }
  }
  if (!target)
    return nullptr;
  if (found)
  {
    // A collapsed group would keep the target hidden, so its own group and the parent groups named
    // by its decorators are opened before scrolling.
    found->expandGroup();
    for (const auto& decorator : found->decorators())
      if (auto* nested = qobject_cast<pqNYRASourceNestedPropertyGroupDecorator*>(decorator.data()))
        if (nested->getParentGroupWidget())
          nested->getParentGroupWidget()->expandGroup();
    // Lets the expanded groups be laid out, since the scroll below depends on the target's final
    // position.
    QApplication::processEvents();
  }
  target->raise();
  if (scroll)
  {
    // The margins are in pixels, 50 across and 500 down; the large one brings much of the
    // surroundings into view with the target.
    scroll->ensureWidgetVisible(target, 50, 500);
    QApplication::processEvents();
  }
  return qobject_cast<pqPropertyWidget*>(target);
}
