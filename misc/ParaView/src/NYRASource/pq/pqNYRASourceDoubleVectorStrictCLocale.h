// One C-notation field per element of a double vector property, with an optional unit label.
#ifndef pqNYRASourceDoubleVectorStrictCLocale_h
#define pqNYRASourceDoubleVectorStrictCLocale_h

#include "NYRASourceClientModule.h"

#include <pqPropertyWidget.h>

#include <QList>

class QHBoxLayout;
class QLabel;
class pqLineEditStrictCLocale;

class NYRASOURCECLIENT_EXPORT pqNYRASourceDoubleVectorStrictCLocale : public pqPropertyWidget
{
  Q_OBJECT

public:
  pqNYRASourceDoubleVectorStrictCLocale(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent);

  const QList<pqLineEditStrictCLocale*>& fields() const { return this->Fields; }

private:
  QHBoxLayout* Layout;
  QList<pqLineEditStrictCLocale*> Fields;
  QLabel* Unit = nullptr;
};

#endif
