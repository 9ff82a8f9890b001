/*
 * Filters an enumeration by conditions on the property's proxy. ReadXMLAttributes fills a table of
 * entries and their condition texts, and Update rebuilds the visible list from it. Entries,
 * ConditionTexts and Conditions are parallel: index i means the same entry in each. The Expression
 * objects are built on the first Update and reused afterwards.
 */
#include "vtkSMConditionalEnumerationDomain.h"

#include "Expression.h"

#include <vtkObjectFactory.h>
#include <vtkPVXMLElement.h>
#include <vtkSMProperty.h>

vtkStandardNewMacro(vtkSMConditionalEnumerationDomain);

vtkSMConditionalEnumerationDomain::~vtkSMConditionalEnumerationDomain()
{
  this->ClearConditions();
}

void vtkSMConditionalEnumerationDomain::ClearConditions()
{
  // The domain owns these raw pointers, so they are deleted before the vector is cleared.
  for (Expression* e : this->Conditions)
    delete e;
  this->Conditions.clear();
}

void vtkSMConditionalEnumerationDomain::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
}

int vtkSMConditionalEnumerationDomain::ReadXMLAttributes(vtkSMProperty* prop, vtkPVXMLElement* element)
{
  if (!this->Superclass::ReadXMLAttributes(prop, element))
    return 0;
  // Drops what the superclass read, so that the list starts with just the entries visible by
  // default.
  this->RemoveAllEntries();
  this->Property = prop;
  this->Proxy = prop ? prop->GetParent() : nullptr;
  this->ClearConditions();
  this->ConditionTexts.clear();
  this->Entries.clear();
  for (unsigned i = 0; i < element->GetNumberOfNestedElements(); ++i)
  {
    vtkPVXMLElement* child = element->GetNestedElement(i);
    const char* text = child->GetAttribute("text");
    int value = 0;
    // An entry needs both a text and a numeric value; skipping it before either push keeps the
    // vectors aligned.
    if (!text || !child->GetScalarAttribute("value", &value))
      continue;
    this->Entries.emplace_back(value, text);
    const char* condition = child->GetAttribute("condition");
    this->ConditionTexts.emplace_back(condition ? condition : "");
    const char* visibility = child->GetAttribute("default_visibility");
    if (visibility && std::string(visibility) == "visible")
      this->AddEntry(text, value);
  }
  return 1;
}

void vtkSMConditionalEnumerationDomain::Update(vtkSMProperty*)
{
  this->RemoveAllEntries();
  for (size_t i = 0; i < this->Entries.size(); ++i)
  {
    // Grows in step with i, so the new expression lands exactly at index i.
    if (this->Conditions.size() <= i)
      this->Conditions.push_back(new Expression(this->Proxy, this->ConditionTexts[i]));
    if ((*this->Conditions[i])())
      this->AddEntry(this->Entries[i].second.c_str(), this->Entries[i].first);
  }
  this->DomainModified();
}

void vtkSMConditionalEnumerationDomain::AddEntryToDomain(const char* text, int value)
{
  this->AddEntry(text, value);
  this->DomainModified();
}
