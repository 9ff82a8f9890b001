// Number entry as a user types it. A validator that drops keys turns "1,5" into 15 without a word;
// the guard lets every key through, marks a text that can never become a number in red (with a
// tool tip saying why) and, when the user finishes (Return or leaving the field), refuses it: the
// field goes back to its last value and a warning naming the field reaches the Output Messages.
// A number outside the field's range is brought to the nearest bound, as the counters do; a number
// that cannot be right (below the field's lowest possible value, a negative count) or cannot be
// held (beyond the range of a double, or of a whole number's 32 bits) is refused.
#ifndef pqNYRANumberGuard_h
#define pqNYRANumberGuard_h

// Shared by the plug-ins' panels (the setup source, the post-processing filters).
#define NYRANUMBERENTRY_EXPORT __attribute__((visibility("default")))

#include <QObject>
#include <QString>
#include <QStringList>
#include <QValidator>

#include <limits>
#include <string>

class QLineEdit;
class vtkSMProperty;
class pqProxy;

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
  // Numbers below limit are refused (the field keeps its value), not brought to the range.
  void setRefusedBelow(double limit);
  // Numbers up to limit, limit itself included, are refused (a density cannot be 0).
  void setRefusedUpTo(double limit);
  void setInteger(bool integer);
  // The field takes a list of numbers separated by "," (span heights: 0.25,0.5,0.75); the range and
  // the limits hold for each.
  void setList(bool list);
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
  // A value typed back as it stood leaves Apply as it was before the keys.
  void forgetUnchangedEdit();
  // The source whose panel holds the field; null outside one.
  pqProxy* ownSource() const;
  // The property of the field's widget shows the value applied.
  bool holdsAppliedValue() const;
  // The text an unfinished one becomes (the last value, or the nearest bound), with the warning.
  QString settled(const QString& text);
  QString fieldName() const;
  bool inRange(double value) const { return value >= this->Minimum && value <= this->Maximum; }
  // Why a number is refused rather than bounded; empty when it is not.
  QString refusal(const QString& text) const;
  nyra::NumberText kind(const QString& text) const;
  QStringList pieces(const QString& text) const;
  bool allInRange(const QString& text) const;
  // "outside 0 to 360", "below 10" or "above 1": where a number out of range lies.
  QString rangeText() const;

  QLineEdit* Field;
  bool Integer;
  QString Name;
  QString Committed;
  QString PlainStyle;
  QString PlainToolTip;
  bool Marked = false;
  double Minimum = -std::numeric_limits<double>::infinity();
  double Maximum = std::numeric_limits<double>::infinity();
  double RefusedBelow = -std::numeric_limits<double>::infinity();
  double RefusedUpTo = -std::numeric_limits<double>::infinity();
  bool List = false;
  // Keys typed since the last finished edit, and the source's state before the first of them.
  bool Typing = false;
  int StateBeforeTyping = 0;
};

namespace nyra
{
// Guards every number field below root that ParaView's own widgets made (line edits with an
// integer or a double validator); the panel calls it where it sets up its wheel filter.
NYRANUMBERENTRY_EXPORT void guardNumberFields(QObject* root);

// Applies what the property declares for its element to the guard: the range of an int or double
// range domain, and the hint <NumberLimits refuse_below="0" refuse_up_to="0" whole="1"/> (refused
// below the limit; refused up to and at the limit; whole numbers only).
NYRANUMBERENTRY_EXPORT void applyDeclaredLimits(pqNYRANumberGuard* guard, vtkSMProperty* property, int element = 0);
}

#endif
