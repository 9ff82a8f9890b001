// A quantity given once per operating point of every speedline: one tab per speedline, one row
// per point with a value-with-unit editor and, for transient runs, an optional CSV file. The grid
// follows SpeedlinePoints; the CSV column follows Transient and the advanced-properties switch.
#ifndef pqNYRASourceSpeedlinePointDataPropertyWidget_h
#define pqNYRASourceSpeedlinePointDataPropertyWidget_h

#include "NYRASourceClientModule.h"

#include "pqPropertyWidget.h"

#include <QList>
#include <QStringList>

#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class pqLineEdit;
class pqLineEditWithUnit;

class NYRASOURCECLIENT_EXPORT pqNYRASourceSpeedlinePointDataPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString data READ getData WRITE setData)
  typedef pqPropertyWidget Superclass;

public:
  pqNYRASourceSpeedlinePointDataPropertyWidget(
    vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  ~pqNYRASourceSpeedlinePointDataPropertyWidget() override;

  QString getData() const;
  // The rows as they stand reach the property first: a reshape alone does not signal.
  void apply() override;
  void updateWidget(bool showingAdvancedProperties) override;
  void updatePointsAndSpeedlines(const std::vector<int>& counts);

  // For tests and the passive-scalar widgets: the grid as it stands.
  QTabWidget* tabs() const { return this->Tabs; }
  int speedlineCount() const { return static_cast<int>(this->Speedlines.size()); }
  int pointCount(int speedline) const;
  pqLineEditWithUnit* editor(int speedline, int point) const;
  pqLineEdit* csvField(int speedline, int point) const;
  QPushButton* csvButton(int speedline, int point) const;
  // Every cell as a new cell shows it (the field default in the first unit, no CSV file), without
  // a change signal: what a load starts from, the property's value being emptied first.
  void makeCellsNew();

Q_SIGNALS:
  void dataChanged();

public Q_SLOTS:
  void setData(const QString& data);
  void numberOfPointsOrSpeedlinesChanged();
  void updateWidgetVisibility();
  void chooseCSVFile();

private:
  struct Point
  {
    QLabel* label;
    pqLineEditWithUnit* editor;
    QLabel* unit;
    QPushButton* button;
    pqLineEdit* csv;
  };
  struct Speedline
  {
    QWidget* page;
    QGridLayout* grid;
    QList<Point> points;
  };
  void appendPoint(Speedline& speedline);
  void removeLastPoint(Speedline& speedline);
  void makeNew(Point& point);
  void applyVisibility();

  QGridLayout* Layout = nullptr;
  QTabWidget* Tabs = nullptr;
  std::vector<Speedline> Speedlines;
  QStringList Units;
  QString DefaultUnit;
  int Components = 1;
  bool HasFieldDefault = false;
  QString FieldDefault = "0";
  vtkSMProperty* Property = nullptr;
  vtkSMProperty* SpeedlinePoints = nullptr;
  vtkSMProperty* Transient = nullptr;
  bool CSV = false;
  bool Nested = false;
  bool ShowingAdvanced = false;
  unsigned long PointsTag = 0;
  unsigned long TransientTag = 0;
};

#endif
