// A combo box over an int property whose entries a conditional enumeration domain offers.
#ifndef pqNYRASourceIntPropertyEnumerationWidget_h
#define pqNYRASourceIntPropertyEnumerationWidget_h

#include "NYRASourceClientModule.h"

#include <pqPropertyWidget.h>

class QComboBox;

class NYRASOURCECLIENT_EXPORT pqNYRASourceIntPropertyEnumerationWidget : public pqPropertyWidget
{
  Q_OBJECT

public:
  pqNYRASourceIntPropertyEnumerationWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent);

  QComboBox* comboBox() const { return this->Combo; }

private:
  QComboBox* Combo;
};

#endif
