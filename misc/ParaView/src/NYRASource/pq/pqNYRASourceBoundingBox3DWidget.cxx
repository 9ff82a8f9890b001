/*
 * Ties a bounding box representation in the render view to the property widgets of a group. The
 * constructor finds four sibling widgets by object name, so they must be built and named before
 * this one. Their changes only redraw the view, while an unapplied change of BoundingBox goes to
 * boundingBoxChanged(), which shows or hides the box. Construction goes through
 * nyra::createBoundingBoxWidget(), which returns null when no proxy manager or representation is
 * available.
 */
#include "pqNYRASourceBoundingBox3DWidget.h"

#include <pqCoreUtilities.h>

#include <vtkCommand.h>
#include <vtkSMPropertyGroup.h>
#include <vtkSMProxy.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <QtDebug>

pqNYRASourceBoundingBox3DWidget::pqNYRASourceBoundingBox3DWidget(
  vtkSMProxy* proxy, vtkSMPropertyGroup* group, QWidget* parent)
  : pqInteractivePropertyWidget("utilities", "BoundingBoxWidgetRepresentation", proxy, group, parent)
  , Source(proxy)
{
  if (!group || group->GetNumberOfProperties() == 0)
    return;
  QWidget* root = parent;
  pqPropertyWidget* found[4] = {};
  const char* names[] = { "BoundingBox", "BoundingBoxPoint1", "BoundingBoxPoint2", "FlowDirection" };
  // findChild() searches the whole tree below the parent, so the widgets may sit inside a nested
  // content widget.
  for (int i = 0; i < 4; ++i)
    found[i] = root ? root->findChild<pqPropertyWidget*>(names[i]) : nullptr;
  // All four are checked before the first connect, so a missing one leaves no half-wired set.
  for (pqPropertyWidget* widget : found)
    if (!widget)
    {
      qCritical() << "Some of the bounding box property widgets is missing";
      return;
    }
  for (pqPropertyWidget* widget : found)
    connect(widget, SIGNAL(changeAvailable()), this, SLOT(render()));
  // The unchecked event fires while the user edits, so the box follows the setting before Apply.
  if (vtkSMProperty* box = group->GetProperty("BoundingBox"))
    pqCoreUtilities::connect(box, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(boundingBoxChanged()));
}

pqNYRASourceBoundingBox3DWidget::~pqNYRASourceBoundingBox3DWidget() = default;

void pqNYRASourceBoundingBox3DWidget::placeWidget() {}

void pqNYRASourceBoundingBox3DWidget::boundingBoxChanged()
{
  // Only the value 1 shows the box.
  this->setWidgetVisible(vtkSMUncheckedPropertyHelper(this->Source, "BoundingBox").GetAsInt(0) == 1);
}

void pqNYRASourceBoundingBox3DWidget::apply()
{
  // Goes straight to pqPropertyWidget, past the direct base class, unlike reset().
  pqPropertyWidget::apply();
}

void pqNYRASourceBoundingBox3DWidget::reset()
{
  pqInteractivePropertyWidget::reset();
}

namespace nyra
{
pqPropertyWidget* createBoundingBoxWidget(vtkSMProxy* proxy, vtkSMPropertyGroup* group, QWidget* parent)
{
  vtkSMSessionProxyManager* pxm = proxy ? proxy->GetSessionProxyManager() : nullptr;
  // ParaView aborts on a widget whose representation is not defined: ask first.
  if (!pxm || !pxm->GetPrototypeProxy("utilities", "BoundingBoxWidgetRepresentation"))
    return nullptr;
  return new pqNYRASourceBoundingBox3DWidget(proxy, group, parent);
}
}
