/*
 * Builds a row of number fields with a shared unit box and turns it into one text and back. A
 * finished edit in a field is compared by value with the text in Taken, and dataChanged goes out
 * only for a different number. A change of the unit box signals directly.
 */
#include "pqLineEditStrictCLocale.h"

#include "pqNYRANumberGuard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLocale>

pqLineEditStrictCLocale::pqLineEditStrictCLocale(const QString& text, QWidget* parent)
  : pqLineEdit(text, parent)
{
  pqNYRANumberGuard::attach(this, false);
}

pqNYRANumberGuard* pqLineEditStrictCLocale::guard() const
{
  return pqNYRANumberGuard::of(const_cast<pqLineEditStrictCLocale*>(this));
}

// A text that does not parse makes the result false even against itself, so such an edit counts as
// a change.
bool pqLineEditStrictCLocale::sameNumber(const QString& a, const QString& b)
{
  bool okA = false, okB = false;
  const double x = QLocale::c().toDouble(a.isEmpty() ? QString("0") : a.trimmed(), &okA);
  const double y = QLocale::c().toDouble(b.isEmpty() ? QString("0") : b.trimmed(), &okB);
  return okA && okB && x == y;
}

pqLineEditWithUnit::pqLineEditWithUnit(QWidget* parent, int n)
  : QWidget(parent)
  , Layout(new QHBoxLayout(this))
  , Units(new QComboBox(this))
{
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(4);
  for (int i = 0; i < n; ++i)
  {
    auto* field = new pqLineEditStrictCLocale("0", this);
    this->Layout->addWidget(field);
    this->Fields.append(field);
    this->Taken.append(field->text());
    // Taken is read when the signal comes, so a later setData() counts too. With "10" taken, "1e1"
    // stays silent and "12" is stored and signalled.
    connect(field, &pqLineEdit::textChangedAndEditingFinished, this, [this, i] {
      const QString text = this->Fields[i]->text();
      if (pqLineEditStrictCLocale::sameNumber(text, this->Taken[i]))
        return;
      this->Taken[i] = text;
      Q_EMIT this->dataChanged();
    });
  }
  this->Layout->addWidget(this->Units);
  this->Units->hide();
  connect(this->Units, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
    &pqLineEditWithUnit::dataChanged);
}

void pqLineEditWithUnit::setUnits(const QStringList& units)
{
  this->Units->clear();
  // Filling the empty box selects its first entry, which emits dataChanged to whoever is already
  // connected.
  this->Units->addItems(units);
  if (!units.isEmpty())
    this->Units->show();
}

QString pqLineEditWithUnit::getData() const
{
  QStringList parts;
  const QString unit = this->Units->currentText();
  for (const auto* field : this->Fields)
  {
    // With the unit "rpm", the fields "3" and "" give "3_rpm,0_rpm".
    QString part = field->text().isEmpty() ? QString("0") : field->text();
    if (!unit.isEmpty())
      part += "_" + unit;
    parts << part;
  }
  return parts.join(",");
}

void pqLineEditWithUnit::setData(const QString& text)
{
  const QStringList parts = text.split(",");
  // Surplus parts are ignored, and fields without a part keep their text.
  for (int i = 0; i < parts.size() && i < this->Fields.size(); ++i)
  {
    const QStringList pieces = parts[i].split("_");
    this->Fields[i]->setText(pieces.isEmpty() ? QString("0") : pieces[0]);
    this->Taken[i] = this->Fields[i]->text();
    // The row has one unit box, so the first part decides the unit; one that is not in the list
    // leaves the selection alone.
    if (i == 0 && pieces.size() >= 2)
    {
      const int index = this->Units->findText(pieces[1]);
      if (index >= 0)
        this->Units->setCurrentIndex(index);
    }
  }
}
