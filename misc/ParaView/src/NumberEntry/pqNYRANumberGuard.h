// Number entry as a user types it. A validator that drops keys turns "1,5" into 15 without a word;
// the guard lets every key through, marks a text that can never become a number in red (with a
// tool tip saying why) and, when the user finishes (Return or leaving the field), refuses it: the
// field goes back to its last value and a warning naming the field reaches the Output Messages.
// A number outside the field's range is brought to the nearest bound, as the counters do.
#ifndef pqNYRANumberGuard_h
#define pqNYRANumberGuard_h

// Shared by the plug-ins' panels (the setup source, the post-processing filters).
#define NYRANUMBERENTRY_EXPORT __attribute__((visibility("default")))

#include <QObject>
#include <QString>
#include <QValidator>

#include <limits>
#include <string>

class QLineEdit;

namespace nyra
{
enum class NumberText
{
  Number,     // a whole C-notation number: 1.5, -2, 3e-4, .5
  Incomplete, // on its way to one: "", "-", "1e", "1e-"
  NotANumber  // can never become one: "1,5", "1 000", "abc"
};
NYRANUMBERENTRY_EXPORT NumberText classifyNumber(const QString& text, bool integer);
// A refusal or a bound for the Output Messages.
NYRANUMBERENTRY_EXPORT void numberWarning(const std::string& text);
}

class NYRANUMBERENTRY_EXPORT pqNYRANumberGuard : public QObject
{
  Q_OBJECT

public:
  // Guards the field (one guard per field; a second call returns the first). name: the field's
  // name in messages; empty: the label of the property widget holding the field.
  static pqNYRANumberGuard* attach(QLineEdit* field, bool integer, const QString& name = QString());
  static pqNYRANumberGuard* of(QLineEdit* field);

  void setRange(double minimum, double maximum);
  void setName(const QString& name) { this->Name = name; }
  bool integer() const { return this->Integer; }
  // The value the field goes back to when a text is refused.
  QString committed() const { return this->Committed; }
  // The field's text is refused now (red).
  bool marked() const { return this->Marked; }

  bool eventFilter(QObject* watched, QEvent* event) override;

  // Acceptable only for a number within range; never Invalid, so no key is lost.
  class Validator : public QValidator
  {
  public:
    Validator(pqNYRANumberGuard* guard);
    State validate(QString& text, int& pos) const override;
    // Called where an edit is to finish with a text that is not acceptable (an item delegate's
    // commit): refused or bounded as on Return.
    void fixup(QString& text) const override;

  private:
    pqNYRANumberGuard* Guard;
  };

private:
  pqNYRANumberGuard(QLineEdit* field, bool integer, const QString& name);
  void textChanged(const QString& text);
  // Refuses or bounds an unfinished text; true when the text was refused (the field went back).
  bool settle();
  // The text an unfinished one becomes (the last value, or the nearest bound), with the warning.
  QString settled(const QString& text);
  QString fieldName() const;
  bool inRange(double value) const { return value >= this->Minimum && value <= this->Maximum; }

  QLineEdit* Field;
  bool Integer;
  QString Name;
  QString Committed;
  QString PlainStyle;
  QString PlainToolTip;
  bool Marked = false;
  double Minimum = -std::numeric_limits<double>::infinity();
  double Maximum = std::numeric_limits<double>::infinity();
};

namespace nyra
{
// Guards every number field below root that ParaView's own widgets made (line edits with an
// integer or a double validator); the panel calls it where it sets up its wheel filter.
NYRANUMBERENTRY_EXPORT void guardNumberFields(QObject* root);
}

#endif
