/*
 * Lays out one line edit per vector element, links each to its element, and keeps a unit label in
 * step with other properties of the proxy. An edit is compared with the property's unchecked
 * value, and a numeric difference emits numberEdited(), the signal the link listens to. The unit
 * comes from the property's hints: the constructor collects the conditions and observes the
 * properties they name, and updateUnit() runs again whenever one of those changes.
 */
#include "pqNYRASourceDoubleVectorStrictCLocale.h"

#include "Expression.h"
#include "pqLineEditStrictCLocale.h"
#include "pqNYRANumberGuard.h"

#include <pqCoreUtilities.h>
#include <vtkCommand.h>
#include <vtkSMUncheckedPropertyHelper.h>
#include <vtkSMProxy.h>

#include <vtkPVXMLElement.h>
#include <vtkSMProperty.h>
#include <vtkSmartPointer.h>
#include <vtkSMVectorProperty.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QRegExp>

#include <limits>

pqNYRASourceDoubleVectorStrictCLocale::pqNYRASourceDoubleVectorStrictCLocale(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
  , Layout(new QHBoxLayout(this))
{
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(4);
  auto* vector = vtkSMVectorProperty::SafeDownCast(property);
  // A property that is no vector gives zero fields, though a unit label may still be built from
  // its hints.
  const int n = vector ? static_cast<int>(vector->GetNumberOfElements()) : 0;
  for (int i = 0; i < n; ++i)
  {
    auto* field = new pqLineEditStrictCLocale(QString(), this);
    field->setObjectName(QString("Field%1").arg(i));
    // A declared range (the Euler angles' 0 to 360) and the number limits hold for every element.
    nyra::applyDeclaredLimits(field->guard(), property, i);
    this->Layout->addWidget(field);
    this->Fields.append(field);
    // The same number typed in another form ("0.50" for "0.5") is no change.
    connect(field, &pqLineEdit::textChangedAndEditingFinished, this, [field, vector, i] {
      vtkSMUncheckedPropertyHelper value(vector);
      // Seventeen significant digits are enough to bring any double back unchanged, so rounding
      // cannot pass for an edit: 0.1 becomes "0.10000000000000001", which parses to the same
      // double.
      const QString current = QString::number(value.GetAsDouble(static_cast<unsigned>(i)), 'g', 17);
      if (!pqLineEditStrictCLocale::sameNumber(field->text(), current))
        Q_EMIT field->numberEdited();
    });
    this->addPropertyLink(field, "text2", SIGNAL(numberEdited()), property, i);
  }
  vtkPVXMLElement* hints = property ? property->GetHints() : nullptr;
  vtkPVXMLElement* unit = hints ? hints->FindNestedElementByName("Unit") : nullptr;
  if (unit)
  {
    const char* text = unit->GetAttribute("unit");
    this->PlainUnit = text ? QString::fromUtf8(text) : QString();
    for (unsigned i = 0; i < unit->GetNumberOfNestedElements(); ++i)
    {
      vtkPVXMLElement* when = unit->GetNestedElement(i);
      const char* condition = when->GetAttribute("condition");
      const char* other = when->GetAttribute("unit");
      if (std::string(when->GetName()) != "When" || !condition || !other)
        continue;
      this->Conditional.append({ QString::fromUtf8(condition), QString::fromUtf8(other) });
      // Every name the condition reads is watched (edited and applied values alike).
      const QStringList names = QString::fromUtf8(condition).split(QRegExp("[=#&|()]"), Qt::SkipEmptyParts);
      // Splitting at the operators leaves names and values in turn, so the even positions are
      // names: "A=1&B=2" gives A, 1, B, 2, and A and B are watched. Skipping empty parts keeps
      // this alternation when operators stand side by side.
      for (int k = 0; k < names.size(); k += 2)
      {
        vtkSMProperty* observed = proxy ? proxy->GetProperty(names[k].toUtf8().constData()) : nullptr;
        // A property named in several conditions is observed once, so one change does not run
        // updateUnit() repeatedly.
        if (!observed || this->Observed.contains(observed))
          continue;
        this->Observed.append(observed);
        // The observers go with this widget.
        for (unsigned long event : { vtkCommand::UncheckedPropertyModifiedEvent, vtkCommand::ModifiedEvent })
          pqCoreUtilities::connect(observed, event, this, SLOT(updateUnit()));
      }
    }
    this->Unit = new QLabel(this->PlainUnit, this);
    this->Unit->setTextFormat(Qt::RichText);
    this->Unit->setAlignment(Qt::AlignCenter);
    this->Unit->setMargin(3);
    this->Layout->addWidget(this->Unit);
    // A condition may hold already, and no event has arrived yet to show its unit.
    this->updateUnit();
  }
}

QString pqNYRASourceDoubleVectorStrictCLocale::unitText() const
{
  return this->Unit ? this->Unit->text() : QString();
}

void pqNYRASourceDoubleVectorStrictCLocale::updateUnit()
{
  if (!this->Unit)
    return;
  // Starting from the plain unit on each call brings it back once no condition holds any longer.
  QString text = this->PlainUnit;
  for (const auto& when : this->Conditional)
    if (Expression(this->proxy(), when.first.toStdString())())
    {
      text = when.second;
      break;
    }
  this->Unit->setText(text);
}
