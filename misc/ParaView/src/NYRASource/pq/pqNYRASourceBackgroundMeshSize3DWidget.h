// The background mesh of a component: its settings and the preview of the mesh in the view,
// sized by the component's extents from the server's geometry cache.
#ifndef pqNYRASourceBackgroundMeshSize3DWidget_h
#define pqNYRASourceBackgroundMeshSize3DWidget_h

#include "NYRASourceClientModule.h"

#include <pqInteractivePropertyWidget.h>

#include <vtkNew.h>

#include <QList>
#include <QSet>

class QCheckBox;
class QGridLayout;
class QLabel;
class pqTimer;
class vtkEventQtSlotConnect;
class vtkSMProperty;

class NYRASOURCECLIENT_EXPORT pqNYRASourceBackgroundMeshSize3DWidget : public pqInteractivePropertyWidget
{
  Q_OBJECT

public:
  pqNYRASourceBackgroundMeshSize3DWidget(vtkSMProxy* proxy, vtkSMPropertyGroup* group, QWidget* parent);
  ~pqNYRASourceBackgroundMeshSize3DWidget() override;

  void apply() override;
  void reset() override;
  void updateWidget(bool showAdvanced) override;

  QCheckBox* showBox() const { return this->ShowBox; }
  // Requests of the extents sent to the server so far.
  int extentRequests() const { return this->Requests; }

protected:
  // Hidden with its panel (another source selected, a search that passes it by) the preview goes
  // and the "show" box keeps the user's choice, which shown again it follows.
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;

public Q_SLOTS:
  void filterWidgets();
  void placeWidget() override;
  void switchAxesGridOnOff(bool b);
  void patchesChanged();
  void referenceFrameChanged();
  void resetBoundingBox();

private:
  void setUpWidget(pqPropertyWidget* widget, vtkSMProperty* property, int row, bool withLabel);

  vtkSMProxy* Record;
  vtkSMProxy* Source = nullptr;
  vtkSMProperty* GeometrySource = nullptr;
  vtkSMProperty* MeshRegion = nullptr;
  vtkSMProperty* Paths[5] = {};
  vtkSMProperty* Patches = nullptr;
  vtkSMProperty* FrameAxis = nullptr;
  vtkSMProperty* FrameOrigin = nullptr;
  vtkNew<vtkEventQtSlotConnect> FrameConnections;
  QSet<vtkSMProperty*> PatchProperties;
  QList<pqPropertyWidget*> Widgets;
  QList<QLabel*> Labels;
  pqTimer* Timer;
  QGridLayout* Layout = nullptr;
  QCheckBox* ShowBox = nullptr;
  bool ShowAdvanced = false;
  int Requests = 0;
};

#endif
