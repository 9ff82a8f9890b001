// The row adaptor of the post-processing tables: knows the items of one row and reads and
// writes its values (texts, flags, numbers, three-number vectors, integers) for the links of
// the table's property manager. Each table's adaptor declares the Qt properties and signals.
#ifndef pqNYRASourceRowSignalAdaptor_h
#define pqNYRASourceRowSignalAdaptor_h

#include "NYRASourceClientModule.h"

#include <QList>
#include <QObject>
#include <QVariant>

class QStandardItem;
class QStandardItemModel;

class NYRASOURCECLIENT_EXPORT pqNYRASourceRowSignalAdaptor : public QObject
{
  Q_OBJECT

public:
  enum Kind
  {
    Text,
    Flag,
    Number,
    Vector,
    Integer
  };
  // One value: its kind and the positions of its items (three for a vector).
  struct Value
  {
    Kind kind;
    QList<int> items;
  };

  pqNYRASourceRowSignalAdaptor(
    QObject* parent, QStandardItemModel* model, const QList<QStandardItem*>& items, const QList<Value>& values);

  // Every item once, in item order: each value's signal fires (a vector's once per item).
  void shout();
  const QList<QStandardItem*>& items() const { return this->Items; }
  // The row left the table: the adaptor forgets its items and hears no more changes.
  void detach();

  QString text(int value) const;
  void setText(int value, const QString& text);
  bool flag(int value) const;
  void setFlag(int value, bool on);
  double number(int value) const;
  void setNumber(int value, double number);
  QList<QVariant> vector(int value) const;
  void setVector(int value, const QList<QVariant>& vector);
  int integer(int value) const;
  void setInteger(int value, int number);

public Q_SLOTS:
  void itemChanged(QStandardItem* item);

protected:
  virtual void emitValue(int value) = 0;

private:
  QStandardItemModel* Model;
  QList<QStandardItem*> Items;
  QList<Value> Values;
};

#endif
