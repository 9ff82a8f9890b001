/*
 * Filters a string list by conditions on the property's proxy. ReadXMLAttributes stores each
 * string with its condition text, and Update publishes the strings whose condition holds, in their
 * XML order. AllStrings, ConditionTexts and Conditions share one index, and Conditions is filled
 * on the first Update.
 */
#include "vtkSMConditionalStringListDomain.h"

#include "Expression.h"

#include <vtkObjectFactory.h>
#include <vtkPVXMLElement.h>
#include <vtkSMProperty.h>

vtkStandardNewMacro(vtkSMConditionalStringListDomain);

vtkSMConditionalStringListDomain::~vtkSMConditionalStringListDomain()
{
  this->ClearConditions();
}

void vtkSMConditionalStringListDomain::ClearConditions()
{
  for (Expression* e : this->Conditions)
    delete e;
  this->Conditions.clear();
}

void vtkSMConditionalStringListDomain::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
}

int vtkSMConditionalStringListDomain::ReadXMLAttributes(vtkSMProperty* prop, vtkPVXMLElement* element)
{
  if (!this->Superclass::ReadXMLAttributes(prop, element))
    return 0;
  this->Property = prop;
  this->Proxy = prop ? prop->GetParent() : nullptr;
  // Old expressions belong to the previous texts and proxy; if they stayed, Update would reuse
  // them for the new strings.
  this->ClearConditions();
  this->AllStrings.clear();
  this->ConditionTexts.clear();
  std::vector<std::string> initial;
  for (unsigned i = 0; i < element->GetNumberOfNestedElements(); ++i)
  {
    vtkPVXMLElement* child = element->GetNestedElement(i);
    const char* value = child->GetAttribute("value");
    // A child without a value adds to neither vector, so the indices stay aligned.
    if (!value)
      continue;
    this->AllStrings.emplace_back(value);
    const char* condition = child->GetAttribute("condition");
    this->ConditionTexts.emplace_back(condition ? condition : "");
    const char* visibility = child->GetAttribute("default_visibility");
    if (visibility && std::string(visibility) == "visible")
      initial.emplace_back(value);
  }
  // Stands until the first Update, which replaces it whether or not an entry was visible by
  // default.
  this->SetStrings(initial);
  return 1;
}

void vtkSMConditionalStringListDomain::Update(vtkSMProperty*)
{
  std::vector<std::string> kept;
  for (size_t i = 0; i < this->AllStrings.size(); ++i)
  {
    if (this->Conditions.size() <= i)
      this->Conditions.push_back(new Expression(this->Proxy, this->ConditionTexts[i]));
    if ((*this->Conditions[i])())
      kept.push_back(this->AllStrings[i]);
  }
  // Replaces the whole list, so nothing has to be removed first; if no condition holds, the list
  // becomes empty.
  this->SetStrings(kept);
}
