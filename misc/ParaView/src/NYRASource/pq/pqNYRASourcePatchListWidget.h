// Base of the patch and interface selectors: a check-box list over the patches of every component,
// refilled whenever the components, their patch lists or the observed patch properties change.
#ifndef pqNYRASourcePatchListWidget_h
#define pqNYRASourcePatchListWidget_h

#include "NYRASourceClientModule.h"

#include "NYRASelectorRules.h"

#include "pqPropertyWidget.h"

#include <QStringList>

#include <set>

class NYRAComboBox;
class QStandardItemModel;

class NYRASOURCECLIENT_EXPORT pqNYRASourcePatchListWidget : public pqPropertyWidget
{
  Q_OBJECT
  typedef pqPropertyWidget Superclass;

public:
  pqNYRASourcePatchListWidget(
    vtkSMProxy* proxy, vtkSMProperty* property, const QStringList& patchProperties, QWidget* parent);
  void updateWidget(bool) override {}

  NYRAComboBox* combo() const { return this->Combo; }
  // The entry rows (1 .. n) of the list.
  QStringList entries() const;
  void setChecked(const QStringList& texts, bool checked = true);

public Q_SLOTS:
  void componentsChanged();
  void patchesChanged();
  virtual void modelDataChanged() = 0;

protected:
  // Finds RegionInfoList up the consumer chain and starts observing; false when there is none.
  bool linkComponents();
  // The components' used patches as the selectors see them (unchecked values).
  nyra::rules::SelectorComponents components() const;
  // A new model: the summary row, then one check-box row per entry.
  void fill(const QString& summary, const QStringList& entries);
  void checkPieces(const QStringList& pieces);
  // The unchecked value of the widget's property.
  QString storedValue() const;
  virtual void refill() = 0;

  NYRAComboBox* Combo;
  vtkSMProperty* Property;
  vtkSMProperty* RegionInfoList = nullptr;
  QStringList PatchProperties;
  std::set<vtkSMProperty*> ObservedComponents;
  std::set<vtkSMProperty*> ObservedPatches;
};

#endif
