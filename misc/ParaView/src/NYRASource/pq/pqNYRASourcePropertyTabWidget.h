// A proxy-list property as one tab per record, each with the record's own panel; the number of
// records follows the edited value of a count property.
#ifndef pqNYRASourcePropertyTabWidget_h
#define pqNYRASourcePropertyTabWidget_h

#include "NYRASourceClientModule.h"

#include <pqPropertyWidget.h>

#include <QString>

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

  // Records beyond this count get no panel (a warning names the count property).
  static constexpr int MaximumTabs = 200;
  void updatePanels(int n);

  // The panel's search as it reaches the records: their fields that match text show, and a tab
  // without any gives way to the first that has some; true when some record has a match. The
  // empty text shows every field again and the tab shown before the search.
  bool searchRecords(const QString& text, bool showAdvanced);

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
  QString SearchText;
  int TabBeforeSearch = -1;
  bool ShowAdvanced = false;
};

#endif
