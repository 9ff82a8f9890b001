// An enumeration whose entries carry conditions (Expression) on the property's proxy: after each
// Update it holds the entries whose condition holds; before the first, those visible by default.
#ifndef vtkSMConditionalEnumerationDomain_h
#define vtkSMConditionalEnumerationDomain_h

#include "vtkNYRASourceModule.h"

#include <vtkSMEnumerationDomain.h>

#include <string>
#include <utility>
#include <vector>

class Expression;
class vtkSMProxy;

class VTKNYRASOURCE_EXPORT vtkSMConditionalEnumerationDomain : public vtkSMEnumerationDomain
{
public:
  static vtkSMConditionalEnumerationDomain* New();
  vtkTypeMacro(vtkSMConditionalEnumerationDomain, vtkSMEnumerationDomain);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  void Update(vtkSMProperty* requestingProperty) override;
  // Appends one entry to the current list; the next Update rebuilds it from the table.
  void AddEntryToDomain(const char* text, int value);

protected:
  vtkSMConditionalEnumerationDomain() = default;
  ~vtkSMConditionalEnumerationDomain() override;

  int ReadXMLAttributes(vtkSMProperty* prop, vtkPVXMLElement* element) override;

private:
  vtkSMConditionalEnumerationDomain(const vtkSMConditionalEnumerationDomain&) = delete;
  void operator=(const vtkSMConditionalEnumerationDomain&) = delete;

#ifndef __VTK_WRAP__
  void ClearConditions();

  vtkSMProperty* Property = nullptr;
  vtkSMProxy* Proxy = nullptr;
  std::vector<Expression*> Conditions;
  std::vector<std::string> ConditionTexts;
  std::vector<std::pair<int, std::string>> Entries;
#endif
};

#endif
