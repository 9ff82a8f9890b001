/*
 * Edits a text property that lists a point count per speedline, with an integer range widget in
 * each row. The number of rows comes from NumberOfSpeedlines, and the text only fills rows that
 * exist, so the constructor sets the rows before it links the property. Later changes of that
 * number reshape the rows first and then emit dataChanged, which passes the new list on to the
 * property.
 */
#include "pqNYRASourceSpeedlinePointsPropertyWidget.h"
#include "NYRAPanelMessages.h"

#include "NYRANDArrayText.h"
#include "NYRAText.h"

#include "pqCoreUtilities.h"
#include "pqIntRangeWidget.h"
#include "vtkCommand.h"
#include "vtkSMProxy.h"
#include "vtkSMStringVectorProperty.h"
#include "vtkSMUncheckedPropertyHelper.h"
#include "vtkSetGet.h"

#include "util/Text.hpp"

#include <QGridLayout>
#include <QLabel>

pqNYRASourceSpeedlinePointsPropertyWidget::pqNYRASourceSpeedlinePointsPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : Superclass(proxy, parent)
{
  if (!vtkSMStringVectorProperty::SafeDownCast(property))
    return;
  this->Layout = new QGridLayout(this);
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(4);
  this->updateSpeedlines(1);
  this->NumberOfSpeedlines = proxy ? proxy->GetProperty("NumberOfSpeedlines") : nullptr;
  // As many rows as speedlines before the link copies the stored value in; one row would
  // truncate a stored value of several speedlines at the next apply.
  if (this->NumberOfSpeedlines)
  {
    vtkSMUncheckedPropertyHelper helper(this->NumberOfSpeedlines);
    const int n = helper.GetNumberOfElements() ? helper.GetAsInt() : 1;
    // A number out of range leaves the single row made above, without a message. The upper limit
    // itself is allowed, as is 0, which removes that row too.
    if (n >= 0 && n <= nyra::rules::maxSpeedlines)
      this->updateSpeedlines(n);
  }
  this->addPropertyLink(this, "data", SIGNAL(dataChanged()), property);
  if (this->NumberOfSpeedlines)
    this->ObserverTag = pqCoreUtilities::connect(this->NumberOfSpeedlines,
      vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(numberOfSpeedlinesChanged()));
  else
    qCritical("Failed to locate property NumberOfSpeedlines");
}

pqNYRASourceSpeedlinePointsPropertyWidget::~pqNYRASourceSpeedlinePointsPropertyWidget() = default;

int pqNYRASourceSpeedlinePointsPropertyWidget::rowValue(int row) const
{
  // QList::value gives null for a row out of range, so the index operator is used only on a row
  // that exists. The result -1 cannot be taken for a count, since the rows' minimum is 1.
  return this->Ranges.value(row) ? this->Ranges[row]->value() : -1;
}

void pqNYRASourceSpeedlinePointsPropertyWidget::numberOfSpeedlinesChanged()
{
  vtkSMUncheckedPropertyHelper helper(this->NumberOfSpeedlines);
  if (helper.GetNumberOfElements() == 0)
    return;
  int n = helper.GetAsInt();
  // Tested before the reshape, since updateSpeedlines would create widgets up to whatever number
  // it is given.
  if (n < 0 || n > nyra::rules::maxSpeedlines)
  {
    NYRA_PANEL_WARNING("NumberOfSpeedlines " << n << " is outside 0 to " << nyra::rules::maxSpeedlines
                                                 << "; the speedline points keep their rows.");
    return;
  }
  this->updateSpeedlines(n);
  Q_EMIT this->dataChanged();
}

void pqNYRASourceSpeedlinePointsPropertyWidget::updateSpeedlines(int n)
{
  if (!this->Layout)
    return;
  // The words of the value before any row is added: word 0 the row count, word k row k.
  const std::vector<std::string> words = tokenize(this->getData().toStdString());
  while (this->Ranges.size() > n)
  {
    QLabel* label = this->Labels.takeLast();
    pqIntRangeWidget* range = this->Ranges.takeLast();
    this->Layout->removeWidget(label);
    this->Layout->removeWidget(range);
    delete label;
    delete range;
  }
  while (this->Ranges.size() < n)
  {
    const int r = this->Ranges.size();
    auto* label = new QLabel(QString("speedline %1").arg(r + 1), this);
    auto* range = new pqIntRangeWidget(this);
    range->setMinimum(1);
    range->setMaximum(10);
    // Row index r counts from 0 while words[0] is the row count, so the first added row starts
    // with the value of the row before it. With rows 4 and 5 growing to four, the words are 2, 4,
    // 5: r = 2 takes 5, and r = 3 finds no word and starts at 1.
    range->setValue(static_cast<int>(words.size()) > r ? nyra::rules::leadingIntOr(words[r], 0) : 1);
    this->Layout->addWidget(label, r, 0);
    this->Layout->addWidget(range, r, 1);
    this->Labels.append(label);
    this->Ranges.append(range);
    // Connected after setValue, so the start value of a new row is not reported.
    QObject::connect(range, SIGNAL(valueChanged(int)), this, SIGNAL(dataChanged()));
  }
}

QString pqNYRASourceSpeedlinePointsPropertyWidget::getData() const
{
  std::vector<int> counts;
  for (pqIntRangeWidget* range : this->Ranges)
    counts.push_back(range->value());
  return QString::fromStdString(nyra::rules::writePointCounts(counts));
}

void pqNYRASourceSpeedlinePointsPropertyWidget::setData(const QString& data)
{
  std::vector<int> counts;
  std::string problem;
  // A text that cannot be read changes no row.
  if (!nyra::rules::readPointCounts(data.toStdString(), counts, problem))
  {
    NYRA_PANEL_WARNING("Speedline points \"" << data.toStdString() << "\" not taken: " << problem << ".");
    return;
  }
  // The number of rows is not touched: with 2 rows and the counts 4, 5, 6 the 6 is dropped, and
  // with 3 rows and 4, 5 the third row keeps its value.
  for (int k = 0; k < this->Ranges.size() && k < static_cast<int>(counts.size()); ++k)
    this->Ranges[k]->setValue(counts[static_cast<std::size_t>(k)]);
}

void pqNYRASourceSpeedlinePointsPropertyWidget::apply()
{
  Q_EMIT this->dataChanged();
  this->Superclass::apply();
}
