/*
 * Maps names from the proxy definitions to new panel widgets and decorators. ParaView asks its
 * registered interfaces in turn, so a null result here leaves the property to another one or to
 * ParaView's default.
 */
#include "pqNYRAManagerWidgetsInterface.h"

#include "pqNYRAManagerCasePathPropertyWidgets.h"
#include "pqNYRAManagerCommandPropertyWidget.h"
#include "pqNYRAManagerComponentMeshesPropertyWidget.h"
#include "pqNYRAManagerProgressPropertyWidget.h"
#include "pqNYRAManagerShowHideDecorator.h"

#include <vtkSMProperty.h>

#include <string>

pqNYRAManagerWidgetsInterface::pqNYRAManagerWidgetsInterface(QObject* parent)
  : QObject(parent)
{
}

pqNYRAManagerWidgetsInterface::~pqNYRAManagerWidgetsInterface() = default;

pqPropertyWidget* pqNYRAManagerWidgetsInterface::createWidgetForProperty(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
{
  // A null property or one without a panel widget name becomes an empty string, which matches no
  // branch and ends in nullptr. Building a std::string from a null pointer would be undefined.
  const std::string name = property && property->GetPanelWidget() ? property->GetPanelWidget() : "";
  if (name == "command_button_apply")
  {
    return new pqNYRAManagerCommandPropertyWidget(proxy, property, parent);
  }
  if (name == "progress_bar")
  {
    return new pqNYRAManagerProgressPropertyWidget(proxy, property, parent);
  }
  if (name == "casepath_widget")
  {
    return new pqNYRAManagerCasePathPropertyWidget(proxy, property, parent);
  }
  if (name == "casedir_widget")
  {
    return new pqNYRAManagerCaseDirPropertyWidget(proxy, property, parent);
  }
  if (name == "component_meshes")
  {
    return new pqNYRAManagerComponentMeshesPropertyWidget(proxy, property, parent);
  }
  return nullptr;
}

pqPropertyWidgetDecorator* pqNYRAManagerWidgetsInterface::createWidgetDecorator(
  const QString& type, vtkPVXMLElement* config, pqPropertyWidget* widget)
{
  // The match is exact and case-sensitive; config goes on to the decorator, which reads its
  // condition attribute.
  if (type == "NYRAManagerShowHideDecorator")
  {
    return new pqNYRAManagerShowHideDecorator(config, widget);
  }
  return nullptr;
}
