/*
 * Draws a property group as a header button over a content area that holds one widget per visible
 * property. The constructor builds the header, then the member widgets, filters them once and sets
 * the initial open or closed state. From then on filterWidgets() is the central step: decorators,
 * the advanced mode and the panel's search text all lead to it, and it decides which members show
 * and which are enabled. A nested group can also move its content into a separate dialog and take
 * it back when that closes. Apply, reset, selection and view changes are handed to the members and
 * to an optional bounding box widget kept apart from them.
 */
#include "pqNYRASourceCollapsiblePropertyGroupWidget.h"
#include "pqNYRANumberGuard.h"

#include "NYRAPanelAccess.h"
#include "pqNYRASourceBoundingBox3DWidget.h"
#include "pqNYRASourcePanelTools.h"
#include "pqNYRASourcePropertyTabWidget.h"

#include <pqCommandPropertyWidget.h>
#include <pqDoubleVectorPropertyWidget.h>
#include <pqIntVectorPropertyWidget.h>
#include <pqPropertyWidgetDecorator.h>
#include <pqPropertyWidgetInterface.h>
#include <pqProxyPropertyWidget.h>
#include <pqProxyWidget.h>
#include <pqSearchBox.h>
#include <pqStringVectorPropertyWidget.h>
#include <vtkqttesting/pqTimer.h>

#include <vtkPVXMLElement.h>
#include <vtkSMBooleanDomain.h>
#include <vtkSMDomainIterator.h>
#include <vtkSMDoubleVectorProperty.h>
#include <vtkSMIntVectorProperty.h>
#include <vtkSMPropertyGroup.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyListDomain.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMStringVectorProperty.h>
#include <vtkSmartPointer.h>

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTimer>

const char* pqNYRASourceCollapsiblePropertyGroupWidget::AdvancedHeaderStylesheet =
  "QPushButton:checked { background:darkorange } QPushButton:hover { background:powderblue } "
  "QPushButton { background:gold; text-align:left; color:black; font-weight:bold; border:none; "
  "padding-top:4px; padding-bottom:2px; padding-left:4px }";
const char* pqNYRASourceCollapsiblePropertyGroupWidget::DefaultHeaderStylesheet =
  "QPushButton:checked { background:khaki } QPushButton:hover { background:powderblue } "
  "QPushButton { background:#d7a461; text-align:left; color:black; font-weight:bold; border:none; "
  "padding-top:4px; padding-bottom:2px; padding-left:4px }";
// A nested group uses this one sheet in both normal and advanced mode, so its header does not
// change colour with the mode.
const char* pqNYRASourceCollapsiblePropertyGroupWidget::NestedHeaderStylesheet =
  "QPushButton:checked { background:khaki } QPushButton:hover { background:lightgrey } "
  "QPushButton { background:transparent; text-align:left; color:black; font-weight:bold; border:1px "
  "solid #aaa; padding-top:4px; padding-bottom:2px; padding-left:4px }";
const char* pqNYRASourceCollapsiblePropertyGroupWidget::EjectedHeaderStylesheet =
  "QPushButton:checked { background:gray } QPushButton:hover { background:gray } "
  "QPushButton { background:gray; text-align:left; color:black; font-weight:bold; border:none; "
  "padding-top:4px; padding-bottom:2px; padding-left:4px }";

// QDialog sends both Escape and the window's close button through reject(). The signal goes out
// first, so the group can take its content back while the dialog still exists.
void pqNYRASourcePropertyGroupDialog::reject()
{
  Q_EMIT this->closing();
  QDialog::reject();
}

namespace
{
// Used to leave out the separate label in front of a property that has a boolean domain.
bool hasBooleanDomain(vtkSMProperty* property)
{
  auto it = vtkSmartPointer<vtkSMDomainIterator>::Take(property->NewDomainIterator());
  for (it->Begin(); !it->IsAtEnd(); it->Next())
    if (vtkSMBooleanDomain::SafeDownCast(it->GetDomain()))
      return true;
  return false;
}

// Returns null for a property without domains; the caller's SafeDownCast accepts that.
vtkSMDomain* lastDomain(vtkSMProperty* property)
{
  vtkSMDomain* last = nullptr;
  auto it = vtkSmartPointer<vtkSMDomainIterator>::Take(property->NewDomainIterator());
  for (it->Begin(); !it->IsAtEnd(); it->Next())
    last = it->GetDomain();
  return last;
}

// Only the exact text "0" hides the label; a missing attribute or any other value leaves it shown.
bool labelHidden(vtkSMProperty* property)
{
  vtkPVXMLElement* hints = property->GetHints();
  vtkPVXMLElement* label = hints ? hints->FindNestedElementByName("PropertyLabel") : nullptr;
  return label && label->GetAttribute("visible") && std::string(label->GetAttribute("visible")) == "0";
}

// The first decorator hint decides, as the loop returns there whatever its type is. Decorators
// listed after it are not looked at.
bool isNestedGroup(vtkSMPropertyGroup* group)
{
  vtkPVXMLElement* hints = group ? group->GetHints() : nullptr;
  if (!hints)
    return false;
  for (unsigned int i = 0; i < hints->GetNumberOfNestedElements(); ++i)
  {
    vtkPVXMLElement* element = hints->GetNestedElement(i);
    if (std::string(element->GetName()) == "PropertyWidgetDecorator")
    {
      const char* type = element->GetAttribute("type");
      return type && std::string(type) == "NYRASourceNestedPropertyGroupDecorator";
    }
  }
  return false;
}
}

pqNYRASourceCollapsiblePropertyGroupWidget::pqNYRASourceCollapsiblePropertyGroupWidget(
  vtkSMProxy* proxy, vtkSMPropertyGroup* group, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
  , Proxy(proxy)
  , Group(group)
  , FilterTimer(new pqTimer(this))
{
  // ParaView 5.11's panel draws its own heading over a group widget that shows its label: the
  // header button is the heading here.
  this->setShowLabel(false);
  vtkPVXMLElement* hints = group ? group->GetHints() : nullptr;
  vtkPVXMLElement* name = hints ? hints->FindNestedElementByName("GroupName") : nullptr;
  // The label of the GroupName hint wins over the group's XML label. With neither, the name is
  // empty.
  const char* label = name ? name->GetAttribute("label") : nullptr;
  if (!label && group && group->GetXMLLabel())
    label = group->GetXMLLabel();
  this->GroupName = label ? label : "";
  this->CollapsedText = this->GroupName;
  const char* initial = name ? name->GetAttribute("initial_visibility") : nullptr;

  this->Layout = new QGridLayout(this);
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(0);
  this->Header = new pqNYRASourceDblclkPushButton(QString::fromStdString(this->GroupName), this);
  this->Header->setObjectName("GroupHeader");
  this->Header->setFocusPolicy(Qt::NoFocus);
  connect(this->Header, &QPushButton::clicked, this,
    &pqNYRASourceCollapsiblePropertyGroupWidget::toggleVisibility);
  this->Content = new QWidget(this);
  this->Content->setObjectName("GroupContent");

  this->Nested = isNestedGroup(group);
  if (this->Nested)
  {
    // The spacer takes column 0 and indents the group by 10 pixels, so header and content sit in
    // column 1. reparentPanel() must put the content back into the same column.
    this->Layout->addItem(new QSpacerItem(10, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    this->Layout->addWidget(this->Header, 0, 1);
    this->Layout->addWidget(this->Content, 1, 1);
    this->AdvancedStyle = NestedHeaderStylesheet;
    this->DefaultStyle = NestedHeaderStylesheet;
    // Nested groups react to a middle click by moving into a dialog; the other groups react to a
    // double click by closing the rest of the panel.
    connect(this->Header, &pqNYRASourceDblclkPushButton::middleClicked, this,
      &pqNYRASourceCollapsiblePropertyGroupWidget::ejectPanel);
  }
  else
  {
    this->Layout->addWidget(this->Header, 0, 0);
    this->Layout->addWidget(this->Content, 1, 0);
    this->AdvancedStyle = AdvancedHeaderStylesheet;
    this->DefaultStyle = DefaultHeaderStylesheet;
    connect(this->Header, &pqNYRASourceDblclkPushButton::doubleClicked, this,
      &pqNYRASourceCollapsiblePropertyGroupWidget::toggleAllVisibility);
  }
  this->EjectedStyle = EjectedHeaderStylesheet;
  this->Header->setStyleSheet(this->DefaultStyle);

  this->ContentLayout = new QGridLayout(this->Content);
  this->ContentLayout->setContentsMargins(0, 0, 0, 0);
  this->ContentLayout->setHorizontalSpacing(4);
  this->ContentLayout->setVerticalSpacing(4);
  this->ContentLayout->setColumnStretch(0, 0);
  this->ContentLayout->setColumnStretch(1, 1);
  // A 6 pixel gap under the header. It occupies row 0, so the rowCount() used for new members
  // starts at row 1.
  this->ContentLayout->addItem(new QSpacerItem(0, 6, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0, 1, -1);

  // A single shot of zero length gathers several decorator signals of one pass of the event loop
  // into one filtering run.
  this->FilterTimer->setSingleShot(true);
  this->FilterTimer->setInterval(0);
  connect(this->FilterTimer, &QTimer::timeout, this,
    &pqNYRASourceCollapsiblePropertyGroupWidget::filterWidgets);

  this->createPropertyWidgets();
  this->filterWidgets();
  // Groups that are never shown still follow the search (their records are searched too): once
  // the panel around them is built, the search box is looked up.
  QTimer::singleShot(0, this, [this] { this->watchSearch(); });
  // Only the exact text "visible" opens the group at the start; without the attribute it starts
  // closed.
  if (initial && std::string(initial) == "visible")
    this->expandGroup();
  else
    this->collapseGroup();

  // Must come after createPropertyWidgets(): the bounding box widget searches below this group for
  // members by object name, and these names are set there. It is not added to Widgets, so the
  // filter leaves its visibility alone, and apply(), reset() and the like have to call it
  // separately.
  if (this->GroupName == "Components")
  {
    this->BoundingBoxWidget = nyra::createBoundingBoxWidget(proxy, group, this);
    if (this->BoundingBoxWidget)
    {
      this->BoundingBoxWidget->setObjectName("BoundingBox3DWidget");
      this->ContentLayout->addWidget(this->BoundingBoxWidget, this->ContentLayout->rowCount(), 0, 1, -1);
    }
  }
}

pqNYRASourceCollapsiblePropertyGroupWidget::~pqNYRASourceCollapsiblePropertyGroupWidget() = default;

std::map<std::string, vtkPVXMLElement*> pqNYRASourceCollapsiblePropertyGroupWidget::getDecorators(
  vtkPVXMLElement* hints)
{
  return nyra::decoratorElements(hints);
}

// The registered interfaces are asked first, and the first one to return a widget wins. Otherwise
// the property's type picks a standard ParaView widget. The result is null when neither knows the
// property, and the caller then skips it.
pqPropertyWidget* pqNYRASourceCollapsiblePropertyGroupWidget::createWidgetForProperty(
  vtkSMProperty* property, vtkSMProxy* proxy, QWidget* parent)
{
  pqPropertyWidget* widget = nullptr;
  for (pqPropertyWidgetInterface* iface : nyra::propertyWidgetInterfaces())
  {
    widget = iface->createWidgetForProperty(proxy, property, this);
    if (widget)
      break;
  }
  if (!widget)
  {
    vtkPVXMLElement* hints = property->GetHints();
    // The plain command property is tested last and by exact class name, because a downcast to
    // vtkSMProperty would succeed for every property type.
    if (vtkSMDoubleVectorProperty::SafeDownCast(property))
      widget = new pqDoubleVectorPropertyWidget(property, proxy, parent);
    else if (vtkSMIntVectorProperty::SafeDownCast(property))
      widget = new pqIntVectorPropertyWidget(property, proxy, parent);
    else if (vtkSMStringVectorProperty::SafeDownCast(property))
      widget = new pqStringVectorPropertyWidget(property, proxy, parent);
    else if (vtkSMProxyProperty::SafeDownCast(property) &&
      ((hints && hints->FindNestedElementByName("SelectionInput")) ||
        vtkSMProxyListDomain::SafeDownCast(lastDomain(property))))
      widget = new pqProxyPropertyWidget(property, proxy, parent);
    else if (std::string(property->GetClassName()) == "vtkSMProperty")
      widget = new pqCommandPropertyWidget(property, proxy, parent);
  }
  if (!widget)
    return nullptr;
  widget->setProperty(property);
  // Passed on so that the panel around the group hears of changes in members it does not hold
  // directly.
  connect(widget, &pqPropertyWidget::changeAvailable, this, &pqPropertyWidget::changeAvailable);
  connect(widget, &pqPropertyWidget::changeFinished, this, &pqPropertyWidget::changeFinished);
  connect(widget, &pqPropertyWidget::restartRequired, this, &pqPropertyWidget::restartRequired);
  for (const auto& entry : this->getDecorators(property->GetHints()))
  {
    pqPropertyWidgetDecorator* decorator =
      nyra::createDecorator(QString::fromStdString(entry.first), entry.second, widget);
    if (!decorator)
      continue;
    // The overload picks start() without an interval. Starting a running timer restarts it, so a
    // burst of signals still ends in one run.
    connect(decorator, &pqPropertyWidgetDecorator::visibilityChanged, this->FilterTimer,
      QOverload<>::of(&QTimer::start));
    connect(decorator, &pqPropertyWidgetDecorator::enableStateChanged, this->FilterTimer,
      QOverload<>::of(&QTimer::start));
  }
  return widget;
}

// Fills Widgets and Labels in step: entry i of both belongs to the same property, and
// filterWidgets() relies on that.
void pqNYRASourceCollapsiblePropertyGroupWidget::createPropertyWidgets()
{
  if (!this->Group)
    return;
  for (unsigned int i = 0; i < this->Group->GetNumberOfProperties(); ++i)
  {
    vtkSMProperty* property = this->Group->GetProperty(i);
    // Properties that only report information or are internal get no widget, and neither do those
    // whose panel visibility is "never" or "empty".
    if (!property || property->GetInformationOnly() || property->GetIsInternal())
      continue;
    const char* visibility = property->GetPanelVisibility();
    if (visibility && (std::string(visibility) == "never" || std::string(visibility) == "empty"))
      continue;
    // The placeholder that lets ParaView build a group of no properties.
    if (property->GetHints() && property->GetHints()->FindNestedElementByName("Placeholder"))
      continue;
    pqPropertyWidget* widget = this->createWidgetForProperty(property, this->Proxy, this->Content);
    if (!widget)
      continue;
    // An interface makes its widget as a child of this group, so it is moved here into the content
    // area, which is what gets hidden or moved to a dialog.
    widget->setParent(this->Content);
    // The XML name becomes the object name, by which other widgets find this one.
    const char* xmlName = this->Proxy->GetPropertyName(property);
    widget->setObjectName(xmlName ? xmlName : "");
    const QString tooltip =
      QString("<p>%1</p>").arg(pqProxyWidget::documentationText(property, pqProxyWidget::USE_DESCRIPTION));
    // A label is drawn only if the widget wants one, the hints do not hide it and the property has
    // no boolean domain. Otherwise the widget spans both columns.
    const bool withLabel = widget->showLabel() && !labelHidden(property) && !hasBooleanDomain(property);
    const int row = this->ContentLayout->rowCount();
    if (withLabel)
    {
      auto* label = new QLabel(QString::fromUtf8(property->GetXMLLabel()), this->Content);
      label->setToolTip(tooltip);
      widget->setToolTip(tooltip);
      this->ContentLayout->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignTop);
      this->ContentLayout->addWidget(widget, row, 1, Qt::AlignTop);
      this->Labels.append(label);
    }
    else
    {
      widget->setToolTip(tooltip);
      this->ContentLayout->addWidget(widget, row, 0, 1, -1, Qt::AlignTop);
      // The null entry keeps Labels aligned with Widgets; its users must check for it.
      this->Labels.append(nullptr);
    }
    this->Widgets.append(widget);
    for (const auto& decorator : widget->decorators())
    {
      if (!decorator)
        continue;
      // Walks the widget's own list of decorators, not just the hints, and filters at once instead
      // of through the timer.
      connect(decorator.data(), &pqPropertyWidgetDecorator::visibilityChanged, this,
        &pqNYRASourceCollapsiblePropertyGroupWidget::filterWidgets);
      connect(decorator.data(), &pqPropertyWidgetDecorator::enableStateChanged, this,
        &pqNYRASourceCollapsiblePropertyGroupWidget::filterWidgets);
    }
  }
  strongScrollFilter(this);
  nyra::guardNumberFields(this);
}

void pqNYRASourceCollapsiblePropertyGroupWidget::showEvent(QShowEvent* event)
{
  // Tried again here, because the group may have been outside its panel when the search box was
  // last looked for.
  this->watchSearch();
  if (!this->ToolTipsAligned)
  {
    // The panel's own rows around the groups carry its justified help.
    this->ToolTipsAligned = true;
    QWidget* panel = this->parentWidget();
    while (panel && !qobject_cast<pqProxyWidget*>(panel))
      panel = panel->parentWidget();
    // Done once per group. Outside a pqProxyWidget only the group's own help is aligned.
    leftAlignToolTips(panel ? panel : this);
  }
  pqPropertyWidget::showEvent(event);
}

// Connects once at most. While no search box is found the flag stays false, so each later call
// tries again.
void pqNYRASourceCollapsiblePropertyGroupWidget::watchSearch()
{
  if (this->SearchWatched)
    return;
  if (pqSearchBox* box = panelSearchBox(this))
  {
    this->SearchWatched = true;
    // After the panel's own filtering, which the nested decorators answer from the same text.
    connect(box, &pqSearchBox::textChanged, this, [this] { this->filterWidgets(); });
  }
}

// Opens the group for a search and restores its state afterwards. A closed group opens when "p" is
// typed, with closed remembered; going on to "pr" keeps that memory, and clearing the text closes
// the group again. The same text twice does nothing, so a group the user closes during a search
// stays closed until the text changes.
void pqNYRASourceCollapsiblePropertyGroupWidget::followSearch(const QString& text)
{
  if (text == this->SearchText)
    return;
  const bool wasSearching = !this->SearchText.isEmpty();
  this->SearchText = text;
  // ParaView's panel shows advanced settings while it searches and tells only the groups it shows
  // when the search ends: a group hidden then takes the panel's own mode back here.
  if (wasSearching && text.isEmpty())
    if (pqSearchBox* box = panelSearchBox(this))
      this->ShowAdvanced = box->isAdvancedSearchActive();
  // The text is stored before this return, so an ejected group still filters by it, but its open
  // state is left alone.
  if (this->Ejected)
    return;
  if (!text.isEmpty())
  {
    // Saved at the start of a search only; on later letters Expanded already reflects the opening
    // done below.
    if (!wasSearching)
      this->ExpandedBeforeSearch = this->Expanded;
    if (!this->Expanded)
      this->expandGroup();
  }
  else if (this->ExpandedBeforeSearch != this->Expanded)
  {
    if (this->ExpandedBeforeSearch)
      this->expandGroup();
    else
      this->collapseGroup();
  }
}

// Without a search text everything matches. A hit in the group's name counts for all members, so
// the whole group stays readable.
bool pqNYRASourceCollapsiblePropertyGroupWidget::matchesSearch(int member) const
{
  if (this->SearchText.isEmpty() ||
    QString::fromStdString(this->GroupName).contains(this->SearchText, Qt::CaseInsensitive))
    return true;
  return labelMatches(this->Widgets[member]->property(), this->SearchText);
}

void pqNYRASourceCollapsiblePropertyGroupWidget::filterWidgets()
{
  this->watchSearch();
  // Comes before the loop, since the end of a search can change ShowAdvanced, which the decorators
  // and the advanced test below use.
  this->followSearch(panelSearchText(this));
  bool found = false;
  for (int i = 0; i < this->Widgets.size(); ++i)
  {
    pqPropertyWidget* widget = this->Widgets[i];
    QLabel* label = this->Labels[i];
    bool show = true;
    bool enable = true;
    for (const auto& decorator : widget->decorators())
    {
      if (!decorator)
        continue;
      // All decorators must agree: a single refusal hides the member or, on the next line,
      // disables it.
      show = show && decorator->canShowWidget(this->ShowAdvanced);
      enable = enable && decorator->enableWidget();
    }
    // The records of a list are searched by their own fields, unless the list or this group
    // matches as a whole.
    bool matches = this->matchesSearch(i);
    // A list that already matches gets an empty search text, so its records are not narrowed down.
    // The call stands to the left of the "or", because it also updates the records and must run
    // even if matches is already true.
    if (auto* records = qobject_cast<pqNYRASourcePropertyTabWidget*>(widget))
      matches = records->searchRecords(matches ? QString() : this->SearchText, this->ShowAdvanced) || matches;
    else
      widget->updateWidget(this->ShowAdvanced);
    vtkSMProperty* property = widget->property();
    const char* visibility = property ? property->GetPanelVisibility() : nullptr;
    const bool advanced = visibility && std::string(visibility) == "advanced";
    // Searching, an advanced setting whose own label matches shows too, as in ParaView's panel.
    const bool visible =
      show && (!advanced || this->ShowAdvanced || labelMatches(property, this->SearchText)) && matches;
    widget->setVisible(visible);
    if (label)
      label->setVisible(visible);
    widget->setEnabled(enable);
    // Counts only during a search, so ordinary filtering never brings a hidden group back.
    found = found || (visible && !this->SearchText.isEmpty());
  }
  // ParaView's panel matches a group by its own label only: a group whose settings match shows too.
  if (found && this->isHidden() && this->searchMayShow())
    this->show();
}

// Finding a member is not enough to show the group: an advanced group stays hidden outside
// advanced mode, and any decorator of the group itself can refuse.
bool pqNYRASourceCollapsiblePropertyGroupWidget::searchMayShow() const
{
  const char* visibility = this->Group ? this->Group->GetPanelVisibility() : nullptr;
  if (visibility && std::string(visibility) == "advanced" && !this->ShowAdvanced)
    return false;
  for (const auto& decorator : this->decorators())
    if (decorator && !decorator->canShowWidget(this->ShowAdvanced))
      return false;
  return true;
}

void pqNYRASourceCollapsiblePropertyGroupWidget::hideEvent(QHideEvent* event)
{
  pqPropertyWidget::hideEvent(event);
  // Hidden by a later pass of the panel's filter while the search still finds settings here.
  if (!this->SearchText.isEmpty())
    QTimer::singleShot(0, this, [this] {
      // Tested again when the timer fires, as the search may have ended meanwhile. isHidden()
      // tells that the group itself was hidden, and the parent's visibility rules out a panel that
      // is not on screen at all.
      if (!this->SearchText.isEmpty() && this->isHidden() && this->parentWidget() &&
        this->parentWidget()->isVisible())
        this->filterWidgets();
    });
}

void pqNYRASourceCollapsiblePropertyGroupWidget::updateWidget(bool showAdvanced)
{
  this->ShowAdvanced = showAdvanced;
  // An ejected group keeps its grey header whatever the mode; reparentPanel() picks the right
  // style from ShowAdvanced later.
  if (this->Ejected)
    this->Header->setStyleSheet(this->EjectedStyle);
  else
    this->Header->setStyleSheet(showAdvanced ? this->AdvancedStyle : this->DefaultStyle);
  this->filterWidgets();
}

// The flag is set before the signal goes out, and the content is shown last, so a listener sees
// the new Expanded while the content is still in its old state.
void pqNYRASourceCollapsiblePropertyGroupWidget::expandGroup()
{
  this->Expanded = true;
  Q_EMIT this->visibilityChanged(true);
  this->Header->setText(QString::fromStdString(this->GroupName));
  this->Header->setIcon(QIcon(":/QtWidgets/Icons/pqMinus16.png"));
  this->Content->show();
}

void pqNYRASourceCollapsiblePropertyGroupWidget::collapseGroup()
{
  this->Expanded = false;
  Q_EMIT this->visibilityChanged(false);
  // The closed header has a text of its own, which the constructor sets equal to the group name;
  // expandGroup() puts the name back.
  this->Header->setText(QString::fromStdString(this->CollapsedText));
  this->Header->setIcon(QIcon(":/QtWidgets/Icons/pqPlus16.png"));
  this->Content->hide();
}

void pqNYRASourceCollapsiblePropertyGroupWidget::toggleVisibility()
{
  // While the content is in the dialog, a click on the header must not hide it there.
  if (this->Ejected)
    return;
  if (this->Expanded)
    this->collapseGroup();
  else
    this->expandGroup();
}

// Leaves this group as the only open one. If it was open, the loop closes it with the others and
// the last call opens it again; if it was closed, the last call opens it. Ejected groups are
// skipped, and without an enclosing panel the group merely toggles.
void pqNYRASourceCollapsiblePropertyGroupWidget::toggleAllVisibility()
{
  // Every group of the same panel: the panel is the nearest enclosing pqProxyWidget.
  QWidget* panel = this->parentWidget();
  while (panel && !qobject_cast<pqProxyWidget*>(panel))
    panel = panel->parentWidget();
  if (panel)
  {
    const auto groups = panel->findChildren<pqNYRASourceCollapsiblePropertyGroupWidget*>();
    for (auto* group : groups)
      if (group->Expanded && !group->Ejected)
        group->toggleVisibility();
  }
  if (!this->Ejected)
    this->toggleVisibility();
}

// Moves the content into a dialog that does not block the panel. The flag is set first, so a
// second middle click returns at once and the header ignores clicks until reparentPanel() clears
// it.
void pqNYRASourceCollapsiblePropertyGroupWidget::ejectPanel()
{
  if (this->Ejected)
    return;
  this->Ejected = true;
  this->Layout->removeWidget(this->Content);
  this->Header->setStyleSheet(this->EjectedStyle);
  this->Dialog = new pqNYRASourcePropertyGroupDialog(this);
  auto* layout = new QGridLayout(this->Dialog);
  auto* scroll = new QScrollArea(this->Dialog);
  scroll->setWidgetResizable(true);
  // The scroll area becomes the content's owner here, which is why it has to be taken out again
  // before the dialog goes.
  scroll->setWidget(this->Content);
  layout->addWidget(scroll, 0, 0);
  this->Dialog->setWindowTitle(QString::fromStdString(this->GroupName));
  // The dialog deletes itself after closing, together with everything still inside it. The closing
  // signal connected below rescues the content before that.
  this->Dialog->setAttribute(Qt::WA_DeleteOnClose);
  this->Dialog->setModal(false);
  this->Dialog->show();
  // A group that was closed has hidden content, and the dialog would otherwise come up empty.
  this->expandGroup();
  connect(this->Dialog, &pqNYRASourcePropertyGroupDialog::closing, this,
    &pqNYRASourceCollapsiblePropertyGroupWidget::reparentPanel);
}

void pqNYRASourceCollapsiblePropertyGroupWidget::reparentPanel()
{
  this->Ejected = false;
  this->Header->setStyleSheet(this->ShowAdvanced ? this->AdvancedStyle : this->DefaultStyle);
  // The content's parent is the scroll area's viewport, so the scroll area is the grandparent.
  // takeWidget() gives up ownership without deleting the content.
  if (auto* scroll = this->Content->parentWidget() ? qobject_cast<QScrollArea*>(
                       this->Content->parentWidget()->parentWidget()) : nullptr)
    scroll->takeWidget();
  this->Content->setParent(this);
  // Column 1 for a nested group and 0 for others, the same places as in the constructor.
  if (this->Layout)
    this->Layout->addWidget(this->Content, 1, this->Nested ? 1 : 0);
  // Only the pointer is dropped; the dialog deletes itself.
  this->Dialog = nullptr;
  // setParent() has hidden the content, and closing the group brings flag, header text and icon
  // into line with that.
  this->collapseGroup();
}

// Members go first, then the bounding box widget, then the base class; reset() and the methods
// after it keep the same order.
void pqNYRASourceCollapsiblePropertyGroupWidget::apply()
{
  for (auto* widget : this->Widgets)
    widget->apply();
  if (this->BoundingBoxWidget)
    this->BoundingBoxWidget->apply();
  pqPropertyWidget::apply();
}

void pqNYRASourceCollapsiblePropertyGroupWidget::reset()
{
  for (auto* widget : this->Widgets)
    widget->reset();
  // Null in every group but "Components", and there too if the representation is not defined.
  if (this->BoundingBoxWidget)
    this->BoundingBoxWidget->reset();
  pqPropertyWidget::reset();
}

void pqNYRASourceCollapsiblePropertyGroupWidget::select()
{
  for (auto* widget : this->Widgets)
    widget->select();
  if (this->BoundingBoxWidget)
    this->BoundingBoxWidget->select();
  pqPropertyWidget::select();
}

void pqNYRASourceCollapsiblePropertyGroupWidget::deselect()
{
  for (auto* widget : this->Widgets)
    widget->deselect();
  if (this->BoundingBoxWidget)
    this->BoundingBoxWidget->deselect();
  pqPropertyWidget::deselect();
}

// The members and the bounding box widget need the view themselves, as the base class call sets it
// for this group only.
void pqNYRASourceCollapsiblePropertyGroupWidget::setView(pqView* view)
{
  for (auto* widget : this->Widgets)
    widget->setView(view);
  if (this->BoundingBoxWidget)
    this->BoundingBoxWidget->setView(view);
  pqPropertyWidget::setView(view);
}
