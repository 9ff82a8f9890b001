// A spin box in which -1 stands for "not set", shown as "-".
#ifndef NYRASourceSpinBox_h
#define NYRASourceSpinBox_h

#include "NYRASourceClientModule.h"

#include <QSpinBox>

class NYRASOURCECLIENT_EXPORT NYRASourceSpinBox : public QSpinBox
{
  Q_OBJECT

public:
  using QSpinBox::QSpinBox;

  QValidator::State validate(QString& text, int& pos) const override;
  int valueFromText(const QString& text) const override;
  QString textFromValue(int value) const override;
};

#endif
