// The region of an external volume mesh that a component uses, chosen from the regions the server
// finds in the mesh; the mesh is read again whenever the geometry source or its path changes.
#ifndef pqNYRASourceMeshRegionSelectorPropertyWidget_h
#define pqNYRASourceMeshRegionSelectorPropertyWidget_h

#include "NYRASourceClientModule.h"

#include "pqPropertyWidget.h"

#include <string>

class QComboBox;

class NYRASOURCECLIENT_EXPORT pqNYRASourceMeshRegionSelectorPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString region READ getRegion WRITE setRegion)
  typedef pqPropertyWidget Superclass;

public:
  pqNYRASourceMeshRegionSelectorPropertyWidget(
    vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  ~pqNYRASourceMeshRegionSelectorPropertyWidget() override;

  QString getRegion() const;
  void setRegion(const QString& region);
  QComboBox* combo() const { return this->Combo; }

Q_SIGNALS:
  void regionChanged(QString str);

public Q_SLOTS:
  void sourceChanged();

private:
  QComboBox* Combo;
  int LastSource = -1;
  std::string LastPath;
  vtkSMProxy* Proxy;
  vtkSMProperty* SourceProperty;
  vtkSMProperty* OpenFOAMProperty;
  vtkSMProperty* FluentProperty;
  vtkSMProperty* CGNSProperty;
  vtkSMProperty* RegionProperty;
};

#endif
