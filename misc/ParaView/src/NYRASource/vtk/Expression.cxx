/*
 * Builds a tree of conditions from text once and evaluates it against current property values on
 * each call. Parsing strips an enclosing pair of parentheses, else splits at the first operator
 * outside parentheses, else reads a leaf and looks up its property. Each node stores the member
 * function that evaluates it, and the leaves share one typed comparison. Property pointers are
 * borrowed, so the proxies must outlive the expression.
 */
#include "Expression.h"

#include <vtkObject.h>
#include <vtkOutputWindow.h>
#include <vtkSMDoubleVectorProperty.h>
#include <vtkSMIntVectorProperty.h>
#include <vtkSMProxy.h>
#include <vtkSMStringVectorProperty.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <sstream>

Expression::Expression(vtkSMProxy* proxy, std::string text)
  : Expression(proxy, proxy, std::move(text))
{
}

Expression::Expression(vtkSMProxy* proxy, vtkSMProxy* labelProxy, std::string text)
  : text(std::move(text))
{
  this->parse(proxy, labelProxy);
}

Expression::~Expression()
{
  delete this->left;
  delete this->right;
}

void Expression::parse(vtkSMProxy* proxy, vtkSMProxy* labelProxy)
{
  const std::string& t = this->text;
  if (t.empty())
    return;
  // Checks whether the first parenthesis closes only at the end. In "(a=1)|(b=2)" depth reaches 0
  // at the fifth index, so the text is no single group and must be split instead.
  if (t[0] == '(')
  {
    int depth = 1;
    bool whole = true;
    for (size_t i = 1; i + 1 < t.size(); ++i)
    {
      if (t[i] == '(')
        ++depth;
      else if (t[i] == ')' && --depth == 0)
      {
        whole = false;
        break;
      }
    }
    if (whole)
    {
      this->operation = &Expression::eval;
      this->left = new Expression(proxy, labelProxy, t.size() >= 2 ? t.substr(1, t.size() - 2) : std::string());
      return;
    }
  }
  int depth = 0;
  for (size_t i = 0; i < t.size(); ++i)
  {
    const char c = t[i];
    if (c == '(')
      ++depth;
    else if (c == ')')
      --depth;
    else if (depth == 0 && (c == '&' || c == '|'))
    {
      // Splitting at the first operator makes the rest the right operand: "a=1&b=2|c=3" is read as
      // a=1 and (b=2 or c=3).
      this->operation = c == '&' ? &Expression::andOp : &Expression::orOp;
      this->left = new Expression(proxy, labelProxy, t.substr(0, i));
      this->right = new Expression(proxy, labelProxy, t.substr(i + 1));
      return;
    }
  }
  size_t op = std::string::npos;
  if (t[0] == '=' || t[0] == '#')
    op = 0;
  else
    op = t.find_first_of("=#", 1);
  if (op == std::string::npos)
    return;
  // "::Type=2" gives two levels, the name "Type" and the value "2". Each level moves to the first
  // consumer of the proxy reached so far.
  size_t levels = 0;
  while (levels < op && t[levels] == ':')
    ++levels;
  const std::string name = t.substr(levels, op - levels);
  this->value = t.substr(op + 1);
  this->operation = t[op] == '=' ? &Expression::equals : &Expression::differs;

  vtkSMProxy* target = proxy;
  for (size_t i = 0; i < levels; ++i)
  {
    target = target && target->GetNumberOfConsumers() > 0 ? target->GetConsumerProxy(0) : nullptr;
    if (!target)
    {
      std::cout << "Invalid parent proxy for expression \"" << t << "\"!" << std::endl;
      return;
    }
  }
  this->property = target ? target->GetProperty(name.c_str()) : nullptr;
  if (!this->property)
  {
    const char* label = labelProxy && labelProxy->GetXMLLabel() ? labelProxy->GetXMLLabel() : "";
    std::cout << "Expression \"" << t << "\": Property \"" << name << "\" not found in proxy \"" << label << "\"!"
              << std::endl;
  }
}

bool Expression::operator()() const
{
  // Empty text and a leaf without "=" or "#" have no operation and count as true, so they impose
  // no condition.
  return this->operation ? (this->*operation)() : true;
}

bool Expression::eval() const
{
  return this->left ? (*this->left)() : true;
}

bool Expression::andOp() const
{
  return (*this->left)() && (*this->right)();
}

bool Expression::orOp() const
{
  return (*this->left)() || (*this->right)();
}

// The operation argument affects just the wording of the message for doubles. A property without
// elements differs from every number, but equals an empty string value.
int Expression::compare(const char* operation) const
{
  if (!this->property)
    return -1;
  // The unchecked helper reads values being edited in the panel before they are applied.
  vtkSMUncheckedPropertyHelper helper(this->property);
  if (vtkSMIntVectorProperty::SafeDownCast(this->property))
  {
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(this->value.c_str(), &end, 10);
    if (end == this->value.c_str() || errno == ERANGE || v < INT_MIN || v > INT_MAX)
    {
      std::ostringstream message;
      message << "Failed to convert XML attribute value \"" << this->value
              << "\" to integer when processing expression \"" << this->text << "\".";
      vtkOutputWindowDisplayErrorText(message.str().c_str());
      return -1;
    }
    return helper.GetNumberOfElements() > 0 && helper.GetAsInt(0) == v ? 1 : 0;
  }
  if (vtkSMDoubleVectorProperty::SafeDownCast(this->property))
  {
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(this->value.c_str(), &end);
    if (end == this->value.c_str() || errno == ERANGE)
    {
      std::ostringstream message;
      message << "Failed to convert XML attribute value \"" << this->value << "\" to " << operation
              << " when processing expression \"" << this->text << "\".";
      vtkOutputWindowDisplayErrorText(message.str().c_str());
      return -1;
    }
    return helper.GetNumberOfElements() > 0 && helper.GetAsDouble(0) == v ? 1 : 0;
  }
  if (vtkSMStringVectorProperty::SafeDownCast(this->property))
  {
    const char* current = helper.GetNumberOfElements() > 0 ? helper.GetAsString(0) : nullptr;
    return std::string(current ? current : "") == this->value ? 1 : 0;
  }
  return -1;
}

bool Expression::equals() const
{
  return this->compare("real") == 1;
}

bool Expression::differs() const
{
  // Not the negation of equals: a missing property or a failed conversion gives -1, which makes
  // both tests false.
  return this->compare("double") == 0;
}
