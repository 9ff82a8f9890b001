/*
 * Shows the sections of a report as a checkable list in a combo box and keeps the list in step
 * with the report type and four conditions: compressible flow, cavitation, forces, and
 * blade-to-blade views or circumferential means. Sections holds the state and Model is its
 * display, row for row, so rebuildModel must follow a change of the rows. User checks go from
 * Model to Sections and out through dataChanged. Condition changes are gathered by
 * scheduleConditions and handled once in applyConditions, which may drop rows, warn, rebuild and
 * report the new value.
 */
#include "pqNYRASourceReportSectionsPropertyWidget.h"

#include "NYRAComboBox.h"

#include <pqCoreUtilities.h>
#include <vtkCommand.h>
#include <vtkOutputWindow.h>
#include <vtkSMIntVectorProperty.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMStringVectorProperty.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>
#include <QTimer>

#include <algorithm>

pqNYRASourceReportSectionsPropertyWidget::pqNYRASourceReportSectionsPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
  , Property(property)
{
  this->Layout = new QHBoxLayout(this);
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(4);
  this->Combo = new NYRAComboBox(this);
  this->Combo->setView(new QListView(this->Combo));
  this->Model = new QStandardItemModel(0, 1, this);
  this->Combo->setModel(this->Model);
  this->Layout->addWidget(this->Combo);

  this->initializeDefaultsForTypes();
  if (proxy)
  {
    if (vtkSMProperty* p = proxy->GetProperty("Compressible"))
      pqCoreUtilities::connect(p, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(compressibilityChanged()));
    for (const char* name : { "CavitationRisk", "MultiphaseCavitation" })
      if (vtkSMProperty* p = proxy->GetProperty(name))
        pqCoreUtilities::connect(p, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(cavitationChanged()));
    if (vtkSMProperty* p = proxy->GetProperty("Type"))
    {
      // The second argument makes the helper quiet, so a property it cannot read gives no warning.
      vtkSMUncheckedPropertyHelper type(p, true);
      const char* text = type.GetNumberOfElements() > 0 ? type.GetAsString(0) : nullptr;
      // Sets the rows for the current type before the model's signals are connected and before the
      // property link exists, so this first filling is not taken for a user's choice.
      this->setDefaultsForType(text ? text : "");
      pqCoreUtilities::connect(p, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(typeChanged()));
    }
    if (vtkSMProperty* p = proxy->GetProperty("Forces"))
      pqCoreUtilities::connect(p, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(forcesPatchesChanged()));
    for (const char* name : { "BladeToBladeViews", "CircMeans" })
      if (vtkSMProperty* p = proxy->GetProperty(name))
        pqCoreUtilities::connect(p, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(vortanaChanged()));
  }
  QObject::connect(this->Model, &QStandardItemModel::dataChanged, this->Combo, &NYRAComboBox::modelDataChanged);
  QObject::connect(
    this->Model, &QStandardItemModel::dataChanged, this, &pqNYRASourceReportSectionsPropertyWidget::modelDataChanged);
  this->addPropertyLink(this, "fieldList", SIGNAL(dataChanged(QString)), property);
}

void pqNYRASourceReportSectionsPropertyWidget::initializeDefaultsForTypes()
{
  // The rule list copies the setup model's defaults when it is made.
}

QStringList pqNYRASourceReportSectionsPropertyWidget::convertStringVectorToQStringList(
  const std::vector<std::string>& list)
{
  QStringList out;
  for (const std::string& s : list)
    out << QString::fromStdString(s);
  return out;
}

QStringList pqNYRASourceReportSectionsPropertyWidget::checkedNames() const
{
  QStringList out;
  for (const nyra::post::SectionRow& r : this->Sections.rows())
    if (r.checked)
      out << QString::fromStdString(r.name);
  return out;
}

// True when each shown row is checked and the shown names are just those that apply under the
// present conditions. Rows A, B, C all checked against applicable C, A, B give true, as both lists
// are sorted first; one unchecked row, or a row more or less than applies, gives false. Without
// defaults or without rows it is false as well.
bool pqNYRASourceReportSectionsPropertyWidget::noChoice() const
{
  const std::vector<nyra::post::SectionRow>& rows = this->Sections.rows();
  if (!this->Sections.defaults() || rows.empty() ||
    std::any_of(rows.begin(), rows.end(), [](const nyra::post::SectionRow& r) { return !r.checked; }))
    return false;
  std::vector<std::string> shown, applicable = this->Sections.applicable(this->conditions());
  for (const nyra::post::SectionRow& r : rows)
    shown.push_back(r.name);
  std::sort(shown.begin(), shown.end());
  std::sort(applicable.begin(), applicable.end());
  return shown == applicable;
}

QString pqNYRASourceReportSectionsPropertyWidget::getReportSectionList() const
{
  // Every section that applies checked is no choice: the type's whole list, which the setup saves
  // as none and the report makes into the sections that apply then.
  if (this->noChoice())
  {
    // Dereferencing is possible here because noChoice is false whenever defaults() is null.
    const std::vector<std::string>& all = *this->Sections.defaults();
    // The text is the number of names on the first line, then one name per line: defaults A and B
    // give "2\nA\nB\n".
    std::string out = std::to_string(all.size()) + "\n";
    for (const std::string& name : all)
      out += name + "\n";
    return QString::fromStdString(out);
  }
  return QString::fromStdString(this->Sections.value());
}

void pqNYRASourceReportSectionsPropertyWidget::rebuildModel()
{
  // While the flag is up modelDataChanged returns at once. Otherwise a signal from a half-filled
  // model would copy its rows over the state in Sections.
  this->Rebuilding = true;
  this->Model->removeRows(0, this->Model->rowCount());
  for (const nyra::post::SectionRow& r : this->Sections.rows())
  {
    auto* item = new QStandardItem(QString::fromStdString(r.name));
    // Without the selectable and editable flags a row can only be checked or unchecked, so its
    // text stays the section's name.
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(r.checked ? Qt::Checked : Qt::Unchecked);
    this->Model->appendRow(item);
  }
  this->Rebuilding = false;
  // The combo is told directly once the rows are complete.
  this->Combo->modelDataChanged();
  // The list shows its first sections rather than its last.
  this->Combo->lineEdit()->setCursorPosition(0);
}

void pqNYRASourceReportSectionsPropertyWidget::modelDataChanged()
{
  if (this->Rebuilding)
    return;
  // Copies the check states by row number, which holds only while Model and Sections list the same
  // rows in the same order.
  for (int row = 0; row < this->Model->rowCount(); ++row)
    if (QStandardItem* item = this->Model->item(row, 0))
      this->Sections.setChecked(static_cast<size_t>(row), item->checkState() == Qt::Checked);
  Q_EMIT this->dataChanged(this->getReportSectionList());
}

bool pqNYRASourceReportSectionsPropertyWidget::dropRuledOut()
{
  return this->Sections.dropRuledOut(this->conditions());
}

// The flag silences the warnings of the next applyConditions, as sections dropped while a setup
// loads are not the user's doing. It is used up by that one run.
void pqNYRASourceReportSectionsPropertyWidget::loading()
{
  this->Loading = true;
  this->scheduleConditions();
}

void pqNYRASourceReportSectionsPropertyWidget::setReportSectionList(const QString& value)
{
  // Taken before Sections changes, so that dataChanged goes out only if the resulting text
  // differs. Setting the same value again therefore ends here and does not echo between widget and
  // property.
  const QString before = this->getReportSectionList();
  this->Sections.setValue(value.toStdString());
  this->dropRuledOut();
  this->rebuildModel();
  if (this->getReportSectionList() != before)
    Q_EMIT this->dataChanged(this->getReportSectionList());
  // A setup being loaded brings its probes and views after its sections.
  this->scheduleConditions();
}

// If applyConditions changes the list, dataChanged carries the new value to the property through
// the link, so the base class then applies that value. The timer already started is not cancelled:
// it runs applyConditions once more, by then with Loading cleared.
void pqNYRASourceReportSectionsPropertyWidget::apply()
{
  // The rows as the conditions leave them reach the property before it is applied (a load applies
  // at once, before the conditions' turn comes).
  if (this->ConditionsPending)
    this->applyConditions();
  this->pqPropertyWidget::apply();
}

bool pqNYRASourceReportSectionsPropertyWidget::addSectionIfInDefaults(const QString& name)
{
  const bool added = this->Sections.addSectionIfInDefaults(name.toStdString());
  // A name that was not added leaves the rows as they were, so the model is not rebuilt.
  if (added)
    this->rebuildModel();
  return added;
}

void pqNYRASourceReportSectionsPropertyWidget::setDefaultsForType(std::string type)
{
  // The conditions are passed along so that the defaults of the type are taken under the present
  // state of the setup.
  this->Sections.setDefaultsForType(type, this->conditions());
  this->rebuildModel();
}

void pqNYRASourceReportSectionsPropertyWidget::typeChanged()
{
  vtkSMStringVectorProperty* type =
    this->proxy() ? vtkSMStringVectorProperty::SafeDownCast(this->proxy()->GetProperty("Type")) : nullptr;
  if (!type)
  {
    qCritical("cannot find Type");
    return;
  }
  vtkSMUncheckedPropertyHelper helper(type, true);
  const char* text = helper.GetNumberOfElements() > 0 ? helper.GetAsString(0) : nullptr;
  // A null text becomes an empty string, since building a std::string from a null pointer is
  // undefined.
  this->setDefaultsForType(text ? text : "");
}

// Three answers are possible: on, off, and no value when the proxy has no such integer property.
// The last one tells the rules that the condition is unknown, which is not the same as off. The
// other condition methods follow the same pattern.
std::optional<bool> pqNYRASourceReportSectionsPropertyWidget::compressible() const
{
  vtkSMProperty* p = this->proxy() ? this->proxy()->GetProperty("Compressible") : nullptr;
  if (!vtkSMIntVectorProperty::SafeDownCast(p))
    return std::nullopt;
  return vtkSMUncheckedPropertyHelper(p, true).GetAsInt(0) != 0;
}

// One property switched on is enough: CavitationRisk 0 with MultiphaseCavitation 1 gives true.
// With one present and off and the other missing the answer is false, and only when both are
// missing is there no value.
std::optional<bool> pqNYRASourceReportSectionsPropertyWidget::cavitation() const
{
  if (!this->proxy())
    return std::nullopt;
  bool any = false, on = false;
  for (const char* name : { "CavitationRisk", "MultiphaseCavitation" })
  {
    vtkSMProperty* p = this->proxy()->GetProperty(name);
    any = any || p;
    if (vtkSMIntVectorProperty::SafeDownCast(p))
      on = on || vtkSMUncheckedPropertyHelper(p, true).GetAsInt(0) != 0;
  }
  return any ? std::optional<bool>(on) : std::nullopt;
}

std::optional<bool> pqNYRASourceReportSectionsPropertyWidget::forces() const
{
  auto* p = this->proxy() ? vtkSMProxyProperty::SafeDownCast(this->proxy()->GetProperty("Forces")) : nullptr;
  if (!p)
    return std::nullopt;
  return p->GetNumberOfProxies() > 0;
}

// Both list properties must exist for an answer; then one entry in either is enough, so 0 views
// and 2 means give true.
std::optional<bool> pqNYRASourceReportSectionsPropertyWidget::vortana() const
{
  if (!this->proxy())
    return std::nullopt;
  auto* views = vtkSMProxyProperty::SafeDownCast(this->proxy()->GetProperty("BladeToBladeViews"));
  auto* means = vtkSMProxyProperty::SafeDownCast(this->proxy()->GetProperty("CircMeans"));
  if (!views || !means)
    return std::nullopt;
  return views->GetNumberOfProxies() > 0 || means->GetNumberOfProxies() > 0;
}

nyra::post::SectionConditions pqNYRASourceReportSectionsPropertyWidget::conditions() const
{
  // The values are matched by position and share one type, so two of them swapped would still
  // compile and rule out the wrong sections.
  return { this->compressible(), this->cavitation(), this->forces(), this->vortana() };
}

// The rules run once the current event is over: a setup being loaded empties and refills the
// lists in one go, and a condition that ends as it was changes no section.
void pqNYRASourceReportSectionsPropertyWidget::compressibilityChanged()
{
  this->scheduleConditions();
}

void pqNYRASourceReportSectionsPropertyWidget::cavitationChanged()
{
  this->scheduleConditions();
}

void pqNYRASourceReportSectionsPropertyWidget::forcesPatchesChanged()
{
  this->scheduleConditions();
}

void pqNYRASourceReportSectionsPropertyWidget::vortanaChanged()
{
  this->scheduleConditions();
}

// However many properties change within one event, the pending flag lets through a single run of
// applyConditions.
void pqNYRASourceReportSectionsPropertyWidget::scheduleConditions()
{
  if (this->ConditionsPending)
    return;
  this->ConditionsPending = true;
  // A zero timeout runs the call when control is back in the event loop. Naming this as the
  // context drops the call if the widget is destroyed first.
  QTimer::singleShot(0, this, &pqNYRASourceReportSectionsPropertyWidget::applyConditions);
}

void pqNYRASourceReportSectionsPropertyWidget::applyConditions()
{
  // Cleared before the work, so a change arriving while it runs can schedule another run.
  this->ConditionsPending = false;
  const bool loading = this->Loading;
  this->Loading = false;
  // No choice stays no choice whatever the conditions: the sections that apply, all checked.
  const bool none = this->noChoice();
  // The text, the checked names and the rows are recorded before the rules run, since the
  // warnings, the rebuild and the signal below each compare against one of them. The rows have to
  // be a copy, because the calls that follow alter the originals.
  const QString before = this->getReportSectionList();
  const QStringList checked = this->checkedNames();
  const std::vector<nyra::post::SectionRow> rows = this->Sections.rows();
  this->Sections.compressibilityChanged(this->compressible());
  this->Sections.cavitationChanged(this->cavitation());
  this->Sections.forcesChanged(this->forces());
  this->Sections.vortanaChanged(this->vortana());
  // Rows a condition rules out go from a chosen list also when the condition did not turn (a
  // setup without the views loaded after a choice that names Vortana).
  this->dropRuledOut();
  // Sections that have just come to apply are checked too. As long as noChoice still holds
  // afterwards, the text is the type's full list as before and no dataChanged is sent.
  if (none)
    for (size_t r = 0; r < this->Sections.rows().size(); ++r)
      this->Sections.setChecked(r, true);
  // A checked section the setup no longer lets the report make is told of, by name.
  const QStringList now = this->checkedNames();
  // With A and B checked before and only A now, the warning names B and what it needs. During a
  // load the loop is skipped.
  if (!loading)
    for (const QString& name : checked)
      if (!now.contains(name))
        vtkOutputWindowDisplayWarningText(("Report section \"" + name.toStdString() +
          "\" is taken from the report sections: it needs " +
          nyra::post::ReportSectionList::needs(name.toStdString()) + ".\n")
                                            .c_str());
  // Sizes are compared first, and the loop stops at the first difference, so rows[r] is never read
  // past the end of either list.
  bool same = this->Sections.rows().size() == rows.size();
  for (size_t r = 0; same && r < rows.size(); ++r)
    same = rows[r].name == this->Sections.rows()[r].name && rows[r].checked == this->Sections.rows()[r].checked;
  // An unchanged list keeps its model items; only a differing name, check or length leads to a
  // rebuild.
  if (!same)
    this->rebuildModel();
  // The property follows the choice, so that a check of the panel judges what it shows.
  if (this->getReportSectionList() != before)
    Q_EMIT this->dataChanged(this->getReportSectionList());
}
