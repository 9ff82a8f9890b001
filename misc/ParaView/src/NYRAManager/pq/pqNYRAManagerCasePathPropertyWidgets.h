// The case path ("Path") and directory name ("Dirname") entries of the manager's panel. Both read
// back after each Apply what the manager actually uses; the directory-name widget also owns the
// case monitor, completes directory names from the edited path and answers the manager's events.
#ifndef pqNYRAManagerCasePathPropertyWidgets_h
#define pqNYRAManagerCasePathPropertyWidgets_h

#include "NYRAManagerClientModule.h"

#include <pqStringVectorPropertyWidget.h>

#include <QString>
#include <QStringList>

#include <memory>

class pqNYRAMonitor;
class vtkObject;

class NYRAMANAGERCLIENT_EXPORT pqNYRAManagerCasePathPropertyWidget : public pqStringVectorPropertyWidget
{
  Q_OBJECT
  typedef pqStringVectorPropertyWidget Superclass;

public:
  pqNYRAManagerCasePathPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  // Where the chooser's dialog opens for the field's text: the folder it names, or its nearest
  // existing parent (a relative path from the working folder); the working folder when empty.
  static QString dialogStart(const QString& path);

public Q_SLOTS:
  void updateValues();
};

class NYRAMANAGERCLIENT_EXPORT pqNYRAManagerCaseDirPropertyWidget : public pqStringVectorPropertyWidget
{
  Q_OBJECT
  typedef pqStringVectorPropertyWidget Superclass;

public:
  pqNYRAManagerCaseDirPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  ~pqNYRAManagerCaseDirPropertyWidget() override;

  pqNYRAMonitor* monitor() const { return this->Monitor.get(); }
  // The folders below a directory, in the order the file system lists them.
  static QStringList subdirectories(const QString& path);

public Q_SLOTS:
  void updateValues();
  void observedPropertyChanged();
  void updateRunTimeQuantity(const char* quantityName);
  void updateRunTimeQuantities();
  void showIncompatibleSetup(const QString& message);
  void openResults(const QString& path);

private:
  void managerEvent(vtkObject* caller, unsigned long event, void* data);

  std::unique_ptr<pqNYRAMonitor> Monitor;
  vtkObject* Manager = nullptr;
  unsigned long Observers[4] = { 0, 0, 0, 0 };
};

#endif
