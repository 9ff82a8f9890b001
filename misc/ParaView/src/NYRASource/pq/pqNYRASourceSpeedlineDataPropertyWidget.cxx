/*
 * Shows one number field per speedline and keeps all their texts in a single string property. The
 * number of rows follows the NumberOfSpeedlines property, through numberOfSpeedlinesChanged and
 * updateSpeedlines. getData packs the rows into the string and setData spreads a string over them.
 * The constructor depends on its order: rows first, then the link that fills them, then the
 * observer on the count.
 */
#include "pqNYRASourceSpeedlineDataPropertyWidget.h"
#include "NYRAPanelMessages.h"

#include "NYRANDArrayText.h"
#include "NYRASourcePropertyLookup.h"
#include "pqNYRANumberGuard.h"

#include "pqCoreUtilities.h"
#include "pqLineEditStrictCLocale.h"
#include "vtkCommand.h"
#include "vtkPVXMLElement.h"
#include "vtkSMPropertyHelper.h"
#include "vtkSMProxy.h"
#include "vtkSMStringVectorProperty.h"
#include "vtkSMUncheckedPropertyHelper.h"
#include "vtkSetGet.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

pqNYRASourceSpeedlineDataPropertyWidget::pqNYRASourceSpeedlineDataPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : Superclass(proxy, parent)
{
  if (!vtkSMStringVectorProperty::SafeDownCast(property))
    return;
  this->Property = property;
  if (vtkPVXMLElement* hints = property->GetHints())
    if (vtkPVXMLElement* field = hints->FindNestedElementByName("NewFieldData"))
      this->DefaultText = QString::fromUtf8(
        field->GetAttribute("default_value") ? field->GetAttribute("default_value") : "0");
  this->Label = QString::fromUtf8(property->GetXMLLabel() ? property->GetXMLLabel() : property->GetXMLName());
  this->Layout = new QGridLayout(this);
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(4);
  // The rows exist before the link copies the stored value in: rows made after it would show,
  // and write back, their default texts.
  this->NumberOfSpeedlines = nyra::findPropertyUp(proxy, "NumberOfSpeedlines");
  if (this->NumberOfSpeedlines)
    this->numberOfSpeedlinesChanged();
  this->addPropertyLink(this, "data", SIGNAL(dataChanged()), property);
  // A value without rows (a new condition record) takes the rows' defaults at once.
  vtkSMUncheckedPropertyHelper stored(property);
  const char* text = stored.GetNumberOfElements() ? stored.GetAsString() : nullptr;
  if (!this->Fields.isEmpty() && (!text || !*text))
    Q_EMIT this->dataChanged();
  if (!this->NumberOfSpeedlines)
  {
    qCritical("Failed to locate property NumberOfSpeedlines");
    return;
  }
  // Listens to the unchecked count, so rows come and go while the count is being edited, before it
  // is applied.
  this->ObserverTag = pqCoreUtilities::connect(this->NumberOfSpeedlines,
    vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(numberOfSpeedlinesChanged()));
}

pqNYRASourceSpeedlineDataPropertyWidget::~pqNYRASourceSpeedlineDataPropertyWidget() = default;

void pqNYRASourceSpeedlineDataPropertyWidget::numberOfSpeedlinesChanged()
{
  vtkSMUncheckedPropertyHelper helper(this->NumberOfSpeedlines);
  if (helper.GetNumberOfElements() == 0)
    return;
  const int n = helper.GetAsInt();
  // A count out of range is reported and ignored, so a mistyped number neither deletes the rows
  // nor creates a flood of widgets.
  if (n < 0 || n > nyra::rules::maxSpeedlines)
  {
    NYRA_PANEL_WARNING("NumberOfSpeedlines " << n << " is outside 0 to " << nyra::rules::maxSpeedlines
                                                 << "; the speedline rows stay as they are.");
    return;
  }
  this->updateSpeedlines(n);
}

void pqNYRASourceSpeedlineDataPropertyWidget::updateSpeedlines(int n)
{
  if (!this->Layout)
    return;
  // Rows go from the end: from 5 to 3, speedlines 5 and 4 are deleted and the first three keep
  // their texts. Deleting sends no dataChanged; the shorter value is written at the next edit or
  // by apply.
  while (this->Fields.size() > n)
  {
    QLabel* label = this->Labels.takeLast();
    QLineEdit* field = this->Fields.takeLast();
    this->Layout->removeWidget(label);
    this->Layout->removeWidget(field);
    delete label;
    delete field;
  }
  while (this->Fields.size() < n)
  {
    // Counts from 0 while the label counts from 1, so r = 2 becomes "speedline 3".
    const int r = this->Fields.size();
    auto* label = new QLabel(QString("speedline %1").arg(r + 1), this);
    auto* field = new QLineEdit(this);
    this->Layout->addWidget(label, r, 0);
    this->Layout->addWidget(field, r, 1);
    this->Labels.append(label);
    this->Fields.append(field);
    // A value per speedline is a number: "1,5" is refused, never read as 15.
    pqNYRANumberGuard::attach(field, false, QString("%1, speedline %2").arg(this->Label).arg(r + 1));
    // Connected before the default is set: the longer value reaches the property at once.
    QObject::connect(field, SIGNAL(textChanged(QString)), this, SIGNAL(dataChanged()));
    field->setText(this->DefaultText);
  }
}

QString pqNYRASourceSpeedlineDataPropertyWidget::getData() const
{
  // The applied texts: the same number typed in another form ("0.50" for "0.5") is no change.
  nyra::rules::SpeedlineTexts applied;
  if (this->Property)
  {
    // Reads the applied value, not the pending one. If it cannot be parsed the list is emptied and
    // each text goes out as typed.
    vtkSMPropertyHelper value(this->Property);
    const char* text = value.GetNumberOfElements() ? value.GetAsString() : nullptr;
    std::string problem;
    if (!text || !nyra::rules::readSpeedlineTexts(text, applied, problem))
      applied.clear();
  }
  nyra::rules::SpeedlineTexts texts;
  for (QLineEdit* field : this->Fields)
  {
    // A text being refused does not reach the property; the field's last value does.
    const pqNYRANumberGuard* guard = pqNYRANumberGuard::of(field);
    const bool refused = guard && nyra::classifyNumber(field->text(), false) == nyra::NumberText::NotANumber;
    QString text = refused ? guard->committed() : field->text();
    const std::size_t k = texts.size();
    // A row beyond the applied list has nothing to compare with: with two applied texts, the third
    // row is sent as typed. The same holds for text that is not a complete number.
    if (k < applied.size() && !applied[k].empty() && nyra::classifyNumber(text, false) == nyra::NumberText::Number &&
      pqLineEditStrictCLocale::sameNumber(text, QString::fromStdString(applied[k])))
      text = QString::fromStdString(applied[k]);
    texts.push_back(text.toStdString());
  }
  return QString::fromStdString(nyra::rules::writeSpeedlineTexts(texts));
}

void pqNYRASourceSpeedlineDataPropertyWidget::setData(const QString& data)
{
  nyra::rules::SpeedlineTexts texts;
  std::string problem;
  // A string that cannot be parsed is refused as a whole, and the fields keep their texts.
  if (!nyra::rules::readSpeedlineTexts(data.toStdString(), texts, problem))
  {
    NYRA_PANEL_WARNING("Per-speedline value \"" << data.toStdString() << "\" not taken: " << problem << ".");
    return;
  }
  // Stops at the shorter side. Three texts for five rows leave rows 4 and 5 as they are; five
  // texts for three rows drop the last two.
  for (int k = 0; k < this->Fields.size() && k < static_cast<int>(texts.size()); ++k)
    this->Fields[k]->setText(QString::fromStdString(texts[static_cast<std::size_t>(k)]));
}

void pqNYRASourceSpeedlineDataPropertyWidget::makeRowsNew()
{
  // Each setText would otherwise send dataChanged and write the default texts into the property.
  // Signals of this widget come back when the blocker leaves scope.
  const QSignalBlocker quiet(this);
  for (QLineEdit* field : this->Fields)
    field->setText(this->DefaultText);
}

void pqNYRASourceSpeedlineDataPropertyWidget::apply()
{
  // Hands the texts of the present rows to the link before the base class accepts the pending
  // value, so a change in the number of rows is applied too.
  Q_EMIT this->dataChanged();
  this->Superclass::apply();
}
