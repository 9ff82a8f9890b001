// A string list whose entries carry conditions (Expression) on the property's proxy: after each
// Update it lists the strings whose condition holds; before the first, those visible by default.
#ifndef vtkSMConditionalStringListDomain_h
#define vtkSMConditionalStringListDomain_h

#include "vtkNYRASourceModule.h"

#include <vtkSMStringListDomain.h>

#include <string>
#include <vector>

class Expression;
class vtkSMProxy;

class VTKNYRASOURCE_EXPORT vtkSMConditionalStringListDomain : public vtkSMStringListDomain
{
public:
  static vtkSMConditionalStringListDomain* New();
  vtkTypeMacro(vtkSMConditionalStringListDomain, vtkSMStringListDomain);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  void Update(vtkSMProperty* requestingProperty) override;

protected:
  vtkSMConditionalStringListDomain() = default;
  ~vtkSMConditionalStringListDomain() override;

  int ReadXMLAttributes(vtkSMProperty* prop, vtkPVXMLElement* element) override;

private:
  vtkSMConditionalStringListDomain(const vtkSMConditionalStringListDomain&) = delete;
  void operator=(const vtkSMConditionalStringListDomain&) = delete;

#ifndef __VTK_WRAP__
  void ClearConditions();

  vtkSMProperty* Property = nullptr;
  vtkSMProxy* Proxy = nullptr;
  std::vector<std::string> AllStrings;
  std::vector<Expression*> Conditions;
  std::vector<std::string> ConditionTexts;
#endif
};

#endif
