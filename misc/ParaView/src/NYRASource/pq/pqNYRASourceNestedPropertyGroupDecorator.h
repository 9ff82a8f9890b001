// Shows a collapsible property group only while its parent group is expanded, or while the panel
// searches.
#ifndef pqNYRASourceNestedPropertyGroupDecorator_h
#define pqNYRASourceNestedPropertyGroupDecorator_h

#include "NYRASourceClientModule.h"

#include <pqPropertyWidgetDecorator.h>

class pqNYRASourceCollapsiblePropertyGroupWidget;

class NYRASOURCECLIENT_EXPORT pqNYRASourceNestedPropertyGroupDecorator : public pqPropertyWidgetDecorator
{
  Q_OBJECT

public:
  pqNYRASourceNestedPropertyGroupDecorator(vtkPVXMLElement* config, pqPropertyWidget* widget);

  bool canShowWidget(bool showAdvanced) const override;
  pqNYRASourceCollapsiblePropertyGroupWidget* getParentGroupWidget() const { return this->ParentGroup; }

public Q_SLOTS:
  void parentVisibilityChanged(bool parentVisible);

private:
  pqNYRASourceCollapsiblePropertyGroupWidget* ParentGroup = nullptr;
  bool ParentVisible = false;
};

#endif
