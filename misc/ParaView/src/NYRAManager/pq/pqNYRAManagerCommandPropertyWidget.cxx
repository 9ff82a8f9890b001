/*
 * Ties a command button to the state of the case path and directory name. Edits of either property
 * reach lockUnlockButton(), which compares edited and applied values through applied() and sets
 * the button accordingly. A click passes through the superclass first and then through
 * updateButton(), which announces a change and applies the enclosing panel.
 */
#include "pqNYRAManagerCommandPropertyWidget.h"

#include <pqCoreUtilities.h>
#include <pqPropertiesPanel.h>
#include <vtkCommand.h>
#include <vtkSMProperty.h>
#include <vtkSMProxy.h>
#include <vtkSMUncheckedPropertyHelper.h>
#include <vtkSMPropertyHelper.h>

#include <QLayout>
#include <QPushButton>
#include <QSpacerItem>

#include <string>

namespace
{
const char* const CasePathNames[] = { "Path", "Dirname", nullptr };
}

bool pqNYRAManagerCommandPropertyWidget::applied(vtkSMProxy* proxy, const char* const* names)
{
  for (; *names; ++names)
  {
    vtkSMProperty* property = proxy->GetProperty(*names);
    // A name the proxy lacks does not count as an open edit.
    if (!property)
    {
      continue;
    }
    vtkSMPropertyHelper checked(property);
    vtkSMUncheckedPropertyHelper unchecked(property);
    const char* a = checked.GetNumberOfElements() > 0 ? checked.GetAsString(0) : "";
    const char* b = unchecked.GetNumberOfElements() > 0 ? unchecked.GetAsString(0) : "";
    // Null and missing values compare as empty text, so a property never filled in counts as
    // applied.
    if (std::string(a ? a : "") != std::string(b ? b : ""))
    {
      return false;
    }
  }
  return true;
}

pqNYRAManagerCommandPropertyWidget::pqNYRAManagerCommandPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : Superclass(property, proxy, parent)
{
  this->Button = this->findChild<QPushButton*>();
  // The button fills its row: the stretch after it goes.
  if (QLayout* row = this->layout())
  {
    // Runs from the end because takeAt() shifts the items behind the removed one. It also hands
    // over ownership, hence the delete.
    for (int i = row->count() - 1; i >= 0; --i)
    {
      if (row->itemAt(i)->spacerItem())
      {
        delete row->takeAt(i);
      }
    }
  }
  if (this->Button)
  {
    // Qt calls slots in the order of connection; the superclass connected its own in its
    // constructor, so the command runs before the panel is applied.
    connect(this->Button, &QPushButton::clicked, this, &pqNYRAManagerCommandPropertyWidget::updateButton);
    this->Button->setEnabled(false);
  }
  for (const char* const* name = CasePathNames; *name; ++name)
  {
    if (vtkSMProperty* watched = proxy->GetProperty(*name))
    {
      pqCoreUtilities::connect(watched, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(lockUnlockButton()));
    }
  }
}

void pqNYRAManagerCommandPropertyWidget::lockUnlockButton()
{
  if (this->Button)
  {
    this->Button->setEnabled(applied(this->proxy(), CasePathNames));
  }
}

void pqNYRAManagerCommandPropertyWidget::updateButton()
{
  Q_EMIT this->changeAvailable();
  // Climbs the parents to the panel with this object name; a widget placed elsewhere only emits
  // the signal.
  for (QObject* up = this->parent(); up; up = up->parent())
  {
    auto* panel = qobject_cast<pqPropertiesPanel*>(up);
    if (panel && panel->objectName() == "propertiesPanel")
    {
      panel->apply();
      return;
    }
  }
}
