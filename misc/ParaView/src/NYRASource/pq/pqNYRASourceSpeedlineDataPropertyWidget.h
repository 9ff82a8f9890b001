// A quantity given once per speedline as plain text, one row per speedline; the rows follow
// NumberOfSpeedlines.
#ifndef pqNYRASourceSpeedlineDataPropertyWidget_h
#define pqNYRASourceSpeedlineDataPropertyWidget_h

#include "NYRASourceClientModule.h"

#include "pqPropertyWidget.h"

#include <QList>

class QGridLayout;
class QLabel;
class QLineEdit;

class NYRASOURCECLIENT_EXPORT pqNYRASourceSpeedlineDataPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString data READ getData WRITE setData)
  typedef pqPropertyWidget Superclass;

public:
  pqNYRASourceSpeedlineDataPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  ~pqNYRASourceSpeedlineDataPropertyWidget() override;

  QString getData() const;
  // The rows as they stand reach the property first: a reshape alone does not signal.
  void apply() override;
  void updateSpeedlines(int n);
  QList<QLineEdit*> fields() const { return this->Fields; }
  // Every row at its default text, without a change signal: what a load starts from, the
  // property's value being emptied first.
  void makeRowsNew();

Q_SIGNALS:
  void dataChanged();

public Q_SLOTS:
  void setData(const QString& data);
  void numberOfSpeedlinesChanged();

private:
  QGridLayout* Layout = nullptr;
  QList<QLabel*> Labels;
  QList<QLineEdit*> Fields;
  QString DefaultText = "0";
  QString Label; // the property's label, in refusals
  vtkSMProperty* Property = nullptr;
  vtkSMProperty* NumberOfSpeedlines = nullptr;
  unsigned long ObserverTag = 0;
};

#endif
