/*
 * Builds one pqProxyWidget per record of a proxy-list property and puts each on its own tab, with
 * the number of tabs taken from the unchecked value of a count property. The constructor reads the
 * record type, tab title and count property from the list property's hints, then updatePanels adds
 * or removes records, panels and label locks until they match the count. Records, Panels and Locks
 * run in parallel, so index i means the same record in each of them and the same tab. An edit
 * inside a panel comes back through panelUpdated, which marks the list property modified and
 * reports the change to the enclosing panel.
 */
#include "pqNYRASourcePropertyTabWidget.h"
#include "pqNYRANumberGuard.h"

#include "NYRAPanelDebug.h"
#include "pqNYRASourceLayerThicknessPropertyGroupWidget.h"
#include "pqNYRASourcePanelTools.h"

#include <pqCoreUtilities.h>
#include <pqInteractivePropertyWidget.h>
#include <pqProxyWidget.h>

#include <vtkCommand.h>
#include <vtkPVXMLElement.h>
#include <vtkSMPropertyGroup.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSMUncheckedPropertyHelper.h>
#include <vtkSmartPointer.h>

#include <QGridLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QtDebug>

namespace
{
// Gives an empty string when the hints, the element or the attribute is missing, so callers can
// build a std::string without testing for null.
std::string attribute(vtkPVXMLElement* hints, const char* element, const char* name)
{
  vtkPVXMLElement* e = hints ? hints->FindNestedElementByName(element) : nullptr;
  const char* value = e ? e->GetAttribute(name) : nullptr;
  return value ? value : "";
}
}

pqNYRASourcePropertyTabWidget::pqNYRASourcePropertyTabWidget(
  vtkSMProxy* proxy, vtkSMProperty* listProperty, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
  , ListProperty(listProperty)
{
  this->setShowLabel(false);
  // Leaving here or at the count check below keeps Tabs null and the vectors empty. The loops over
  // Panels then do nothing, and searchRecords tests Tabs itself.
  if (!vtkSMProxyProperty::SafeDownCast(listProperty))
    return;
  vtkPVXMLElement* hints = listProperty->GetHints();
  this->RecordGroup = attribute(hints, "TabProxy", "group");
  this->RecordName = attribute(hints, "TabProxy", "name");
  this->TitlePrefix = attribute(hints, "TabWidget", "name");
  const std::string countName = attribute(hints, "TabWidget", "property");
  this->CountProperty = proxy->GetProperty(countName.c_str());
  if (!this->CountProperty)
  {
    qCritical().noquote() << QString("Failed to locate observed property \"%1\"").arg(countName.c_str());
    return;
  }
  // The unchecked event comes while the value is being edited, so the tabs follow the count before
  // it is applied.
  pqCoreUtilities::connect(this->CountProperty, vtkCommand::UncheckedPropertyModifiedEvent, this,
    SLOT(observedPropertyChanged()));
  this->Layout = new QGridLayout(this);
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setHorizontalSpacing(4);
  this->Layout->setVerticalSpacing(4);
  this->Tabs = new QTabWidget(this);
  this->Tabs->setObjectName("Tabs");
  // Needs Tabs, the list property and the count property to be set already, because updatePanels
  // uses them without testing Tabs or CountProperty.
  this->updatePanels(vtkSMUncheckedPropertyHelper(this->CountProperty).GetAsInt(0));
  this->Layout->addWidget(this->Tabs);
}

pqNYRASourcePropertyTabWidget::~pqNYRASourcePropertyTabWidget() = default;

template <class T>
void pqNYRASourcePropertyTabWidget::lockLabelsForPropertyGroups(T* widget, pqNYRASourceGridLayoutSizeLock* lock)
{
  // Only grid layouts have the label column this looks for; a widget with another layout adds
  // nothing to the lock.
  auto* grid = qobject_cast<QGridLayout*>(widget->layout());
  if (!grid)
    return;
  for (int row = 0; row < grid->rowCount(); ++row)
  {
    // A grid position can be empty, for which itemAtPosition gives null, hence the test before the
    // item's widget is asked for.
    QLayoutItem* item = grid->itemAtPosition(row, 0);
    if (auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr)
      lock->addWidget(grid, label);
  }
}

template void pqNYRASourcePropertyTabWidget::lockLabelsForPropertyGroups<pqInteractivePropertyWidget>(
  pqInteractivePropertyWidget*, pqNYRASourceGridLayoutSizeLock*);
template void pqNYRASourcePropertyTabWidget::lockLabelsForPropertyGroups<
  pqNYRASourceLayerThicknessPropertyGroupWidget>(
  pqNYRASourceLayerThicknessPropertyGroupWidget*, pqNYRASourceGridLayoutSizeLock*);

// Works from the difference between Records and n. With 3 records and n = 1, the records at index
// 2 and then 1 go; with 3 records and n = 5, those at index 3 and 4 are added and the first three
// panels keep their state.
void pqNYRASourcePropertyTabWidget::updatePanels(int n)
{
  auto* list = vtkSMProxyProperty::SafeDownCast(this->ListProperty);
  if (!list)
  {
    NYRA_DEBUG_PANELS() << "No proxy property!";
    return;
  }
  if (n < 0)
    n = 0;
  if (n > MaximumTabs)
  {
    // A huge count (a slip of the keyboard) would build a panel per record and stall the GUI.
    qWarning().noquote() << QString("%1 = %2: the panel shows the first %3 records.")
                              .arg(this->CountProperty->GetXMLName())
                              .arg(n)
                              .arg(MaximumTabs);
    n = MaximumTabs;
  }
  vtkSMSessionProxyManager* pxm = this->proxy()->GetSessionProxyManager();
  // Removal runs from the end, so the remaining indices and tab titles stay right.
  // QTabWidget::removeTab takes the page out without deleting it, which is why the panel is
  // deleted separately. The three vectors must shrink together.
  while (static_cast<int>(this->Records.size()) > n)
  {
    const int last = static_cast<int>(this->Records.size()) - 1;
    this->Tabs->removeTab(last);
    vtkSMProxy* record = this->Records.back();
    pxm->UnRegisterProxy(this->RecordGroup.c_str(), this->RecordName.c_str(), record);
    list->RemoveProxy(record);
    delete this->Panels.back();
    this->Records.pop_back();
    this->Panels.pop_back();
    this->Locks.pop_back();
  }
  for (int i = static_cast<int>(this->Records.size()); i < n; ++i)
  {
    vtkSMProxy* record = nullptr;
    // A proxy already in the list at this position, as after loading a setup, is shown as it is; a
    // new one is made only past the end of the list.
    if (list->GetNumberOfProxies() > static_cast<unsigned int>(i))
      record = list->GetProxy(i);
    else
    {
      vtkSmartPointer<vtkSMProxy> created;
      // NewProxy hands over a reference that the caller owns. TakeReference adopts it without
      // adding another, and the smart pointer releases it once registration and the list hold the
      // proxy.
      created.TakeReference(pxm->NewProxy(this->RecordGroup.c_str(), this->RecordName.c_str()));
      // Stopping before the push_backs below keeps the three vectors equal in length, though
      // shorter than n.
      if (!created)
        break;
      pxm->RegisterProxy(this->RecordGroup.c_str(), this->RecordName.c_str(), created);
      list->AddProxy(created);
      record = created;
    }
    auto* panel = new pqProxyWidget(record, this->Tabs);
    panel->setObjectName(QString("%1%2").arg(this->TitlePrefix.c_str()).arg(i + 1));
    panel->setView(this->view());
    strongScrollFilter(panel);
    leftAlignToolTips(panel);
    offerAllFiles(panel);
    startChoosersAtTheirPaths(panel);
    nyra::guardNumberFields(panel);
    if (auto* grid = qobject_cast<QGridLayout*>(panel->layout()))
    {
      // The last row takes the spare height, so the rows above it stay together at the top.
      grid->setRowStretch(grid->rowCount() - 1, 3);
      grid->update();
    }
    auto* lock = new pqNYRASourceGridLayoutSizeLock(panel);
    if (auto* grid = qobject_cast<QGridLayout*>(panel->layout()))
    {
      // Column 0 holds either a settings group, whose own inner labels are locked, or a plain
      // label with its field in column 1. Putting both kinds in one lock lets the labels inside
      // and outside the groups be sized together.
      for (int row = 0; row < grid->rowCount(); ++row)
      {
        QLayoutItem* first = grid->itemAtPosition(row, 0);
        if (!first || !first->widget())
          continue;
        QWidget* w0 = first->widget();
        if (auto* interactive = qobject_cast<pqInteractivePropertyWidget*>(w0))
          this->lockLabelsForPropertyGroups(interactive, lock);
        else if (auto* thickness = qobject_cast<pqNYRASourceLayerThicknessPropertyGroupWidget*>(w0))
          this->lockLabelsForPropertyGroups(thickness, lock);
        else
        {
          QLayoutItem* second = grid->itemAtPosition(row, 1);
          auto* label = qobject_cast<QLabel*>(w0);
          auto* field = second ? qobject_cast<pqPropertyWidget*>(second->widget()) : nullptr;
          if (label && field)
          {
            lock->addWidget(grid, label);
            // The label tells what its field does, as the field itself does on hovering.
            if (label->toolTip().isEmpty())
              label->setToolTip(field->toolTip());
          }
        }
      }
    }
    // changeAvailable is passed straight on, while changeFinished goes through panelUpdated
    // because the list property has to be marked modified first.
    connect(panel, &pqProxyWidget::changeAvailable, this, &pqPropertyWidget::changeAvailable);
    connect(panel, &pqProxyWidget::changeFinished, this, &pqNYRASourcePropertyTabWidget::panelUpdated);
    this->Tabs->addTab(panel, QString("%1%2").arg(this->TitlePrefix.c_str()).arg(i + 1));
    this->Records.push_back(record);
    this->Panels.push_back(panel);
    this->Locks.push_back(lock);
  }
  // A single record needs no tab to choose it, so the bar is hidden for exactly one.
  this->Tabs->tabBar()->setVisible(n != 1);
  // Each pqProxyWidget around this one is told to update its layout, since the rows inside have
  // just changed; the walk goes on past the first one found, as panels can be nested.
  for (QWidget* w = this->parentWidget(); w; w = w->parentWidget())
    if (auto* enclosing = qobject_cast<pqProxyWidget*>(w))
      enclosing->updatePanel();
}

void pqNYRASourcePropertyTabWidget::observedPropertyChanged()
{
  this->updatePanels(vtkSMUncheckedPropertyHelper(this->CountProperty).GetAsInt(0));
  this->panelUpdated();
}

// An edit in a panel changes a property of the record, not the list that refers to it. Calling
// Modified on the list makes the change count there too, before changeFinished goes out.
void pqNYRASourcePropertyTabWidget::panelUpdated()
{
  if (this->ListProperty)
    this->ListProperty->Modified();
  Q_EMIT this->changeFinished();
}

// The records' edited values are applied before this widget's own, so the list is applied with its
// records up to date.
void pqNYRASourcePropertyTabWidget::apply()
{
  for (auto* panel : this->Panels)
    panel->apply();
  pqPropertyWidget::apply();
}

void pqNYRASourcePropertyTabWidget::reset()
{
  for (auto* panel : this->Panels)
    panel->reset();
  pqPropertyWidget::reset();
}

// Covers the panels that exist now; panels made later take the view from this->view() in
// updatePanels.
void pqNYRASourcePropertyTabWidget::setView(pqView* view)
{
  for (auto* panel : this->Panels)
    panel->setView(view);
  pqPropertyWidget::setView(view);
}

// Filters with the stored SearchText, so switching the advanced mode during a search does not
// bring back the fields the search has hidden.
void pqNYRASourcePropertyTabWidget::updateWidget(bool showAdvanced)
{
  this->ShowAdvanced = showAdvanced;
  for (auto* panel : this->Panels)
    panel->filterWidgets(showAdvanced, this->SearchText);
}

// Suppose tab 0 is shown and only the record at index 2 matches: first becomes 2, current stays
// false, and tab 2 is shown. Clearing the text then goes back to tab 0. For an empty text the loop
// only refilters, first stays -1 and the result is false.
bool pqNYRASourcePropertyTabWidget::searchRecords(const QString& text, bool showAdvanced)
{
  this->ShowAdvanced = showAdvanced;
  if (!this->Tabs)
    return false;
  // Stored only when a search starts, so typing further letters does not replace the starting tab
  // with one the search itself has chosen.
  if (this->SearchText.isEmpty() && !text.isEmpty())
    this->TabBeforeSearch = this->Tabs->currentIndex();
  // Has to be worked out before SearchText is overwritten, as it compares the old text with the
  // new.
  const bool ending = !this->SearchText.isEmpty() && text.isEmpty();
  this->SearchText = text;
  int first = -1;
  bool current = false;
  for (size_t i = 0; i < this->Panels.size(); ++i)
  {
    pqProxyWidget* panel = this->Panels[i];
    panel->filterWidgets(this->ShowAdvanced, text);
    // The groups of settings (the 3D widgets) filter their rows by the same search and mode.
    for (auto* group : panel->findChildren<pqInteractivePropertyWidget*>())
      group->updateWidget(this->ShowAdvanced);
    if (text.isEmpty())
      continue;
    // ParaView's panel matches a group of settings (the 3D widgets') by the group's label: one
    // whose settings match shows too, and shows them.
    for (auto* group : panel->findChildren<pqInteractivePropertyWidget*>())
    {
      vtkSMPropertyGroup* settings = group->propertyGroup();
      bool matching = false;
      for (unsigned int k = 0; settings && k < settings->GetNumberOfProperties() && !matching; ++k)
        matching = labelMatches(settings->GetProperty(k), text);
      if (matching && group->isHidden())
        group->show();
    }
    bool found = false;
    // Asks for visibility relative to the panel, because the pages of tabs not in front are hidden
    // and isVisible would be false for their fields.
    for (auto* field : panel->findChildren<pqPropertyWidget*>())
      if (field->isVisibleTo(panel))
      {
        found = true;
        break;
      }
    if (found && first < 0)
      first = static_cast<int>(i);
    if (found && static_cast<int>(i) == this->Tabs->currentIndex())
      current = true;
  }
  if (first >= 0 && !current)
    this->Tabs->setCurrentIndex(first);
  // The count may have shrunk during the search, so the stored index is checked against the tabs
  // that are left.
  if (ending && this->TabBeforeSearch >= 0 && this->TabBeforeSearch < this->Tabs->count())
    this->Tabs->setCurrentIndex(this->TabBeforeSearch);
  if (ending)
    this->TabBeforeSearch = -1;
  return first >= 0;
}
