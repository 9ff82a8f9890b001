/*
 * Offers the time directories of a source case in a combo box and links the chosen name to a
 * server-manager property. An edit of InitialConditionsCase rebuilds the list, and a changed
 * selection is passed on through selectionChanged to the linked property. While the combo box has
 * no current entry, Unlisted supplies the value.
 */
#include "pqNYRASourceTimeDirectorySelectionPropertyWidget.h"

#include "TimeDirectories.h"

#include <pqCoreUtilities.h>
#include <vtkCommand.h>
#include <vtkSMProxy.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

pqNYRASourceTimeDirectorySelectionPropertyWidget::pqNYRASourceTimeDirectorySelectionPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
  , Property(property)
{
  this->Layout = new QHBoxLayout(this);
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(4);
  this->Combo = new QComboBox(this);
  this->Combo->setEditable(false);
  QObject::connect(this->Combo, &QComboBox::currentTextChanged, this,
    &pqNYRASourceTimeDirectorySelectionPropertyWidget::selectionChanged);
  this->Layout->addWidget(this->Combo);
  this->addPropertyLink(this, "currentText", SIGNAL(currentTextChanged(QString)), property);
  this->CaseProperty = proxy ? proxy->GetProperty("InitialConditionsCase") : nullptr;
  if (this->CaseProperty)
    pqCoreUtilities::connect(this->CaseProperty, vtkCommand::UncheckedPropertyModifiedEvent, this,
      SLOT(OpenFOAMCaseChanged()));
  else
    qCritical("Failed to locate property InitialConditionsCase");
  // Fills the list once at the start. It runs after the property link is made, so that a value the
  // link has put into Unlisted meets a list that is still empty and is kept.
  this->OpenFOAMCaseChanged();
}

pqNYRASourceTimeDirectorySelectionPropertyWidget::~pqNYRASourceTimeDirectorySelectionPropertyWidget() = default;

QString pqNYRASourceTimeDirectorySelectionPropertyWidget::currentText() const
{
  if (this->Combo->currentIndex() >= 0)
    return this->Combo->currentText();
  return this->Unlisted.isEmpty() ? QString::fromUtf8(nyra::post::NoTimeDirectory) : this->Unlisted;
}

void pqNYRASourceTimeDirectorySelectionPropertyWidget::setCurrentText(const QString& text)
{
  this->Combo->setCurrentText(text);
  if (this->Combo->findText(text) < 0)
    this->Unlisted = text;
}

void pqNYRASourceTimeDirectorySelectionPropertyWidget::selectionChanged(const QString& text)
{
  // When the combo box itself sent the text, this changes nothing. The value sent on comes from
  // currentText(), so a cleared list reports Unlisted instead of an empty text.
  this->Combo->setCurrentText(text);
  Q_EMIT this->currentTextChanged(this->currentText());
}

void pqNYRASourceTimeDirectorySelectionPropertyWidget::OpenFOAMCaseChanged()
{
  std::string path;
  if (this->CaseProperty)
  {
    vtkSMUncheckedPropertyHelper helper(this->CaseProperty, true);
    const char* text = helper.GetNumberOfElements() > 0 ? helper.GetAsString(0) : nullptr;
    path = text ? text : "";
  }
  const std::vector<std::string> times = nyra::post::timeDirectories(path);
  // Read before clear(), which drops the selection that timeSelection has to find again in the new
  // list.
  const std::string previous = this->Combo->currentText().toStdString();
  QStringList names;
  for (const std::string& t : times)
    names << QString::fromStdString(t);
  // A list that loses its entries leaves no time chosen; an empty list keeps the value as it is.
  if (this->Combo->count() > 0)
    this->Unlisted = QString::fromUtf8(nyra::post::NoTimeDirectory);
  this->Combo->clear();
  this->Combo->addItems(names);
  this->Combo->setCurrentIndex(nyra::post::timeSelection(times, previous));
}
