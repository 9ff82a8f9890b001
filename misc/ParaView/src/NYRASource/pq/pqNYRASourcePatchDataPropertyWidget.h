// The table of one component's patches: built from the component's geometry (read by the server),
// one PatchData sub-proxy per row; categories, frames, refinement, layers, mixing planes and gap
// levels per patch; AMI pairs and interface neighbours by context menu; the faces of the
// external-flow bounding box on the first component; a patch's surface selected in the 3D view by
// a double click on its name.
#ifndef pqNYRASourcePatchDataPropertyWidget_h
#define pqNYRASourcePatchDataPropertyWidget_h

#include "NYRASourceClientModule.h"

#include "pqPropertyWidget.h"

#include "NYRAPatchTableRules.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <set>

#include "vtkSmartPointer.h"

class QAction;
class QTimer;
class QModelIndex;
class pqPropertyManager;
class pqTableView;
class pqNYRASourceComboBoxDelegate;
class pqNYRASourcePatchDataItemModel;
class pqNYRASourcePatchDataSignalAdaptor;
class pqNYRASourcePatchTypeComboBoxDelegate;
class pqNYRASourceSpinBoxDelegate;
class pqNYRASourceGapRefSpinBoxDelegate;
class NYRASourcePatchRowsHost;

class NYRASOURCECLIENT_EXPORT pqNYRASourcePatchDataPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  typedef pqPropertyWidget Superclass;

public:
  pqNYRASourcePatchDataPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  ~pqNYRASourcePatchDataPropertyWidget() override;

  void apply() override;
  void reset() override;

  void addPatches(const QStringList& names, int source, const QString& frameName);
  void addBoundingBoxPatches();
  void removeBoundingBoxPatches();

  // For tests: the table's parts.
  pqTableView* table() const { return this->Table; }
  pqNYRASourcePatchDataItemModel* model() const { return this->Model; }
  const QList<pqNYRASourcePatchDataSignalAdaptor*>& adaptors() const { return this->Adaptors; }
  pqNYRASourcePatchTypeComboBoxDelegate* typeDelegate() const { return this->TypeDelegate; }
  pqNYRASourceComboBoxDelegate* frameDelegate() const { return this->FrameDelegate; }
  // The entries of the context menu of a row (title first), as contextMenu builds it.
  QList<QAction*> menuActions(int row, QObject* parent);

Q_SIGNALS:
  void topologyChanged();

public:
  // The geometry of the rows is read again once the user has stopped typing a path.
  static const int TypingPause = 800;
  bool geometryReadPending() const;

public Q_SLOTS:
  void sourceChanged();
  // Reads the geometry now and rebuilds the rows from it, unless it cannot be read.
  void readGeometry();
  void contextMenu(const QPoint& pos);
  void neighbourChanged(QAction* action);
  void topologyChanged(QAction* action);
  void useGapRefinementChanged();
  void referenceFramesChanged();
  void updateFrameNames();
  void boundingBoxChanged();
  void flowDirectionChanged();
  void itemDoubleClicked(const QModelIndex& index);
  // Fresh rows of the geometry for a setup being loaded (see nyra::RenewPatchRowsEvent).
  void renewRows();

private:
  void removeAllRows();
  // A row for the sub-proxy (appended to Patches), showing what its properties hold.
  void appendRow(vtkSMProxy* sub, const QString& name, int source, const QString& frameName, bool box);
  // The rows of the last apply, with their applied values.
  void restoreAppliedRows();
  // The values of a new row, written into its sub-proxy as pending values.
  void writeNewRowValues(vtkSMProxy* sub, const std::string& name, int source, int frame);
  std::vector<nyra::rules::FrameInfo> frames() const;
  int uncheckedInt(vtkSMProperty* property, int fallback = 0) const;
  std::string uncheckedString(vtkSMProperty* property) const;
  void setUnchecked(vtkSMProxy* proxy, const char* name, int value);
  void setUnchecked(vtkSMProxy* proxy, const char* name, const std::string& value);
  void setColumnsForSource(int source);
  bool typingPath(int source, const std::string& path) const;

  QString GroupName = "utilities";
  QString SubProxyName = "PatchData";
  nyra::rules::GeometryState LastGeometry;
  // The geometry the rows were built from; rows outlive a geometry that cannot be read.
  nyra::rules::GeometryState RowsGeometry;
  // The rows and their geometry at the last apply.
  QList<vtkSmartPointer<vtkSMProxy>> AppliedSubProxies;
  nyra::rules::GeometryState AppliedGeometry;
  bool Applied = false;
  // The setup push the rows were built in; 0 when built otherwise.
  int RowsPush = 0;
  QTimer* TypingTimer = nullptr;
  int LastBoundingBox = -1;
  int LastGapSwitch = -10;
  int LastFlowDirection = -1;
  bool BoundingBoxRowsAdded = false;
  vtkSMProperty* Property;
  vtkSMProxy* Proxy;
  vtkSMProxy* Parent;
  QList<vtkSmartPointer<vtkSMProxy>> SubProxies;
  QList<pqNYRASourcePatchDataSignalAdaptor*> Adaptors;
  std::unique_ptr<NYRASourcePatchRowsHost> Host;
  pqTableView* Table;
  pqNYRASourcePatchDataItemModel* Model;
  pqNYRASourcePatchTypeComboBoxDelegate* TypeDelegate;
  pqNYRASourceComboBoxDelegate* FrameDelegate;
  pqNYRASourceSpinBoxDelegate* SpinDelegate;
  pqNYRASourceGapRefSpinBoxDelegate* GapDelegate;
  QStringList BoundingBoxNames;
  vtkSMProperty* GeometrySource = nullptr;
  vtkSMProperty* MeshRegion = nullptr;
  vtkSMProperty* Paths[5] = {};
  vtkSMProperty* UseGapRefinement = nullptr;
  vtkSMProperty* BoundingBox = nullptr;
  vtkSMProperty* FlowDirection = nullptr;
  vtkSMProperty* NumberOfReferenceFrames = nullptr;
  vtkSMProperty* ReferenceFrames = nullptr;
  pqPropertyManager* PropertyManager = nullptr;
  std::set<vtkSMProperty*> ObservedFrameNames;
};

#endif
