// The component mesh table: per mesh of the case a coloured status, a button that (re)builds it
// and a toggle that shows it on the manager's "Mesh" port; rebuilt from each mesh-status list.
#ifndef pqNYRAManagerComponentMeshesPropertyWidget_h
#define pqNYRAManagerComponentMeshesPropertyWidget_h

#include "NYRAManagerClientModule.h"

#include <pqPropertyWidget.h>

#include <set>
#include <vector>

class QPushButton;
class QStandardItemModel;
class pqPipelineSource;
class pqTableView;

class NYRAMANAGERCLIENT_EXPORT pqNYRAManagerComponentMeshesPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString meshState READ getMeshState WRITE setMeshState NOTIFY meshStateChanged)
  typedef pqPropertyWidget Superclass;

public:
  pqNYRAManagerComponentMeshesPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);

  QString getMeshState() const { return QString(); }
  QStandardItemModel* model() const { return this->Model; }
  pqTableView* table() const { return this->Table; }
  // The button or toggle in a cell; null when the cell holds none.
  QPushButton* button(int row, int column) const;

  void updateTable(const std::vector<int>& list);
  void updateMeshPresenceIndicator(int row, int status);
  // Updates the "Mesh" port in the render views; show: in one at least; zoom: the camera to it.
  void refreshMeshRepresentation(bool show = false, bool zoom = false);

Q_SIGNALS:
  void meshStateChanged(const QString&);

public Q_SLOTS:
  void setMeshState(const QString& state);
  void regenerateMesh();
  void showMesh();
  void mergeMesh();
  void showFinalMesh();
  void allMesh();
  void lockUnlockButtons();

private:
  void toggleMesh(int index, QPushButton* toggle);
  QPushButton* makeButton(int row, int column, const QString& text, bool toggle, int component, const char* slot);

  vtkSMProxy* Proxy;
  pqPipelineSource* Source = nullptr;
  std::vector<int> Last;
  int LastCount = 0;
  std::set<int> EverShown;
  QStandardItemModel* Model;
  pqTableView* Table;
};

#endif
