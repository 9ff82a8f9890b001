// The inlet values of the passive scalars: per scalar row a speedline point data widget on the
// same property, nested, so that only this widget is linked to it.
#ifndef pqNYRASourceInletPassiveScalarPropertyWidget_h
#define pqNYRASourceInletPassiveScalarPropertyWidget_h

#include "pqNYRASourceCaseLists.h"

class pqNYRASourceSpeedlinePointDataPropertyWidget;

class NYRASOURCECLIENT_EXPORT pqNYRASourceInletPassiveScalarPropertyWidget : public pqNYRASourcePassiveScalarRowsWidget
{
  Q_OBJECT

public:
  pqNYRASourceInletPassiveScalarPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  // The scalars' count, then each row's speedline block.
  QString getData() const override;
  void updateWidget(bool showingAdvancedProperties) override;
  QList<pqNYRASourceSpeedlinePointDataPropertyWidget*> rows() const;

public Q_SLOTS:
  void setData(const QString& value) override;
  // New rows show the scalars' names at once.
  void numberOfPassiveScalarsChanged() override;

protected:
  QWidget* makeEditor(int k) override;

private:
  bool ShowingAdvanced = false;
};

#endif
