/*
 * Turns the nested elements of a decorator's XML into actions and connects the properties they
 * observe to this object. Show/hide and enable/disable actions raise a signal, and their
 * conditions are evaluated when the widget's state is asked for. Value and domain actions run a
 * slot instead, which first asks changed() whether an observed value differs from the one last
 * stored in the action.
 */
#include "pqNYRASourceTriggerDecorator.h"

#include "Expression.h"
#include "NYRAPanelAccess.h"
#include "vtkSMConditionalEnumerationDomain.h"
#include "vtkSMConditionalStringListDomain.h"

#include <pqCoreUtilities.h>
#include <pqPropertyWidget.h>

#include <vtkCommand.h>
#include <vtkPVXMLElement.h>
#include <vtkSMDoubleVectorProperty.h>
#include <vtkSMIntVectorProperty.h>
#include <vtkSMProxy.h>
#include <vtkSMStringVectorProperty.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <QtDebug>

#include <cmath>
#include <cstdlib>

namespace
{
// A missing attribute reads as an empty text, because a std::string must not be built from a null
// pointer.
const char* attribute(vtkPVXMLElement* element, const char* name)
{
  const char* value = element->GetAttribute(name);
  return value ? value : "";
}

// Each blank ends a piece, so two blanks in a row give an empty piece between them: "a  b" becomes
// "a", "" and "b". An empty text gives no pieces at all.
std::vector<std::string> splitAtBlanks(const std::string& text)
{
  std::vector<std::string> pieces;
  if (text.empty())
    return pieces;
  std::string piece;
  for (char c : text)
  {
    if (c == ' ')
    {
      pieces.push_back(piece);
      piece.clear();
    }
    else
      piece += c;
  }
  pieces.push_back(piece);
  return pieces;
}

// The proxy an observed name refers to (one level up per leading ":") and the bare name.
vtkSMProxy* resolve(vtkSMProxy* proxy, const std::string& name, std::string& bare, bool& missingLevel)
{
  // For "::Name" this counts two levels, leaves "Name" as the bare name and asks for the proxy two
  // levels up.
  size_t levels = 0;
  while (levels < name.size() && name[levels] == ':')
    ++levels;
  bare = name.substr(levels);
  vtkSMProxy* target = nyra::consumerProxy(proxy, static_cast<int>(levels));
  missingLevel = target == nullptr;
  return target;
}
}

pqNYRASourceTriggerDecorator::pqNYRASourceTriggerDecorator(vtkPVXMLElement* config, pqPropertyWidget* widget)
  : pqPropertyWidgetDecorator(config, widget)
  , Proxy(widget ? widget->proxy() : nullptr)
  , Property(widget ? widget->property() : nullptr)
{
  // Without a proxy or a configuration there are no actions, and the widget stays visible and
  // enabled.
  if (!this->Proxy || !config)
    return;
  for (unsigned int i = 0; i < config->GetNumberOfNestedElements(); ++i)
  {
    vtkPVXMLElement* element = config->GetNestedElement(i);
    auto action = std::make_unique<Action>();
    action->triggeredAction = attribute(element, "triggered_action");
    action->value = attribute(element, "value");
    action->domainName = attribute(element, "domain_name");
    action->condition = std::make_unique<Expression>(this->Proxy, attribute(element, "condition"));
    action->observed = splitAtBlanks(attribute(element, "observed_properties"));
    // The three value lists run parallel to observed, and changed() indexes them with the same k.
    // They get their full size here, also for names that cannot be resolved below.
    const size_t n = action->observed.size();
    action->lastIntegers.assign(n, 0);
    action->lastReals.assign(n, 0);
    action->lastTexts.assign(n, std::string());
    for (size_t k = 0; k < n; ++k)
    {
      const std::string& name = action->observed[k];
      std::string bare;
      bool missingLevel = false;
      vtkSMProxy* target = resolve(this->Proxy, name, bare, missingLevel);
      if (missingLevel)
      {
        qCritical().noquote() << QString("Invalid parent proxy for property \"%1\"!").arg(name.c_str());
        continue;
      }
      vtkSMProperty* property = target->GetProperty(bare.c_str());
      if (!property)
      {
        qCritical().noquote() << QString("Failed to locate property \"%1\"").arg(name.c_str());
        continue;
      }
      const std::string& kind = action->triggeredAction;
      if (kind == "show_hide")
        pqCoreUtilities::connect(property, vtkCommand::UncheckedPropertyModifiedEvent, this,
          SIGNAL(visibilityChanged()));
      else if (kind == "enable_disable")
        pqCoreUtilities::connect(property, vtkCommand::UncheckedPropertyModifiedEvent, this,
          SIGNAL(enableStateChanged()));
      else if (kind == "set_value")
        pqCoreUtilities::connect(
          property, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(updateValue()));
      else if (kind == "domain_update")
        pqCoreUtilities::connect(
          property, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(resetDomain()));
      // Values no property holds, so that the first check finds a change.
      action->lastIntegers[k] = -123454321;
      action->lastReals[k] = 0.123454321;
      action->lastTexts[k] = std::string();
    }
    this->Actions.push_back(std::move(action));
  }
}

pqNYRASourceTriggerDecorator::~pqNYRASourceTriggerDecorator() = default;

// The first show_hide action decides alone; later ones are not evaluated. Without such an action
// the widget is shown.
bool pqNYRASourceTriggerDecorator::canShowWidget(bool) const
{
  for (const auto& action : this->Actions)
    if (action->triggeredAction == "show_hide")
      return (*action->condition)();
  return true;
}

bool pqNYRASourceTriggerDecorator::enableWidget() const
{
  for (const auto& action : this->Actions)
    if (action->triggeredAction == "enable_disable")
      return (*action->condition)();
  return true;
}

// Compares the first element of each observed property with the value stored for its type and
// stores the new one at once. A second call without an edit in between therefore finds no change
// for ordinary values. The values are the unchecked ones, that is, the edits not yet applied.
bool pqNYRASourceTriggerDecorator::changed(Action& action)
{
  bool any = false;
  for (size_t k = 0; k < action.observed.size(); ++k)
  {
    std::string bare;
    bool missingLevel = false;
    vtkSMProxy* target = resolve(this->Proxy, action.observed[k], bare, missingLevel);
    if (missingLevel)
      return false;
    vtkSMProperty* property = target->GetProperty(bare.c_str());
    if (!property)
      continue;
    vtkSMUncheckedPropertyHelper helper(property);
    if (helper.GetNumberOfElements() == 0)
      continue;
    if (vtkSMIntVectorProperty::SafeDownCast(property))
    {
      const int v = helper.GetAsInt(0);
      if (v != action.lastIntegers[k])
      {
        action.lastIntegers[k] = v;
        any = true;
      }
    }
    else if (vtkSMDoubleVectorProperty::SafeDownCast(property))
    {
      const double v = helper.GetAsDouble(0);
      // A NaN equals nothing, not even a stored NaN, so it counts as a change on each call.
      if (std::isnan(v) || v != action.lastReals[k])
      {
        action.lastReals[k] = v;
        any = true;
      }
    }
    else if (vtkSMStringVectorProperty::SafeDownCast(property))
    {
      const char* s = helper.GetAsString(0);
      const std::string v = s ? s : "";
      if (v != action.lastTexts[k])
      {
        action.lastTexts[k] = v;
        any = true;
      }
    }
  }
  return any;
}

void pqNYRASourceTriggerDecorator::updateValue()
{
  if (!this->Property)
    return;
  for (auto& action : this->Actions)
  {
    // changed() stands first on purpose of order: it stores the observed values even when the kind
    // or the condition then skips the action. Moving it behind the other tests would leave old
    // values in skipped actions.
    if (!this->changed(*action) || action->triggeredAction != "set_value" || !(*action->condition)())
      continue;
    // Writes element 0 of the unchecked value, in the type of the widget's property. The numeric
    // conversions read a leading number, so "12abc" sets 12 and a text without a number sets 0.
    vtkSMUncheckedPropertyHelper helper(this->Property);
    if (vtkSMIntVectorProperty::SafeDownCast(this->Property))
      helper.Set(0, static_cast<int>(std::strtol(action->value.c_str(), nullptr, 10)));
    else if (vtkSMDoubleVectorProperty::SafeDownCast(this->Property))
      helper.Set(0, std::strtod(action->value.c_str(), nullptr));
    else if (vtkSMStringVectorProperty::SafeDownCast(this->Property))
      helper.Set(0, QString::fromStdString(action->value).toLatin1().constData());
  }
}

void pqNYRASourceTriggerDecorator::resetDomain()
{
  if (!this->Property)
    return;
  for (auto& action : this->Actions)
  {
    if (!this->changed(*action) || action->triggeredAction != "domain_update" || !(*action->condition)())
      continue;
    vtkSMDomain* domain = this->Property->GetDomain(action->domainName.c_str());
    // SafeDownCast gives null for a null domain, so an unknown domain name is passed over, as is a
    // domain of another type.
    if (vtkSMConditionalStringListDomain::SafeDownCast(domain) ||
      vtkSMConditionalEnumerationDomain::SafeDownCast(domain))
      domain->Update(nullptr);
  }
}
