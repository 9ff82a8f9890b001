// A count within the range of its int property's range domain: ParaView's slider with a number
// field, whose typed values outside the range are brought back to the nearest bound before they
// reach the property.
#ifndef pqNYRASourceCounterPropertyWidget_h
#define pqNYRASourceCounterPropertyWidget_h

#include "NYRASourceClientModule.h"

#include <pqPropertyWidget.h>

class pqIntRangeWidget;

class NYRASOURCECLIENT_EXPORT pqNYRASourceCounterPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(int value READ value WRITE setValue)

public:
  pqNYRASourceCounterPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent);

  int value() const;
  void setValue(int value);
  pqIntRangeWidget* range() const { return this->Range; }

Q_SIGNALS:
  void valueEdited();

private Q_SLOTS:
  void edited(int value);

private:
  pqIntRangeWidget* Range = nullptr;
  vtkSMProperty* Count = nullptr;
};

#endif
