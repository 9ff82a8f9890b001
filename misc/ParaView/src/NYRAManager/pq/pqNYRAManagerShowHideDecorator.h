// Hides a panel widget unless every term of its condition ("TransientMode#0&TimeStepMode#1")
// holds for the current values of other properties of the proxy.
#ifndef pqNYRAManagerShowHideDecorator_h
#define pqNYRAManagerShowHideDecorator_h

#include "NYRAManagerClientModule.h"

#include <pqPropertyWidgetDecorator.h>

#include <string>
#include <vector>

class vtkSMProperty;

class NYRAMANAGERCLIENT_EXPORT pqNYRAManagerShowHideDecorator : public pqPropertyWidgetDecorator
{
  Q_OBJECT
  typedef pqPropertyWidgetDecorator Superclass;

public:
  pqNYRAManagerShowHideDecorator(vtkPVXMLElement* config, pqPropertyWidget* parent);
  ~pqNYRAManagerShowHideDecorator() override;

  bool canShowWidget(bool showAdvanced) const override;

  struct Element
  {
    std::string name;
    std::string value;
    unsigned long observer;
    vtkSMProperty* property;
    int relation;
  };

private:
  std::vector<Element> Elements;
};

#endif
