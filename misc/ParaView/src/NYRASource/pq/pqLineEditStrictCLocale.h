// Number entry in C notation only (point as decimal separator, optional exponent, no group
// separators), guarded as the user types (pqNYRANumberGuard: any other text is marked and
// refused, never shortened into another number), and a row of such fields with an optional unit
// selector.
#ifndef pqLineEditStrictCLocale_h
#define pqLineEditStrictCLocale_h

#include "NYRASourceClientModule.h"

#include <pqLineEdit.h>

#include <QList>
#include <QWidget>

class QComboBox;
class QHBoxLayout;
class pqNYRANumberGuard;

class NYRASOURCECLIENT_EXPORT pqLineEditStrictCLocale : public pqLineEdit
{
  Q_OBJECT

public:
  pqLineEditStrictCLocale(const QString& text, QWidget* parent);
  pqNYRANumberGuard* guard() const;
  // Both texts read as the same number (an empty text counts as 0).
  static bool sameNumber(const QString& a, const QString& b);

Q_SIGNALS:
  // An edit that ended with another number than the field's value had (see the widgets).
  void numberEdited();
};

class NYRASOURCECLIENT_EXPORT pqLineEditWithUnit : public QWidget
{
  Q_OBJECT

public:
  pqLineEditWithUnit(QWidget* parent, int n);

  void setUnits(const QStringList& units);
  // Fields joined by ",", each "<number>_<unit>" when a unit is selected ("0" for an empty field).
  QString getData() const;
  // Also what the fields hold as taken: the same number typed back in another form ("0.50" for
  // "0.5") is no change.
  void setData(const QString& text);

  const QList<pqLineEditStrictCLocale*>& fields() const { return this->Fields; }
  QComboBox* unitBox() const { return this->Units; }

Q_SIGNALS:
  void dataChanged();

private:
  QHBoxLayout* Layout;
  QList<pqLineEditStrictCLocale*> Fields;
  QComboBox* Units;
  QStringList Taken; // each field's text as last set or changed
};

#endif
