// The case manager's panel widgets and decorator by their names in the proxy definitions:
// "command_button_apply", "progress_bar", "casepath_widget", "casedir_widget", "component_meshes"
// and the decorator "NYRAManagerShowHideDecorator". A plug-in lists it in UI_INTERFACES.
#ifndef pqNYRAManagerWidgetsInterface_h
#define pqNYRAManagerWidgetsInterface_h

#include "NYRAManagerClientModule.h"

#include <pqPropertyWidgetInterface.h>

#include <QObject>

class NYRAMANAGERCLIENT_EXPORT pqNYRAManagerWidgetsInterface : public QObject, public pqPropertyWidgetInterface
{
  Q_OBJECT
  Q_INTERFACES(pqPropertyWidgetInterface)

public:
  explicit pqNYRAManagerWidgetsInterface(QObject* parent = nullptr);
  ~pqNYRAManagerWidgetsInterface() override;

  pqPropertyWidget* createWidgetForProperty(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent) override;
  pqPropertyWidgetDecorator* createWidgetDecorator(
    const QString& type, vtkPVXMLElement* config, pqPropertyWidget* widget) override;
};

#endif
