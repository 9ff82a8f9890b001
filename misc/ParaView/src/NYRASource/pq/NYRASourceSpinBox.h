// Spin boxes of the table cells. Keys are never dropped (a dropped comma turns "1,5" into 15): a
// text that is not an acceptable whole number is marked in red while typed and, when the edit
// ends, refused with a warning naming the cell; the value stays as it was.
#ifndef NYRASourceSpinBox_h
#define NYRASourceSpinBox_h

#include "NYRASourceClientModule.h"

#include <QSpinBox>

class NYRASOURCECLIENT_EXPORT NYRASourceStrictSpinBox : public QSpinBox
{
  Q_OBJECT

public:
  explicit NYRASourceStrictSpinBox(QWidget* parent = nullptr);

  // The cell's name in the warning.
  void setName(const QString& name) { this->Name = name; }
  bool marked() const { return this->Marked; }

  QValidator::State validate(QString& text, int& pos) const override;
  void fixup(QString& text) const override;

protected:
  // A whole number within range (the forms valueFromText reads).
  virtual bool acceptable(const QString& text) const;

private:
  void mark(const QString& text);

  QString Name;
  QString PlainStyle;
  QString PlainToolTip;
  bool Marked = false;
};

// A spin box in which -1 stands for "not set", shown as "-".
class NYRASOURCECLIENT_EXPORT NYRASourceSpinBox : public NYRASourceStrictSpinBox
{
  Q_OBJECT

public:
  using NYRASourceStrictSpinBox::NYRASourceStrictSpinBox;

  int valueFromText(const QString& text) const override;
  QString textFromValue(int value) const override;

protected:
  bool acceptable(const QString& text) const override;
};

#endif
