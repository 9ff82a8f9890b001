// A proxy-list property as one tab per record, each with the record's own panel; the number of
// records follows the edited value of a count property.
#ifndef pqNYRASourcePropertyTabWidget_h
#define pqNYRASourcePropertyTabWidget_h

#include "NYRASourceClientModule.h"

#include <pqPropertyWidget.h>

#include <string>
#include <vector>

class QGridLayout;
class QTabWidget;
class pqNYRASourceGridLayoutSizeLock;
class pqProxyWidget;

class NYRASOURCECLIENT_EXPORT pqNYRASourcePropertyTabWidget : public pqPropertyWidget
{
  Q_OBJECT

public:
  pqNYRASourcePropertyTabWidget(vtkSMProxy* proxy, vtkSMProperty* listProperty, QWidget* parent);
  ~pqNYRASourcePropertyTabWidget() override;

  void apply() override;
  void reset() override;
  void updateWidget(bool showAdvanced) override;

  QTabWidget* tabs() const { return this->Tabs; }
  const std::vector<pqProxyWidget*>& panels() const { return this->Panels; }
  const std::vector<vtkSMProxy*>& records() const { return this->Records; }

  void updatePanels(int n);

public Q_SLOTS:
  void observedPropertyChanged();
  void panelUpdated();
  void setView(pqView* view) override;

private:
  template <class T>
  void lockLabelsForPropertyGroups(T* widget, pqNYRASourceGridLayoutSizeLock* lock);

  std::string RecordGroup;
  std::string RecordName;
  std::string TitlePrefix;
  std::vector<vtkSMProxy*> Records;
  std::vector<pqProxyWidget*> Panels;
  std::vector<pqNYRASourceGridLayoutSizeLock*> Locks;
  QGridLayout* Layout = nullptr;
  QTabWidget* Tabs = nullptr;
  vtkSMProperty* ListProperty;
  vtkSMProperty* CountProperty = nullptr;
};

#endif
