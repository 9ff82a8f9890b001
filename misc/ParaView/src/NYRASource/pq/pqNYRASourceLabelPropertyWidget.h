// A section heading inside a panel: the property's label over a horizontal rule.
#ifndef pqNYRASourceLabelPropertyWidget_h
#define pqNYRASourceLabelPropertyWidget_h

#include "NYRASourceClientModule.h"

#include <pqPropertyWidget.h>

class NYRASOURCECLIENT_EXPORT pqNYRASourceLabelPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT

public:
  pqNYRASourceLabelPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent);
};

#endif
