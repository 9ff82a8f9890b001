// One C-notation field per element of a double vector property, with an optional unit label; a
// unit may depend on other settings of the proxy (<When condition="..." unit="..."/> inside <Unit>).
#ifndef pqNYRASourceDoubleVectorStrictCLocale_h
#define pqNYRASourceDoubleVectorStrictCLocale_h

#include "NYRASourceClientModule.h"

#include <pqPropertyWidget.h>

#include <QList>
#include <QPair>
#include <QString>

class QHBoxLayout;
class QLabel;
class pqLineEditStrictCLocale;

class NYRASOURCECLIENT_EXPORT pqNYRASourceDoubleVectorStrictCLocale : public pqPropertyWidget
{
  Q_OBJECT

public:
  pqNYRASourceDoubleVectorStrictCLocale(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent);

  const QList<pqLineEditStrictCLocale*>& fields() const { return this->Fields; }
  // The unit shown beside the fields; empty without one.
  QString unitText() const;

private Q_SLOTS:
  void updateUnit();

private:
  QHBoxLayout* Layout;
  QList<pqLineEditStrictCLocale*> Fields;
  QLabel* Unit = nullptr;
  QString PlainUnit;
  QList<QPair<QString, QString>> Conditional; // condition, unit: the first that holds
  QList<vtkSMProperty*> Observed;
};

#endif
