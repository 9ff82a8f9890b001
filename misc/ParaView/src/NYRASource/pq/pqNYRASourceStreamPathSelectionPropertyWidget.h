// The stream path of the report: every chain of components from an inlet to an outlet that the
// current patches allow, offered in a drop-down list; the value is the chosen chain ("1,2,3").
#ifndef pqNYRASourceStreamPathSelectionPropertyWidget_h
#define pqNYRASourceStreamPathSelectionPropertyWidget_h

#include "NYRASourceClientModule.h"

#include "NYRASourcePanelComponents.h"

#include <pqPropertyWidget.h>

class QComboBox;
class QHBoxLayout;

class NYRASOURCECLIENT_EXPORT pqNYRASourceStreamPathSelectionPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString components READ getComponents WRITE setComponents NOTIFY dataChanged)

public:
  pqNYRASourceStreamPathSelectionPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);

  QString getComponents() const;
  QComboBox* comboBox() const { return this->Combo; }
  void updateWidget(bool) override {}

Q_SIGNALS:
  void dataChanged(const QString& components);

public Q_SLOTS:
  void componentsChanged();
  void patchesChanged();
  void resetPatches();
  void setComponents(const QString& components);
  void modelDataChanged();

private Q_SLOTS:
  void userChose(int index);

private:
  QHBoxLayout* Layout;
  QComboBox* Combo;
  vtkSMProperty* Property;
  vtkSMProxy* Owner = nullptr;  // the proxy that holds RegionInfoList
  nyra::post::PropertyWatch WatchedComponents;
  nyra::post::PropertyWatch WatchedPatches;
};

#endif
