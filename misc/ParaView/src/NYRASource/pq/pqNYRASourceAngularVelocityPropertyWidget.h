// The rotation speed of a reference frame per speedline, with its unit.
#ifndef pqNYRASourceAngularVelocityPropertyWidget_h
#define pqNYRASourceAngularVelocityPropertyWidget_h

#include "NYRASourceClientModule.h"

#include "pqPropertyWidget.h"

#include <QList>
#include <QStringList>

class QGridLayout;
class QLabel;
class pqLineEditWithUnit;

class NYRASOURCECLIENT_EXPORT pqNYRASourceAngularVelocityPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString data READ getData WRITE setData)
  typedef pqPropertyWidget Superclass;

public:
  pqNYRASourceAngularVelocityPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  ~pqNYRASourceAngularVelocityPropertyWidget() override;

  QString getData() const;
  // The rows as they stand reach the property first: a reshape alone does not signal.
  void apply() override;
  void updateSpeedlines(int n);
  QList<pqLineEditWithUnit*> editors() const { return this->Editors; }

Q_SIGNALS:
  void dataChanged();

public Q_SLOTS:
  void setData(const QString& data);
  void numberOfSpeedlinesChanged();

private:
  QGridLayout* Layout = nullptr;
  QList<QLabel*> Labels;
  QList<pqLineEditWithUnit*> Editors;
  QStringList Units;
  vtkSMProperty* NumberOfSpeedlines = nullptr;
  unsigned long ObserverTag = 0;
};

#endif
