/*
 * Takes in whatever is typed and judges the text as a whole through the virtual acceptable().
 * While typing, mark() shows the verdict by colour and tool tip. When the edit ends, validate()
 * passes the text on or Qt calls fixup(), which puts the current value back. The derived box swaps
 * the text rules and the two conversions, so its "-" runs through the same path.
 */
#include "NYRASourceSpinBox.h"

#include "pqNYRANumberGuard.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <sstream>

NYRASourceStrictSpinBox::NYRASourceStrictSpinBox(QWidget* parent)
  : QSpinBox(parent)
  , PlainStyle(this->lineEdit()->styleSheet())
{
  // The value follows only a finished edit: a refused text goes back to the value before it, not
  // to the number its first keys made.
  this->setKeyboardTracking(false);
  connect(this->lineEdit(), &QLineEdit::textChanged, this, &NYRASourceStrictSpinBox::mark);
}

bool NYRASourceStrictSpinBox::acceptable(const QString& text) const
{
  static const QRegularExpression whole("^[+-]?[0-9]+$");
  if (!whole.match(text).hasMatch())
    return false;
  bool ok = false;
  // The pattern alone does not bound the size: "3000000000" matches it but overflows int, which
  // clears ok.
  const int value = text.toInt(&ok);
  return ok && value >= this->minimum() && value <= this->maximum();
}

QValidator::State NYRASourceStrictSpinBox::validate(QString& text, int&) const
{
  // Never Invalid, since Qt would then drop the key.
  return this->acceptable(text) ? QValidator::Acceptable : QValidator::Intermediate;
}

void NYRASourceStrictSpinBox::fixup(QString& text) const
{
  if (this->acceptable(text))
    return;
  const QString kept = this->textFromValue(this->value());
  std::ostringstream message;
  message << (this->Name.isEmpty() ? QString("Table cell") : this->Name).toStdString()
    << ": \"" << text.toStdString() << "\" is not a whole number from "
    << this->textFromValue(this->minimum()).toStdString() << " to " << this->textFromValue(this->maximum()).toStdString()
    << "; the cell keeps " << kept.toStdString() << ".";
  nyra::numberWarning(message.str());
  text = kept;
}

void NYRASourceStrictSpinBox::mark(const QString& text)
{
  const bool mark = !text.isEmpty() && !this->acceptable(text);
  // Going on only when the state flips keeps PlainToolTip from being overwritten by the warning
  // tip at the second bad key.
  if (mark == this->Marked)
    return;
  this->Marked = mark;
  this->lineEdit()->setStyleSheet(mark ? this->PlainStyle + "background-color: #ffc8c8;" : this->PlainStyle);
  if (mark)
    this->PlainToolTip = this->toolTip();
  this->setToolTip(mark ? QString("Not a whole number from %1 to %2.")
                            .arg(this->textFromValue(this->minimum()), this->textFromValue(this->maximum()))
                        : this->PlainToolTip);
}

bool NYRASourceSpinBox::acceptable(const QString& text) const
{
  static const QRegularExpression digits("^[0-9]+$");
  // "-" is the only spelling of -1 here: a typed "-1" fails the digits pattern and is refused.
  if (text.isEmpty() || text == "-")
    return this->minimum() <= -1;
  return digits.match(text).hasMatch() && text.toInt() <= this->maximum();
}

int NYRASourceSpinBox::valueFromText(const QString& text) const
{
  if (text.isEmpty() || text == "-")
    return -1;
  return text.toInt();
}

QString NYRASourceSpinBox::textFromValue(int value) const
{
  return value == -1 ? QString("-") : QString::number(value);
}
