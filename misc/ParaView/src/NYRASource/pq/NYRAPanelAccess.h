// Small helpers shared by the panel widgets: the interface tracker's property-widget interfaces,
// decorators attached to a widget built outside ParaView's panel, consumer-proxy walks.
#ifndef NYRAPanelAccess_h
#define NYRAPanelAccess_h

#include "NYRASourceClientModule.h"

#include <pqPropertyWidget.h>

#include <QList>
#include <QString>

#include <map>
#include <string>

class pqPropertyWidgetDecorator;
class pqPropertyWidgetInterface;
class vtkPVXMLElement;
class vtkSMProxy;

namespace nyra
{
NYRASOURCECLIENT_EXPORT QList<pqPropertyWidgetInterface*> propertyWidgetInterfaces();

// Attaches a decorator to a widget, as ParaView's panel does for its own widgets.
NYRASOURCECLIENT_EXPORT void attachDecorator(pqPropertyWidget* widget, pqPropertyWidgetDecorator* decorator);

// The PropertyWidgetDecorator elements with a type among the hints, by type (the later wins).
NYRASOURCECLIENT_EXPORT std::map<std::string, vtkPVXMLElement*> decoratorElements(vtkPVXMLElement* hints);

// The first decorator an interface makes for (type, element, widget), attached; null when none.
NYRASOURCECLIENT_EXPORT pqPropertyWidgetDecorator* createDecorator(
  const QString& type, vtkPVXMLElement* element, pqPropertyWidget* widget);

// The first consumer proxy, levels times up from proxy; null when a level is missing.
NYRASOURCECLIENT_EXPORT vtkSMProxy* consumerProxy(vtkSMProxy* proxy, int levels);
}

#endif
