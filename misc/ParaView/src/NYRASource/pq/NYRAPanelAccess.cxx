/*
 * Finds the property-widget interfaces registered with ParaView and has them build decorators, and
 * climbs from a proxy to its consumers. createDecorator asks the interfaces in tracker order and
 * passes the first result to attachDecorator. The map from decoratorElements holds the type and
 * element that such a call takes.
 */
#include "NYRAPanelAccess.h"
#include "NYRASourcePropertyLookup.h"

#include <pqApplicationCore.h>
#include <pqInterfaceTracker.h>
#include <pqPropertyWidgetDecorator.h>
#include <pqPropertyWidgetInterface.h>

#include <vtkPVXMLElement.h>
#include <vtkSMProxy.h>

namespace
{
// Reaches pqPropertyWidget::addDecorator through a member pointer named in a derived class.
struct DecoratorAccess : pqPropertyWidget
{
  // addDecorator is protected. Named through the derived class, the pointer still has the type of
  // a pqPropertyWidget member, so it applies to a widget that is no DecoratorAccess.
  static void add(pqPropertyWidget* widget, pqPropertyWidgetDecorator* decorator)
  {
    (widget->*(&DecoratorAccess::addDecorator))(decorator);
  }
};
}

namespace nyra
{
QList<pqPropertyWidgetInterface*> propertyWidgetInterfaces()
{
  pqApplicationCore* core = pqApplicationCore::instance();
  // Without a core or tracker the list is empty, and createDecorator then returns null.
  if (!core || !core->interfaceTracker())
    return {};
  return core->interfaceTracker()->interfaces<pqPropertyWidgetInterface*>();
}

void attachDecorator(pqPropertyWidget* widget, pqPropertyWidgetDecorator* decorator)
{
  if (widget && decorator)
    DecoratorAccess::add(widget, decorator);
}

std::map<std::string, vtkPVXMLElement*> decoratorElements(vtkPVXMLElement* hints)
{
  std::map<std::string, vtkPVXMLElement*> elements;
  if (!hints)
    return elements;
  for (unsigned int i = 0; i < hints->GetNumberOfNestedElements(); ++i)
  {
    vtkPVXMLElement* element = hints->GetNestedElement(i);
    if (element && element->GetName() && std::string(element->GetName()) == "PropertyWidgetDecorator" &&
      element->GetAttribute("type"))
      elements[element->GetAttribute("type")] = element;
  }
  return elements;
}

pqPropertyWidgetDecorator* createDecorator(
  const QString& type, vtkPVXMLElement* element, pqPropertyWidget* widget)
{
  for (pqPropertyWidgetInterface* iface : propertyWidgetInterfaces())
  {
    if (pqPropertyWidgetDecorator* decorator = iface->createWidgetDecorator(type, element, widget))
    {
      attachDecorator(widget, decorator);
      return decorator;
    }
  }
  return nullptr;
}

vtkSMProxy* consumerProxy(vtkSMProxy* proxy, int levels)
{
  // Testing proxy before each step ends the walk at the first missing level; levels 0 returns
  // proxy itself.
  for (int i = 0; i < levels && proxy; ++i)
    proxy = firstConsumer(proxy);
  return proxy;
}
}
