/*
 * Turns changes of a row's cells into value signals and reads or writes those values as text,
 * flag, number or vector. The model reports each changed item to every adaptor; one that owns the
 * item looks up which values use its position and calls emitValue for them. Value numbers must be
 * valid indexes of the value list, whereas a missing item is tolerated.
 */
#include "pqNYRASourceRowSignalAdaptor.h"

#include "PostProcessingCells.h"

#include <QStandardItem>
#include <QStandardItemModel>

namespace
{
QString numberText(double v)
{
  return QString::fromStdString(nyra::post::numberText(v));
}

// A missing item reads as empty text.
QString displayText(const QStandardItem* item)
{
  return item ? item->data(Qt::DisplayRole).toString() : QString();
}
}

pqNYRASourceRowSignalAdaptor::pqNYRASourceRowSignalAdaptor(
  QObject* parent, QStandardItemModel* model, const QList<QStandardItem*>& items, const QList<Value>& values)
  : QObject(parent)
  , Model(model)
  , Items(items)
  , Values(values)
{
  QObject::connect(model, &QStandardItemModel::itemChanged, this, &pqNYRASourceRowSignalAdaptor::itemChanged);
}

// Deletion waits for the event loop, so the connection is cut and the items dropped at once; until
// then getters find no cell and setters do nothing.
void pqNYRASourceRowSignalAdaptor::detach()
{
  if (this->Model)
    QObject::disconnect(this->Model, nullptr, this, nullptr);
  this->Items.clear();
  this->deleteLater();
}

void pqNYRASourceRowSignalAdaptor::itemChanged(QStandardItem* item)
{
  // Items of other rows are not found and are ignored.
  const int position = this->Items.indexOf(item);
  if (position < 0)
    return;
  // With a vector at positions 1, 2 and 3, a change at 2 emits that vector's value once.
  for (int v = 0; v < this->Values.size(); ++v)
    if (this->Values[v].items.contains(position))
      this->emitValue(v);
}

void pqNYRASourceRowSignalAdaptor::shout()
{
  for (QStandardItem* item : this->Items)
    this->itemChanged(item);
}

QString pqNYRASourceRowSignalAdaptor::text(int value) const
{
  return displayText(this->Items.value(this->Values[value].items.value(0)));
}

void pqNYRASourceRowSignalAdaptor::setText(int value, const QString& text)
{
  if (QStandardItem* item = this->Items.value(this->Values[value].items.value(0)))
    item->setText(text);
}

bool pqNYRASourceRowSignalAdaptor::flag(int value) const
{
  const QStandardItem* item = this->Items.value(this->Values[value].items.value(0));
  return item && item->checkState() == Qt::Checked;
}

void pqNYRASourceRowSignalAdaptor::setFlag(int value, bool on)
{
  if (QStandardItem* item = this->Items.value(this->Values[value].items.value(0)))
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// The number is parsed from the cell's text on each call.
double pqNYRASourceRowSignalAdaptor::number(int value) const
{
  return nyra::post::cellNumber(this->text(value).toStdString());
}

void pqNYRASourceRowSignalAdaptor::setNumber(int value, double number)
{
  this->setText(value, numberText(number));
}

// Keeps one entry per position, even where an item is missing.
QList<QVariant> pqNYRASourceRowSignalAdaptor::vector(int value) const
{
  QList<QVariant> out;
  for (int position : this->Values[value].items)
    out << nyra::post::cellNumber(displayText(this->Items.value(position)).toStdString());
  return out;
}

void pqNYRASourceRowSignalAdaptor::setVector(int value, const QList<QVariant>& vector)
{
  // A shorter vector leaves the remaining cells as they are; extra numbers are ignored.
  const QList<int>& positions = this->Values[value].items;
  for (int k = 0; k < positions.size() && k < vector.size(); ++k)
    if (QStandardItem* item = this->Items.value(positions[k]))
      item->setText(numberText(vector[k].toDouble()));
}

int pqNYRASourceRowSignalAdaptor::integer(int value) const
{
  return nyra::post::cellInteger(this->text(value).toStdString());
}

void pqNYRASourceRowSignalAdaptor::setInteger(int value, int number)
{
  this->setText(value, QString::number(number));
}
