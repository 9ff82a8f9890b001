// The item model of the patch table: rows coloured by patch type, the two patches of an AMI pair
// in a colour of their own.
#ifndef pqNYRASourcePatchDataItemModel_h
#define pqNYRASourcePatchDataItemModel_h

#include "NYRASourceClientModule.h"

#include <QList>
#include <QStandardItemModel>

class pqNYRASourcePatchDataSignalAdaptor;

class NYRASOURCECLIENT_EXPORT pqNYRASourcePatchDataItemModel : public QStandardItemModel
{
  Q_OBJECT

public:
  explicit pqNYRASourcePatchDataItemModel(QObject* parent = nullptr);
  void setAdaptors(const QList<pqNYRASourcePatchDataSignalAdaptor*>* adaptors) { this->Adaptors = adaptors; }
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
  const QList<pqNYRASourcePatchDataSignalAdaptor*>* Adaptors = nullptr;
};

#endif
