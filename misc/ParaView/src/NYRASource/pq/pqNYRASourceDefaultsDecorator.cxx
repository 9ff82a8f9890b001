/*
 * Does its work in the constructor: for each DefaultValues element of the configuration it fills
 * the keyword's markers from the proxy's place among its consumers, looks the keyword up in
 * NYRADefaults and converts the tokens to the property's element type. A token that is missing or
 * does not parse leaves its element as it was.
 */
#include "pqNYRASourceDefaultsDecorator.h"

#include "NYRADefaults.h"

#include <pqPropertyWidget.h>

#include <vtkPVXMLElement.h>
#include <vtkSMBooleanDomain.h>
#include <vtkSMDomainIterator.h>
#include <vtkSMDoubleVectorProperty.h>
#include <vtkSMIntVectorProperty.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMStringVectorProperty.h>
#include <vtkSmartPointer.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
bool hasBooleanDomain(vtkSMProperty* property)
{
  auto it = vtkSmartPointer<vtkSMDomainIterator>::Take(property->NewDomainIterator());
  for (it->Begin(); !it->IsAtEnd(); it->Next())
    if (vtkSMBooleanDomain::SafeDownCast(it->GetDomain()))
      return true;
  return false;
}

bool wholeInteger(const std::string& text, int& value)
{
  // Without this check empty text would pass as 0, since strtol leaves end at the terminator. The
  // later test of end refuses partly read text: "12.5" stops at the point.
  if (text.empty())
    return false;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0')
    return false;
  value = static_cast<int>(v);
  return true;
}

bool wholeNumber(const std::string& text, double& value)
{
  bool ok = false;
  // value is written even when the conversion fails, so callers must test the result before using
  // it.
  value = QString::fromStdString(text).toDouble(&ok);
  return ok;
}

// "%N" markers replaced by the positions of the proxy in its consumers' first proxy lists.
QString keywordFor(vtkSMProxy* proxy, QString keyword)
{
  // Climbs one consumer level per marker. QString::arg() fills the lowest-numbered marker left, so
  // with "x%1y%2" a proxy third in its consumer's list, whose consumer is first in the next one,
  // gives "x3y1". A level without a usable consumer ends the climb and leaves the remaining
  // markers in place.
  const int markers = keyword.count('%');
  vtkSMProxy* level = proxy;
  for (int m = 0; m < markers && level; ++m)
  {
    if (level->GetNumberOfConsumers() == 0)
      break;
    vtkSMProxy* consumer = level->GetConsumerProxy(0);
    auto* list = vtkSMProxyProperty::SafeDownCast(level->GetConsumerProperty(0));
    if (!consumer || !list)
      break;
    unsigned int i = 0;
    for (; i < list->GetNumberOfProxies(); ++i)
      if (list->GetProxy(i) == level)
        break;
    if (i == list->GetNumberOfProxies())
      break;
    keyword = keyword.arg(i + 1);
    level = consumer;
  }
  return keyword;
}
}

pqNYRASourceDefaultsDecorator::pqNYRASourceDefaultsDecorator(vtkPVXMLElement* config, pqPropertyWidget* widget)
  : pqPropertyWidgetDecorator(config, widget)
{
  vtkSMProxy* proxy = widget ? widget->proxy() : nullptr;
  vtkSMProperty* property = widget ? widget->property() : nullptr;
  if (!proxy || !property || !config)
    return;
  for (unsigned int c = 0; c < config->GetNumberOfNestedElements(); ++c)
  {
    vtkPVXMLElement* element = config->GetNestedElement(c);
    if (!element->GetName() || std::string(element->GetName()) != "DefaultValues")
      continue;
    const char* k = element->GetAttribute("duva_keyword");
    const char* comps = element->GetAttribute("components");
    QStringList components;
    // Splitting an empty string would give one empty entry, and element 0 would then be skipped
    // for want of a valid number.
    if (comps && *comps)
      components = QString(comps).split(",");
    const std::string keyword = keywordFor(proxy, QString::fromUtf8(k ? k : "")).toStdString();

    std::vector<std::string> tokens;
    std::vector<std::pair<char, std::string>> log;
    NYRADefaults.optional(keyword, tokens, log, std::vector<std::string>());

    auto* vector = vtkSMVectorProperty::SafeDownCast(property);
    if (!vector)
      continue;
    vtkSMPropertyHelper helper(property);
    for (unsigned int t = 0; t < vector->GetNumberOfElements(); ++t)
    {
      int s = static_cast<int>(t);
      if (static_cast<int>(t) < components.size())
      {
        bool ok = false;
        // Components are token numbers counted from 1: "3,1" gives element 0 the third token and
        // element 1 the first. Elements beyond the list take the token at their own position.
        s = components[t].toInt(&ok) - 1;
        if (!ok || s < 0)
          continue;
      }
      if (s >= static_cast<int>(tokens.size()))
        continue;
      const std::string& token = tokens[s];
      if (vtkSMIntVectorProperty::SafeDownCast(property))
      {
        // An int with a boolean domain takes words as well as digits; a token in neither list
        // changes nothing.
        if (hasBooleanDomain(property))
        {
          if (token == "yes" || token == "true" || token == "on" || token == "1")
            helper.Set(t, 1);
          else if (token == "no" || token == "false" || token == "off" || token == "0")
            helper.Set(t, 0);
        }
        else
        {
          int v = 0;
          if (wholeInteger(token, v))
            helper.Set(t, v);
        }
      }
      else if (vtkSMDoubleVectorProperty::SafeDownCast(property))
      {
        double v = 0;
        if (wholeNumber(token, v))
          helper.Set(t, v);
      }
      else if (vtkSMStringVectorProperty::SafeDownCast(property))
        helper.Set(t, token.c_str());
    }
  }
}
