// The patches of all components to which an inlet, outlet or wall condition applies, offered by
// the categories of the property's PatchSelector hint; nothing checked means all of them.
#ifndef pqNYRASourcePatchSelectorPropertyWidget_h
#define pqNYRASourcePatchSelectorPropertyWidget_h

#include "pqNYRASourcePatchListWidget.h"

class NYRASOURCECLIENT_EXPORT pqNYRASourcePatchSelectorPropertyWidget : public pqNYRASourcePatchListWidget
{
  Q_OBJECT
  Q_PROPERTY(QString patchList READ getPatchList WRITE setPatchList)
  typedef pqNYRASourcePatchListWidget Superclass;

public:
  pqNYRASourcePatchSelectorPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);

  QString getPatchList() const;
  QString allText() const { return this->AllText; }

Q_SIGNALS:
  void dataChanged(const QString&);

public Q_SLOTS:
  void resetPatches();
  void setPatchList(const QString& value);
  void modelDataChanged() override;

protected:
  void refill() override { this->resetPatches(); }

private:
  std::vector<std::string> Categories;
  QString AllText;
};

#endif
