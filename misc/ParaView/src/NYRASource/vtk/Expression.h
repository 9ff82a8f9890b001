// A condition over the edited (unchecked) values of a proxy and its parent proxies:
// leaves "Name=value" and "Name#value" (":" before the name for each level up), joined by "&"
// and "|" without precedence (the first operator at depth 0 is the root), groups in "( )".
#ifndef Expression_h
#define Expression_h

#include "vtkNYRASourceModule.h"

#include <string>

class vtkSMProperty;
class vtkSMProxy;

class VTKNYRASOURCE_EXPORT Expression
{
public:
  Expression(vtkSMProxy* proxy, std::string text);
  ~Expression();
  Expression(const Expression&) = delete;
  Expression& operator=(const Expression&) = delete;

  bool operator()() const;

  bool equals() const;
  bool differs() const;
  bool andOp() const;
  bool orOp() const;
  bool eval() const;

private:
  Expression(vtkSMProxy* proxy, vtkSMProxy* labelProxy, std::string text);
  void parse(vtkSMProxy* proxy, vtkSMProxy* labelProxy);
  // -1 conversion failure, 0 different, 1 equal.
  int compare(const char* operation) const;

  vtkSMProperty* property = nullptr;
  bool (Expression::*operation)() const = nullptr;
  std::string text;
  std::string value;
  Expression* left = nullptr;
  Expression* right = nullptr;
};

#endif
