// The number of operating points of every speedline, one row per speedline; the rows follow
// NumberOfSpeedlines.
#ifndef pqNYRASourceSpeedlinePointsPropertyWidget_h
#define pqNYRASourceSpeedlinePointsPropertyWidget_h

#include "NYRASourceClientModule.h"

#include "pqPropertyWidget.h"

#include <QList>

class QGridLayout;
class QLabel;
class pqIntRangeWidget;

class NYRASOURCECLIENT_EXPORT pqNYRASourceSpeedlinePointsPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString data READ getData WRITE setData)
  typedef pqPropertyWidget Superclass;

public:
  pqNYRASourceSpeedlinePointsPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  ~pqNYRASourceSpeedlinePointsPropertyWidget() override;

  QString getData() const;
  // The rows as they stand reach the property first: a reshape alone does not signal.
  void apply() override;
  void updateSpeedlines(int n);
  int rowCount() const { return this->Ranges.size(); }
  int rowValue(int row) const;

Q_SIGNALS:
  void dataChanged();

public Q_SLOTS:
  void setData(const QString& data);
  void numberOfSpeedlinesChanged();

private:
  QGridLayout* Layout = nullptr;
  QList<QLabel*> Labels;
  QList<pqIntRangeWidget*> Ranges;
  vtkSMProperty* NumberOfSpeedlines = nullptr;
  unsigned long ObserverTag = 0;
};

#endif
