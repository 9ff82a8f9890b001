/*
 * Decides whether a panel widget is shown from the values of other properties on the same proxy.
 * The constructor parses the condition into terms and observes each property it finds; a change
 * emits visibilityChanged, which makes ParaView ask canShowWidget again. That method rebuilds the
 * terms from Elements and lets conditionHolds fetch the current values through a callback.
 */
#include "pqNYRAManagerShowHideDecorator.h"

#include "NYRAPanelDebug.h"
#include "ShowHideCondition.hpp"

#include <pqPropertyWidget.h>
#include <vtkCommand.h>
#include <vtkPVXMLElement.h>
#include <vtkSMDoubleVectorProperty.h>
#include <vtkSMIntVectorProperty.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMStringVectorProperty.h>

#include <QtGlobal>

pqNYRAManagerShowHideDecorator::pqNYRAManagerShowHideDecorator(
  vtkPVXMLElement* config, pqPropertyWidget* parent)
  : Superclass(config, parent)
{
  vtkSMProxy* proxy = parent->proxy();
  if (!proxy)
  {
    return;
  }
  const char* condition = config ? config->GetAttribute("condition") : nullptr;
  std::vector<nyramanager::ConditionTerm> terms;
  try
  {
    terms = nyramanager::parseCondition(condition ? condition : "");
  }
  catch (const nyramanager::UnknownRelation& e)
  {
    // qFatal ends the application, so an unknown relation in a proxy definition cannot pass
    // unnoticed.
    qFatal("%s", e.what());
  }
  for (const nyramanager::ConditionTerm& term : terms)
  {
    vtkSMProperty* property = proxy->GetProperty(term.name.c_str());
    if (!property)
    {
      NYRA_DEBUG_PANELS() << "Could not locate property named '" << term.name.c_str()
                          << "'; pqNYRAManagerShowHideDecorator will have no effect.";
      // Only this term is dropped; the terms whose properties exist still decide.
      continue;
    }
    // The unchecked event comes with an edit in the panel, before Apply. The destructor needs the
    // tag to remove the observer.
    const unsigned long tag = property->AddObserver(vtkCommand::UncheckedPropertyModifiedEvent, this,
      &pqNYRAManagerShowHideDecorator::visibilityChanged);
    this->Elements.push_back({ term.name, term.value, tag, property, term.relation });
  }
}

// A property can outlive the decorator, and an observer left on it would call into a deleted
// object.
pqNYRAManagerShowHideDecorator::~pqNYRAManagerShowHideDecorator()
{
  for (const Element& element : this->Elements)
  {
    if (element.property)
    {
      element.property->RemoveObserver(element.observer);
    }
  }
}

bool pqNYRAManagerShowHideDecorator::canShowWidget(bool) const
{
  std::vector<nyramanager::ConditionTerm> terms;
  for (const Element& element : this->Elements)
  {
    terms.push_back({ element.name, element.value, element.relation });
  }
  return nyramanager::conditionHolds(terms, [this](const std::string& name) -> std::optional<nyramanager::PropertyValue> {
    for (const Element& element : this->Elements)
    {
      if (element.name != name || !element.property)
      {
        continue;
      }
      nyramanager::PropertyValue value;
      vtkSMPropertyHelper helper(element.property);
      // Reads the value being edited, in step with the event observed; the applied value would lag
      // until Apply.
      helper.SetUseUnchecked(true);
      if (vtkSMIntVectorProperty::SafeDownCast(element.property))
      {
        value.kind = nyramanager::PropertyInt;
        // A property without elements counts as 0, and below as 0.0 or an empty string.
        value.intValue = helper.GetNumberOfElements() > 0 ? helper.GetAsInt(0) : 0;
      }
      else if (vtkSMDoubleVectorProperty::SafeDownCast(element.property))
      {
        value.kind = nyramanager::PropertyReal;
        value.realValue = helper.GetNumberOfElements() > 0 ? helper.GetAsDouble(0) : 0.0;
      }
      else if (vtkSMStringVectorProperty::SafeDownCast(element.property))
      {
        value.kind = nyramanager::PropertyString;
        const char* text = helper.GetNumberOfElements() > 0 ? helper.GetAsString(0) : nullptr;
        value.text = text ? text : "";
      }
      return value;
    }
    return std::nullopt;
  });
}
