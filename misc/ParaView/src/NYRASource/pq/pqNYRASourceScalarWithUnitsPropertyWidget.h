// A quantity ("<number>_<unit>") in a one-element string property: a C-notation field and the
// unit selector of the property's Units hint.
#ifndef pqNYRASourceScalarWithUnitsPropertyWidget_h
#define pqNYRASourceScalarWithUnitsPropertyWidget_h

#include "NYRASourceClientModule.h"

#include <pqPropertyWidget.h>

class QHBoxLayout;
class pqLineEditWithUnit;

class NYRASOURCECLIENT_EXPORT pqNYRASourceScalarWithUnitsPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString data READ getData WRITE setData)

public:
  pqNYRASourceScalarWithUnitsPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent);

  QString getData() const;
  void setData(const QString& text);
  pqLineEditWithUnit* editor() const { return this->Editor; }

Q_SIGNALS:
  void dataChanged();

private:
  QHBoxLayout* Layout;
  pqLineEditWithUnit* Editor = nullptr;
};

#endif
