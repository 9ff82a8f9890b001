/*
 * Judges the text of number fields while it is typed and settles it when the edit ends.
 * guardNumberFields attaches one guard per field and reads its limits from the property. During
 * typing, textChanged only colours the field and sets its tooltip. Return and loss of focus reach
 * eventFilter before the field handles them; settle then keeps the text, puts in the nearest bound
 * or restores Committed. Committed is the last finished or program-set value, so it has to be
 * compared before editingFinished renews it.
 */
#include "pqNYRANumberGuard.h"

#include <vtkOutputWindow.h>

#include <pqApplicationCore.h>
#include <pqPropertyWidget.h>
#include <pqProxy.h>
#include <pqServerManagerModel.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMUncheckedPropertyHelper.h>
#include <vtkSMVectorProperty.h>
#include <vtkPVXMLElement.h>
#include <vtkSMDomainIterator.h>
#include <vtkSMDoubleRangeDomain.h>
#include <vtkSMIntRangeDomain.h>
#include <vtkSMProperty.h>
#include <vtkSmartPointer.h>

#include <QDoubleValidator>
#include <QEvent>
#include <QHash>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>
#include <climits>
#include <cmath>

#include <sstream>

// The Output Messages show VTK's warning text in full (Qt's warnings do not reach them in the GUI).
void nyra::numberWarning(const std::string& text)
{
  vtkOutputWindowDisplayWarningText((text + "\n").c_str());
}

// Lets callers chain values with << into one message; the do-while makes it a single statement,
// also after an if without braces.
#define nyraNumberWarning(x)                                                                             \
  do                                                                                                     \
  {                                                                                                      \
    std::ostringstream nyraNumberText;                                                                   \
    nyraNumberText << x;                                                                                 \
    nyra::numberWarning(nyraNumberText.str());                                                           \
  } while (false)

namespace
{
const char* const MarkedStyle = "background-color: #ffc8c8;";

double numberValue(const QString& text)
{
  // The C locale keeps the point as decimal separator whatever the user's system uses. A failed
  // conversion gives NaN, for which every < or <= test is false.
  bool ok = false;
  const double value = QLocale::c().toDouble(text, &ok);
  return ok ? value : std::nan("");
}

// "1,5" with a point instead is a number: the hint the refusal gives.
bool commaDecimal(const QString& text, bool integer)
{
  if (integer || text.count(',') != 1)
    return false;
  QString pointed = text;
  pointed.replace(',', '.');
  return nyra::classifyNumber(pointed, false) == nyra::NumberText::Number;
}

// A C-notation number whose value a double (or, for a whole number, 32 bits) cannot hold: why.
QString unheld(const QString& text, bool integer)
{
  bool ok = false;
  const double value = QLocale::c().toDouble(text, &ok);
  // Expects text already classified as a number, so a failed conversion can only be a matter of
  // size: 1e999 comes back infinite, 1e-999 does not.
  if (!ok && std::isinf(value))
    return QString("too large to be held");
  if (!ok)
    return QString("too close to 0 to be held");
  // 2147483648 fits a double exactly but is one above INT_MAX, so it is refused for a whole
  // number.
  if (integer && (value < INT_MIN || value > INT_MAX))
    return QString("too large to be held as a whole number");
  return QString();
}

QString boundText(double value, bool integer)
{
  // Fifteen digits show 0.1 as "0.1" without binary rounding noise. An infinite bound must not
  // come here as an integer; rangeText tests for infinity first.
  return integer ? QString::number(static_cast<qlonglong>(std::llround(value))) : QString::number(value, 'g', 15);
}
}

// Tells finished numbers from beginnings of one. For a real, "3e-4", ".5" and "5." are numbers,
// while "", "-", "." and "3e-" are incomplete. For a whole number only an empty text or a lone
// sign is incomplete, so "1.5" is not a number. The full pattern is tried first because the prefix
// pattern also matches complete numbers such as "1.5".
nyra::NumberText nyra::classifyNumber(const QString& text, bool integer)
{
  static const QRegularExpression real("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$");
  static const QRegularExpression realPrefix("^[+-]?(\\d*\\.?\\d*|(\\d+\\.?\\d*|\\.\\d+)[eE][+-]?)$");
  static const QRegularExpression whole("^[+-]?\\d+$");
  static const QRegularExpression wholePrefix("^[+-]?$");
  if ((integer ? whole : real).match(text).hasMatch())
    return NumberText::Number;
  if ((integer ? wholePrefix : realPrefix).match(text).hasMatch())
    return NumberText::Incomplete;
  return NumberText::NotANumber;
}

pqNYRANumberGuard::Validator::Validator(pqNYRANumberGuard* guard)
  : QValidator(guard)
  , Guard(guard)
{
}

// Never returns Invalid, so the field accepts each key and the user can pass through unfinished
// text. Intermediate is enough to hold back editingFinished until the text has been settled.
QValidator::State pqNYRANumberGuard::Validator::validate(QString& text, int&) const
{
  if (this->Guard->kind(text) == nyra::NumberText::Number && this->Guard->refusal(text).isEmpty() &&
    this->Guard->allInRange(text))
    return Acceptable;
  return Intermediate;
}

pqNYRANumberGuard* pqNYRANumberGuard::of(QLineEdit* field)
{
  return field ? field->findChild<pqNYRANumberGuard*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// A field has at most one guard: a second call returns the existing one and ignores the new
// integer and name arguments.
pqNYRANumberGuard* pqNYRANumberGuard::attach(QLineEdit* field, bool integer, const QString& name)
{
  if (!field)
    return nullptr;
  if (auto* guard = of(field))
    return guard;
  return new pqNYRANumberGuard(field, integer, name);
}

// The field is the parent, so the guard dies with it and of() can find it among the direct
// children. The plain style and tooltip are saved here, before any marking, to be restored later.
pqNYRANumberGuard::pqNYRANumberGuard(QLineEdit* field, bool integer, const QString& name)
  : QObject(field)
  , Field(field)
  , Integer(integer)
  , Name(name)
  , PlainStyle(field->styleSheet())
  , PlainToolTip(field->toolTip())
{
  // Text that is not a number is not taken as a value to fall back on; Committed then stays as it
  // was.
  if (nyra::classifyNumber(field->text(), integer) == nyra::NumberText::Number)
    this->Committed = field->text();
  field->setValidator(new Validator(this));
  connect(field, &QLineEdit::textChanged, this, &pqNYRANumberGuard::textChanged);
  // Only an acceptable text finishes an edit.
  connect(field, &QLineEdit::editingFinished, this, [this]() { this->Committed = this->Field->text(); });
  field->installEventFilter(this);
}

// Like the other limit setters, it runs textChanged again, since the text already in the field may
// be marked or cleared under the new limits.
void pqNYRANumberGuard::setRange(double minimum, double maximum)
{
  this->Minimum = minimum;
  this->Maximum = maximum;
  this->textChanged(this->Field->text());
}

void pqNYRANumberGuard::setRefusedBelow(double limit)
{
  this->RefusedBelow = limit;
  this->textChanged(this->Field->text());
}

void pqNYRANumberGuard::setRefusedUpTo(double limit)
{
  this->RefusedUpTo = limit;
  this->textChanged(this->Field->text());
}

void pqNYRANumberGuard::setList(bool list)
{
  this->List = list;
  this->textChanged(this->Field->text());
}

QStringList pqNYRANumberGuard::pieces(const QString& text) const
{
  return this->List ? text.split(',') : QStringList{ text };
}

// For a list the worst piece decides: "0.25,,0.5" is incomplete because of its empty middle piece,
// and "0.25,x" is not a number. An incomplete piece does not end the loop, as a later one may
// still be worse.
nyra::NumberText pqNYRANumberGuard::kind(const QString& text) const
{
  if (!this->List)
    return nyra::classifyNumber(text, this->Integer);
  nyra::NumberText kind = nyra::NumberText::Number;
  for (const QString& piece : text.split(','))
  {
    const nyra::NumberText k = nyra::classifyNumber(piece, this->Integer);
    if (k == nyra::NumberText::NotANumber)
      return k;
    if (k == nyra::NumberText::Incomplete)
      kind = k;
  }
  return kind;
}

bool pqNYRANumberGuard::allInRange(const QString& text) const
{
  for (const QString& piece : this->pieces(text))
    if (!this->inRange(numberValue(piece)))
      return false;
  return true;
}

void pqNYRANumberGuard::setInteger(bool integer)
{
  this->Integer = integer;
  this->textChanged(this->Field->text());
}

// Expects a text that is out of range. An infinite end leaves only one side that can be crossed,
// so just that bound is named.
QString pqNYRANumberGuard::rangeText() const
{
  if (std::isinf(this->Maximum))
    return QString("below %1").arg(boundText(this->Minimum, this->Integer));
  if (std::isinf(this->Minimum))
    return QString("above %1").arg(boundText(this->Maximum, this->Integer));
  return QString("outside %1 to %2").arg(boundText(this->Minimum, this->Integer), boundText(this->Maximum, this->Integer));
}

// Returns the reason of the first refused piece, or an empty string. It expects text of kind
// Number.
QString pqNYRANumberGuard::refusal(const QString& text) const
{
  for (const QString& piece : this->pieces(text))
  {
    const QString why = unheld(piece, this->Integer);
    if (!why.isEmpty())
      return why;
    // This limit itself is allowed: with RefusedBelow 0, the value 0 passes and -1 is refused.
    if (numberValue(piece) < this->RefusedBelow)
      return this->RefusedBelow == 0 ? QString("it cannot be negative")
                                     : QString("it cannot be below %1").arg(boundText(this->RefusedBelow, false));
    // Here the limit itself is refused too. With RefusedUpTo 0, a whole-number field asks for at
    // least 1 and a real field for a positive value.
    if (numberValue(piece) <= this->RefusedUpTo)
      return this->Integer && this->RefusedUpTo == std::floor(this->RefusedUpTo)
        ? QString("it must be at least %1").arg(boundText(this->RefusedUpTo + 1, true))
        : this->RefusedUpTo == 0 ? QString("it must be positive")
                                 : QString("it must be above %1").arg(boundText(this->RefusedUpTo, false));
  }
  return QString();
}

void pqNYRANumberGuard::textChanged(const QString& text)
{
  const nyra::NumberText kind = this->kind(text);
  // A text the program set (not typed) is the field's value.
  if (!this->Field->isModified() && (kind == nyra::NumberText::Number || text.isEmpty()))
    this->Committed = text;
  QString why;
  // Incomplete text gets no reason, so a half-typed "3e-" is not marked. Refusal is tested before
  // range, in the same order as in settled, so that the tooltip foretells what leaving the field
  // will do.
  if (kind == nyra::NumberText::NotANumber && this->List)
    why = QString("Not a list of numbers separated by \",\" (C notation: 0.25,0.5).");
  else if (kind == nyra::NumberText::NotANumber)
    why = commaDecimal(text, this->Integer)
      ? QString("Not a number: the decimal separator is a point (%1).").arg(QString(text).replace(',', '.'))
      : this->Integer ? QString("Not a whole number.") : QString("Not a number (C notation: 1.5, -2, 3e-4).");
  else if (kind == nyra::NumberText::Number && !this->refusal(text).isEmpty())
    why = QString("Refused, %1: leaving the field keeps its value.").arg(this->refusal(text));
  else if (kind == nyra::NumberText::Number && !this->allInRange(text))
    why = QString("Is %1: leaving the field sets the nearest bound.").arg(this->rangeText());
  const bool mark = !why.isEmpty();
  // Set even if the field is already marked, because the reason can change from one key to the
  // next.
  if (mark)
    this->Field->setToolTip(why);
  // The style sheet is touched only when the mark switches on or off, not at each key.
  if (mark == this->Marked)
    return;
  this->Marked = mark;
  this->Field->setStyleSheet(mark ? this->PlainStyle + MarkedStyle : this->PlainStyle);
  if (!mark)
    this->Field->setToolTip(this->PlainToolTip);
}

QString pqNYRANumberGuard::fieldName() const
{
  if (!this->Name.isEmpty())
    return this->Name;
  // Climbs to the nearest property widget that has a label, so messages show the name the user
  // sees in the panel.
  for (QWidget* w = this->Field->parentWidget(); w; w = w->parentWidget())
    if (auto* widget = qobject_cast<pqPropertyWidget*>(w))
      if (widget->property() && widget->property()->GetXMLLabel())
        return QString::fromUtf8(widget->property()->GetXMLLabel());
  return this->Field->objectName().isEmpty() ? QString("Number field") : this->Field->objectName();
}

// Returns the text the field should hold, and issues a warning whenever that differs from a plain
// acceptance. Call it once per edit, or the message is repeated.
QString pqNYRANumberGuard::settled(const QString& text)
{
  const nyra::NumberText kind = this->kind(text);
  const QString kept = this->Committed.isEmpty() ? QString("its value") : this->Committed;
  const QString refused = kind == nyra::NumberText::Number ? this->refusal(text) : QString();
  if (!refused.isEmpty())
  {
    nyraNumberWarning(this->fieldName().toStdString()
      << ": " << text.toStdString() << " is refused: " << refused.toStdString() << "; the field keeps "
      << kept.toStdString() << ".");
    return this->Committed;
  }
  if (kind == nyra::NumberText::Number)
  {
    if (this->allInRange(text))
      return text;
    // Only the pieces out of range are rewritten; the others keep their spelling. With the range 0
    // to 1, "0.50,3" becomes "0.50,1".
    QStringList boundedPieces;
    for (const QString& piece : this->pieces(text))
      boundedPieces << (this->inRange(numberValue(piece))
          ? piece
          : boundText(std::clamp(numberValue(piece), this->Minimum, this->Maximum), this->Integer));
    const QString bounded = boundedPieces.join(',');
    nyraNumberWarning(this->fieldName().toStdString()
      << ": " << text.toStdString() << " is " << this->rangeText().toStdString() << "; " << bounded.toStdString()
      << " is used.");
    return bounded;
  }
  if (this->List)
  {
    nyraNumberWarning(this->fieldName().toStdString()
      << ": \"" << text.toStdString() << "\" is not a list of numbers separated by \",\"; the field keeps "
      << kept.toStdString() << ".");
    return this->Committed;
  }
  const QString hint = commaDecimal(text, this->Integer)
    ? QString(" (the decimal separator is a point: %1)").arg(QString(text).replace(',', '.'))
    : this->Integer ? QString(" (a whole number is needed)") : QString();
  nyraNumberWarning(this->fieldName().toStdString()
    << ": \"" << text.toStdString() << "\" is not a number" << hint.toStdString() << "; the field keeps "
    << kept.toStdString() << ".");
  return this->Committed;
}

// Returns true if the field went back to Committed, in which case the caller must swallow the
// event. False lets the edit finish, with the text as it is or with the bound. With the range 0 to
// 10, "12" turns into "10" and gives false; "abc" gives true.
bool pqNYRANumberGuard::settle()
{
  const QString text = this->Field->text();
  if (text.isEmpty() || this->Field->hasAcceptableInput())
    return false;
  const QString result = this->settled(text);
  // Looks at the text as typed, not at the result, because a restored value would also count as a
  // number.
  if (this->kind(text) == nyra::NumberText::Number && this->refusal(text).isEmpty())
  {
    // Typed over, so that the edit finishes with the bound.
    this->Field->selectAll();
    this->Field->insert(result);
    return false;
  }
  // setText also clears the field's modified flag, so the restored value counts as set by the
  // program.
  this->Field->setText(result);
  return true;
}

// Serves the field's own request for a correction, with the same outcome as settle; an empty text
// is left alone.
void pqNYRANumberGuard::Validator::fixup(QString& text) const
{
  if (!text.isEmpty())
    text = this->Guard->settled(text);
}

// Has to run before the field handles the finishing event, while Committed still holds the value
// from before the edit.
void pqNYRANumberGuard::forgetUnchangedEdit()
{
  const bool typing = this->Typing;
  this->Typing = false;
  const QString text = this->Field->text();
  // If changes were pending before the first key, or no source was found then, the state must stay
  // modified.
  if (!typing || this->StateBeforeTyping != pqProxy::UNMODIFIED || this->Committed.isEmpty())
    return;
  bool same = text == this->Committed;
  // Equal values in another spelling count as unchanged, such as "1.50" for "1.5". Lists are
  // compared as text only.
  if (!same && !this->List && this->kind(text) == nyra::NumberText::Number &&
    this->kind(this->Committed) == nyra::NumberText::Number)
    same = numberValue(text) == numberValue(this->Committed);
  if (!same)
    return;
  // The keys lit Apply (ParaView's fields report each one as a change, the others the finished
  // edit, which follows this event): once the edit is over, a source that had nothing pending
  // before them and whose field holds its applied value again has nothing pending now.
  QPointer<QLineEdit> field(this->Field);
  // A delay of zero runs this from the event loop, after the current event. With this as context
  // the call is dropped if the guard is destroyed first.
  QTimer::singleShot(0, this, [this, field] {
    pqProxy* source = field ? this->ownSource() : nullptr;
    // Checked again at that time, since the finished edit may have changed the state or the
    // property in between.
    if (!source || source->modifiedState() != pqProxy::MODIFIED || !this->holdsAppliedValue())
      return;
    source->setModifiedState(pqProxy::UNMODIFIED);
    // Setting the state does not by itself refresh the button here, so each enclosing properties
    // panel is asked to, by slot name.
    for (QWidget* w = field->parentWidget(); w; w = w->parentWidget())
      if (w->inherits("pqPropertiesPanel"))
        QMetaObject::invokeMethod(w, "updateButtonState");
  });
}

// Compares the property's applied elements with its unchecked ones, which hold what the widget
// shows. The nearest property widget decides; without one, or without a vector property, the
// answer is false and the pending state is kept.
bool pqNYRANumberGuard::holdsAppliedValue() const
{
  for (QWidget* w = this->Field->parentWidget(); w; w = w->parentWidget())
    if (auto* widget = qobject_cast<pqPropertyWidget*>(w))
    {
      auto* property = vtkSMVectorProperty::SafeDownCast(widget->property());
      if (!property)
        return false;
      vtkSMPropertyHelper applied(property);
      vtkSMUncheckedPropertyHelper shown(property);
      if (applied.GetNumberOfElements() != shown.GetNumberOfElements())
        return false;
      for (unsigned int i = 0; i < applied.GetNumberOfElements(); ++i)
        if (applied.GetAsVariant(i) != shown.GetAsVariant(i))
          return false;
      return true;
    }
  return false;
}

pqProxy* pqNYRANumberGuard::ownSource() const
{
  pqApplicationCore* core = pqApplicationCore::instance();
  if (!core || !core->getServerManagerModel())
    return nullptr;
  // The outermost panel's proxy: a record's fields belong to the source that holds the record.
  pqProxy* found = nullptr;
  for (QWidget* w = this->Field->parentWidget(); w; w = w->parentWidget())
    if (auto* widget = qobject_cast<pqPropertyWidget*>(w))
      if (pqProxy* proxy = core->getServerManagerModel()->findItem<pqProxy*>(widget->proxy()))
        found = proxy;
  // The loop does not stop at the first hit, so the last one found, the outermost, wins; null if
  // there is none.
  return found;
}

bool pqNYRANumberGuard::eventFilter(QObject* watched, QEvent* event)
{
  if (watched != this->Field)
    return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress)
  {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool finishing = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // The first key with text opens an edit, and the state is read before the field handles that
    // key, which could already change it. Arrow and modifier keys carry no text and open nothing.
    if (!finishing && !this->Typing && !key->text().isEmpty())
    {
      pqProxy* source = this->ownSource();
      this->Typing = true;
      // Without a source, MODIFIED makes forgetUnchangedEdit do nothing.
      this->StateBeforeTyping = source ? source->modifiedState() : pqProxy::MODIFIED;
    }
    if (finishing)
    {
      if (this->settle())
      {
        this->Typing = false;
        return true;
      }
      this->forgetUnchangedEdit();
    }
  }
  else if (event->type() == QEvent::FocusOut)
  {
    if (this->settle())
    {
      this->Typing = false;
      // The field went back to its value: nothing to report as finished.
      QSignalBlocker quiet(this->Field);
      // Returning true stops normal delivery, so the field is given its focus loss here. The
      // signals are blocked only now, after settle, so the restored text was still announced.
      static_cast<QObject*>(this->Field)->event(event);
      return true;
    }
    this->forgetUnchangedEdit();
  }
  return QObject::eventFilter(watched, event);
}

void nyra::guardNumberFields(QObject* root)
{
  if (!root)
    return;
  // The fields of one property widget are its elements, in order.
  QHash<pqPropertyWidget*, int> elements;
  for (QLineEdit* field : root->findChildren<QLineEdit*>())
  {
    // Skipping guarded fields lets the function run again on a panel that has gained new ones.
    if (pqNYRANumberGuard::of(field))
      continue;
    pqNYRANumberGuard* guard = nullptr;
    if (auto* whole = qobject_cast<const QIntValidator*>(field->validator()))
    {
      guard = pqNYRANumberGuard::attach(field, true);
      // The full int range is the validator's way of having no bounds. The old validator can still
      // be read here because setValidator does not delete the one it replaces.
      if (whole->bottom() != INT_MIN || whole->top() != INT_MAX)
        guard->setRange(whole->bottom(), whole->top());
    }
    else if (qobject_cast<const QDoubleValidator*>(field->validator()) || field->inherits("pqDoubleLineEdit"))
    {
      guard = pqNYRANumberGuard::attach(field, false);
    }
    if (!guard)
      continue;
    pqPropertyWidget* owner = nullptr;
    for (QWidget* w = field->parentWidget(); w && !owner; w = w->parentWidget())
      owner = qobject_cast<pqPropertyWidget*>(w);
    // The count runs per property widget, so three fields of one vector get elements 0, 1 and 2.
    // Applied last, a declared domain overrides the validator's range.
    if (owner && owner->property())
      nyra::applyDeclaredLimits(guard, owner->property(), elements[owner]++);
  }
}

void nyra::applyDeclaredLimits(pqNYRANumberGuard* guard, vtkSMProperty* property, int element)
{
  if (!guard || !property)
    return;
  const unsigned int i = element < 0 ? 0u : static_cast<unsigned int>(element);
  // NewDomainIterator hands over a reference; Take adopts it without adding another, so it is
  // released on return.
  auto it = vtkSmartPointer<vtkSMDomainIterator>::Take(property->NewDomainIterator());
  for (it->Begin(); !it->IsAtEnd(); it->Next())
  {
    int hasMin = 0, hasMax = 0;
    double minimum = 0, maximum = 0;
    if (auto* whole = vtkSMIntRangeDomain::SafeDownCast(it->GetDomain()))
    {
      minimum = whole->GetMinimum(i, hasMin);
      maximum = whole->GetMaximum(i, hasMax);
    }
    else if (auto* real = vtkSMDoubleRangeDomain::SafeDownCast(it->GetDomain()))
    {
      minimum = real->GetMinimum(i, hasMin);
      maximum = real->GetMaximum(i, hasMax);
    }
    else
      continue;
    // A missing end becomes infinite, which rangeText reads as one-sided: with a minimum of 0
    // alone, "-1" is reported as below 0.
    if (hasMin || hasMax)
      guard->setRange(hasMin ? minimum : -std::numeric_limits<double>::infinity(),
        hasMax ? maximum : std::numeric_limits<double>::infinity());
    // The first integer or double range domain decides; domains of other types are passed over.
    break;
  }
  vtkPVXMLElement* hints = property->GetHints();
  if (vtkPVXMLElement* limits = hints ? hints->FindNestedElementByName("NumberLimits") : nullptr)
  {
    double below = 0;
    // An attribute that is absent or unreadable leaves the guard's limit as it was.
    if (limits->GetScalarAttribute("refuse_below", &below))
      guard->setRefusedBelow(below);
    double upTo = 0;
    if (limits->GetScalarAttribute("refuse_up_to", &upTo))
      guard->setRefusedUpTo(upTo);
    int whole = 0;
    // The hint can only switch whole numbers on; a value of 0 does not turn an integer field into
    // a real one.
    if (limits->GetScalarAttribute("whole", &whole) && whole)
      guard->setInteger(true);
  }
}
