// The interfaces an interface condition applies to: every outletInterface patch of a component
// with the inletInterface patch of the component it faces; nothing checked means all of them.
#ifndef pqNYRASourceInterfaceSelectorPropertyWidget_h
#define pqNYRASourceInterfaceSelectorPropertyWidget_h

#include "pqNYRASourcePatchListWidget.h"

class NYRASOURCECLIENT_EXPORT pqNYRASourceInterfaceSelectorPropertyWidget : public pqNYRASourcePatchListWidget
{
  Q_OBJECT
  Q_PROPERTY(QString interfaceList READ getInterfaceList WRITE setInterfaceList)
  typedef pqNYRASourcePatchListWidget Superclass;

public:
  pqNYRASourceInterfaceSelectorPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);

  QString getInterfaceList() const;

Q_SIGNALS:
  void dataChanged(const QString&);

public Q_SLOTS:
  void resetInterfaces();
  void setInterfaceList(const QString& value);
  void modelDataChanged() override;

protected:
  void refill() override { this->resetInterfaces(); }
};

#endif
