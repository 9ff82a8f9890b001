/*
 * Shows one number-and-unit row per speedline and links all rows as a single text to a string
 * property. The NumberOfSpeedlines property, looked up from the proxy, drives the number of rows
 * through numberOfSpeedlinesChanged() and updateSpeedlines(). A change in a row is passed on as
 * dataChanged, on which the link reads getData(); values from the property come back through
 * setData().
 */
#include "pqNYRASourceAngularVelocityPropertyWidget.h"
#include "NYRAPanelMessages.h"

#include "NYRANDArrayText.h"
#include "NYRASourcePropertyLookup.h"
#include "pqLineEditStrictCLocale.h"

#include "pqCoreUtilities.h"
#include "vtkCommand.h"
#include "vtkPVXMLElement.h"
#include "vtkSMProxy.h"
#include "vtkSMStringVectorProperty.h"
#include "vtkSMUncheckedPropertyHelper.h"
#include "vtkSetGet.h"

#include <QGridLayout>
#include <QLabel>

pqNYRASourceAngularVelocityPropertyWidget::pqNYRASourceAngularVelocityPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : Superclass(proxy, parent)
{
  // Any other property type leaves Layout null, and updateSpeedlines() then creates no rows.
  if (!vtkSMStringVectorProperty::SafeDownCast(property))
    return;
  this->Layout = new QGridLayout(this);
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(4);
  vtkPVXMLElement* hints = property->GetHints();
  if (vtkPVXMLElement* units = hints ? hints->FindNestedElementByName("Units") : nullptr)
    if (const char* list = units->GetAttribute("units"))
      this->Units = QString::fromUtf8(list).split(' ', Qt::KeepEmptyParts);
  this->NumberOfSpeedlines = nyra::findPropertyUp(proxy, "NumberOfSpeedlines");
  // The rows follow the count from the start, so a frame made after a change of the number of
  // speedlines shows them all; they exist before the link copies the stored value in.
  this->updateSpeedlines(1);
  if (this->NumberOfSpeedlines)
    this->numberOfSpeedlinesChanged();
  this->addPropertyLink(this, "data", SIGNAL(dataChanged()), property);
  // Without the count the widget keeps its single row, which is already linked to the property.
  if (!this->NumberOfSpeedlines)
  {
    qCritical("Failed to locate property NumberOfSpeedlines");
    return;
  }
  // The unchecked event fires while the count is being edited, so the rows follow before Apply.
  this->ObserverTag = pqCoreUtilities::connect(this->NumberOfSpeedlines,
    vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(numberOfSpeedlinesChanged()));
}

pqNYRASourceAngularVelocityPropertyWidget::~pqNYRASourceAngularVelocityPropertyWidget() = default;

void pqNYRASourceAngularVelocityPropertyWidget::numberOfSpeedlinesChanged()
{
  vtkSMUncheckedPropertyHelper helper(this->NumberOfSpeedlines);
  if (helper.GetNumberOfElements() == 0)
    return;
  const int n = helper.GetAsInt();
  // Zero is allowed and removes all rows. A negative count must not get through:
  // updateSpeedlines() would go on taking rows from an empty list.
  if (n < 0 || n > nyra::rules::maxSpeedlines)
  {
    NYRA_PANEL_WARNING("NumberOfSpeedlines " << n << " is outside 0 to " << nyra::rules::maxSpeedlines
                                                 << "; the rotation speeds keep their rows.");
    return;
  }
  this->updateSpeedlines(n);
}

// Rows are removed and added at the end only, so the remaining speedlines keep their input. Going
// from 3 to 2 and back to 3 keeps the first two rows and starts the third at "0" again.
void pqNYRASourceAngularVelocityPropertyWidget::updateSpeedlines(int n)
{
  if (!this->Layout)
    return;
  while (this->Editors.size() > n)
  {
    QLabel* label = this->Labels.takeLast();
    pqLineEditWithUnit* editor = this->Editors.takeLast();
    this->Layout->removeWidget(label);
    this->Layout->removeWidget(editor);
    delete label;
    delete editor;
  }
  while (this->Editors.size() < n)
  {
    // Taken before the append, so it is the index of the new row: with two rows present, r is 2
    // and the label reads "speedline 3".
    const int r = this->Editors.size();
    auto* label = new QLabel(QString("speedline %1").arg(r + 1), this);
    auto* editor = new pqLineEditWithUnit(this, 1);
    editor->setUnits(this->Units);
    editor->setData("0");
    this->Layout->addWidget(label, r, 0);
    this->Layout->addWidget(editor, r, 1);
    this->Labels.append(label);
    this->Editors.append(editor);
    // Connected last, so filling the new row with its units and "0" does not signal a change of
    // the property.
    QObject::connect(editor, SIGNAL(dataChanged()), this, SIGNAL(dataChanged()));
  }
}

QString pqNYRASourceAngularVelocityPropertyWidget::getData() const
{
  nyra::rules::SpeedlineTexts texts;
  for (pqLineEditWithUnit* editor : this->Editors)
    texts.push_back(editor->getData().toStdString());
  return QString::fromStdString(nyra::rules::writeSpeedlineTexts(texts));
}

void pqNYRASourceAngularVelocityPropertyWidget::setData(const QString& data)
{
  nyra::rules::SpeedlineTexts texts;
  std::string problem;
  // A text that cannot be read leaves all rows as they are.
  if (!nyra::rules::readSpeedlineTexts(data.toStdString(), texts, problem))
  {
    NYRA_PANEL_WARNING("Rotation speed \"" << data.toStdString() << "\" not taken: " << problem << ".");
    return;
  }
  // The number of texts may differ from the number of rows: surplus texts are dropped, and rows
  // without a text keep theirs.
  for (int k = 0; k < this->Editors.size() && k < static_cast<int>(texts.size()); ++k)
    this->Editors[k]->setData(QString::fromStdString(texts[static_cast<std::size_t>(k)]));
}

void pqNYRASourceAngularVelocityPropertyWidget::apply()
{
  // The link takes getData() over on this signal, so it has to come before the base class applies
  // the linked value.
  Q_EMIT this->dataChanged();
  this->Superclass::apply();
}
