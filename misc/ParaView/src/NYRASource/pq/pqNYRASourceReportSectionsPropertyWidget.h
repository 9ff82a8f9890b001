// The report sections: the machine type's sections that the setup's compressibility, cavitation,
// force probes and blade-to-blade views let the report make, as a check-box list; the value is a
// counted list of the checked names, or the type's whole list (no choice) while every section that
// applies is checked. A setup change that takes a checked section away says so.
#ifndef pqNYRASourceReportSectionsPropertyWidget_h
#define pqNYRASourceReportSectionsPropertyWidget_h

#include "NYRASourceClientModule.h"

#include "ReportSections.h"

#include <pqPropertyWidget.h>

#include <QStringList>

#include <string>
#include <vector>

class NYRAComboBox;
class QHBoxLayout;
class QStandardItemModel;

class NYRASOURCECLIENT_EXPORT pqNYRASourceReportSectionsPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString fieldList READ getReportSectionList WRITE setReportSectionList NOTIFY dataChanged)

public:
  pqNYRASourceReportSectionsPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);

  QString getReportSectionList() const;
  bool addSectionIfInDefaults(const QString& name);
  void setDefaultsForType(std::string type);
  void initializeDefaultsForTypes();
  static QStringList convertStringVectorToQStringList(const std::vector<std::string>& list);
  void updateWidget(bool) override {}
  void apply() override;
  // A setup file is being loaded: the sections its values take away are no change of the user's.
  void loading();

  NYRAComboBox* comboBox() const { return this->Combo; }
  QStandardItemModel* itemModel() const { return this->Model; }

Q_SIGNALS:
  void dataChanged(const QString& value);

public Q_SLOTS:
  void setReportSectionList(const QString& value);
  void modelDataChanged();
  void typeChanged();
  void compressibilityChanged();
  void cavitationChanged();
  void forcesPatchesChanged();
  void vortanaChanged();

private:
  void scheduleConditions();
  void applyConditions();
  nyra::post::SectionConditions conditions() const;
  // The rows a condition rules out dropped; true when one went.
  bool dropRuledOut();
  // Every section that applies is checked: the choice the type's whole list stands for.
  bool noChoice() const;
  QStringList checkedNames() const;
  std::optional<bool> compressible() const;
  std::optional<bool> cavitation() const;
  std::optional<bool> forces() const;
  std::optional<bool> vortana() const;
  // The item model from the rule list's rows, without data-change notifications.
  void rebuildModel();

  QHBoxLayout* Layout;
  NYRAComboBox* Combo;
  QStandardItemModel* Model;
  vtkSMProperty* Property;
  nyra::post::ReportSectionList Sections;
  bool Rebuilding = false;
  bool ConditionsPending = false;
  bool Loading = false;
};

#endif
