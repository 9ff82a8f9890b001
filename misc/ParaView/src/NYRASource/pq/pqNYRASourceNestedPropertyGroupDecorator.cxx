/*
 * Ties the visibility of a nested group to that of the collapsible group its XML hint names. The
 * constructor finds that group by label, and its signal then updates the flag that canShowWidget
 * reads.
 */
#include "pqNYRASourceNestedPropertyGroupDecorator.h"

#include "pqNYRASourceCollapsiblePropertyGroupWidget.h"
#include "pqNYRASourcePanelTools.h"

#include <vtkPVXMLElement.h>

pqNYRASourceNestedPropertyGroupDecorator::pqNYRASourceNestedPropertyGroupDecorator(
  vtkPVXMLElement* config, pqPropertyWidget* widget)
  : pqPropertyWidgetDecorator(config, widget)
{
  vtkPVXMLElement* parent = config ? config->FindNestedElementByName("ParentGroup") : nullptr;
  const char* label = parent ? parent->GetAttribute("label") : nullptr;
  QWidget* root = widget ? widget->parentWidget() : nullptr;
  if (!label || !root)
    return;
  // The search runs just once, so the parent group must already exist. If several groups carry the
  // label, the last one found is used.
  const auto groups = root->findChildren<pqNYRASourceCollapsiblePropertyGroupWidget*>();
  for (auto* group : groups)
    if (group != widget && group->Name() == label)
      this->ParentGroup = group;
  if (this->ParentGroup)
    connect(this->ParentGroup, &pqNYRASourceCollapsiblePropertyGroupWidget::visibilityChanged, this,
      &pqNYRASourceNestedPropertyGroupDecorator::parentVisibilityChanged);
}

bool pqNYRASourceNestedPropertyGroupDecorator::canShowWidget(bool) const
{
  // While the panel searches, a group found by it shows whatever its parent does.
  return this->ParentVisible || !panelSearchText(this->parentWidget()).isEmpty();
}

void pqNYRASourceNestedPropertyGroupDecorator::parentVisibilityChanged(bool parentVisible)
{
  this->ParentVisible = parentVisible;
  // Prompts the panel to ask canShowWidget again, so the flag must be set first.
  Q_EMIT this->visibilityChanged();
}
