// Conditional show/hide, enable/disable, value setting and domain updates of one panel widget,
// driven by the edited values of the properties its actions observe.
#ifndef pqNYRASourceTriggerDecorator_h
#define pqNYRASourceTriggerDecorator_h

#include "NYRASourceClientModule.h"

#include <pqPropertyWidgetDecorator.h>

#include <memory>
#include <string>
#include <vector>

class Expression;
class vtkSMProperty;
class vtkSMProxy;

class NYRASOURCECLIENT_EXPORT pqNYRASourceTriggerDecorator : public pqPropertyWidgetDecorator
{
  Q_OBJECT

public:
  struct Action
  {
    std::unique_ptr<Expression> condition;
    std::vector<std::string> observed;
    std::vector<int> lastIntegers;
    std::vector<double> lastReals;
    std::vector<std::string> lastTexts;
    std::string triggeredAction;
    std::string value;
    std::string domainName;
  };

  pqNYRASourceTriggerDecorator(vtkPVXMLElement* config, pqPropertyWidget* widget);
  ~pqNYRASourceTriggerDecorator() override;

  bool canShowWidget(bool showAdvanced) const override;
  bool enableWidget() const override;

public Q_SLOTS:
  void updateValue();
  void resetDomain();

private:
  bool changed(Action& action);

  vtkSMProxy* Proxy = nullptr;
  vtkSMProperty* Property = nullptr;
  std::vector<std::unique_ptr<Action>> Actions;
};

#endif
