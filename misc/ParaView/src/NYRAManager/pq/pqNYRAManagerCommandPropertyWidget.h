// A command button of the manager's panel: fills its row, runs the command and then applies the
// panel; disabled while the case path or directory name has an edit that is not applied.
#ifndef pqNYRAManagerCommandPropertyWidget_h
#define pqNYRAManagerCommandPropertyWidget_h

#include "NYRAManagerClientModule.h"

#include <pqCommandPropertyWidget.h>

class QPushButton;

class NYRAMANAGERCLIENT_EXPORT pqNYRAManagerCommandPropertyWidget : public pqCommandPropertyWidget
{
  Q_OBJECT
  typedef pqCommandPropertyWidget Superclass;

public:
  pqNYRAManagerCommandPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  QPushButton* button() const { return this->Button; }

  // Whether every named property's edited value equals its applied one.
  static bool applied(vtkSMProxy* proxy, const char* const* names);

public Q_SLOTS:
  void updateButton();
  void lockUnlockButton();

private:
  QPushButton* Button = nullptr;
};

#endif
