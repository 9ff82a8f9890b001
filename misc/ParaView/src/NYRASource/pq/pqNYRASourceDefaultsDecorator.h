// Writes the default setup's value of a setup keyword into the decorated property, once, when the
// panel builds the widget.
#ifndef pqNYRASourceDefaultsDecorator_h
#define pqNYRASourceDefaultsDecorator_h

#include "NYRASourceClientModule.h"

#include <pqPropertyWidgetDecorator.h>

class NYRASOURCECLIENT_EXPORT pqNYRASourceDefaultsDecorator : public pqPropertyWidgetDecorator
{
  Q_OBJECT

public:
  pqNYRASourceDefaultsDecorator(vtkPVXMLElement* config, pqPropertyWidget* widget);
};

#endif
