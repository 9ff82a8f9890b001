#include "NYRASourceSpinBox.h"

#include <QRegularExpression>

QValidator::State NYRASourceSpinBox::validate(QString& text, int&) const
{
  static const QRegularExpression digits("^[0-9]+$");
  if (text.isEmpty() || text == "-" || digits.match(text).hasMatch())
    return QValidator::Acceptable;
  return QValidator::Invalid;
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
