/*
 * Keeps two text entries in step with the manager by asking the server for its values and writing
 * the answers into the proxy's properties. Each widget connects to the applied() signal of the
 * panels found when it is constructed. The directory-name widget also observes a manager living in
 * this process: managerEvent turns each event into a queued call of a slot that refreshes
 * quantities, shows a warning or opens a reader. Folder completion follows the unapplied text of
 * "Path".
 */
#include "pqNYRAManagerCasePathPropertyWidgets.h"

#include "pqNYRAManagerServerCalls.h"
#include "pqNYRAMonitor.h"

#include <pqApplicationCore.h>
#include <pqCoreUtilities.h>
#include <pqFileChooserWidget.h>
#include <pqFileDialog.h>
#include <pqObjectBuilder.h>
#include <pqPipelineSource.h>
#include <pqPropertiesPanel.h>
#include <pqServerManagerModel.h>
#include <vtkCommand.h>
#include <vtkObject.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringListModel>
#include <QToolButton>


namespace
{
// Every properties panel of the main window.
QList<pqPropertiesPanel*> propertiesPanels()
{
  QWidget* window = QApplication::activeWindow() ? QApplication::activeWindow() : pqCoreUtilities::mainWidget();
  return window ? window->findChildren<pqPropertiesPanel*>() : QList<pqPropertiesPanel*>();
}

// Properties that updateRunTimeQuantities() reads back from the server after a refreshed setup or
// a written case. A name the proxy does not have is skipped, so the list may hold more than a
// given proxy offers.
const char* const RunTimeQuantities[] = { "PressureRelaxation", "VelocityRelaxation", "RhoRelaxation",
  "TempRelaxation", "TurbRelaxation", "CourantNumber", "DeltaT", "NonOrthoCorrectors", "PIMPLEInnerCorrectors",
  "PIMPLEOuterCorrectors", "PIMPLEPressureTolerance", "PIMPLEVelocityTolerance" };

// These ids have to equal the ones the manager invokes. They lie above vtkCommand::UserEvent
// (1000), the range VTK leaves to applications.
enum
{
  SetupRefreshedEvent = 1100,
  CaseWrittenEvent = 1101,
  IncompatibleSetupEvent = 1102,
  ShowResultsEvent = 1103
};
}

pqNYRAManagerCasePathPropertyWidget::pqNYRAManagerCasePathPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : Superclass(property, proxy, parent)
{
  for (pqPropertiesPanel* panel : propertiesPanels())
  {
    connect(panel, SIGNAL(applied()), this, SLOT(updateValues()));
  }
  // ParaView's own chooser opens its dialog in the working folder, whatever the field holds.
  auto* chooser = this->findChild<pqFileChooserWidget*>();
  auto* button = chooser ? chooser->findChild<QToolButton*>() : nullptr;
  auto* field = chooser ? chooser->findChild<QLineEdit*>() : nullptr;
  if (button && field)
  {
    // The chooser's own click handler has to go first, or one click would open two dialogs in
    // turn.
    QObject::disconnect(button, nullptr, chooser, nullptr);
    // With the chooser as context object the connection ends when the chooser is destroyed, so the
    // lambda never runs with dangling pointers to it or to its child field.
    connect(button, &QToolButton::clicked, chooser, [chooser, field]() {
      pqFileDialog dialog(chooser->server(), chooser,
        chooser->title().isEmpty() ? QString("Select Directory:") : chooser->title(),
        pqNYRAManagerCasePathPropertyWidget::dialogStart(field->text()), QString());
      dialog.setObjectName("OutputPathDialog");
      dialog.setFileMode(pqFileDialog::Directory);
      // Cancelling leaves the text of the field as it was.
      if (dialog.exec() != QDialog::Accepted)
        return;
      const QStringList chosen = dialog.getSelectedFiles();
      if (!chosen.isEmpty())
        field->setText(chosen.first());
    });
  }
}

QString pqNYRAManagerCasePathPropertyWidget::dialogStart(const QString& path)
{
  const QString held = path.trimmed();
  if (held.isEmpty())
    return QDir::currentPath();
  // A relative path is the manager's from its working folder, as the manager takes it.
  QString folder = QDir::cleanPath(QDir::current().absoluteFilePath(held));
  // Climbs until a folder exists: for "/data/runs/new" with only "/data" on disk it tries
  // "/data/runs/new", "/data/runs" and then returns "/data". A file counts as missing, so its
  // folder is taken.
  while (!QFileInfo(folder).isDir())
  {
    const QString parent = QFileInfo(folder).absolutePath();
    // The root is its own parent; without this test a path with no existing folder would loop
    // forever.
    if (parent == folder)
      return QDir::currentPath();
    folder = parent;
  }
  return folder;
}

void pqNYRAManagerCasePathPropertyWidget::updateValues()
{
  // The value comes from "OutputPath" on the server, not from the property this widget edits, so a
  // path the manager changed replaces the typed one.
  const QString path = GetServerStringProperty(this->proxy(), "OutputPath");
  vtkSMPropertyHelper(this->property()).Set(path.toUtf8().constData());
}

pqNYRAManagerCaseDirPropertyWidget::pqNYRAManagerCaseDirPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : Superclass(property, proxy, parent)
  , Monitor(new pqNYRAMonitor(proxy))
{
  for (pqPropertiesPanel* panel : propertiesPanels())
  {
    connect(panel, SIGNAL(applied()), this, SLOT(updateValues()));
  }
  if (vtkSMProperty* path = proxy->GetProperty("Path"))
  {
    pqCoreUtilities::connect(
      path, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(observedPropertyChanged()));
  }
  // Only a manager in this process can be observed.
  vtkObject* local = vtkObject::SafeDownCast(proxy->GetClientSideObject());
  if (local && local->IsA("vtkNYRAManager"))
  {
    // Kept together with the tags below, because the destructor needs both to take the observers
    // off again.
    this->Manager = local;
    const unsigned long events[] = { SetupRefreshedEvent, CaseWrittenEvent, IncompatibleSetupEvent, ShowResultsEvent };
    for (int i = 0; i < 4; ++i)
    {
      this->Observers[i] = local->AddObserver(events[i], this, &pqNYRAManagerCaseDirPropertyWidget::managerEvent);
    }
  }
}

pqNYRAManagerCaseDirPropertyWidget::~pqNYRAManagerCaseDirPropertyWidget()
{
  if (this->Manager)
  {
    // The observers call back through a plain pointer to this widget. Left in place, the next
    // event after its destruction would reach freed memory.
    for (unsigned long tag : this->Observers)
    {
      this->Manager->RemoveObserver(tag);
    }
  }
}

// Event 1101 comes from the manager's job thread: everything is handed to the GUI thread.
void pqNYRAManagerCaseDirPropertyWidget::managerEvent(vtkObject*, unsigned long event, void* data)
{
  // Copied here because the queued slots run after this call has returned, when the caller's
  // buffer may be gone. Null data becomes an empty string.
  const QString text = data ? QString::fromUtf8(static_cast<const char*>(data)) : QString();
  switch (event)
  {
    case SetupRefreshedEvent:
    case CaseWrittenEvent:
      // The slots are looked up by name at run time, so renaming one without changing its string
      // here compiles but no longer reaches it.
      QMetaObject::invokeMethod(this, "updateRunTimeQuantities", Qt::QueuedConnection);
      break;
    case IncompatibleSetupEvent:
      QMetaObject::invokeMethod(this, "showIncompatibleSetup", Qt::QueuedConnection, Q_ARG(QString, text));
      break;
    case ShowResultsEvent:
      QMetaObject::invokeMethod(this, "openResults", Qt::QueuedConnection, Q_ARG(QString, text));
      break;
    default:
      break;
  }
}

void pqNYRAManagerCaseDirPropertyWidget::showIncompatibleSetup(const QString& message)
{
  QMessageBox::warning(this, "Incompatible setup!", message, QMessageBox::Ok);
}

void pqNYRAManagerCaseDirPropertyWidget::openResults(const QString& path)
{
  pqApplicationCore* core = pqApplicationCore::instance();
  // The reader must be created on the server the manager lives on, and that is known only through
  // the manager's pipeline item. Without such an item nothing is opened.
  pqPipelineSource* manager = core->getServerManagerModel()->findItem<pqPipelineSource*>(this->proxy());
  if (!manager)
  {
    return;
  }
  core->getObjectBuilder()->createReader("sources", "OpenFOAMReader", { path }, manager->getServer());
}

void pqNYRAManagerCaseDirPropertyWidget::updateValues()
{
  const QString name = GetServerStringProperty(this->proxy(), "OutputDirectory");
  vtkSMPropertyHelper(this->property()).Set(name.toUtf8().constData());
}

QStringList pqNYRAManagerCaseDirPropertyWidget::subdirectories(const QString& path)
{
  QStringList names;
  // No Subdirectories flag is given, so only direct children are listed. A path that does not
  // exist gives an empty list.
  QDirIterator it(path, QDir::Dirs | QDir::NoDotAndDotDot);
  while (it.hasNext())
  {
    it.next();
    names << it.fileName();
  }
  return names;
}

void pqNYRAManagerCaseDirPropertyWidget::observedPropertyChanged()
{
  // Reads the unchecked value, which is the text being edited, so the suggestions change before
  // Apply is pressed.
  vtkSMUncheckedPropertyHelper path(this->proxy(), "Path");
  if (path.GetNumberOfElements() == 0 || !path.GetAsString(0))
  {
    return;
  }
  const QStringList names = subdirectories(QString::fromUtf8(path.GetAsString(0)));
  for (QLineEdit* edit : this->findChildren<QLineEdit*>())
  {
    // The completer is made once per line edit; later edits of the path only replace the names in
    // its model. Both objects are children of this widget and go with it.
    if (!edit->completer())
    {
      auto* model = new QStringListModel(this);
      edit->setCompleter(new QCompleter(model, this));
    }
    if (auto* model = qobject_cast<QStringListModel*>(edit->completer()->model()))
    {
      model->setStringList(names);
    }
  }
}

void pqNYRAManagerCaseDirPropertyWidget::updateRunTimeQuantity(const char* quantityName)
{
  vtkSMProperty* property = this->proxy()->GetProperty(quantityName);
  if (!property)
  {
    return;
  }
  // Fetched from the server rather than from the property, which still holds the value last set on
  // the client.
  const QString value = GetServerStringProperty(this->proxy(), QString::fromUtf8(quantityName));
  vtkSMPropertyHelper(property).Set(value.toUtf8().constData());
}

void pqNYRAManagerCaseDirPropertyWidget::updateRunTimeQuantities()
{
  for (const char* name : RunTimeQuantities)
  {
    this->updateRunTimeQuantity(name);
  }
}
