/*
 * Works out the patch table's row colours whenever a view asks for them, from the type text in the
 * row and the current adaptors, so a changed pairing shows at the next repaint. Other roles come
 * from the base model.
 */
#include "pqNYRASourcePatchDataItemModel.h"

#include "NYRAItemRules.h"
#include "NYRAPatchRowRules.h"
#include "pqNYRASourcePatchDataSignalAdaptor.h"

#include <QBrush>
#include <QColor>

using namespace nyra::rules;

namespace
{
QColor colour(const Rgb& rgb)
{
  return QColor(rgb[0], rgb[1], rgb[2]);
}
}

pqNYRASourcePatchDataItemModel::pqNYRASourcePatchDataItemModel(QObject* parent)
  : QStandardItemModel(parent)
{
}

QVariant pqNYRASourcePatchDataItemModel::data(const QModelIndex& index, int role) const
{
  if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
    return QStandardItemModel::data(index, role);
  const QString type = QStandardItemModel::data(this->index(index.row(), TypeColumn), Qt::DisplayRole).toString();
  const int category = readCategory(type.toStdString());
  // This test comes first so that a paired patch's type cell shows its pair colour; without a pair
  // number (below 0) it falls back to the colour of used rows.
  if (index.column() == TypeColumn && (categoryFlags(category) & AMIPairFlag))
  {
    if (role == Qt::ForegroundRole)
      return QBrush(QColor("black"));
    std::vector<PairRow> rows;
    if (this->Adaptors)
      for (const pqNYRASourcePatchDataSignalAdaptor* adaptor : *this->Adaptors)
        rows.push_back({ adaptor->getPatchCategory(), adaptor->getPatchName().toStdString(),
          adaptor->getPatchNbrPatch().toStdString() });
    const std::string name =
      QStandardItemModel::data(this->index(index.row(), NameColumn), Qt::DisplayRole).toString().toStdString();
    const int pair = pairNumber(rows, name);
    return QBrush(colour(pair < 0 ? usedRowColour : pairColour(pair)));
  }
  if (type == notUsedText)
    return QStandardItemModel::data(index, role);
  if (role == Qt::BackgroundRole)
    return QBrush(colour(usedRowColour));
  return index.column() == LockColumn ? QStandardItemModel::data(index, role) : QVariant(QBrush(QColor("black")));
}
