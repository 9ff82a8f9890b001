/*
 * Lets the user edit a frame's axis and origin as two number rows and keeps the interactive 3D
 * line in step with them. The constructor builds the rows, then finds the source that consumes the
 * frame's proxy and listens to its region count and component list. Each such change leads through
 * numberOfRegionsChanged(), which hooks the components' boxes, to resetBoundingBox(), which merges
 * them into the frame's TotalBoundingBox and renders. A change in a box goes straight to
 * resetBoundingBox().
 */
#include "pqNYRASourceAxisOrigin3DWidget.h"

#include "pqNYRASourceDoubleVectorStrictCLocale.h"

#include <pqCoreUtilities.h>

#include <vtkCommand.h>
#include <vtkSMPropertyGroup.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

pqNYRASourceAxisOrigin3DWidget::pqNYRASourceAxisOrigin3DWidget(
  vtkSMProxy* proxy, vtkSMPropertyGroup* group, QWidget* parent)
  : pqInteractivePropertyWidget("utilities", "AxisOriginWidgetRepresentation", proxy, group, parent)
  , Frame(proxy)
{
  // Returning here leaves the child widgets and properties null, which is why the methods below
  // test them before use.
  if (!group || group->GetNumberOfProperties() == 0)
    return;
  vtkSMProperty* axis = group->GetProperty("Axis");
  vtkSMProperty* origin = group->GetProperty("Origin");
  this->Visibility = group->GetProperty("Visibility");
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setHorizontalSpacing(4);
  layout->setVerticalSpacing(4);
  int row = 0;
  // Each property is paired with the member that receives its widget. A property the group lacks
  // leaves that member null and takes up no grid row.
  for (auto entry : { std::make_pair(axis, &this->AxisWidget), std::make_pair(origin, &this->OriginWidget) })
  {
    vtkSMProperty* property = entry.first;
    if (!property)
      continue;
    auto* label = new QLabel(QString::fromUtf8(property->GetXMLLabel()), this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(label, row, 0);
    auto* widget = new pqNYRASourceDoubleVectorStrictCLocale(proxy, property, this);
    widget->setProperty(property);
    widget->setObjectName(proxy->GetPropertyName(property));
    layout->addWidget(widget, row, 1, 1, 2);
    connect(widget, SIGNAL(changeAvailable()), this, SLOT(render()));
    // The rows are children of this widget, so their signals are passed on as its own for the
    // panel to notice an edit.
    connect(widget, &pqPropertyWidget::changeAvailable, this, &pqPropertyWidget::changeAvailable);
    connect(widget, &pqPropertyWidget::changeFinished, this, &pqPropertyWidget::changeFinished);
    *entry.second = widget;
    ++row;
  }
  // Connected before the widget is made visible, so that a toggle caused by that call also reaches
  // the Visibility property.
  connect(this, &pqInteractivePropertyWidget::widgetVisibilityToggled, this,
    &pqNYRASourceAxisOrigin3DWidget::updateReprVisibility);
  this->setWidgetVisible(true);

  // The setup source: owner of the ReferenceFrames list that holds this frame.
  vtkSMProxy* source = proxy->GetNumberOfConsumers() > 0 ? proxy->GetConsumerProxy(0) : nullptr;
  // Without a consumer there are no components to follow, and the box is not set from here.
  if (!source)
    return;
  this->NumberOfRegions = source->GetProperty("NumberOfRegions");
  this->Components = vtkSMProxyProperty::SafeDownCast(source->GetProperty("RegionInfoList"));
  if (this->NumberOfRegions)
    pqCoreUtilities::connect(this->NumberOfRegions, vtkCommand::UncheckedPropertyModifiedEvent, this,
      SLOT(numberOfRegionsChanged()));
  // The component tabs may add their records after this widget heard the count: the list tells.
  if (this->Components)
    pqCoreUtilities::connect(this->Components, vtkCommand::ModifiedEvent, this, SLOT(numberOfRegionsChanged()));
  // Components that are already in the list are hooked now, without waiting for an event.
  this->numberOfRegionsChanged();
}

pqNYRASourceAxisOrigin3DWidget::~pqNYRASourceAxisOrigin3DWidget() = default;

// The extent of the line is handed over as TotalBoundingBox in resetBoundingBox(), so nothing is
// placed here.
void pqNYRASourceAxisOrigin3DWidget::placeWidget() {}

void pqNYRASourceAxisOrigin3DWidget::numberOfRegionsChanged()
{
  auto* components = vtkSMProxyProperty::SafeDownCast(this->Components);
  if (!components)
    return;
  for (unsigned int i = 0; i < components->GetNumberOfProxies(); ++i)
  {
    vtkSMProxy* component = components->GetProxy(i);
    vtkSMProperty* box = component ? component->GetProperty("ComponentBoundingBox") : nullptr;
    // This slot runs on every change of the count or the list. BoxProperties remembers the boxes
    // already connected, as a second connection would run resetBoundingBox() twice per change.
    if (!box || this->BoxProperties.contains(box))
      continue;
    pqCoreUtilities::connect(box, vtkCommand::ModifiedEvent, this, SLOT(resetBoundingBox()));
    pqCoreUtilities::connect(box, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(resetBoundingBox()));
    this->BoxProperties.insert(box);
  }
  this->resetBoundingBox();
}

void pqNYRASourceAxisOrigin3DWidget::resetBoundingBox()
{
  // Ordered as minimum and maximum per axis, and started inside out so that the first box replaces
  // both ends. Boxes reaching from 0 to 2 and from 1 to 5 in x give 0 to 5.
  double total[6] = { 1e30, -1e30, 1e30, -1e30, 1e30, -1e30 };
  if (auto* components = vtkSMProxyProperty::SafeDownCast(this->Components))
    for (unsigned int i = 0; i < components->GetNumberOfProxies(); ++i)
    {
      vtkSMProxy* component = components->GetProxy(i);
      if (!component || !component->GetProperty("ComponentBoundingBox"))
        continue;
      // The unchecked values include edits that are not applied yet, so the line follows a box
      // while it is being changed.
      vtkSMUncheckedPropertyHelper box(component, "ComponentBoundingBox");
      // A box without all six numbers is left out of the union.
      if (box.GetNumberOfElements() < 6)
        continue;
      for (int k = 0; k < 3; ++k)
      {
        total[2 * k] = std::min(total[2 * k], box.GetAsDouble(2 * k));
        total[2 * k + 1] = std::max(total[2 * k + 1], box.GetAsDouble(2 * k + 1));
      }
    }
  if (vtkSMProperty* property = this->Frame->GetProperty("TotalBoundingBox"))
    vtkSMUncheckedPropertyHelper(property).Set(total, 6);
  this->render();
}

void pqNYRASourceAxisOrigin3DWidget::updateReprVisibility(bool visible)
{
  // Only the unchecked value is set; the property's applied value stays as it is.
  if (this->Visibility)
    vtkSMUncheckedPropertyHelper(this->Visibility).Set(visible ? 1 : 0);
}

void pqNYRASourceAxisOrigin3DWidget::apply()
{
  // The rows hold the edited numbers and are applied first; the base call then handles this
  // widget's own links.
  if (this->AxisWidget)
    this->AxisWidget->apply();
  if (this->OriginWidget)
    this->OriginWidget->apply();
  pqPropertyWidget::apply();
}

void pqNYRASourceAxisOrigin3DWidget::reset()
{
  if (this->AxisWidget)
    this->AxisWidget->reset();
  if (this->OriginWidget)
    this->OriginWidget->reset();
  pqInteractivePropertyWidget::reset();
}
